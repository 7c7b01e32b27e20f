/*
 * Ties the port selector to the serial line and to the watch on the system's ports. restore()
 * fills the list and starts the watch, whose reports go back into the selector's refresh(). A
 * typed path joins the route of a picked item: both end in portChange(), which updates the
 * selector first and then passes its port to changePort(). The selector alone decides which name
 * is opened, and portName() lets its LinkError through when the choice is ambiguous.
 */
#include "ui/window/port_commands.h"

#include "link/serial_line.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_selector.h"
#include "ui/window/port_watch.h"

#include <QAbstractItemView>
#include <QAction>
#include <QInputDialog>

namespace tarvel::ui {

// The selector is held by reference and must outlive this object.
PortCommands::PortCommands(const CommandContext& context, PortSelector& selector)
    : QObject(&context.window), context_(context), selector_(selector) {
    connect(context.menu.portPath, &QAction::triggered, this, [this] {
        bool ok = false;
        const QString path =
            QInputDialog::getText(&context_.window, tr("Port path"),
                                  tr("The port's path (/dev/serial/by-id/..., /dev/pts/3):"),
                                  QLineEdit::Normal, QStringLiteral("/dev/serial/by-id/"), &ok)
                .trimmed();
        // Cancel and a blank path both leave the current port as it is.
        if (ok && !path.isEmpty())
            typePort(path.toStdString());
    });
}

void PortCommands::restore(std::function<bool()> busy) {
    selector_.restore(context_.parts.ports, readRememberedPort(context_.parts.portStore));
    // Comes after the selector's restore(), because the watch takes the selector's entries as the
    // list to compare with.
    watch(std::move(busy));
}

void PortCommands::watch(std::function<bool()> busy) {
    const WindowParts& parts = context_.parts;
    if (!parts.listPorts)
        return;
    auto* watch =
        new PortWatch(parts.listPorts, selector_.ports(), parts.listPortsInBackground, this);
    // A transfer keeps its port, and an open list keeps its items under the
    // mouse: a new list waits for both to end.
    watch->setReady([busy = std::move(busy), selector = &selector_] {
        return !busy() && !selector->view()->isVisible();
    });
    connect(
        watch, &PortWatch::portsChanged, &selector_,
        [selector = &selector_](const std::vector<PortEntry>& ports) { selector->refresh(ports); });
}

std::string PortCommands::portName() const {
    return selector_.portToOpen();
}

// Runs outside guarded(), so an error from portName() reaches the caller as well.
void PortCommands::initialize() {
    initializePort(context_.parts.line, portName());
}

void PortCommands::typePort(const std::string& path) {
    // typed() adds an unlisted path at the end and returns its index: with three system ports
    // listed, a new path becomes item 3.
    portChange(selector_.typed(path));
}

void PortCommands::portChange(int index) {
    selector_.picked(index);
    const auto& ports = selector_.ports();
    // The sign is tested before the cast, as -1 would turn into a huge size_t. An index outside
    // the list passes no USB identity instead of reading beyond the vector.
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < ports.size();
    context_.guarded([&] {
        changePort(context_.parts.line, portName(), index, context_.parts.portStore,
                   listed ? ports[static_cast<std::size_t>(index)].usb : std::nullopt);
    });
}

} // namespace tarvel::ui
