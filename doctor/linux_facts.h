#pragma once
// Linux's facts as files tell them, read under a root folder ("/" on the
// computer, a recorded tree in tests): the USB devices of
// sys/bus/usb/devices with their interfaces' drivers and ttys, each tty's udev
// properties (run/udev/data), the running programs (proc/*/comm) and the
// adapters brltty's udev rules take (lib/udev/rules.d, usr/lib/udev/rules.d,
// etc/udev/rules.d, where an empty file of the same name switches one off).

#include "doctor/system_facts.h"

#include <filesystem>
#include <functional>

namespace tarvel::doctor {

// What the tree cannot tell of a device node: who holds it, who may use it.
struct PortUsers {
    std::function<HolderReport(const std::string& path)> holders;
    std::function<std::optional<DeviceAccess>(const std::string& path)> access;
    std::function<bool(const std::string& path)> mayUse;
};

SystemFacts linuxFacts(const std::filesystem::path& root, const PortUsers& users);

// The adapters named in one udev rules file: every line that gives both an
// idVendor and an idProduct.
std::vector<UsbIds> usbIdsInRules(const std::string& rules);

} // namespace tarvel::doctor
