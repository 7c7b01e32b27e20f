#pragma once
// The form that survives a crash: a few seconds after the last change an
// edited, unsaved form is copied into the recovery folder, one file per
// window of a process, with a lock file beside it that the window holds as
// long as the copy is there; Save, or a form that is no longer modified, removes the copy, and
// so does closing the window. At the next start the copies whose lock no
// running window holds are offered back, each with its differences
// against its file, to restore (one undo step) or discard; declining keeps
// them for a later start.

#include "model/configuration.h"
#include "model/configuration_diff.h"
#include "platform/file_lock.h"
#include "ui/window/command_context.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace tarvel::ui {

class DocumentCommands;

// One form a window left behind when it stopped.
struct RecoveredForm {
    std::filesystem::path copy; // the file in the recovery folder
    QString file;               // the form's file; empty: it belonged to none
    QDateTime changed;          // when it was copied last
    Configuration values;
    // The recovered values against the file's as it is now (against an
    // empty form when there is no file).
    std::vector<FieldDifference> differences;
    // The file is not what the form was opened from or saved to.
    bool fileChanged = false;
    std::optional<std::string> fileHash; // the file's when the form was opened or saved
};

class RecoveryCommands final : public QObject {
    Q_OBJECT

public:
    // How long the form stays unchanged before it is copied.
    static constexpr int kQuietMilliseconds = 3000;

    // `folder` empty: no copies are made or offered.
    RecoveryCommands(const CommandContext& context, DocumentCommands& document,
                     std::filesystem::path folder);
    // A clean end: the copy goes.
    ~RecoveryCommands() override;

    // This window's copy in the recovery folder (there only while the form
    // is modified).
    const std::filesystem::path& ownCopy() const { return own_; }

    // The copies of windows that no longer run, oldest first.
    std::vector<RecoveredForm> recoveredForms() const;
    // Puts the recovered values into the form as one undo step: it belongs
    // to the form's file and is modified; the copy is replaced by this
    // window's own. False when the installer kept the form they have.
    bool restore(const RecoveredForm& form);
    // Removes the copy for good.
    void discard(const RecoveredForm& form);
    // Asks about each recovered form: Restore, Discard or Later.
    void offerRecoveredForms();

private:
    // The form changed: the copy is made when it has been quiet a while.
    void changed();
    // Copies the form when it is modified, removes the copy when it is not.
    void keepCopy();
    void removeCopy();
    // Holds the lock beside this window's copy, which tells other windows
    // that this one runs: made before the copy, removed after it.
    void holdOwnLock();
    // The file's hash as the form now belongs to it.
    void rememberFile(const QString& path);
    // Save to the recovered form's file asks first when the file changed
    // since the form was last opened or saved there.
    bool mayOverwrite(const QString& path);

    CommandContext context_;
    DocumentCommands& document_;
    std::filesystem::path folder_;
    std::filesystem::path own_;
    platform::FileLock ownLock_;
    QTimer* quiet_ = nullptr;
    Configuration::ObserverId observer_ = 0;
    std::optional<std::string> fileHash_;
    QString restoredFile_;
    std::optional<std::string> restoredHash_;
    bool copyFailed_ = false;
};

} // namespace tarvel::ui
