#pragma once
// What the system can tell about who uses a device and who may. One file per
// platform implements it; where the system cannot tell, the answers say so.

#include "ports/port_problems.h"

#include <optional>
#include <string>

namespace tarvel {

// The other programs that hold the device at `path` open.
HolderReport deviceHolders(const std::string& path);

// The owner and group of the device at `path` and the user's place in that
// group; nothing where the system has no such thing or cannot tell.
std::optional<DeviceAccess> deviceAccess(const std::string& path);

} // namespace tarvel
