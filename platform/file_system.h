#pragma once
// The file steps whose system calls differ: exclusive creation, flushing to
// the disk, and a rename that replaces its target in one step. Paths take any
// letters; on Windows these calls also take paths past the old 260-character
// limit.

#include <cstdio>
#include <filesystem>

namespace tarvel::platform {

// Opens `path` for reading in binary; nothing, with errno set, when it cannot.
std::FILE* openForReading(const std::filesystem::path& path);

// Creates `path` for writing in binary; nothing when it exists already or
// cannot be created.
std::FILE* createNewFile(const std::filesystem::path& path);

// Pushes the file's buffered bytes to the disk; false when that fails.
bool flushToDisk(std::FILE* file);

// Puts `from` in the place of `to`, replacing it in one step; false when the
// system refuses (on Windows, for example, while another program holds `to`
// open without sharing it).
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace tarvel::platform
