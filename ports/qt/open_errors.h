#pragma once
// The serial line's own error texts, with one sentence of help where the
// system says why a port did not open.

#include "link/serial_line.h"

#include <string>

namespace tarvel {

// Why the system refused to open a port, as far as it says.
enum class OpenRefusal {
    PermissionDenied, // the user may not use the device
    Busy,             // another program holds it
    Other,
};

// "Specified device not found (ttyUSB0).", with the hint that the cable was unplugged.
LinkError deviceNotFound(const std::string& device);

// "Can't open specified device ttyUSB0 (Error 13, Permission denied)", with the
// hint that fits the refusal: the device's group and how to join it, or who
// holds the port. `devicePath` is where the system keeps the device.
LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                     OpenRefusal why, const std::string& devicePath);
inline LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                            OpenRefusal why) {
    return cannotOpen(device, code, systemText, why, device);
}

// "Write error (5), Input/output error"
LinkError writeError(int code, const std::string& systemText);

} // namespace tarvel
