/*
 * Points the crash recorder at one folder under the data folder and later picks a folder's newest
 * record for a one-time notice, keeping the name last told in the settings.
 */
#include "app/crash_notice.h"

#include "history/qt/history_place.h"
#include "platform/crash_record.h"
#include "report/qt/report_inputs.h"

#include <QSettings>

namespace tarvel::app {
namespace {

constexpr const char* kToldKey = "crashes/told";

} // namespace

std::filesystem::path crashFolder() {
    return history::dataFolder() / report::kCrashFolder;
}

void armCrashRecords(const QString& program) {
    platform::recordCrashes(crashFolder(), program.toStdString());
}

std::optional<std::filesystem::path> crashRecordToTell(const std::filesystem::path& folder,
                                                       QSettings& settings) {
    const auto latest = report::latestCrashRecord(folder);
    if (!latest)
        return std::nullopt;
    const QString name = QString::fromStdString(latest->name);
    if (settings.value(kToldKey).toString() == name)
        return std::nullopt;
    settings.setValue(kToldKey, name);
    // Written out at once, before the caller shows its notice, so that a crash soon after does not
    // bring up the same record again.
    settings.sync();
    return folder / std::filesystem::path(name.toStdU16String());
}

} // namespace tarvel::app
