/*
 * Reads the list and the folder from the settings once, at construction, then works on its own
 * copies and writes both back after a change. add() and remove() make a path absolute before
 * comparing, so a file given by a relative path still matches its entry.
 */
#include "ui/window/recent_files.h"

#include "ui/dialogs/file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tarvel::ui {

QStringList shownNames(const QStringList& files) {
    QStringList shown;
    for (const QString& path : files) {
        const QFileInfo file(path);
        bool alike = false;
        // /a/x.tvl and /b/X.tvl both get their folder, while /a/y.tvl stays y.tvl. An entry is not
        // compared with itself.
        for (const QString& other : files)
            alike = alike || (other != path && QFileInfo(other).fileName().compare(
                                                   file.fileName(), Qt::CaseInsensitive) == 0);
        shown << (alike ? file.fileName() + QStringLiteral(" (") +
                              QDir::toNativeSeparators(file.absolutePath()) + QLatin1Char(')')
                        : file.fileName());
    }
    return shown;
}
namespace {

const QString kFilesKey = QStringLiteral("window/recentFiles");
const QString kFolderKey = QStringLiteral("window/lastFolder");

} // namespace

RecentFiles::RecentFiles(QSettings* settings) : settings_(settings) {
    if (!settings_)
        return;
    files_ = settings_->value(kFilesKey).toStringList().mid(0, kLength);
    folder_ = settings_->value(kFolderKey).toString();
}

QString RecentFiles::folder() const {
    return startFolder(folder_);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    // With eight files listed, a new one makes nine and the oldest goes. Adding a listed file
    // again only moves it, so none drops out.
    while (files_.size() > kLength)
        files_.removeLast();
    folder_ = QFileInfo(absolute).absolutePath();
    store();
}

void RecentFiles::remove(const QString& path) {
    // The last folder stays as it is, and a path not in the list causes no write.
    if (files_.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        store();
}

void RecentFiles::store() {
    if (!settings_)
        return;
    settings_->setValue(kFilesKey, files_);
    settings_->setValue(kFolderKey, folder_);
    settings_->sync();
}

} // namespace tarvel::ui
