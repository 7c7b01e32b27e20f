// The history of transfers: what each completed transfer leaves in it, and
// the History window's requests, run as the window's own commands.

#include "ui/window/uHlavny.h"

#include "files/configuration_file.h"
#include "history/qt/history_place.h"
#include "history/transfer_log.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/form/form_document.h"
#include "ui/history_window.h"
#include "ui/window/main_menu.h"

#include <QAction>

namespace tarvel::ui {
namespace {

history::TransferLog::Details detailsOf(const std::string& port, const QString& file) {
    return {.port = port, .sourceFile = file.toStdString()};
}

} // namespace

void TfHlavny::setHistory(history::TransferLog* log) {
    log_ = log;
    menu_->history->setEnabled(log_ != nullptr);
}

void TfHlavny::showHistory() {
    if (!log_)
        return;
    if (!history_) {
        history_ = new HistoryWindow(log_->store(), parts_.paths, parts_.boxes, this);
        connect(history_, &HistoryWindow::openRequested, this,
                [this](const QString& path, const QString& caption) {
                    openSnapshot(path, tr("Open snapshot %1").arg(caption));
                });
        connect(history_, &HistoryWindow::compareRequested, this,
                [this](const Configuration& snapshot, const QString& caption) {
                    compareWith(snapshot, caption);
                });
        // Sending overwrites the dialer, so it asks first (No unless chosen).
        // It goes through the form, so that the form shows what the dialer
        // gets and the step can be undone; the sent snapshot names the one
        // it restored.
        connect(history_, &HistoryWindow::sendRequested, this,
                [this](const QString& path, const QString& caption, const QString& id) {
                    const QString question =
                        tr("Send the snapshot %1 to the dialer on %2?\n\nIt replaces the whole "
                           "configuration the dialer holds.")
                            .arg(caption, QString::fromStdString(portName()));
                    if (!parts_.boxes.question(history_, applicationTitle(), question))
                        return;
                    if (!openSnapshot(path, tr("Open snapshot %1").arg(caption)))
                        return;
                    restoring_ = id.toStdString();
                    btnOdoslatClick();
                    restoring_.clear();
                });
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

// Each keeping step stands alone: a history that cannot be written says so
// once per transfer and leaves the form and the dialer as the transfer left them.
template <typename Keep> static void keepIn(TfHlavny* window, MessageBoxes& boxes, Keep&& keep) {
    try {
        keep();
    } catch (const std::exception& e) {
        showCommandError(boxes, window,
                         TfHlavny::tr("The transfer is done, but the history could not keep it: %1")
                             .arg(QString::fromStdString(e.what())));
    }
}

// The send is under way here: no box may stop it. A history that cannot be
// written fails the sent snapshot too, and that one is shown after the send.
void TfHlavny::keepBeforeSend() {
    if (!log_)
        return;
    try {
        log_->sendStarted(portName(), parts_.config);
    } catch (const std::exception& e) {
        qWarning("The history could not keep what the dialer held before the send: %s", e.what());
    }
}

void TfHlavny::keepSent() {
    if (!log_)
        return;
    keepIn(this, parts_.boxes, [&] {
        auto details = detailsOf(portName(), document_->path());
        details.restoredFrom = restoring_;
        log_->sendCompleted(parts_.config, details);
    });
    if (history_)
        history_->refresh();
}

void TfHlavny::keepRead() {
    if (!log_)
        return;
    keepIn(this, parts_.boxes, [&] {
        // The read passes agreed before the form was written.
        auto details = detailsOf(portName(), QString());
        details.verified = true;
        details.verifyResult = "passed";
        log_->readCompleted(parts_.config, details);
    });
    if (history_)
        history_->refresh();
}

} // namespace tarvel::ui
