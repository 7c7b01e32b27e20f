#pragma once
// A support report's inputs as this computer gives them: the versions, the
// cable doctor's facts, the ports, the settings and the folders, the last
// transfers with their traces, and the latest crash record of the data
// folder's `crashes/`. The window adds its form and the installer's words.

#include "report/support_report.h"

#include <QString>

#include <filesystem>

class QSettings;

namespace tarvel::report {

// The folder of crash records, in the data folder; the newest file in it is
// the latest record.
inline constexpr const char* kCrashFolder = "crashes";
// How many of the newest transfers a report holds.
inline constexpr std::size_t kReportTransfers = 10;

struct Gathering {
    QString program;           // "Programmer for Tarvel 1.0.0" or "tarvel 1.0.0"
    const QSettings* settings; // the window's settings; none: nothing remembered to show
    std::filesystem::path historyFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path sitesFolder;
};

ReportInputs gatherReportInputs(const Gathering& where);

// The newest file in `folder` (by its time of change, then name); none when
// the folder is missing or empty.
std::optional<CrashRecord> latestCrashRecord(const std::filesystem::path& folder);

} // namespace tarvel::report
