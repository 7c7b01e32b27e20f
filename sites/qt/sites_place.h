#pragma once
// Where the site library lives, as the Qt programs find it.

#include <filesystem>

namespace tarvel::sites {

// The environment variable that puts the library in another folder.
inline constexpr const char* kSitesFolderVariable = "TARVEL_SITES_DIR";

// TARVEL_SITES_DIR when set, else "sites" in the window program's data
// folder, beside the history. The command line asks for the same folder.
std::filesystem::path sitesFolder();

} // namespace tarvel::sites
