/*
 * Turns Qt's list of serial ports into plain entries with standard strings, so that callers need
 * no Qt types.
 */
#include "link/qt/serial_ports.h"

#include <QSerialPortInfo>

namespace tarvel {

namespace {

// Empty unless both USB numbers are known, and portToolTip() then leaves out that line.
std::string usbIdentityOf(const QSerialPortInfo& info) {
    if (!info.hasVendorIdentifier() || !info.hasProductIdentifier())
        return {};
    // Each number is padded to four hex digits: 0x403 and 0x6001 give "USB 0403:6001".
    QString identity = QStringLiteral("USB %1:%2")
                           .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                           .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
    if (!info.manufacturer().isEmpty())
        identity += QStringLiteral(", ") + info.manufacturer();
    if (!info.serialNumber().isEmpty())
        identity += QStringLiteral(", serial ") + info.serialNumber();
    return identity.toStdString();
}

} // namespace

std::vector<PortEntry> systemSerialPorts() {
    std::vector<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back(
            {info.portName().toStdString(), info.description().toStdString(), usbIdentityOf(info)});
    return ports;
}

} // namespace tarvel
