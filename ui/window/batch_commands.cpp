/*
 * Opens the batch window on demand and shows the same one again on later calls. The first show()
 * builds it from a line factory and a filtered port list; each call then hands it the current
 * history log and raises it.
 */
#include "ui/window/batch_commands.h"

#include "ports/qt/qt_serial_line.h"
#include "ui/batch_window.h"
#include "ui/window/history_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_watch.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace tarvel::ui {

BatchCommands::BatchCommands(const CommandContext& context, HistoryCommands& history)
    : QObject(&context.window), context_(context), history_(history) {
    QMenu* file = context_.menu.fileMenu();
    action_ = new QAction(tr("Program &many dialers..."), this);
    action_->setObjectName("actionProgramMany");
    // Both go in before Quit, in this order, so the separator ends up between the command and
    // Quit.
    file->insertAction(context_.menu.quit, action_);
    file->insertSeparator(context_.menu.quit);
    connect(action_, &QAction::triggered, this, &BatchCommands::show);
}

void BatchCommands::show() {
    if (!window_) {
        // Lanes keep the pause between two openings as a deadline of their own.
        auto lines = [](const std::string&) -> std::unique_ptr<SerialLine> {
            return std::make_unique<QtSerialLine>(
                QtSerialLine::Timing{std::chrono::milliseconds(0), QtSerialLine::kWriteTimeout});
        };
        const WindowParts& parts = context_.parts;
        const std::vector<PortEntry> ports = parts.listPorts ? parts.listPorts() : parts.ports;
        // Holds its own copy of the names, as the connection below keeps this filter after show()
        // returns. With COM3 and COM9 listed and COM9 among the program's own, the window gets
        // COM3.
        const auto forLanes = [own = parts.ownPorts](std::vector<PortEntry> listed) {
            std::erase_if(listed, [&](const PortEntry& port) {
                return std::ranges::find(own, port.name) != own.end();
            });
            return listed;
        };
        window_ = new BatchWindow(lines, forLanes(ports), &context_.window);
        // Its list follows the cables as the port selector's does.
        if (parts.listPorts) {
            // The watch starts from the unfiltered list, as listPorts gives it; the filter is
            // applied only on the way to the window.
            auto* watch =
                new PortWatch(parts.listPorts, ports, parts.listPortsInBackground, window_);
            connect(watch, &PortWatch::portsChanged, window_,
                    [window = window_, forLanes](const std::vector<PortEntry>& listed) {
                        window->setPorts(forLanes(listed));
                    });
        }
    }
    // Asked for on every call, since the kept window may be older than the current log.
    window_->setHistory(history_.log());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace tarvel::ui
