#pragma once
// Which file the form belongs to and whether it has changed since it was last
// opened, saved or read (or holds entries its file does not). A send does not make the file hold
// the form: after one, the form stays modified until it is saved, and says it was sent. "Changed"
// means the values differ from those of that moment, so typing a value back or undoing an edit
// makes the form unchanged again.

#include "model/configuration.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tarvel::ui {

class FormDocument final : public QObject {
    Q_OBJECT

public:
    // An entry of a section besides the fields ([Site] Template, say) that
    // the form's next save writes into its file.
    struct FileEntry {
        std::string section;
        std::string key;
        std::string value; // as the file holds it
        friend bool operator==(const FileEntry&, const FileEntry&) = default;
    };

    // What an undo step puts back besides the values.
    struct State {
        QString path;       // empty: the form belongs to no file
        Configuration kept; // the values when the form was last opened, saved or read
        std::optional<Configuration> sent; // the values last sent, until the form is kept
        std::vector<FileEntry> unsaved;    // until the form is kept
    };

    FormDocument(Configuration& config, QObject* parent = nullptr);
    ~FormDocument() override;

    const QString& path() const { return state_.path; }
    bool isModified() const { return modified_; }
    // The form differs from its file (or belongs to none) and is what was last sent.
    bool isSentNotSaved() const { return sentNotSaved_; }

    // The form as it stands is what `path` holds now (empty: no file).
    void markKept(const QString& path);
    // The same, for the file the form already belongs to.
    void markKept() { markKept(state_.path); }
    // The dialer holds the form as it stands now; the file does not change.
    void markSent();
    // An entry the next save writes (replacing one of that section and key);
    // the form is modified until it is kept. Open, Read and Clear drop it.
    void setUnsaved(FileEntry entry);
    const std::vector<FileEntry>& unsaved() const { return state_.unsaved; }

    const State& state() const { return state_; }
    void restore(const State& state);

signals:
    // The path or the modified flag changed.
    void changed();

private:
    void update();
    // Works out the flags again; true when they changed (and changed() was emitted).
    bool settle();

    Configuration& config_;
    State state_;
    bool modified_ = false;
    bool sentNotSaved_ = false;
    Configuration::ObserverId observer_;
};

// The window's title: the file's name, the modified marker "[*]" and the
// caption, e.g. "site.tvl[*] - Programmer for Tarvel"; with `sentNotSaved`,
// "site.tvl[*] (sent, not saved) - Programmer for Tarvel". The caption ends
// the title because desktops name the program last (Qt appends the program's
// name to any title that does not end with it). `notConfirmed` fields of a
// read opened as far as confirmed add "(2 fields not confirmed)" after it.
QString windowTitleFor(const QString& caption, const QString& path, bool sentNotSaved = false,
                       std::size_t notConfirmed = 0);

} // namespace tarvel::ui
