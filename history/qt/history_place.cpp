/*
 * Qt's answers to where the history is kept and what time it is, turned into standard library
 * types; the history folder is the environment's choice or a subfolder of the data folder.
 */
#include "history/qt/history_place.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

namespace tarvel::history {

std::filesystem::path historyFolder() {
    const QString chosen = qEnvironmentVariable(kHistoryFolderVariable);
    // Unset and empty read alike. A relative path stays relative to the working directory.
    if (!chosen.isEmpty())
        return std::filesystem::path(
            QDir::toNativeSeparators(QDir::cleanPath(chosen)).toStdU16String());
    return dataFolder() / "history";
}

std::filesystem::path dataFolder() {
    // AppDataLocation follows the asking program's names; both programs use
    // the window's.
    const QString name = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("tarvel-programmer"));
    // The names are process-wide, so both go back after the query. A non-empty organization would
    // add a folder level to the path.
    QCoreApplication::setOrganizationName(QString());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organization);
    // Native separators: the paths made from it are shown to the installer.
    return std::filesystem::path(QDir::toNativeSeparators(data).toStdU16String());
}

Moment currentMoment() {
    const QDateTime now = QDateTime::currentDateTime();
    const auto utc = std::chrono::sys_seconds(std::chrono::seconds(now.toSecsSinceEpoch()));
    // A plain local time prints no offset in ISODate; the fixed offset adds one, as in
    // 2024-02-29T23:59:00+01:00.
    return {utc, now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString()};
}

} // namespace tarvel::history
