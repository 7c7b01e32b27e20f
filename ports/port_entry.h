#pragma once
// One serial port as the system lists it: its name, and what the system knows
// of the device behind it, so that the installer can tell the programming
// cable from the other ports.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// What a USB device says of itself.
struct UsbIdentity {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string serialNumber; // empty when the device has none

    friend bool operator==(const UsbIdentity&, const UsbIdentity&) = default;
};

struct PortEntry {
    std::string name;        // as the selector shows it and the line opens it (COM3, ttyUSB0)
    std::string description; // the system's words for the device (its product); may be empty
    std::optional<UsbIdentity> usb; // absent when the port is not a USB device
    std::string manufacturer;       // may be empty
    std::string path;               // where the system keeps it (/dev/ttyUSB0); may be empty

    friend bool operator==(const PortEntry&, const PortEntry&) = default;
};

// The USB-serial bridge the port is built on ("FTDI FT232R"), when it is one.
std::optional<std::string_view> usbSerialChipOf(const PortEntry& entry);
inline bool isUsbSerialAdapter(const PortEntry& entry) {
    return usbSerialChipOf(entry).has_value();
}

// "USB 0403:6001 (FTDI FT232R), FTDI, serial A50285BI"; empty when not USB.
std::string usbIdentityText(const PortEntry& entry);

// The selector's tooltip: description and USB identity, one per line; empty
// when the system says nothing of the port.
std::string portToolTip(const PortEntry& entry);

// The drop-down's line for the port: "ttyUSB0  FT232R USB UART", or the name
// alone when there is nothing to add.
std::string portListLine(const PortEntry& entry);

// "ttyUSB0 (FTDI FT232R, serial A50285BI)": the name and what tells the port
// apart, for messages that list ports.
std::string portWithIdentity(const PortEntry& entry);

// The identity as the remembered port keeps it: "0403:6001" or
// "0403:6001:A50285BI"; empty for none.
std::string encodeUsbIdentity(const std::optional<UsbIdentity>& usb);
// Nothing for an empty or malformed text.
std::optional<UsbIdentity> decodeUsbIdentity(std::string_view text);

} // namespace tarvel
