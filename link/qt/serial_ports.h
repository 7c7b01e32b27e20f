#pragma once
// The computer's serial ports as the system lists them.

#include "link/port_selection.h"

#include <vector>

namespace tarvel {

// In the system's order, unsorted; no port is opened to test it.
std::vector<PortEntry> systemSerialPorts();

} // namespace tarvel
