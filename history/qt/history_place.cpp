/*
 * Works out where the snapshots and the programs' other data live, and takes the present moment
 * for a snapshot. The history folder is the first non-empty one of the environment variable, the
 * settings value and "history" under the data folder, which a portable copy supplies itself when
 * it can write there. Finding the profile's data folder changes the application's global names for
 * a moment, so nothing else may rely on them meanwhile.
 */
#include "history/qt/history_place.h"
#include "history/qt/window_settings.h"

#include "platform/program_place.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace tarvel::history {

std::filesystem::path historyFolder() {
    return historyFolder(*windowSettings());
}

std::filesystem::path historyFolder(const QSettings& settings) {
    QString chosen = qEnvironmentVariable(kHistoryFolderVariable);
    if (chosen.isEmpty())
        chosen = settings.value(QLatin1String(kHistoryFolderKey)).toString();
    // cleanPath drops doubled and trailing separators and resolves "..", so "D:/jobs/../history/"
    // becomes "D:/history".
    if (!chosen.isEmpty())
        return std::filesystem::path(
            QDir::toNativeSeparators(QDir::cleanPath(chosen)).toStdU16String());
    return dataFolder() / "history";
}

std::filesystem::path dataFolder() {
    if (const auto& portable = platform::portablePlace(); portable && portable->dataWritable)
        return portable->data;
    // AppDataLocation follows the asking program's names; both programs use
    // the window's.
    const QString name = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("tarvel-programmer"));
    // An empty organization leaves its level out of the path, so the folder is named after the
    // program alone.
    QCoreApplication::setOrganizationName(QString());
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organization);
    // The command line says so once; the window shows it in a box of its own.
    static bool told = false;
    if (portableDataInProfile() && !told) {
        told = true;
        const QString beside =
            QString::fromStdU16String(platform::portablePlace()->data.u16string());
        std::fprintf(stderr,
                     "Note: %s cannot be written; the history and the site library are kept in "
                     "%s.\n",
                     QDir::toNativeSeparators(beside).toUtf8().constData(),
                     QDir::toNativeSeparators(data).toUtf8().constData());
    }
    // Native separators: the paths made from it are shown to the installer.
    return std::filesystem::path(QDir::toNativeSeparators(data).toStdU16String());
}

bool portableDataInProfile() {
    const auto& portable = platform::portablePlace();
    return portable && !portable->dataWritable;
}

Moment currentMoment() {
    const QDateTime now = QDateTime::currentDateTime();
    const auto utc = std::chrono::sys_seconds(std::chrono::seconds(now.toSecsSinceEpoch()));
    // A local QDateTime prints no offset as ISODate; converted to its own offset it keeps the
    // clock reading and gains, say, "+01:00".
    return {utc, now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString()};
}

} // namespace tarvel::history
