#pragma once
// The computer's serial ports as the system lists them, with what it knows of
// each device.

#include "ports/port_entry.h"

#include <vector>

class QSerialPortInfo;

namespace tarvel {

// In the system's order, unsorted; no port is opened to test it.
std::vector<PortEntry> systemSerialPorts();

PortEntry portEntryOf(const QSerialPortInfo& info);

} // namespace tarvel
