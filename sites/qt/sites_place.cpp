/*
 * Chooses the site library's folder from the environment or the data folder.
 */
#include "sites/qt/sites_place.h"

#include "history/qt/history_place.h"

#include <QDir>

namespace tarvel::sites {

std::filesystem::path sitesFolder() {
    const QString chosen = qEnvironmentVariable(kSitesFolderVariable);
    // A variable set to an empty text counts as not set.
    if (!chosen.isEmpty())
        return std::filesystem::path(
            QDir::toNativeSeparators(QDir::cleanPath(chosen)).toStdU16String());
    return history::dataFolder() / "sites";
}

} // namespace tarvel::sites
