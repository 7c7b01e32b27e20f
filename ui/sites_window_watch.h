#pragma once
// The library's folders as the Sites window follows them: a site another
// program, a sync service or another computer adds, changes or removes is
// told once the folders have been quiet for a moment, so a burst of changes
// (a sync, a batch run) lists the library once. Folders that do not exist
// yet are taken when they are asked for again. Folders are held only while
// watched: Windows keeps a watched folder from being renamed or deleted.

#include <QObject>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace tarvel::ui {

class SitesWindowWatch final : public QObject {
    Q_OBJECT

public:
    explicit SitesWindowWatch(QObject* parent = nullptr);

    // Follows these folders (those that exist), in place of any before.
    void watch(const std::vector<std::filesystem::path>& folders);
    // Follows nothing, and forgets a change not yet told.
    void stop();
    QStringList watched() const;

signals:
    void changed();

private:
    static constexpr std::chrono::milliseconds kQuiet{300};

    QFileSystemWatcher* watcher_;
    QTimer* quiet_;
};

} // namespace tarvel::ui
