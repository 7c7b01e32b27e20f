/*
 * Adds one action to a menu and, when it is triggered, shows a batch window that is built on the
 * first call and reused on later ones. The ports are listed once, at that building, while the
 * history is fetched again for each showing.
 */
#include "ui/window/batch_command.h"

#include "link/qt/qt_serial_line.h"
#include "ui/batch_window.h"

#include <QAction>
#include <QMenu>

namespace tarvel::ui {

BatchCommand::BatchCommand(QWidget* window, QMenu* menu, QAction* before, ListPorts ports,
                           History log)
    : QObject(window), window_(window), ports_(std::move(ports)), log_(std::move(log)) {
    action_ = new QAction(tr("Program &many dialers..."), this);
    action_->setObjectName("actionProgramMany");
    // Both inserts go before the same action, so the menu reads: this action, the separator, then
    // `before`.
    menu->insertAction(before, action_);
    menu->insertSeparator(before);
    connect(action_, &QAction::triggered, this, &BatchCommand::show);
}

void BatchCommand::show() {
    if (!batch_) {
        // Lanes keep the pause between two openings as a deadline of their own.
        auto lines = [](const std::string&) -> std::unique_ptr<SerialLine> {
            return std::make_unique<QtSerialLine>(
                QtSerialLine::Timing{std::chrono::milliseconds(0), QtSerialLine::kWriteTimeout});
        };
        batch_ = new BatchWindow(lines, ports_ ? ports_() : std::vector<PortEntry>{}, window_);
    }
    batch_->setHistory(log_ ? log_() : nullptr);
    batch_->show();
    batch_->raise();
    batch_->activateWindow();
}

} // namespace tarvel::ui
