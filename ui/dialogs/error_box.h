#pragma once
// The message boxes of the window: the one box for an error that a command
// does not handle, and the program's own "Error" box.

#include "ui/dialogs/failed_read.h"

#include <QString>

#include <exception>

class QWidget;

namespace tarvel::ui {

// The program's name as message boxes show it in their title bar: the
// application's display name, by default the program file's name without its
// extension.
QString applicationTitle();

// The message as the error box shows it: a full stop appended when its last
// character sorts after ".".
QString errorBoxText(const QString& message);

// The answers to "Save changes?".
enum class SaveChoice { Save, Discard, Cancel };

// Where the window's message boxes go; tests put a recorder in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with the error icon and an OK button, owned by `parent`.
    virtual void error(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A box with the warning icon and an OK button.
    virtual void warning(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A box with the question icon, Yes and No; true for Yes. No is the default.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A box with the information icon and an OK button, owned by `parent`.
    virtual void information(QWidget* parent, const QString& caption, const QString& text);
    // "Save changes?" with Save, Discard and Cancel; `text` says what is at stake.
    virtual SaveChoice askSaveChanges(QWidget* parent, const QString& text) = 0;
    // A read that did not confirm every field: what the installer does next
    // (askAfterFailedRead, captioned with the application title).
    virtual FailedReadChoice afterFailedRead(QWidget* parent, const QString& text,
                                             FailedReadOffer offer);
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void error(QWidget* parent, const QString& caption, const QString& text) override;
    void warning(QWidget* parent, const QString& caption, const QString& text) override;
    bool question(QWidget* parent, const QString& caption, const QString& text) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& text) override;
};

// What an error says in the window's language: a message error's message
// translated, another's text as messageText reads it.
QString errorText(const std::exception& error);

// The error of a command, captioned with the application title; a hint for
// the installer, when there is one, follows as a paragraph of its own. Both
// texts are in the window's language already.
void showCommandError(MessageBoxes& boxes, QWidget* parent, const QString& message,
                      const QString& hint = {});
// An error of a command: a message error with its hint, each translated.
void showCommandError(MessageBoxes& boxes, QWidget* parent, const std::exception& error);

} // namespace tarvel::ui
