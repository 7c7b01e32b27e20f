#include "ports/qt/open_errors.h"

#include "ports/port_problems.h"
#include "ports/system/device_users.h"

namespace tarvel {

LinkError deviceNotFound(const std::string& device) {
    return LinkError("Specified device not found (" + device + ").", hints::kPortGone);
}

LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                     OpenRefusal why, const std::string& devicePath) {
    std::string hint;
    switch (why) {
    case OpenRefusal::PermissionDenied:
        hint = permissionHint(deviceAccess(devicePath));
        break;
    case OpenRefusal::Busy:
        hint = busyHint(deviceHolders(devicePath));
        break;
    case OpenRefusal::Other:
        break;
    }
    return LinkError("Can't open specified device " + device + " (Error " + std::to_string(code) +
                         ", " + systemText + ")",
                     std::move(hint));
}

LinkError writeError(int code, const std::string& systemText) {
    return LinkError("Write error (" + std::to_string(code) + "), " + systemText);
}

} // namespace tarvel
