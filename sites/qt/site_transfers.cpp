/*
 * Gives paths one spelling, so that a site's file can be looked up among the source files of the
 * history. Both overloads end in the QString one, so their keys match.
 */
#include "sites/qt/site_transfers.h"

#include "files/file_access.h"
#include "text/utf8.h"

#include <QDir>
#include <QFileInfo>

namespace tarvel::sites {

QString comparablePath(const QString& path) {
    // Works on the text of the path: a relative one starts at the current directory, and links are
    // not followed.
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

QString comparablePath(const std::filesystem::path& path) {
    // A name that is no valid text gets U+FFFD, where u16string() would throw.
    return comparablePath(QString::fromStdString(text::validUtf8(displayPath(path))));
}

std::map<QString, history::SnapshotInfo>
lastTransfers(const std::vector<history::SnapshotInfo>& newestFirst) {
    std::map<QString, history::SnapshotInfo> last;
    // Relies on the newest-first order: try_emplace keeps the first snapshot of a path and ignores
    // the older ones.
    for (const history::SnapshotInfo& info : newestFirst)
        if (!info.sourceFile.empty())
            last.try_emplace(comparablePath(QString::fromStdString(info.sourceFile)), info);
    return last;
}

} // namespace tarvel::sites
