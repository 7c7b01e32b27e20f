/*
 * Builds the Linux facts by reading sysfs, udev's data, proc and udev rules as plain files below
 * one root. linuxFacts lists the USB entries once and uses the sorted list twice: entries with a
 * vendor and product id become devices, and entries named after such a device are its interfaces,
 * which yield its driver and ttys. Each tty's device number then leads to its udev properties,
 * while the PortUsers callbacks add holders and access. A file that cannot be opened reads as
 * empty text, so a gap in the tree leaves a field empty instead of stopping the gathering.
 */
#include "doctor/linux_facts.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace tarvel::doctor {
namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string firstLine(const fs::path& path) {
    std::string text = fileText(path);
    text = text.substr(0, text.find('\n'));
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The length and digit checks come first, so std::stoul cannot throw and the value fits 16 bits:
// "1a86" gives 0x1a86, while "" or "12345" gives nothing.
std::optional<std::uint16_t> hexId(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint16_t>(std::stoul(text, nullptr, 16));
}

// A uevent file's KEY=value lines.
std::map<std::string, std::string> keyValues(const std::string& text, std::string_view prefix) {
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(prefix))
            continue;
        line.erase(0, prefix.size());
        // Splits at the first '=', so a value may hold more of them; a line without one is
        // dropped, and a repeated key keeps its last value.
        if (const auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

struct Tty {
    std::string name;
    std::string number; // "188:0"
};

// The ttys under an interface: a folder "tty/NAME" or "ttyUSB0/tty/NAME" with
// a "dev" file. Links are not followed, so the walk stays inside the interface.
std::vector<Tty> ttysUnder(const fs::path& interface) {
    std::vector<Tty> ttys;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(interface, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Depth counts from 0 for the interface's own children: "tty/ttyACM0" is at 1,
        // "ttyUSB0/tty/ttyUSB0" at 2. Folders deeper than 3 are not entered.
        if (it.depth() > 3) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path& path = it->path();
        if (it->is_symlink(ec) || !it->is_directory(ec))
            continue;
        if (path.parent_path().filename() == "tty" && fs::exists(path / "dev", ec))
            ttys.push_back({path.filename().string(), firstLine(path / "dev")});
    }
    // Directory order is unspecified, so sorting keeps the result the same from run to run. Names
    // compare as text: ttyUSB10 comes before ttyUSB2.
    std::sort(ttys.begin(), ttys.end(), [](const Tty& a, const Tty& b) { return a.name < b.name; });
    return ttys;
}

// The colon matters: "1-1.2:1.0" belongs to "1-1.2" but not to the hub "1-1", although it starts
// with that name too.
bool isInterfaceOf(const std::string& entry, const std::string& device) {
    return entry.starts_with(device + ":");
}

std::vector<std::string> runningPrograms(const fs::path& proc) {
    std::vector<std::string> programs;
    std::error_code ec;
    for (fs::directory_iterator it(proc, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only the all-digit folders of proc are processes.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process may end between the listing and this read; its name is then empty and is
        // skipped.
        const std::string program = firstLine(it->path() / "comm");
        if (!program.empty() &&
            std::find(programs.begin(), programs.end(), program) == programs.end())
            programs.push_back(program);
    }
    std::sort(programs.begin(), programs.end());
    return programs;
}

std::vector<UsbIds> brlttyClaims(const fs::path& root) {
    // Later folders override earlier ones file by file, as udev reads them.
    std::map<std::string, std::string> rules;
    for (const char* folder : {"lib/udev/rules.d", "usr/lib/udev/rules.d", "etc/udev/rules.d"}) {
        std::error_code ec;
        for (fs::directory_iterator it(root / folder, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Keyed by file name, so a later folder's text replaces an earlier one's; an empty
            // replacement leaves no claims from that name.
            if (name.find("brltty") != std::string::npos && name.ends_with(".rules"))
                rules[name] = fileText(it->path());
        }
    }
    std::vector<UsbIds> claims;
    for (const auto& [name, text] : rules)
        for (const UsbIds& ids : usbIdsInRules(text))
            if (std::find(claims.begin(), claims.end(), ids) == claims.end())
                claims.push_back(ids);
    return claims;
}

} // namespace

std::vector<UsbIds> usbIdsInRules(const std::string& rules) {
    static const std::regex vendor(R"re(idVendor\}?\s*==\s*"([0-9a-fA-F]{4})")re");
    static const std::regex product(R"re(idProduct\}?\s*==\s*"([0-9a-fA-F]{4})")re");
    std::vector<UsbIds> found;
    std::istringstream lines(rules);
    for (std::string line; std::getline(lines, line);) {
        if (const auto hash = line.find_first_not_of(" \t");
            hash != std::string::npos && line[hash] == '#')
            continue;
        std::smatch v, p;
        // Both ids must stand on the same line. The patterns demand exactly four hex digits, which
        // is why the hexId results can be dereferenced unchecked.
        if (std::regex_search(line, v, vendor) && std::regex_search(line, p, product))
            found.push_back({*hexId(v[1].str()), *hexId(p[1].str())});
    }
    return found;
}

SystemFacts linuxFacts(const fs::path& root, const PortUsers& users) {
    SystemFacts facts;
    facts.system = SystemKind::Linux;
    const fs::path usb = root / "sys/bus/usb/devices";
    std::vector<std::string> entries;
    std::error_code ec;
    for (fs::directory_iterator it(usb, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path().filename().string());
    // Fixes the order of devices and of each one's interfaces, and with it which interface's
    // driver is taken below.
    std::sort(entries.begin(), entries.end());

    for (const std::string& entry : entries) {
        const fs::path folder = usb / entry;
        const auto vendor = hexId(firstLine(folder / "idVendor"));
        const auto product = hexId(firstLine(folder / "idProduct"));
        if (!vendor || !product)
            continue; // an interface, a hub's port, or no device
        UsbDevice device;
        device.device = entry;
        device.usb = {*vendor, *product, firstLine(folder / "serial")};
        device.product = firstLine(folder / "product");
        std::vector<Tty> ttys;
        for (const std::string& interface : entries) {
            if (!isInterfaceOf(interface, entry))
                continue;
            const auto uevent = keyValues(fileText(usb / interface / "uevent"), "");
            // The first interface with a driver names the device's; later ones do not replace it.
            if (const auto driver = uevent.find("DRIVER");
                driver != uevent.end() && device.driver.empty())
                device.driver = driver->second;
            for (Tty& tty : ttysUnder(usb / interface))
                ttys.push_back(std::move(tty));
        }
        for (const Tty& tty : ttys) {
            device.ports.push_back(tty.name);
            PortFacts port;
            port.name = tty.name;
            port.path = "/dev/" + tty.name;
            port.device = entry;
            // udev names a character device's record 'c' plus its number: "188:0" is read from
            // run/udev/data/c188:0.
            port.udev = keyValues(fileText(root / "run/udev/data" / ("c" + tty.number)), "E:");
            // Any callback may be left unset; the PortFacts defaults then stand, with mayUse true
            // and access empty.
            if (users.holders)
                port.holders = users.holders(port.path);
            if (users.access)
                port.access = users.access(port.path);
            if (users.mayUse)
                port.mayUse = users.mayUse(port.path);
            facts.ports.push_back(std::move(port));
        }
        facts.devices.push_back(std::move(device));
    }
    facts.processes = runningPrograms(root / "proc");
    facts.brlttyClaims = brlttyClaims(root);
    return facts;
}

} // namespace tarvel::doctor
