// ports: the serial ports, with what the system knows of each device.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/port_argument.h"

#include "ports/qt/port_list_json.h"

namespace tarvel::cli {

// Lists the serial ports in the order listedPorts returns them, either as JSON or as one line per
// port built from its name, description and USB identity.
int runPorts(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Lists the serial ports in the port selector's order: the name, then a tab and what "
        "the system knows of the device (description; USB identity).");
    const QCommandLineOption json(
        "json", "Print a JSON array: name, path, description, manufacturer, vid, pid, serial, "
                "usb_serial_chip.");
    parser.addOption(json);
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const std::vector<PortEntry> ports = listedPorts();
    if (parser.isSet(json)) {
        writeOut(portsToJson(ports).toStdString());
        return kSuccess;
    }
    std::string out;
    for (const PortEntry& port : ports) {
        std::string details = port.description;
        // The separator appears just between two present parts: description "Adapter" and identity
        // "X" give "Adapter; X", an empty description gives "X", and with neither the line ends
        // after the tab.
        if (const std::string usb = usbIdentityText(port); !usb.empty())
            details += (details.empty() ? "" : "; ") + usb;
        out += port.name + "\t" + details + "\n";
    }
    writeOut(out);
    return kSuccess;
}

} // namespace tarvel::cli
