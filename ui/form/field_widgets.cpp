/*
 * Holds typed, pasted and dropped text to a key filter, the code page and a length limit, in a
 * one-line field and in a memo. Single keys go through filtered(), longer text through admitted(),
 * and both ways report changed characters with showEntryNotice(). Text put in by showText() is not
 * announced as an edit: showing_ is set around it, and the change handlers look at it. The
 * one-line field also corrects text written into it by other means. The radio button at the end
 * asks to be chosen instead of checking itself.
 */
#include "ui/form/field_widgets.h"

#include "ui/form/text_bytes.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace tarvel::ui {
namespace {

// What becomes of a typed character: dropped, or the character to insert,
// which is its plain letter where the code page lacks it.
std::optional<QChar> filtered(KeyFilter filter, char32_t typed, QWidget* field) {
    // The filter judges bytes of the code page, so the character is encoded before it, and the
    // byte the filter returns is decoded after it.
    const TextBytes encoded = encodedText(QString::fromUcs4(&typed, 1));
    showEntryNotice(field, encoded.changes);
    if (encoded.bytes.empty())
        return std::nullopt;
    const auto result = filter(static_cast<unsigned char>(encoded.bytes.front()));
    if (!result)
        return std::nullopt;
    const char32_t c = text::characterOf(TextCodePage::instance().page(), *result);
    // Lower bytes are not tested here, so a control character the filter lets through, such as
    // Backspace (8), still reaches the editor.
    if (*result >= 0x80 && !isPrintableCharacter(c))
        return std::nullopt;
    return QChar(static_cast<char16_t>(c));
}

bool isPrintable(QChar c) {
    // Control characters lie below 32. The limit is not applied to them, so Backspace works in a
    // full field.
    return c.unicode() >= 32;
}

// Copy, cut, paste, select all, undo and redo: keys that edit, not characters.
bool isClipboardKey(const QKeyEvent& event) {
    for (QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(key))
            return true;
    return false;
}

QKeyEvent withText(const QKeyEvent& event, QChar c) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), QString(c), event.isAutoRepeat(),
                     static_cast<quint16>(event.count()));
}

} // namespace

QString admitted(const QString& inserted, KeyFilter filter, bool lineBreaksAsBlanks, int room,
                 std::vector<text::Change>* changes) {
    TextBytes encoded = encodedText(inserted);
    if (changes)
        *changes = std::move(encoded.changes);
    std::string kept = rules::admitInserted(filter, encoded.bytes, lineBreaksAsBlanks);
    const text::CodePage page = TextCodePage::instance().page();
    std::erase_if(kept, [page](char b) {
        return static_cast<unsigned char>(b) >= 0x80 &&
               !isPrintableCharacter(text::characterOf(page, static_cast<unsigned char>(b)));
    });
    // The cut comes last, so characters dropped above use up no room: 5 left with room for 3
    // become 3. Negative room counts as 0.
    kept.resize(std::min(kept.size(), static_cast<std::size_t>(std::max(room, 0))));
    return fromBytes(kept);
}

void showEntryNotice(QWidget* field, const std::vector<text::Change>& changes) {
    const QString notice = changesNotice(changes);
    // Set even when empty, so that an earlier notice does not linger in the property.
    field->setProperty("entryNotice", notice);
    if (notice.isEmpty())
        return;
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), notice, field);
}

QMenu* menuPastingThrough(QLineEdit* editor, const std::function<void()>& paste) {
    QMenu* menu = editor->createStandardContextMenu();
    // actions() returns a copy of the list, so the menu can be altered inside the loop.
    for (QAction* action : menu->actions()) {
        // Qt names the action in newer versions; older ones give only its text.
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        auto* admitting = new QAction(action->icon(), action->text(), menu);
        admitting->setEnabled(action->isEnabled());
        QObject::connect(admitting, &QAction::triggered, editor, paste);
        menu->insertAction(action, admitting);
        menu->removeAction(action);
    }
    return menu;
}

std::optional<char32_t> typedCharacter(const QKeyEvent& event) {
    // Delete can carry the text 0x7F, which would otherwise pass for a typed character.
    if (event.key() == Qt::Key_Delete)
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // A character outside the basic plane takes two QChars; as UCS-4 it is one code.
    const auto codes = text.toUcs4();
    return codes.isEmpty() ? std::nullopt : std::optional<char32_t>(codes.front());
}

TextField::TextField(KeyFilter filter, int limit, QWidget* parent)
    : QLineEdit(parent), filter_(filter), limit_(limit) {
    // Without input methods, typing arrives as key events, which keyPressEvent() filters.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // QLineEdit tells an edit of the user (textEdited) before the change itself.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // Edits by the user and by showText() end here; what remains, such as a direct setText(), is
    // checked. The exchange stands first so that the flag is cleared on each change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (std::exchange(edited_, false) || showing_)
            return;
        takeWritten(text);
    });
}

void TextField::showText(const QString& text) {
    // setText() would move the cursor and clear the undo history even for equal text.
    if (this->text() == text)
        return;
    showing_ = true;
    setText(text);
    showing_ = false;
}

void TextField::takeWritten(const QString& text) {
    std::vector<text::Change> changes;
    const QString kept = admitted(text, filter_, false, limit_, &changes);
    showEntryNotice(this, changes);
    // Written through showText(), so the correction does not come back here as another written
    // text.
    if (kept != text)
        showText(kept);
    setModified(true);
    emit textEdited(kept);
    // The signal just sent has set the flag through the constructor's handler, but no change
    // follows to clear it. Left set, it would make the next written text pass unchecked.
    edited_ = false;
}

void TextField::insertAdmitted(const QString& text) {
    // The selection is about to be replaced, so it counts as free: with a limit of 12 and 4 of 10
    // characters selected, the room is 12 - 6 = 6.
    const int room = limit_ - static_cast<int>(this->text().size() - selectedText().size());
    std::vector<text::Change> changes;
    const QString kept = admitted(text, filter_, false, room, &changes);
    showEntryNotice(this, changes);
    if (!kept.isEmpty())
        insert(kept); // replaces the selection; an edit like typing
}

void TextField::pasteAdmitted() {
    insertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = menuPastingThrough(this, [this] { pasteAdmitted(); });
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // Dropped before the room is worked out, so the text is inserted beside the selection and
        // does not replace it.
        deselect();
        insertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return event->accept();
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextField::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText())
        return event->ignore();
    // Text moved within the field frees its old place: in a full field of 10, moving 3 characters
    // leaves room for 3, copying them for 0.
    const bool movedWithin = event->source() == this && event->dropAction() == Qt::MoveAction;
    const int room = limit_ - static_cast<int>(text().size()) +
                     (movedWithin ? static_cast<int>(selectedText().size()) : 0);
    QMimeData kept;
    std::vector<text::Change> changes;
    kept.setText(admitted(event->mimeData()->text(), filter_, false, room, &changes));
    showEntryNotice(this, changes);
    // QLineEdit takes the text from the event, so it gets a second event with the admitted text.
    QDropEvent filtered(event->position(), event->possibleActions(), &kept, event->buttons(),
                        event->modifiers(), event->type());
    filtered.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&filtered);
    // The drag's source is answered through the original event, so the outcome is copied back to
    // it.
    event->setDropAction(filtered.dropAction());
    event->setAccepted(filtered.isAccepted());
}

void TextField::keyPressEvent(QKeyEvent* event) {
    // Comes before isClipboardKey(), which counts Paste too and would send it to QLineEdit
    // unfiltered.
    if (event->matches(QKeySequence::Paste)) {
        pasteAdmitted();
        return event->accept();
    }
    if (isClipboardKey(*event))
        return QLineEdit::keyPressEvent(event);
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QLineEdit::keyPressEvent(event);
    const auto c = filtered(filter_, *typed, this);
    if (!c)
        return event->accept();
    // Selected characters do not count, as the typed one replaces them.
    if (isPrintable(*c) && text().size() - selectedText().size() >= limit_)
        return event->accept();
    if (c->unicode() == *typed)
        return QLineEdit::keyPressEvent(event);
    QKeyEvent replaced = withText(*event, *c);
    QLineEdit::keyPressEvent(&replaced);
}

SmsMemo::SmsMemo(KeyFilter filter, int limit, QWidget* parent)
    : QPlainTextEdit(parent), filter_(filter), limit_(limit) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            emit edited(text());
    });
}

QString SmsMemo::text() const {
    QString raw = document()->toRawText();
    // Blocks are parted by U+2029 and breaks within one by U+2028. Each becomes one "\n", so the
    // length checked against the limit stays the same.
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw;
}

void SmsMemo::showText(const QString& text) {
    if (this->text() == text)
        return;
    showing_ = true;
    setPlainText(text);
    showing_ = false;
}

void SmsMemo::insertFromMimeData(const QMimeData* source) {
    // Pasted and dropped text both arrive here, so the memo needs no handlers of its own for them.
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    const int room = limit_ - static_cast<int>(text().size() - cursor.selectedText().size());
    std::vector<text::Change> changes;
    const QString kept = admitted(source->text(), filter_, true, room, &changes);
    showEntryNotice(this, changes);
    if (kept.isEmpty())
        return;
    cursor.insertText(kept);
    // textCursor() gave a copy; handing it back puts the memo's own cursor behind the new text.
    setTextCursor(cursor);
    ensureCursorVisible();
}

void SmsMemo::keyPressEvent(QKeyEvent* event) {
    // Paste may go on to the base class here, since it ends in insertFromMimeData().
    if (isClipboardKey(*event))
        return QPlainTextEdit::keyPressEvent(event);
    // Enter starts no new line, whatever modifier comes with it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return event->accept();
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QPlainTextEdit::keyPressEvent(event);
    const auto c = filtered(filter_, *typed, this);
    if (!c)
        return event->accept();
    if (isPrintable(*c) && text().size() - textCursor().selectedText().size() >= limit_)
        return event->accept();
    if (c->unicode() == *typed)
        return QPlainTextEdit::keyPressEvent(event);
    QKeyEvent replaced = withText(*event, *c);
    QPlainTextEdit::keyPressEvent(&replaced);
}

PairRadio::PairRadio(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setAutoExclusive(false);
}

void PairRadio::nextCheckState() {
    // The button's state is left as it is: a click only asks, and the check must be set by whoever
    // handles the signal. A member already chosen stays silent.
    if (!isChecked())
        emit chosen();
}

} // namespace tarvel::ui
