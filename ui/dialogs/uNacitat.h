/*
 * Gives the shared progress dialog the shape of a read: its texts, size, timer interval and a bar
 * that runs to 336 until a view brings its own maximum.
 */
#pragma once
// The read-progress dialog.

#include "link/read_transfer.h"
#include "ui/dialogs/progress_dialog.h"

namespace tarvel::ui {

inline constexpr DialogShape kReadDialog{
    "fNacitat", QT_TRANSLATE_NOOP("Dialogs", "Read data from dialer"),
    {257, 72},  QT_TRANSLATE_NOOP("Messages", "Reading ..."),
    336,        ReadTransfer::kWakeUpInterval};

class TfNacitat : public ProgressDialog {
    Q_OBJECT

public:
    explicit TfNacitat(QWidget* parent) : ProgressDialog(kReadDialog, parent) {}
};

} // namespace tarvel::ui
