/*
 * Converts port entries to a JSON array and back. Writing turns an absent USB identity into nulls,
 * and reading restores an identity only when both ids parse. A wrong shape of the document or an
 * entry without a name rejects the whole list, while other missing fields become empty text. The
 * chip flag is computed on writing and ignored on reading.
 */
#include "ports/qt/port_list_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvel {
namespace {

// Pads with zeros to four digits, the length idOf insists on: 0x403 becomes "0403".
QJsonValue hexId(std::uint16_t id) {
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// Anything but a string of four characters that parses as hex gives nothing, null included. Four
// hex digits reach at most 0xffff, so the narrowing cast loses no bits.
std::optional<std::uint16_t> idOf(const QJsonValue& value) {
    bool ok = false;
    const uint id = value.toString().toUInt(&ok, 16);
    if (!value.isString() || value.toString().size() != 4 || !ok)
        return std::nullopt;
    return static_cast<std::uint16_t>(id);
}

} // namespace

QByteArray portsToJson(const std::vector<PortEntry>& ports) {
    QJsonArray array;
    for (const PortEntry& port : ports) {
        QJsonObject object;
        object["name"] = QString::fromStdString(port.name);
        // A port without a path is written with its name there, so reading it back yields a filled
        // path.
        object["path"] = QString::fromStdString(port.path.empty() ? port.name : port.path);
        object["description"] = QString::fromStdString(port.description);
        object["manufacturer"] = QString::fromStdString(port.manufacturer);
        object["vid"] = port.usb ? hexId(port.usb->vendorId) : QJsonValue();
        object["pid"] = port.usb ? hexId(port.usb->productId) : QJsonValue();
        object["serial"] = port.usb && !port.usb->serialNumber.empty()
                               ? QJsonValue(QString::fromStdString(port.usb->serialNumber))
                               : QJsonValue();
        object["usb_serial_chip"] = isUsbSerialAdapter(port);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

std::optional<std::vector<PortEntry>> portsFromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return std::nullopt;
    std::vector<PortEntry> ports;
    for (const QJsonValue& value : document.array()) {
        // An element that is no object becomes an empty one here and then fails the name check.
        const QJsonObject object = value.toObject();
        if (!object["name"].isString())
            return std::nullopt;
        PortEntry port{object["name"].toString().toStdString(),
                       object["description"].toString().toStdString(), std::nullopt,
                       object["manufacturer"].toString().toStdString(),
                       object["path"].toString().toStdString()};
        const auto vid = idOf(object["vid"]);
        const auto pid = idOf(object["pid"]);
        if (vid && pid)
            port.usb = UsbIdentity{*vid, *pid, object["serial"].toString().toStdString()};
        ports.push_back(std::move(port));
    }
    return ports;
}

} // namespace tarvel
