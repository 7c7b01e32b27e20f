#pragma once
// The editors of the text fields and radio members. Each filters what the user
// types, pastes (keys, context menu, middle click) or drops through its key
// filter and typed-length limit, reports the user's edits and shows the values
// it is given without reporting them back. The clipboard keys work in all.

#include "model/input_rules.h"
#include "text/code_page.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QMenu;
class QMimeData;

namespace tarvel::ui {

// A key filter of the input rules: the character to insert, or none to drop it.
using rules::KeyFilter;

// What of `inserted` goes into a field: its characters in the window's code
// page (folded to their plain letter or left out when the code page lacks
// them, listed in `changes`) that the field's filter lets through, cut to
// `room` characters.
QString admitted(const QString& inserted, KeyFilter filter, bool lineBreaksAsBlanks, int room,
                 std::vector<text::Change>* changes = nullptr);

// Shows under `field` what the code page changed of what came in; nothing
// without changes. The notice stays in the field's "entryNotice" property.
void showEntryNotice(QWidget* field, const std::vector<text::Change>& changes);

// The standard context menu of `editor` with its Paste entry calling `paste` instead.
QMenu* menuPastingThrough(QLineEdit* editor, const std::function<void()>& paste);

// The character a key press types, as the filters see it: keys that type no
// character (arrows, Delete, function keys) give none and are never filtered.
std::optional<char32_t> typedCharacter(const QKeyEvent& event);

// Phone numbers and codes. A text assistive technology sets is taken as the
// user's edit, through the same filter and limit.
class TextField : public QLineEdit {
    Q_OBJECT

public:
    // limit: characters the user can type; values shown may be longer.
    TextField(KeyFilter filter, int limit, QWidget* parent = nullptr);

    // Shows a value; the cursor stays where it is when the text is unchanged.
    void showText(const QString& text);

    // Replaces the selection by what the field admits of `text`, as the user's edit.
    void insertAdmitted(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteAdmitted();
    // A text set from outside the keys and the form (assistive technology
    // writes the whole text): admitted as typing is and reported as an edit.
    void takeWritten(const QString& text);

    KeyFilter filter_;
    int limit_;
    bool showing_ = false; // showText() is setting the text
    bool edited_ = false;  // the change under way is the user's (textEdited came first)
};

// SMS texts: wrap at the width, take no Enter, stop at their typed-length limit.
class SmsMemo : public QPlainTextEdit {
    Q_OBJECT

public:
    SmsMemo(KeyFilter filter, int limit, QWidget* parent = nullptr);

    // The text as held, line breaks as "\n" and every other character kept
    // (toPlainText() would turn a no-break space into a blank).
    QString text() const;
    void showText(const QString& text);

signals:
    // The user changed the text (typing, pasting, undo).
    void edited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Paste by key or menu, middle click and drop all come in here.
    void insertFromMimeData(const QMimeData* source) override;

private:
    KeyFilter filter_;
    int limit_;
    bool showing_ = false;
};

// One member of a radio pair. Its state comes from the configuration alone:
// choosing it asks for it, the partner is cleared by the configuration.
class PairRadio : public QRadioButton {
    Q_OBJECT

public:
    explicit PairRadio(const QString& text, QWidget* parent = nullptr);

signals:
    void chosen();

protected:
    void nextCheckState() override;
};

} // namespace tarvel::ui
