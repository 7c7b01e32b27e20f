#pragma once
// Whole-file reads and all-or-nothing replacement of a file's content.

#include "text/message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The path as UTF-8 text, for messages.
std::string displayPath(const std::filesystem::path& path);

// "Unable to open <path>", "Unable to write to <path>", "<path> is not a
// configuration file".
Message unableToOpen(const std::filesystem::path& path);
Message unableToWrite(const std::filesystem::path& path);
Message notAConfigurationFile(const std::filesystem::path& path);

// The bytes of a regular file; nothing when the path is missing, names no
// regular file, or cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

// Makes `path` hold exactly `bytes`: they go into a new file beside it, which
// then takes the place of `path` in one rename. With `permissions` the new file
// gets those permission bits. False when any step fails; then `path` is as it
// was and the new file is gone.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes,
                 std::optional<std::filesystem::perms> permissions);

// Creates `path` as a new empty file; false when something of that name exists
// already or the file cannot be made. Two callers never both succeed, so it
// reserves a name.
bool createNewFile(const std::filesystem::path& path);

// Creates `path` as a new file holding exactly `bytes`, flushed to the disk.
// The name is taken only when nothing of that name exists, a link included, so
// a link planted there can neither redirect the bytes nor be written through.
enum class NewFile { Written, NameTaken, Failed };
NewFile writeNewFile(const std::filesystem::path& path, std::string_view bytes);

// Whether a new file can be created in `folder`: one is made there and removed.
bool folderTakesNewFiles(const std::filesystem::path& folder);

} // namespace tarvel
