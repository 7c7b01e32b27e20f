/*
 * Turns what is known of a port into the texts people read and into the compact identity text that
 * is stored. The USB ids in all of them come from hex4, so they look the same in tooltips,
 * messages and the store. decodeUsbIdentity reverses encodeUsbIdentity, so a change to the layout
 * of one must be made in the other. No function here keeps state.
 */
#include "ports/port_entry.h"

#include "ports/usb_serial_chips.h"

#include <charconv>
#include <cstdio>

namespace tarvel {
namespace {

// Pads with zeros to four lower-case digits, so 0x403 gives "0403"; parseHex4 and the fixed
// offsets in decodeUsbIdentity depend on that width.
std::string hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(value));
    return text;
}

std::optional<std::uint16_t> parseHex4(std::string_view text) {
    unsigned value = 0;
    // Four hex digits reach at most ffff, so this check also guarantees that the cast at the end
    // loses nothing.
    if (text.size() != 4)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hex digit without reporting an error, so
    // "04g3" is caught only by comparing the end.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::optional<std::string_view> usbSerialChipOf(const PortEntry& entry) {
    if (!entry.usb)
        return std::nullopt;
    return usbSerialChip(entry.usb->vendorId, entry.usb->productId);
}

std::string usbIdentityText(const PortEntry& entry) {
    if (!entry.usb)
        return {};
    std::string text = "USB " + hex4(entry.usb->vendorId) + ":" + hex4(entry.usb->productId);
    if (const auto chip = usbSerialChipOf(entry))
        text += " (" + std::string(*chip) + ")";
    if (!entry.manufacturer.empty())
        text += ", " + entry.manufacturer;
    if (!entry.usb->serialNumber.empty())
        text += ", serial " + entry.usb->serialNumber;
    return text;
}

std::string portToolTip(const PortEntry& entry) {
    std::string tip = entry.description;
    const std::string identity = usbIdentityText(entry);
    if (!identity.empty()) {
        if (!tip.empty())
            tip += '\n';
        tip += identity;
    }
    return tip;
}

std::string portListLine(const PortEntry& entry) {
    std::string detail = entry.description;
    // The chip name stands in only when the system gave no description.
    if (detail.empty())
        if (const auto chip = usbSerialChipOf(entry))
            detail = *chip;
    return detail.empty() ? entry.name : entry.name + "  " + detail;
}

std::string portWithIdentity(const PortEntry& entry) {
    std::string detail;
    // A known chip is named by its name, any other USB device by its bare ids, and the description
    // serves only ports without a USB identity.
    if (const auto chip = usbSerialChipOf(entry))
        detail = *chip;
    else if (entry.usb)
        detail = "USB " + hex4(entry.usb->vendorId) + ":" + hex4(entry.usb->productId);
    else
        detail = entry.description;
    if (entry.usb && !entry.usb->serialNumber.empty())
        detail += (detail.empty() ? "serial " : ", serial ") + entry.usb->serialNumber;
    return detail.empty() ? entry.name : entry.name + " (" + detail + ")";
}

std::string encodeUsbIdentity(const std::optional<UsbIdentity>& usb) {
    if (!usb)
        return {};
    std::string text = hex4(usb->vendorId) + ":" + hex4(usb->productId);
    if (!usb->serialNumber.empty())
        text += ":" + usb->serialNumber;
    return text;
}

std::optional<UsbIdentity> decodeUsbIdentity(std::string_view text) {
    // Nine characters make the shortest identity: four digits, a colon, four digits. The size is
    // tested first so that text[4] exists.
    if (text.size() < 9 || text[4] != ':')
        return std::nullopt;
    const auto vendor = parseHex4(text.substr(0, 4));
    const auto product = parseHex4(text.substr(5, 4));
    if (!vendor || !product)
        return std::nullopt;
    UsbIdentity usb{*vendor, *product, {}};
    if (text.size() > 9) {
        // Whatever follows the ids must be a colon with a serial number behind it, so "0403:6001:"
        // is refused; the encoder leaves that colon out when there is no serial number.
        if (text[9] != ':' || text.size() == 10)
            return std::nullopt;
        // All text from offset 10 on is the serial number, so one that contains colons survives
        // the round trip.
        usb.serialNumber = std::string(text.substr(10));
    }
    return usb;
}

} // namespace tarvel
