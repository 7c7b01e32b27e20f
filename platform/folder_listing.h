#pragma once
// One look at a folder: every name in it with its kind, size and time of last
// change, as cheaply as the system tells them (one stat per name on POSIX;
// Windows tells them with the names). A store that keeps an index of its
// folder compares these with what it indexed to see what changed.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

namespace tarvel::platform {

struct FolderEntry {
    enum class Kind { Regular, Link, Other };
    std::filesystem::path name; // the name alone, without the folder
    Kind kind = Kind::Other;
    std::uintmax_t size = 0;
    // The last change in the system's finest unit (nanoseconds on POSIX, 100
    // ns on Windows); only compared with another reading of the same file.
    std::int64_t modified = 0;
};

// The folder's entries but "." and ".."; nothing when the folder cannot be
// read (or is missing). A name that vanishes while the folder is read is left out.
// `meanwhile` runs on the calling thread once the names are read, while their
// sizes and times may still be looked up on others.
// The entries stay where they are made, so that the names of a large folder
// are held once.
std::optional<std::deque<FolderEntry>> listFolder(const std::filesystem::path& folder,
                                                  const std::function<void()>& meanwhile = {});

} // namespace tarvel::platform
