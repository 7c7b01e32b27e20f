#pragma once
// Where the running program is, and whether it is a portable copy: one that
// keeps its settings in `tarvel-programmer.ini` beside its programs (the
// portable zip ships that file; an installed copy has none) and its history
// and site library in the folder `data` beside them, when that can be written.

#include <filesystem>
#include <optional>

namespace tarvel::platform {

inline constexpr const char* kPortableSettingsName = "tarvel-programmer.ini";
inline constexpr const char* kPortableDataName = "data";

// The folder of the running program's file; empty when the system does not tell.
std::filesystem::path programFolder();

struct PortablePlace {
    std::filesystem::path settings; // the .ini file beside the programs
    std::filesystem::path data;     // the data folder beside them
    bool dataWritable = false;      // false: the data go to the user's profile
};

// The portable place of programs in `folder`: nothing when there is no settings
// file there. Makes the data folder when it is missing and the folder can be
// written; it counts as writable only when a file can be made in it.
std::optional<PortablePlace> portablePlaceIn(const std::filesystem::path& folder);

// The same for the running program, found once.
const std::optional<PortablePlace>& portablePlace();

} // namespace tarvel::platform
