#pragma once
// The files last opened or saved, newest first, and the folder last used,
// kept in the program's settings when it has them.

#include <QString>
#include <QStringList>

class QSettings;

namespace tarvel::ui {

// What a menu shows of each file: its name, and where another file of the
// list has the same name (letter case ignored), its folder too, with the
// system's separators.
QStringList shownNames(const QStringList& files);

class RecentFiles {
public:
    static constexpr int kLength = 8;

    // settings: none keeps the list for this run only.
    explicit RecentFiles(QSettings* settings);

    const QStringList& files() const { return files_; }
    // The folder last used while it exists, else Documents (startFolder()).
    QString folder() const;

    // `path` goes first (once); its folder becomes the folder last used.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store();

    QSettings* settings_;
    QStringList files_;
    QString folder_;
};

} // namespace tarvel::ui
