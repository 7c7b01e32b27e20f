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

namespace hints {
inline constexpr const char* kDialoutGroup = "Add your user to the dialout group and log in again.";
inline constexpr const char* kPortBusy = "Another program is using the port; on Linux, "
                                         "ModemManager often takes USB serial adapters.";
} // namespace hints

// "Specified device not found (ttyUSB0)."
LinkError deviceNotFound(const std::string& device);

// "Can't open specified device ttyUSB0 (Error 13, Permission denied)", with the
// hint that fits the refusal (the dialout hint on Linux only).
LinkError cannotOpen(const std::string& device, int code, const std::string& systemText,
                     OpenRefusal why);

// "Write error (5), Input/output error"
LinkError writeError(int code, const std::string& systemText);

} // namespace tarvel
