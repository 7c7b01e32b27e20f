/*
 * Turns facts already gathered about USB devices, ports and running programs into findings with a
 * cause and advice. diagnose() judges the adapters first and the ports second: an adapter gives at
 * most one finding, a port may give several. findingsFor() narrows the list to one port, and
 * findingsText() renders it, or says what was looked at when the list is empty. A finding with an
 * empty port belongs to an adapter that has none, and the later steps rely on that.
 */
#include "doctor/diagnosis.h"

#include "ports/usb_serial_chips.h"

#include <algorithm>
#include <cstdio>

namespace tarvel::doctor {
namespace {

constexpr std::uint16_t kFtdi = 0x0403;
constexpr std::uint16_t kProlific = 0x067b;
// Device Manager's "This device cannot start." (CM_PROB_FAILED_START).
constexpr int kCannotStart = 10;

// Shared by the two brltty findings, so the advice is the same whether brltty has the adapter now
// or may take it later.
inline constexpr const char* kRemoveBrltty =
    TARVEL_MESSAGE("Unless a braille display is used, remove brltty with 'sudo apt remove "
                   "brltty', then unplug the cable and plug it in again.");

// Compares the whole name: "brltty-helper" would not count as "brltty".
bool running(const SystemFacts& facts, std::string_view program) {
    return std::find(facts.processes.begin(), facts.processes.end(), program) !=
           facts.processes.end();
}

UsbIds idsOf(const UsbDevice& device) {
    return {device.usb.vendorId, device.usb.productId};
}

// Claims are kept by vendor and product id, so two cables with the same ids are both claimed or
// both not.
bool claimedByBrltty(const SystemFacts& facts, const UsbDevice& device) {
    return std::find(facts.brlttyClaims.begin(), facts.brlttyClaims.end(), idsOf(device)) !=
           facts.brlttyClaims.end();
}

bool isAdapter(const UsbDevice& device) {
    return usbSerialChip(device.usb.vendorId, device.usb.productId).has_value();
}

// The Linux driver module of a chip family; empty where several may serve.
std::string linuxModuleOf(const UsbDevice& device) {
    // The first two cases are kFtdi and kProlific written out as numbers.
    switch (device.usb.vendorId) {
    case 0x0403:
        return "ftdi_sio";
    case 0x067b:
        return "pl2303";
    case 0x10c4:
        return "cp210x";
    case 0x1a86:
        // Within this vendor only three products map to a module. 1a86:55d4, for one, gives an
        // empty string, and linuxPortlessFinding() then advises another cable.
        return device.usb.productId == 0x7523 || device.usb.productId == 0x7522 ||
                       device.usb.productId == 0x5523
                   ? "ch341"
                   : "";
    default:
        return "";
    }
}

// Files the finding under the adapter's first port. Without a port the name stays empty, which
// findingsFor() takes as concerning whatever port is asked about.
Finding deviceFinding(const UsbDevice& device, Cause cause, Message what, Message advice) {
    return {device.ports.empty() ? std::string() : device.ports.front(), deviceText(idsOf(device)),
            cause, std::move(what), std::move(advice)};
}

// Gives "no driver", the driver's name alone, or name and version. It returns a Message because
// callers insert it as an argument of another Message.
Message driverText(const UsbDevice& device) {
    if (device.driver.empty())
        return Message(TARVEL_MESSAGE("no driver"));
    if (device.driverVersion.empty())
        return Message(device.driver);
    return Message(TARVEL_MESSAGE("%1 version %2"), {device.driver, device.driverVersion});
}

// A Linux adapter without a port: brltty took it, or no driver did.
Finding linuxPortlessFinding(const SystemFacts& facts, const UsbDevice& device,
                             const std::string& chip) {
    // usbfs is what Linux shows as the driver when a program in user space has claimed the device,
    // which is how brltty takes an adapter. Otherwise brltty must both claim these ids and be
    // running; a claim alone does not explain a missing port.
    if (device.driver == "usbfs" || (claimedByBrltty(facts, device) && running(facts, "brltty")))
        return deviceFinding(
            device, Cause::BrlttyHolds,
            Message(TARVEL_MESSAGE("brltty, the braille display service, has taken the "
                                   "adapter (%1), so it has no port."),
                    {chip}),
            Message(kRemoveBrltty));
    const std::string module = linuxModuleOf(device);
    // An empty module name selects the advice to change the cable, so 'sudo modprobe' is never
    // printed without a module.
    return deviceFinding(
        device, Cause::NoDriver,
        Message(TARVEL_MESSAGE("No driver has taken the adapter (%1), so it has no port."), {chip}),
        module.empty()
            ? Message(TARVEL_MESSAGE("This system has no driver for it: use a cable with "
                                     "an FTDI, Silicon Labs CP210x or WCH CH340 chip."))
            : Message(TARVEL_MESSAGE("Load its driver with 'sudo modprobe %1', then unplug "
                                     "the cable and plug it in again."),
                      {module}));
}

// A Windows adapter without a COM port: Prolific's driver refused the chip, or
// Device Manager tells another problem or none.
Finding windowsPortlessFinding(const UsbDevice& device, const std::string& chip) {
    // An absent problem code does not compare equal to 10, so it needs no test of its own. A
    // Prolific chip with another code, or with none, goes on to the general finding below.
    if (device.usb.vendorId == kProlific && device.problemCode == kCannotStart)
        return deviceFinding(
            device, Cause::ProlificRefused,
            Message(TARVEL_MESSAGE("The Prolific driver (%1) refuses this chip (problem "
                                   "code 10): it is a counterfeit or end-of-life PL2303."),
                    {driverText(device)}),
            Message(TARVEL_MESSAGE("Use a cable with a genuine chip (FTDI, Silicon Labs "
                                   "CP210x or WCH CH340), or install an older Prolific "
                                   "driver that still takes this chip.")));
    // Asks whether a code is present, not whether it differs from zero; the text without a code is
    // for a device that reported none.
    const Message what =
        device.problemCode
            ? Message(TARVEL_MESSAGE("The adapter (%1) has no COM port: Device Manager "
                                     "reports problem code %2 (driver: %3)."),
                      {chip, std::to_string(*device.problemCode), driverText(device)})
            : Message(TARVEL_MESSAGE("The adapter (%1) has no COM port (driver: %2)."),
                      {chip, driverText(device)});
    return deviceFinding(
        device, Cause::NoComPort, what,
        Message(TARVEL_MESSAGE("Install the driver from the adapter's maker (Windows Update "
                               "offers it for most chips), then unplug the cable and plug "
                               "it in again.")));
}

// What is wrong with an adapter as a device; nothing when it looks sound.
std::optional<Finding> adapterFinding(const SystemFacts& facts, const UsbDevice& device) {
    const std::string chip = deviceText(idsOf(device));
    // Comes before the look at ports and applies on every system, since the erased id is the cause
    // and a missing port only its result. diagnose() lets the device through to here only if
    // usbSerialChip() knows 0403:0000.
    if (device.usb.vendorId == kFtdi && device.usb.productId == 0)
        return deviceFinding(
            device, Cause::FtdiProductZero,
            Message(TARVEL_MESSAGE("The adapter is an FTDI chip whose product id reads 0000: a "
                                   "driver has erased it, so no driver takes the chip.")),
            Message(TARVEL_MESSAGE("Write the product id 6001 back with FTDI's FT_Prog, or use "
                                   "another cable.")));
    // From here on an adapter with a port counts as sound, apart from a brltty claim on Linux.
    // Whether brltty runs at this moment is not asked, because the warning is about the next time
    // the cable is plugged in.
    if (!device.ports.empty()) {
        // A port now, which brltty may take when the cable is plugged in again.
        if (facts.system == SystemKind::Linux && claimedByBrltty(facts, device))
            return deviceFinding(
                device, Cause::BrlttyMayClaim,
                Message(TARVEL_MESSAGE("brltty, the braille display service, is set to take "
                                       "adapters of this kind (%1) when they are plugged in; the "
                                       "port then disappears."),
                        {chip}),
                Message(kRemoveBrltty));
        return std::nullopt;
    }
    if (facts.system == SystemKind::Linux)
        return linuxPortlessFinding(facts, device, chip);
    if (facts.system == SystemKind::Windows)
        return windowsPortlessFinding(device, chip);
    // On any other system an adapter without a port gives no finding.
    return std::nullopt;
}

// Matches on the device identifier both sides carry. A port with none is skipped, as two empty
// strings would otherwise match. The pointer refers into `facts` and is valid only as long as its
// device list is unchanged; nullptr means that no USB device is known for the port.
const UsbDevice* deviceOf(const SystemFacts& facts, const PortFacts& port) {
    for (const UsbDevice& device : facts.devices)
        if (!port.device.empty() && device.device == port.device)
            return &device;
    return nullptr;
}

// Either property is enough, but only with the value "1"; a missing key or another value means
// ModemManager has not been told to keep off.
bool ignoredByModemManager(const PortFacts& port) {
    for (const char* key : {"ID_MM_DEVICE_IGNORE", "ID_MM_PORT_IGNORE"})
        if (const auto found = port.udev.find(key);
            found != port.udev.end() && found->second == "1")
            return true;
    return false;
}

// The three tests are independent, so one port can be held, forbidden and probed at once and give
// three findings, in that order.
void portFindings(const SystemFacts& facts, const PortFacts& port, std::vector<Finding>& found) {
    const UsbDevice* device = deviceOf(facts, port);
    const std::string deviceName = device ? deviceText(idsOf(*device)) : std::string();
    // `held` also covers a port known to be busy when no holder could be named.
    if (!port.holders.holders.empty() || port.held)
        found.push_back({port.name, deviceName, Cause::Held,
                         Message(TARVEL_MESSAGE("Another program holds the port.")),
                         busyHint(port.holders)});
    if (!port.mayUse)
        found.push_back(
            {port.name, deviceName, Cause::NoPermission,
             Message(TARVEL_MESSAGE("You may not open the port.")),
             port.access ? permissionHint(port.access)
                         : Message(TARVEL_MESSAGE("Ask the computer's administrator for the right "
                                                  "to use %1."),
                                   {port.path.empty() ? port.name : port.path})});
    // When ModemManager holds the port now, the finding above already reports it, and a second one
    // about probing would repeat the trouble.
    const bool modemManagerHolds =
        std::any_of(port.holders.holders.begin(), port.holders.holders.end(),
                    [](const PortHolder& h) { return h.program == "ModemManager"; });
    // Needs a known USB device, so a port without one gets no ModemManager warning.
    if (facts.system == SystemKind::Linux && device && running(facts, "ModemManager") &&
        !ignoredByModemManager(port) && !modemManagerHolds)
        found.push_back(
            {port.name, deviceName, Cause::ModemManagerProbes,
             Message(TARVEL_MESSAGE("ModemManager runs and is not told to leave this port "
                                    "alone: it may send modem commands that disturb the dialer.")),
             Message(TARVEL_MESSAGE("Stop it with 'sudo systemctl stop ModemManager', or "
                                    "reinstall this program's package, whose rule tells "
                                    "ModemManager to leave known cables alone, and plug the "
                                    "cable in again."))});
}

} // namespace

std::string deviceText(const UsbIds& ids) {
    // Text such as "0403:6001" takes nine characters and the terminator; snprintf() cuts anything
    // longer than the buffer.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04x:%04x", ids.vendorId, ids.productId);
    if (const auto chip = usbSerialChip(ids.vendorId, ids.productId))
        return std::string(*chip) + " (" + hex + ")";
    return std::string("USB ") + hex;
}

std::vector<Finding> diagnose(const SystemFacts& facts) {
    std::vector<Finding> found;
    for (const UsbDevice& device : facts.devices)
        if (isAdapter(device))
            if (auto finding = adapterFinding(facts, device))
                found.push_back(std::move(*finding));
    for (const PortFacts& port : facts.ports)
        portFindings(facts, port, found);
    return found;
}

// Accepts a port's path or its name. Findings about ports carry names, so a path is translated
// first: for a port named ttyUSB0 with the path /dev/ttyUSB0, either spelling selects the findings
// of ttyUSB0.
std::vector<Finding> findingsFor(const std::vector<Finding>& findings, const SystemFacts& facts,
                                 const std::string& port) {
    std::string name = port;
    bool there = false;
    for (const PortFacts& p : facts.ports) {
        if (p.path == port)
            name = p.name;
        there = there || p.path == port || p.name == port;
    }
    std::vector<Finding> chosen;
    // A port that does not exist is reported first. The findings of adapters without a port still
    // follow, as one of them may be the reason it is missing.
    if (!there)
        chosen.push_back(
            {port,
             {},
             Cause::NoSuchPort,
             Message(TARVEL_MESSAGE("There is no port %1 on this computer."), {port}),
             Message(TARVEL_MESSAGE("Plug the cable in and name its port again; 'tarvel ports' "
                                    "lists the ports."))});
    for (const Finding& f : findings)
        if (f.port == name || f.port.empty())
            chosen.push_back(f);
    return chosen;
}

} // namespace tarvel::doctor

namespace tarvel::doctor {

// Lists the ports, with their chip where known, then the adapters that have no port. Adapters with
// ports are left out of the second loop, since they would appear twice.
std::vector<std::string> lookedAt(const SystemFacts& facts) {
    std::vector<std::string> seen;
    for (const PortFacts& port : facts.ports) {
        const UsbDevice* device = deviceOf(facts, port);
        seen.push_back(device ? port.name + " (" + deviceText(idsOf(*device)) + ")" : port.name);
    }
    for (const UsbDevice& device : facts.devices)
        if (isAdapter(device) && device.ports.empty())
            seen.push_back(deviceText(idsOf(device)));
    return seen;
}

std::string findingsText(const std::vector<Finding>& findings, const SystemFacts& facts) {
    std::string text;
    for (const Finding& f : findings) {
        std::string where = f.port;
        // The comma is written only when there is a port before it: "ttyUSB0, USB 1234:5678" with
        // a port, "USB 1234:5678" without.
        if (!f.device.empty())
            where += (where.empty() ? "" : ", ") + f.device;
        text += where + ": " + f.what.english() + "\n  " + f.advice.english() + "\n";
    }
    if (!text.empty())
        return text;
    // Reached only without findings; naming what was looked at shows the user whether the cable
    // was noticed.
    std::string seen;
    for (const std::string& item : lookedAt(facts))
        seen += (seen.empty() ? "" : ", ") + item;
    // Empty only when there is neither a port nor an adapter. A built-in port alone gives "No
    // trouble found: ttyS0." instead.
    if (seen.empty())
        return "No trouble found; no USB serial adapter is plugged in.\n";
    return "No trouble found: " + seen + ".\n";
}

} // namespace tarvel::doctor
