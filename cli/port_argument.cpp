/*
 * Turns a --port value into the name to open, and tells whether a port is present. Both questions
 * rest on listedPorts(), which builds its list anew on each call, so a cable plugged in between
 * two calls can be seen.
 */
#include "cli/port_argument.h"

#include "cli/cli_support.h"
#include "cli/port_name.h"
#include "ports/port_device.h"
#include "ports/port_matching.h"
#include "ports/port_selection.h"
#include "ports/qt/port_list_json.h"
#include "ports/qt/serial_ports.h"
#include "ports/qt/settings_store.h"

#include <QFile>

#include <algorithm>

namespace tarvel::cli {

std::vector<PortEntry> listedPorts() {
    const QString fake = qEnvironmentVariable("TARVEL_FAKE_PORTS");
    // Unset and empty count the same: the system's own ports are used.
    if (fake.isEmpty())
        return systemSerialPorts();
    QFile file(fake);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandFailure{"Can't read the port list " + fake.toStdString() + " (" +
                                 file.errorString().toStdString() + ").",
                             {}};
    auto ports = portsFromJson(file.readAll());
    if (!ports)
        throw CommandFailure{"The port list " + fake.toStdString() + " is no port list.", {}};
    return *ports;
}

std::string portToOpen(const QString& value) {
    const std::vector<PortEntry> ports = listedPorts();
    // Matched exactly, so "AUTO" is taken as a port's name.
    if (value == QLatin1String("auto")) {
        SettingsPortStore store;
        const AutoPort found = autoPort(ports, readRememberedPort(store));
        if (!found.port)
            throw CommandFailure{found.message, found.hint};
        return found.port->name;
    }
    const std::string name = value.toStdString();
    const bool listed = std::any_of(ports.begin(), ports.end(),
                                    [&](const PortEntry& port) { return port.name == name; });
    // A listed name wins before the system's naming rules are asked; with ttyUSB0 listed, a file
    // of that name in the current folder changes nothing.
    return listed ? name : unlistedPortName(value);
}

bool portIsThere(const std::string& port) {
    // The list is fetched only when the device test fails.
    if (systemHasDevice(port))
        return true;
    const std::vector<PortEntry> ports = listedPorts();
    return std::any_of(ports.begin(), ports.end(), [&](const PortEntry& entry) {
        // Without the test for an empty path, an entry that has none would match an empty `port`.
        return entry.name == port || (!entry.path.empty() && entry.path == port);
    });
}

} // namespace tarvel::cli
