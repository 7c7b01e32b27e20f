/*
 * Builds the link's error values from a device name, a system code and the system's own text, in
 * fixed wording. Only a failed open can carry a second string, a hint chosen by the reason for the
 * refusal.
 */
#include "link/qt/open_errors.h"

namespace tarvel {

LinkError deviceNotFound(const std::string& device) {
    return LinkError("Specified device not found (" + device + ").");
}

LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                     OpenRefusal why) {
    // Stays empty for Other, and for PermissionDenied on systems other than Linux.
    std::string hint;
    switch (why) {
    case OpenRefusal::PermissionDenied:
#ifdef __linux__
        hint = hints::kDialoutGroup;
#endif
        break;
    case OpenRefusal::Busy:
        hint = hints::kPortBusy;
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
