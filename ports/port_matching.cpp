/*
 * Turns a port list and a remembered port into an index, or into a reason for having none. At
 * start-up the USB identity is tried before the name; on a refresh the name still carrying that
 * identity comes first, then the identity alone. An empty name leads to a choice from the list
 * itself. The automatic choice builds on the start-up one but rejects its item 0 answer. Indices
 * are positions in the list passed in and mean nothing for a later list.
 */
#include "ports/port_matching.h"

#include <algorithm>

namespace tarvel {
namespace {

using Reason = PortChoice::Reason;

std::vector<int> adapters(std::span<const PortEntry> ports) {
    std::vector<int> found;
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (isUsbSerialAdapter(ports[i]))
            found.push_back(static_cast<int>(i));
    return found;
}

int indexNamed(std::span<const PortEntry> ports, const std::string& name) {
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// One adapter wins wherever it stands: a plain port followed by an adapter gives index 1. With a
// second adapter the answer is index 0, even if that item is no adapter.
PortChoice fresh(std::span<const PortEntry> ports) {
    if (const auto found = adapters(ports); found.size() == 1)
        return {found.front(), Reason::OnlyAdapter, {}};
    if (ports.empty())
        return {-1, Reason::NoPorts, {}};
    return {0, Reason::First, {}};
}

// Nothing means the cable is not listed, so the caller goes on searching. Ambiguous is an answer
// with index -1, which keeps the caller from falling back to a name.
std::optional<PortChoice> byIdentity(std::span<const PortEntry> ports, const UsbIdentity& usb,
                                     const std::string& preferredName) {
    std::vector<int> found = portsWithIdentity(ports, usb, preferredName);
    if (found.empty())
        return std::nullopt;
    if (found.size() == 1)
        return PortChoice{found.front(), Reason::SameCable, {}};
    return PortChoice{-1, Reason::Ambiguous, std::move(found)};
}

std::string listed(std::span<const PortEntry> ports, const std::vector<int>& which) {
    std::string text;
    for (int i : which)
        text += (text.empty() ? "" : ", ") + portWithIdentity(ports[static_cast<std::size_t>(i)]);
    return text;
}

} // namespace

std::vector<int> portsWithIdentity(std::span<const PortEntry> ports, const UsbIdentity& usb,
                                   const std::string& preferredName) {
    std::vector<int> found;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const auto& other = ports[i].usb;
        // A remembered 0403:6001 also matches a port that reports a serial number; a remembered
        // 0403:6001:A50285BI does not match one without.
        if (other && other->vendorId == usb.vendorId && other->productId == usb.productId &&
            (usb.serialNumber.empty() || other->serialNumber == usb.serialNumber))
            found.push_back(static_cast<int>(i));
    }
    // Ports that share a serial number are one device: its name decides. Ports
    // without one may be two cables, and a name says nothing of which is which.
    if (found.size() > 1 && !usb.serialNumber.empty()) {
        const auto named = std::find_if(found.begin(), found.end(), [&](int i) {
            return ports[static_cast<std::size_t>(i)].name == preferredName;
        });
        if (named != found.end())
            return {*named};
    }
    return found;
}

PortChoice restoredChoice(std::span<const PortEntry> ports, const RememberedPort& remembered) {
    if (remembered.usb)
        if (auto choice = byIdentity(ports, *remembered.usb, remembered.name))
            return *choice;
    // A missing index becomes -1 and fails the range check, so a name without its index is not
    // accepted.
    const int index = remembered.index.value_or(-1);
    if (!remembered.name.empty() && index >= 0 && static_cast<std::size_t>(index) < ports.size() &&
        ports[static_cast<std::size_t>(index)].name == remembered.name)
        return {index, Reason::Remembered, {}};
    // A remembered name that did not match gets item 0 below, not the only adapter; autoPort makes
    // that step itself.
    if (remembered.name.empty())
        return fresh(ports);
    if (ports.empty())
        return {-1, Reason::NoPorts, {}};
    return {0, Reason::First, {}};
}

PortChoice refreshedChoice(std::span<const PortEntry> ports, const RememberedPort& current) {
    if (current.name.empty())
        return fresh(ports);
    if (current.usb) {
        // The installer's choice stands while it is listed with its identity.
        const int same = indexNamed(ports, current.name);
        // Vendor, product and serial number must all be equal, so another device that took over
        // the name is passed by and the cable is sought under its new name.
        if (same >= 0 && ports[static_cast<std::size_t>(same)].usb == current.usb)
            return {same, Reason::StillThere, {}};
        if (auto choice = byIdentity(ports, *current.usb, current.name))
            return *choice;
        return {-1, Reason::Unplugged, {}};
    }
    // The position may have changed, so the name alone decides here.
    if (const int same = indexNamed(ports, current.name); same >= 0)
        return {same, Reason::StillThere, {}};
    return {-1, Reason::Unplugged, {}};
}

AutoPort autoPort(std::span<const PortEntry> ports, const RememberedPort& remembered) {
    constexpr const char* kNameIt =
        "Name the dialer's port with --port; 'tarvel ports' lists them.";
    const PortChoice choice = restoredChoice(ports, remembered);
    switch (choice.reason) {
    case Reason::Remembered:
    case Reason::SameCable:
    case Reason::OnlyAdapter:
        return {ports[static_cast<std::size_t>(choice.index)], {}, {}};
    case Reason::Ambiguous:
        // Ambiguous comes only from the identity search, so a remembered identity is present.
        return {std::nullopt,
                "--port auto: the remembered cable (USB " + encodeUsbIdentity(remembered.usb) +
                    ") could be any of " + listed(ports, choice.candidates) + ".",
                kNameIt};
    default:
        break;
    }
    // The remembered port is not here: the one adapter that is will do.
    const std::vector<int> found = adapters(ports);
    // Reached with one adapter only when a name was remembered; otherwise the choice above was
    // already OnlyAdapter.
    if (found.size() == 1)
        return {ports[static_cast<std::size_t>(found.front())], {}, {}};
    if (found.empty())
        return {std::nullopt, "--port auto: no USB serial adapter is plugged in.",
                "Plug the cable in, or name the port with --port; 'tarvel doctor' says why a cable "
                "that is plugged in gives no port."};
    return {std::nullopt,
            "--port auto: " + std::to_string(found.size()) +
                " USB serial adapters are plugged in: " + listed(ports, found) + ".",
            kNameIt};
}

} // namespace tarvel
