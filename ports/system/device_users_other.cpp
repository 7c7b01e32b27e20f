// Systems where the programmer cannot tell who holds a port.
#include "ports/system/device_users.h"

namespace tarvel {

HolderReport deviceHolders(const std::string&) {
    return {};
}

std::optional<DeviceAccess> deviceAccess(const std::string&) {
    return std::nullopt;
}

} // namespace tarvel
