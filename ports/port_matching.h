#pragma once
// Finding the programming cable among the ports: by the USB identity it was
// remembered with, whatever name the system gave it this time, and by there
// being only one USB-serial adapter. Where two ports could be the cable, the
// choice is left to the installer rather than guessed.

#include "ports/port_entry.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// The port chosen before: its name, its index in the list it was chosen from
// (when known) and its USB identity (when it had one).
struct RememberedPort {
    std::string name;
    std::optional<int> index;
    std::optional<UsbIdentity> usb;
};

struct PortChoice {
    enum class Reason {
        Remembered,  // the remembered name at the remembered index (a port without identity)
        SameCable,   // the port with the remembered identity, whatever its name now
        StillThere,  // a refresh: the chosen port is still listed
        OnlyAdapter, // nothing remembered, and one USB-serial adapter is plugged in
        First,       // nothing better: item 0
        Ambiguous,   // several ports could be the remembered cable: the installer chooses
        Unplugged,   // a refresh: the chosen port is gone
        NoPorts,     // the list is empty
    };

    int index = -1; // the item to choose; -1 for none
    Reason reason = Reason::NoPorts;
    std::vector<int> candidates; // Ambiguous: the ports that could be the cable

    friend bool operator==(const PortChoice&, const PortChoice&) = default;
};

// The ports that carry `usb`. A remembered serial number must match; without
// one, every port of the same vendor and product is a candidate. Two ports of
// one device (a dual-port chip, one serial number) are told apart by
// `preferredName` when one of them carries it.
std::vector<int> portsWithIdentity(std::span<const PortEntry> ports, const UsbIdentity& usb,
                                   const std::string& preferredName = {});

// Start-up. The remembered cable wherever it is now; when it is not plugged
// in, or was no USB device, the remembered name at its index; with nothing
// remembered, the only USB-serial adapter; else item 0.
PortChoice restoredChoice(std::span<const PortEntry> ports, const RememberedPort& remembered);

// A new list while the program runs, with `current` the port chosen so far
// (empty name: none). The chosen port where it is now (by identity, or by name
// for a port without one), Unplugged when it is gone; with nothing chosen, as
// at start-up without anything remembered.
PortChoice refreshedChoice(std::span<const PortEntry> ports, const RememberedPort& current);

// `--port auto`: as at start-up, but item 0 is no answer. Either the port, or
// the message that says why none was chosen and names the candidates.
struct AutoPort {
    std::optional<PortEntry> port;
    std::string message;
    std::string hint;
};
AutoPort autoPort(std::span<const PortEntry> ports, const RememberedPort& remembered);

} // namespace tarvel
