#pragma once
// Where the history lives and what time it is, as the Qt programs supply them.

#include "history/snapshot.h"

#include <filesystem>

namespace tarvel::history {

// The environment variable that puts the history in another folder.
inline constexpr const char* kHistoryFolderVariable = "TARVEL_HISTORY_DIR";

// The window program's data folder (QStandardPaths' AppDataLocation of
// "tarvel-programmer"), which both programs share.
std::filesystem::path dataFolder();

// TARVEL_HISTORY_DIR when set, else the window program's data folder
// (QStandardPaths' AppDataLocation of "tarvel-programmer") + "/history", with
// the system's separators. The command line asks for the same folder, so both
// keep one history.
std::filesystem::path historyFolder();

// Now, in UTC and as the local clock shows it.
Moment currentMoment();

} // namespace tarvel::history
