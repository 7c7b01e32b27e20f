#pragma once
// The port selector's list, the store that remembers the chosen port from one
// run to the next, and the two algorithms that use it: restoring the choice at
// start-up and remembering a newly picked port.

#include "link/serial_line.h"
#include "ports/port_entry.h"
#include "ports/port_matching.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// Where the choice is remembered: the registry key \Software\Kelvara under
// HKEY_LOCAL_MACHINE on Windows, the user's settings elsewhere. A session runs
// from a successful open() to close().
class PortStore {
public:
    static constexpr const char* kName = "COM";   // string: the chosen port's name
    static constexpr const char* kIndex = "COMI"; // integer: its index in the list
    // string: its USB identity (encodeUsbIdentity), empty when it had none
    static constexpr const char* kUsbIdentity = "COMUSB";

    virtual ~PortStore() = default;

    // Opens the store for reading and writing, creating it when missing;
    // false when that is not possible.
    virtual bool open() = 0;
    virtual bool has(const std::string& value) const = 0;
    virtual std::string readString(const std::string& value) const = 0;
    // Nothing when the value is missing or holds no integer.
    virtual std::optional<std::int32_t> readInt(const std::string& value) const = 0;
    // False when the value could not be written.
    virtual bool writeString(const std::string& value, const std::string& text) = 0;
    virtual bool writeInt(const std::string& value, std::int32_t number) = 0;
    // Ends the session; false when what was written could not be kept.
    virtual bool close() = 0;
};

// What the store remembers; nothing remembered when it cannot be opened.
RememberedPort readRememberedPort(PortStore& store);

// Start-up: restoredChoice() over what the store remembers. Without a
// remembered identity, the remembered index is taken when the item there
// carries the remembered name exactly (case counts).
PortChoice restorePortChoice(std::span<const PortEntry> ports, PortStore& store);

// Initialize: closes the line if open, names it `portName` and opens it. The
// line's LinkError passes to the caller.
void initializePort(SerialLine& line, const std::string& portName);

// Port change: Initialize on the picked entry, then remembers its name, index
// and USB identity. When opening fails the LinkError passes and nothing is
// remembered; a store that cannot be opened or written remembers nothing,
// silently. Returns whether the choice was remembered.
bool changePort(SerialLine& line, const std::string& portName, int index, PortStore& store,
                const std::optional<UsbIdentity>& usb = std::nullopt);

} // namespace tarvel
