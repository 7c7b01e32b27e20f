/*
 * Brings paths to one spelling and uses it as the key under which each file's newest snapshot is
 * kept.
 */
#include "sites/qt/site_transfers.h"

#include <QDir>
#include <QFileInfo>

namespace tarvel::sites {

QString comparablePath(const QString& path) {
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

QString comparablePath(const std::filesystem::path& path) {
    return comparablePath(QString::fromStdU16String(path.u16string()));
}

std::map<QString, history::SnapshotInfo>
lastTransfers(const std::vector<history::SnapshotInfo>& newestFirst) {
    std::map<QString, history::SnapshotInfo> last;
    // try_emplace leaves an existing key alone, so the first snapshot seen stays; that is the
    // newest only if the input comes newest first.
    for (const history::SnapshotInfo& info : newestFirst)
        if (!info.sourceFile.empty())
            last.try_emplace(comparablePath(QString::fromStdString(info.sourceFile)), info);
    return last;
}

} // namespace tarvel::sites
