#pragma once
// The programs' crash records: armed at start, and the window's notice of a
// record it has not told of yet.

#include <QString>

#include <filesystem>
#include <optional>

class QSettings;

namespace tarvel::app {

// The folder of crash records in the data folder.
std::filesystem::path crashFolder();

// From now on a crash writes its record into crashFolder(), naming `program`.
void armCrashRecords(const QString& program);

// The newest crash record in `folder` when the window has not told of it
// yet, remembered in `settings` as told so that the next start is quiet.
std::optional<std::filesystem::path> crashRecordToTell(const std::filesystem::path& folder,
                                                       QSettings& settings);

} // namespace tarvel::app
