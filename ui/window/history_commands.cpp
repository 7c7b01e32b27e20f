/*
 * Shows the History window over a transfer log and turns its requests into calls on the document,
 * compare and transfer commands. A log has to be given first; the window is made on the first
 * showing after that and then reused. Opening and sending both go through the document's
 * openSnapshot, and the transfers' kept signal refreshes the list once there is a window.
 */
#include "ui/window/history_commands.h"

#include "history/transfer_log.h"
#include "sites/qt/sites_place.h"
#include "sites/site_library.h"
#include "ui/dialogs/error_box.h"
#include "ui/form/form_texts.h"
#include "ui/form/text_bytes.h"
#include "ui/history_window.h"
#include "ui/window/compare_commands.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/transfer_commands.h"

#include <QAction>

namespace tarvel::ui {

HistoryCommands::HistoryCommands(const CommandContext& context, DocumentCommands& document,
                                 CompareCommands& compare, TransferCommands& transfers)
    : QObject(&context.window), context_(context), document_(document), compare_(compare),
      transfers_(transfers) {
    connect(context_.menu.history, &QAction::triggered, this, &HistoryCommands::showHistory);
    context_.menu.history->setEnabled(false);
    connect(&transfers_, &TransferCommands::kept, this, [this] {
        if (window_)
            window_->refresh();
    });
}

// The log is not owned here. The transfers get the same pointer, so passing none disables the menu
// entry and ends the keeping together.
void HistoryCommands::setHistory(history::TransferLog* log) {
    log_ = log;
    transfers_.keepIn(log);
    context_.menu.history->setEnabled(log_ != nullptr);
}

void HistoryCommands::showHistory() {
    if (!log_)
        return;
    // Made once, along with its connections: connecting on every showing would run a request as
    // many times as the window had been shown.
    if (!window_) {
        window_ = new HistoryWindow(log_->store(), context_.parts.paths, context_.parts.boxes,
                                    &context_.window);
        // The export names each site's customer as the library holds it.
        window_->setSites([] {
            // Builds the library on each call, so the export sees the sites and the code page as
            // they are at that moment.
            return sites::SiteLibrary(sites::sitesFolder(), TextCodePage::instance().page())
                .list()
                .sites;
        });
        connect(window_, &HistoryWindow::openRequested, this,
                [this](const QString& path, const QString& caption) {
                    document_.openSnapshot(path, tr("Open snapshot %1").arg(caption));
                });
        connect(window_, &HistoryWindow::compareRequested, this,
                [this](const Configuration& snapshot, const QString& caption) {
                    compare_.compareWith(snapshot, caption);
                });
        // Sending overwrites the dialer, so it asks first (No unless chosen).
        // It goes through the form, so that the form shows what the dialer
        // gets and the step can be undone; the sent snapshot names the one
        // it restored.
        connect(window_, &HistoryWindow::sendRequested, this,
                [this](const QString& path, const QString& caption, const QString& id) {
                    // Both texts go in with a single arg call, which fills the places in one pass:
                    // a %2 inside the caption is not mistaken for the port's place.
                    const QString question =
                        tr("Send the snapshot %1 to the dialer on %2?\n\nIt replaces the whole "
                           "configuration the dialer holds.")
                            .arg(caption, portText(transfers_.portName()));
                    if (!context_.parts.boxes.question(window_, applicationTitle(), question))
                        return;
                    if (document_.openSnapshot(path, tr("Open snapshot %1").arg(caption)))
                        transfers_.send(id.toStdString());
                });
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace tarvel::ui
