#pragma once
// The form's file: Open, Save, Save as, Clear, the recent files, files dropped
// on the window, the title with its modified marker, undo and redo, and the
// question before the form is replaced or the window closes.

#include "ui/window/command_context.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace tarvel {
class ProfileDocument;
} // namespace tarvel

namespace tarvel::ui {

class FormDocument;
class FormUndo;
class RecentFiles;

// The configuration file a drag carries, or an empty text.
QString droppedFile(const QMimeData* mime);

class DocumentCommands final : public QObject {
    Q_OBJECT

public:
    // Installs the drop of files on every widget of the window that takes drops.
    explicit DocumentCommands(const CommandContext& context);
    ~DocumentCommands() override;

    FormDocument& document() const { return *document_; }
    FormUndo& undo() const { return *undo_; }
    RecentFiles& recentFiles() const { return *recent_; }
    // Where a file dialog starts: the form's file, else the folder last used.
    QString dialogStart() const;

    void open();
    // To the form's file; a form of no file asks for one.
    void save();
    void saveAs();
    // The cleared form belongs to no file, so that Save cannot empty the file it came from.
    void clear();
    // Opens `path` into the form as Open does, after asking to save changes.
    // False when the user kept the form.
    bool openFile(const QString& path);
    // Opens a stored snapshot into the form: asks to save changes first and is
    // one undo step named `step`; the form belongs to no file afterwards, so
    // that Save never writes into the store.
    bool openSnapshot(const QString& path, const QString& step);
    // Asks "Save changes?" when the form is modified; false when the user
    // cancels or the save fails, true when the form may be replaced.
    bool maySetFormAside();

    // How many fields of the form a read left not confirmed: the title says
    // so, and Save asks first.
    void countNotConfirmed(std::function<std::size_t()> count) {
        notConfirmed_ = std::move(count);
        showTitle();
    }
    // The title and the modified marker, as the form and its marks stand.
    void showTitle();

    // Runs before Save writes to the form's own file, after the checks added
    // before it; false stops the save.
    void addSaveCheck(std::function<bool(const QString& path)> check) {
        saveChecks_.push_back(std::move(check));
    }
    // Runs under the file's lock with the bytes the save replaces (nothing for
    // a new file); what it throws stops the save and leaves the file.
    void setSaveGuard(
        std::function<void(const QString& path, const std::optional<std::string>& before)> guard) {
        saveGuard_ = std::move(guard);
    }

    // Runs as Save writes the form's file, after the fields: adds what the
    // file records of the save itself. `before` is the file as it was.
    using SaveStamp =
        std::function<void(ProfileDocument& file, const std::optional<std::string>& before)>;
    void setSaveStamp(SaveStamp stamp) { saveStamp_ = std::move(stamp); }

signals:
    // The form now belongs to `path` and is what it holds: opened, or saved.
    void opened(const QString& path);
    void saved(const QString& path);

private:
    void showUndoSteps();
    void fillRecentMenu();
    // Saves to the form's file, or to one the user chooses; false when
    // cancelled or failed.
    bool saveForm(bool chooseFile);
    // Opens `path` into the form as one undo step; `keepsFile`: the form
    // belongs to that file afterwards.
    void openInto(const QString& path, const QString& step, bool keepsFile);

    CommandContext context_;
    FormDocument* document_ = nullptr;
    FormUndo* undo_ = nullptr;
    std::unique_ptr<RecentFiles> recent_;
    std::vector<std::function<bool(const QString&)>> saveChecks_;
    std::function<void(const QString&, const std::optional<std::string>&)> saveGuard_;
    SaveStamp saveStamp_;
    std::function<std::size_t()> notConfirmed_;
};

} // namespace tarvel::ui
