#pragma once
// The form in which the Windows build hands a path to the system's
// wide-character calls.

#include <filesystem>

namespace tarvel::platform {

// `path` as those calls take it at every length: a path near or past the old
// 260-character limit becomes absolute and normalised, with the \\?\ prefix
// (\\?\UNC\ for a share), which turns off that limit and the system's own
// resolving of "." and ".."; a shorter path is left as it is.
std::filesystem::path systemPath(const std::filesystem::path& path);

} // namespace tarvel::platform
