/*
 * Supplies the shared ProgressDialog with one constant shape, so the class adds no behaviour, just
 * a type of its own and a parent that must be given.
 */
#pragma once
// The send-progress dialog.

#include "ui/progress_dialog.h"

namespace tarvel::ui {

inline constexpr DialogShape kSendDialog{"fOdoslat", "Send data to dialer",
                                         {241, 72},  "Sending ...",
                                         295,        std::chrono::milliseconds{500}};

class TfOdoslat : public ProgressDialog {
    Q_OBJECT

public:
    explicit TfOdoslat(QWidget* parent) : ProgressDialog(kSendDialog, parent) {}
};

} // namespace tarvel::ui
