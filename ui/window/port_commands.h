#pragma once
// The port selector's commands: the list and the remembered port at start-up,
// the list that follows the cables, a port picked, and the port Send, Read
// and Test connection open.

#include "ui/window/command_context.h"

#include <QObject>

#include <functional>
#include <string>

namespace tarvel::ui {

class PortSelector;

class PortCommands final : public QObject {
    Q_OBJECT

public:
    // `selector` is the window's, placed with its layout.
    PortCommands(const CommandContext& context, PortSelector& selector);

    // Fills the list and restores the remembered port; no port is opened. The
    // list follows the ports the system has, except while `busy` says so.
    void restore(std::function<bool()> busy);
    // The user picked item `index`: it is remembered and the line re-opened on it.
    void portChange(int index);
    // A typed port path: chosen, remembered as a picked port is, and the line
    // re-opened on it.
    void typePort(const std::string& path);
    // Re-opens the line on the selector's port; the line's error passes to the caller.
    void initialize();
    // The name Send, Read and Test connection open.
    std::string portName() const;

private:
    void watch(std::function<bool()> busy);

    CommandContext context_;
    PortSelector& selector_;
};

} // namespace tarvel::ui
