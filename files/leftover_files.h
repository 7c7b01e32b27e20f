#pragma once
// The temporary files a replacement writes beside its file, and the removal
// of those a crash left behind, with the folder locks of the replacement
// (platform/folder_lock.h). A temporary file's name tells who wrote it:
// "<file>.<8 hex digits>.<process id>@<computer's tag>.tmp", the tag being 8
// hex digits of the computer's name; a folder lock "<file>.writing" tells it
// inside.

#include <cstdint>
#include <filesystem>
#include <string>

namespace tarvel {

// ".1a2b3c4d.4711@9f3e2a10.tmp" for this process.
std::string temporarySuffix(std::uint32_t random);

// Removes from `folder` (not below it) the temporary files whose writer is
// gone: written on this computer by a process that no longer runs, or on
// another computer, or by an earlier version ("site.tvl.1a2b3c4d.tmp", only
// beside a .tvl file), more than an hour ago. Folder locks that name their
// writer go by the same rule, through a takeover (platform/folder_lock.h), and a takeover's mark
// ("<file>.writing.<16 hex>.taken") an hour after it was made. A live writer's file stays, so that
// its replacement still succeeds. Returns how many were removed; a folder that cannot be read
// removes none.
int removeLeftoverTemporaries(const std::filesystem::path& folder);

} // namespace tarvel
