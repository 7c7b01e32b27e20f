#pragma once
// What the system knows of the USB serial adapters and ports, as plain
// values: the doctor reads nothing itself, so every cause can be tried with
// facts recorded on a troubled computer. One file per platform gathers them.

#include "ports/port_entry.h"
#include "ports/port_problems.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::doctor {

enum class SystemKind { Linux, Windows, Other };

// One USB device that is, or may be, a serial adapter.
struct UsbDevice {
    std::string device; // where the system keeps it: "1-1.2" (sysfs), an instance id (Windows)
    UsbIdentity usb;
    std::string product; // the device's own words; may be empty
    // The driver bound to it ("ch341", "usbfs", "ser2pl64.sys"); empty for none.
    std::string driver;
    std::string driverVersion;      // Windows: "3.9.6.2"; may be empty
    std::optional<int> problemCode; // Windows: Device Manager's problem code, when it has one
    std::vector<std::string> ports; // its ports' names: "ttyUSB0", "COM3"
};

// One port the system offers.
struct PortFacts {
    std::string name;   // "ttyUSB0", "COM3"
    std::string path;   // "/dev/ttyUSB0", "\\.\COM3"
    std::string device; // the UsbDevice it belongs to; empty for none
    HolderReport holders;
    bool held = false;  // opening it was refused as in use (who holds it may be unknown)
    bool mayUse = true; // the user may read and write the device
    std::optional<DeviceAccess> access;      // who may use it, where the system tells
    std::map<std::string, std::string> udev; // Linux: its udev properties
};

struct UsbIds {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    friend auto operator<=>(const UsbIds&, const UsbIds&) = default;
};

struct SystemFacts {
    SystemKind system = SystemKind::Other;
    std::vector<UsbDevice> devices;
    std::vector<PortFacts> ports;
    std::vector<std::string> processes; // the running programs' names
    // Linux: the adapters brltty's udev rules take when they are plugged in.
    std::vector<UsbIds> brlttyClaims;
};

// This computer's facts. `extraPort` (a name or path, may be empty) is looked
// at as well when it is no USB adapter's port.
SystemFacts systemFacts(const std::string& extraPort = {});

} // namespace tarvel::doctor
