#pragma once
// Which file the form belongs to and whether it has changed since it was last
// opened, saved, read or sent. "Changed" means the values differ from those
// of that moment, so typing a value back or undoing an edit makes the form
// unchanged again.

#include "model/configuration.h"

#include <QObject>
#include <QString>

namespace tarvel::ui {

class FormDocument final : public QObject {
    Q_OBJECT

public:
    // What an undo step puts back besides the values.
    struct State {
        QString path;       // empty: the form belongs to no file
        Configuration kept; // the values when the form was last opened, saved, read or sent
    };

    FormDocument(Configuration& config, QObject* parent = nullptr);
    ~FormDocument() override;

    const QString& path() const { return state_.path; }
    bool isModified() const { return modified_; }

    // The form as it stands is what `path` holds now (empty: no file).
    void markKept(const QString& path);
    // The same, for the file the form already belongs to.
    void markKept() { markKept(state_.path); }

    const State& state() const { return state_; }
    void restore(const State& state);

signals:
    // The path or the modified flag changed.
    void changed();

private:
    void update();

    Configuration& config_;
    State state_;
    bool modified_ = false;
    Configuration::ObserverId observer_;
};

// The window's title: the file's name, the modified marker "[*]" and the
// caption, e.g. "site.tvl[*] - Programmer for Tarvel". The caption ends the
// title because desktops name the program last (Qt appends the program's
// name to any title that does not end with it).
QString windowTitleFor(const QString& caption, const QString& path);

} // namespace tarvel::ui
