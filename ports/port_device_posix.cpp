/*
 * A port exists when its path does; a failed lookup means no.
 */
#include "ports/port_device.h"

#include <filesystem>

namespace tarvel {

bool systemHasDevice(const std::string& port) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(port), ec);
}

} // namespace tarvel
