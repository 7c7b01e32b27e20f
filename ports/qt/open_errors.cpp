/*
 * Builds the serial line's LinkErrors from the system's error text and, where one is known, a
 * hint. The errors are returned, not thrown, so raising them is left to the caller.
 */
#include "ports/qt/open_errors.h"

#include "ports/port_problems.h"
#include "ports/system/device_users.h"

namespace tarvel {

LinkError deviceNotFound(const std::string& device) {
    return LinkError(Message(TARVEL_MESSAGE("Specified device not found (%1)."), {device}),
                     Message(hints::kPortGone));
}

LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                     OpenRefusal why, const std::string& devicePath) {
    Message hint;
    // The device is looked up only for the refusal at hand, and by its path rather than the name
    // shown in the message. For Other the hint stays an empty Message.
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
    return LinkError(Message(TARVEL_MESSAGE("Can't open specified device %1 (Error %2, %3)"),
                             {device, std::to_string(code), systemText}),
                     std::move(hint));
}

LinkError writeError(int code, const std::string& systemText) {
    return LinkError(
        Message(TARVEL_MESSAGE("Write error (%1), %2"), {std::to_string(code), systemText}));
}

} // namespace tarvel
