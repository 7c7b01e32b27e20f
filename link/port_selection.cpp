/*
 * Puts a chosen serial port on the line and remembers it as a name and a list index. A stored
 * choice counts only while both still fit the current list. A store that opened is closed again
 * before the function returns.
 */
#include "link/port_selection.h"

namespace tarvel {

std::string portToolTip(const PortEntry& entry) {
    std::string tip = entry.description;
    if (!entry.usbIdentity.empty()) {
        if (!tip.empty())
            tip += '\n';
        tip += entry.usbIdentity;
    }
    return tip;
}

int restorePortChoice(std::span<const PortEntry> ports, PortStore& store) {
    const int first = ports.empty() ? -1 : 0;
    if (!store.open())
        return first;

    const std::string name =
        store.has(PortStore::kName) ? store.readString(PortStore::kName) : std::string();
    std::int32_t index = -1;
    if (store.has(PortStore::kIndex))
        index = store.readInt(PortStore::kIndex).value_or(-1);

    int choice = first;
    // With index 2 and name "ttyUSB0" stored, entry 2 must still have that name; otherwise the
    // first entry is chosen, or -1 from an empty list.
    if (index >= 0 && static_cast<std::size_t>(index) < ports.size() && !name.empty() &&
        ports[static_cast<std::size_t>(index)].name == name)
        choice = index;
    store.close();
    return choice;
}

void initializePort(SerialLine& line, const std::string& portName) {
    if (line.isOpen())
        line.close();
    line.setDeviceName(portName);
    line.open();
}

bool changePort(SerialLine& line, const std::string& portName, int index, PortStore& store) {
    // The line comes first: if opening it throws, the stored choice stays as it was.
    initializePort(line, portName);
    if (!store.open())
        return false;
    const bool written =
        store.writeString(PortStore::kName, portName) && store.writeInt(PortStore::kIndex, index);
    // Runs after a failed write too, so the store is not left open.
    const bool kept = store.close();
    return written && kept;
}

} // namespace tarvel
