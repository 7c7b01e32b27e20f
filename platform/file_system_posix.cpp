#include "platform/file_system.h"

#include <cstdio>
#include <unistd.h>

namespace tarvel::platform {

std::FILE* openForReading(const std::filesystem::path& path) {
    return std::fopen(path.c_str(), "rb");
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    // "x": fails instead of opening a file that already exists.
    return std::fopen(path.c_str(), "wbx");
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace tarvel::platform
