/*
 * Carries the chosen port between the serial line, the store and the matching rules. Reading and
 * writing each open and close their own store session within one call, and changePort writes the
 * same three values that readRememberedPort reads.
 */
#include "ports/port_selection.h"

namespace tarvel {

RememberedPort readRememberedPort(PortStore& store) {
    RememberedPort remembered;
    if (!store.open())
        return remembered;
    if (store.has(PortStore::kName))
        remembered.name = store.readString(PortStore::kName);
    if (store.has(PortStore::kIndex))
        remembered.index = store.readInt(PortStore::kIndex);
    // An empty or malformed identity decodes to nothing, and the port is then matched by name and
    // index.
    if (store.has(PortStore::kUsbIdentity))
        remembered.usb = decodeUsbIdentity(store.readString(PortStore::kUsbIdentity));
    store.close();
    return remembered;
}

PortChoice restorePortChoice(std::span<const PortEntry> ports, PortStore& store) {
    return restoredChoice(ports, readRememberedPort(store));
}

void initializePort(SerialLine& line, const std::string& portName) {
    if (line.isOpen())
        line.close();
    line.setDeviceName(portName);
    line.open();
}

bool changePort(SerialLine& line, const std::string& portName, int index, PortStore& store,
                const std::optional<UsbIdentity>& usb) {
    initializePort(line, portName);
    if (!store.open())
        return false;
    // The identity is written even when there is none, as an empty text, so that the previous
    // cable's identity does not stay beside the new name.
    const bool written = store.writeString(PortStore::kName, portName) &&
                         store.writeInt(PortStore::kIndex, index) &&
                         store.writeString(PortStore::kUsbIdentity, encodeUsbIdentity(usb));
    const bool kept = store.close();
    return written && kept;
}

} // namespace tarvel
