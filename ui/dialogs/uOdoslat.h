/*
 * Gives the shared progress dialog the shape of a send, narrower than a read's, with a bar that
 * runs to 295 until a view brings its own maximum.
 */
#pragma once
// The send-progress dialog.

#include "link/send_transfer.h"
#include "ui/dialogs/progress_dialog.h"

namespace tarvel::ui {

inline constexpr DialogShape kSendDialog{
    "fOdoslat", QT_TRANSLATE_NOOP("Dialogs", "Send data to dialer"),
    {241, 72},  QT_TRANSLATE_NOOP("Messages", "Sending ..."),
    295,        SendTransfer::kWakeUpInterval};

class TfOdoslat : public ProgressDialog {
    Q_OBJECT

public:
    explicit TfOdoslat(QWidget* parent) : ProgressDialog(kSendDialog, parent) {}
};

} // namespace tarvel::ui
