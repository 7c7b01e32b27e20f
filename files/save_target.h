#pragma once
// A save whose data cannot be read again (a read from the dialer) checks its
// target before the data is taken, and keeps the data under a new name when
// the save fails all the same.

#include "model/configuration.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tarvel {

// Why saveConfiguration could not create or replace `path`, as the installer
// reads it ("Unable to write to x.tvl: the folder /a does not exist"), or
// nothing when it can. Nothing is left behind by the check.
std::optional<std::string> saveTargetProblem(const std::filesystem::path& path);

// Saves `config` under a new name beside `target` ("x-read-1.tvl", the first
// number not taken), or in the system's temporary folder when that folder takes
// no file; the path used. Throws FileError when neither can be written.
std::filesystem::path saveBeside(const Configuration& config, const std::filesystem::path& target);

} // namespace tarvel
