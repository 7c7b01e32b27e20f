#pragma once
// Where the history lives and what time it is, as the Qt programs supply them.

#include "history/snapshot.h"

#include <filesystem>

class QSettings;

namespace tarvel::history {

// The environment variable that puts the history in another folder.
inline constexpr const char* kHistoryFolderVariable = "TARVEL_HISTORY_DIR";
// The window's settings key of a history folder the installer chose (a
// shared folder on the office's NAS, say).
inline constexpr const char* kHistoryFolderKey = "history/folder";

// The window program's data folder (QStandardPaths' AppDataLocation of
// "tarvel-programmer"), which both programs share; for a portable copy the
// folder `data` beside its programs when it can be written there.
std::filesystem::path dataFolder();

// Whether this is a portable copy that keeps its data in the user's profile
// after all, the folder beside its programs being read-only: the programs say
// so once.
bool portableDataInProfile();

// TARVEL_HISTORY_DIR when set, else the folder chosen in the window's
// Settings > History folder... (kept in its settings, windowSettings()), else
// the window program's data folder + "/history", with the system's
// separators. The command line asks for the same folder, so both keep one
// history.
std::filesystem::path historyFolder();
// The same with the folder chosen as `settings` keep it.
std::filesystem::path historyFolder(const QSettings& settings);

// Now, in UTC and as the local clock shows it.
Moment currentMoment();

} // namespace tarvel::history
