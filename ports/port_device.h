#pragma once
// Whether the system has a port's device, listed among its ports or not: one
// file per system (port_device_posix.cpp, port_device_windows.cpp).

#include <string>

namespace tarvel {

// POSIX: a file at that path (a device, or a link to one). Windows: a device
// name (QueryDosDevice), else a device that opens or that another program
// holds: a port a remote session or Wine lends without any list naming it.
// Such a device is opened only to tell, and closed at once.
bool systemHasDevice(const std::string& port);

} // namespace tarvel
