#pragma once
// The dialog steps of Save and Open: each yields a path or nothing when the
// user cancels. Tests put a path provider in place of the Qt dialogs.

#include <QString>

#include <optional>

class QWidget;

namespace tarvel::ui {

// The folder a file dialog starts in when it has no file of its own yet:
// `remembered` (a folder, or a file in it) while that folder exists, else the
// user's Documents folder (the home folder where there is none). Never the
// program's own folder or the working folder, which for a program started
// from the Start menu may be where it is installed.
QString startFolder(const QString& remembered = {});

class PathProvider {
public:
    virtual ~PathProvider() = default;
    virtual std::optional<QString> savePath(QWidget* parent) = 0;
    virtual std::optional<QString> openPath(QWidget* parent) = 0;
    // The configuration Compare with... compares the form with; an open dialog of its own.
    virtual std::optional<QString> comparePath(QWidget* parent) { return openPath(parent); }
    // Where the configuration sheet goes: a ".pdf" or ".html" file, starting at `suggestion`.
    virtual std::optional<QString> sheetPath(QWidget* parent, const QString& suggestion) = 0;

    // Where a dialog starts that has no file name of its own yet: a file or a folder.
    void setStart(const QString& path) { start_ = path; }
    const QString& start() const { return start_; }

private:
    QString start_;
};

// Qt file dialogs (the system's own where Qt has them, as on Windows), titled
// "Open configuration", "Save configuration as", "Compare with configuration"
// and "Export sheet", with the filters "Tarvel files(*.tvl)" (shown first) and
// "All files (*.*)", default suffix tvl; Save asks before replacing a file.
// Each dialog starts at start() when it is set (in its folder, with its name
// when it is a file), else at the file last chosen in it, else in Documents.
class FileDialogs final : public PathProvider {
public:
    static const QString kFilters;

    std::optional<QString> savePath(QWidget* parent) override;
    std::optional<QString> openPath(QWidget* parent) override;
    std::optional<QString> comparePath(QWidget* parent) override;
    std::optional<QString> sheetPath(QWidget* parent, const QString& suggestion) override;

private:
    QString lastSaved_;
    QString lastOpened_;
    QString lastCompared_;
};

} // namespace tarvel::ui
