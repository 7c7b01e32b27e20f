/*
 * Finds who is at work and on which computer, for the author kept with a snapshot. The name is the
 * first non-empty one of the environment variable, the settings and the system account, looked up
 * afresh at each call.
 */
#include "history/qt/technician.h"
#include "history/qt/window_settings.h"

#include "platform/process.h"
#include "platform/program_place.h"

#include <QDir>
#include <QSettings>
#include <QSysInfo>

#include <memory>

namespace tarvel::history {
namespace {

// Trimming makes a value of blanks alone count as empty, so the next source is asked.
std::string utf8(const QString& text) {
    return text.trimmed().toUtf8().toStdString();
}

// Without settings from the caller it opens the window's own for this one reading.
std::string remembered(const QSettings* settings) {
    if (settings)
        return utf8(settings->value(QLatin1String(kTechnicianKey)).toString());
    return utf8(windowSettings()->value(QLatin1String(kTechnicianKey)).toString());
}

} // namespace

std::string systemUserName() {
    if (std::string account = platform::userName(); !account.empty())
        return account;
    // Only when the system tells none: the home folder's, usually named after it.
    const QString home = QDir::home().dirName();
    return home == QLatin1String(".") ? std::string() : utf8(home);
}

std::string computerName() {
    return utf8(QSysInfo::machineHostName());
}

// Leaves the system user's name out, which would otherwise hide that nobody gave one.
bool technicianGiven(const QSettings* settings) {
    return !utf8(qEnvironmentVariable(kTechnicianVariable)).empty() ||
           !remembered(settings).empty();
}

std::string technicianName(const QSettings* settings) {
    const std::string chosen = utf8(qEnvironmentVariable(kTechnicianVariable));
    if (!chosen.empty())
        return chosen;
    const std::string kept = remembered(settings);
    return kept.empty() ? systemUserName() : kept;
}

Author currentAuthor(const QSettings* settings) {
    return {technicianName(settings), computerName()};
}

} // namespace tarvel::history
