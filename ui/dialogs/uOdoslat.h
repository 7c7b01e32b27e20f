#pragma once
// The send-progress dialog.

#include "link/send_transfer.h"
#include "ui/dialogs/progress_dialog.h"

namespace tarvel::ui {

inline constexpr DialogShape kSendDialog{"fOdoslat", "Send data to dialer",
                                         {241, 72},  "Sending ...",
                                         295,        SendTransfer::kWakeUpInterval};

class TfOdoslat : public ProgressDialog {
    Q_OBJECT

public:
    explicit TfOdoslat(QWidget* parent) : ProgressDialog(kSendDialog, parent) {}
};

} // namespace tarvel::ui
