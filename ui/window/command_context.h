#pragma once
// What the main window hands each group of its commands: the parts it was
// given, the window (the parent of every box and dialog), its menu and its
// form. A group takes the context and the other groups it needs in its
// constructor and connects its menu actions to its own slots.

#include "ports/port_entry.h"
#include "ports/port_selection.h"
#include "ui/window/window_placement.h"

#include <filesystem>
#include <functional>
#include <vector>

class QSettings;
class QWidget;

namespace tarvel {
class Configuration;
class SerialLine;
} // namespace tarvel

namespace tarvel::ui {

class MainMenu;
class MessageBoxes;
class PathProvider;
struct FormWidgets;

// What the window works with; all of it outlives the window.
struct WindowParts {
    Configuration& config;
    SerialLine& line;     // the one line of both transfers and of a port change
    PortStore& portStore; // the remembered port
    std::vector<PortEntry> ports;
    PathProvider& paths;
    MessageBoxes& boxes;
    // The recent files and the last folder; none: kept for this run only.
    QSettings* settings = nullptr;
    // Lists the ports again, for a list that follows cables plugged in and
    // pulled; none: the list stays as given.
    std::function<std::vector<PortEntry>()> listPorts = {};
    // listPorts is safe on another thread and runs there, off the event loop.
    bool listPortsInBackground = false;
    // The screens the window may open on; none: the desktop's.
    ScreenList screens = {};
    // Where an edited form is copied until it is saved; none: nowhere.
    std::filesystem::path recoveryFolder = {};
    // The ports the program answers on itself (the demo dialer): batch lanes
    // open serial ports only, so the Batch window leaves these out.
    std::vector<std::string> ownPorts = {};
};

struct CommandContext {
    QWidget& window;
    MainMenu& menu;
    const FormWidgets& form;
    WindowParts& parts;

    // Runs a command; an error it does not handle goes to the error box.
    void guarded(const std::function<void()>& command) const;
};

} // namespace tarvel::ui
