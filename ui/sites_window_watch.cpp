/*
 * Turns directory notifications from a QFileSystemWatcher into one changed signal through a
 * single-shot timer. The watcher's own directory list is the only record of what is followed, and
 * watch() brings it in line by difference.
 */
#include "ui/sites_window_watch.h"

#include <QFileSystemWatcher>
#include <QTimer>

namespace tarvel::ui {

SitesWindowWatch::SitesWindowWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), quiet_(new QTimer(this)) {
    quiet_->setSingleShot(true);
    quiet_->setInterval(kQuiet);
    // Each change starts the quiet time again; its end tells them all.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, quiet_, qOverload<>(&QTimer::start));
    connect(quiet_, &QTimer::timeout, this, &SitesWindowWatch::changed);
}

void SitesWindowWatch::watch(const std::vector<std::filesystem::path>& folders) {
    QStringList wanted;
    std::error_code ec;
    for (const std::filesystem::path& folder : folders)
        if (std::filesystem::is_directory(folder, ec))
            wanted << QString::fromStdU16String(folder.u16string());
    // Folders in both lists are left alone: with A and B followed and B and C wanted, only A is
    // removed and only C added.
    const QStringList now = watched();
    for (const QString& folder : now)
        if (!wanted.contains(folder))
            watcher_->removePath(folder);
    for (const QString& folder : wanted)
        if (!now.contains(folder))
            watcher_->addPath(folder);
}

void SitesWindowWatch::stop() {
    const QStringList now = watched();
    if (!now.isEmpty())
        watcher_->removePaths(now);
    // A change already noticed would otherwise still emit changed up to 300 ms after stopping.
    quiet_->stop();
}

QStringList SitesWindowWatch::watched() const {
    return watcher_->directories();
}

} // namespace tarvel::ui
