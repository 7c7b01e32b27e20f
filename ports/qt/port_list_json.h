#pragma once
// A port list as JSON: an array of objects with "name", "path", "description",
// "manufacturer", "vid" and "pid" (four lower-case hex digits, null when the
// port is no USB device), "serial" (null when there is none) and
// "usb_serial_chip" (true for a known USB-serial bridge).

#include "ports/port_entry.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tarvel {

QByteArray portsToJson(const std::vector<PortEntry>& ports);

// The list `portsToJson` writes; nothing when `json` is no such list.
std::optional<std::vector<PortEntry>> portsFromJson(const QByteArray& json);

} // namespace tarvel
