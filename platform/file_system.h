#pragma once
// The file steps whose system calls differ: opening for reading, exclusive
// creation, flushing to the disk, removal, and a rename that replaces its
// target in one step. Paths take any letters; on Windows these calls also take
// paths past the old 260-character limit.

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tarvel::platform {

// What `path` names and its permission bits, as std::filesystem::status tells
// them (on Windows: read for all, write unless the file is read-only). A path
// that names nothing is file_type::not_found; then, and when the system cannot
// tell, `error` is set.
std::filesystem::file_status fileStatus(const std::filesystem::path& path, std::error_code& error);

// Gives the file at `path` these permission bits (on Windows: read-only unless
// the owner may write); false when the system refuses.
bool setPermissions(const std::filesystem::path& path, std::filesystem::perms permissions);

// Opens `path` for reading in binary; nothing, with errno set, when it cannot.
// Opening never waits for a writer (a named pipe), and on Windows the open file
// does not keep other programs from replacing or removing it.
std::FILE* openForReading(const std::filesystem::path& path);

// Whether the open `file` is a regular file: not a folder, a device or a pipe.
bool isRegularFile(std::FILE* file);

// Creates `path` for writing in binary; nothing, with errno set, when it cannot
// (EEXIST when something of that name exists already).
std::FILE* createNewFile(const std::filesystem::path& path);

// Pushes the file's buffered bytes to the disk; false when that fails.
bool flushToDisk(std::FILE* file);

// Removes the file at `path`; false when there is none or it stays.
bool removeFile(const std::filesystem::path& path);

// Puts `from` in the place of `to`, replacing it in one step; false when the
// system refuses (on Windows, for example, while another program holds `to`
// open without sharing it for deletion).
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace tarvel::platform
