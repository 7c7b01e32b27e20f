/*
 * Turns Qt's list of available serial ports into port entries, one for each and in the same order,
 * copying the texts out of Qt's types.
 */
#include "ports/qt/serial_ports.h"

#include <QSerialPortInfo>

namespace tarvel {

PortEntry portEntryOf(const QSerialPortInfo& info) {
    PortEntry entry{info.portName().toStdString(), info.description().toStdString(), std::nullopt,
                    info.manufacturer().toStdString(), info.systemLocation().toStdString()};
    // Both ids must be known; with one missing the entry has no USB identity, and its serial
    // number is dropped too.
    if (info.hasVendorIdentifier() && info.hasProductIdentifier())
        entry.usb = UsbIdentity{info.vendorIdentifier(), info.productIdentifier(),
                                info.serialNumber().toStdString()};
    return entry;
}

std::vector<PortEntry> systemSerialPorts() {
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back(portEntryOf(info));
    return ports;
}

} // namespace tarvel
