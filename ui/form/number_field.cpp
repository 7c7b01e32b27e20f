/*
 * A spin box that holds its number as text, so that an empty or too large entry can stand while
 * the user types. Keys, pastes, drops and middle-button pastes are caught before the inner line
 * edit sees them and cut down to digits that fit; stepping and the clamp on leaving go through
 * change(). User changes are announced by edited(), whereas showText() sets the text silently for
 * the program's side. The arithmetic of steps, clamping and key classes lies in `rules`, which
 * works on byte strings.
 */
#include "ui/form/number_field.h"

#include "model/input_rules.h"
#include "ui/form/field_widgets.h"
#include "ui/form/text_bytes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace tarvel::ui {
namespace {

std::optional<unsigned char> onlyDigits(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c;
    return std::nullopt;
}

} // namespace

NumberField::NumberField(int maximum, int digits, QWidget* parent)
    : QAbstractSpinBox(parent), maximum_(maximum), digits_(digits) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(false);
    lineEdit()->setText(QStringLiteral("0"));
    // textEdited is not sent for setText(), which is why change() emits edited() itself and
    // showText() stays quiet.
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberField::edited);
    lineEdit()->installEventFilter(this); // drops land on the inner editor
}

void NumberField::insertAdmitted(const QString& text) {
    // Selected characters count as free, since the insertion replaces them: with 3 digits allowed
    // and "25" selected in "125", the room is 3 - (3 - 2) = 2.
    const int room =
        digits_ - static_cast<int>(this->text().size() - lineEdit()->selectedText().size());
    const QString kept = admitted(text, onlyDigits, false, room);
    // Inserting an empty text would delete the selection, so a paste with nothing usable leaves
    // the field as it was.
    if (!kept.isEmpty())
        lineEdit()->insert(kept);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = menuPastingThrough(
        lineEdit(), [this] { insertAdmitted(QGuiApplication::clipboard()->text()); });
    menu->addSeparator();
    menu->addAction(tr("&Step up"), this, [this] { stepBy(1); });
    menu->addAction(tr("Step &down"), this, [this] { stepBy(-1); });
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            // Moving the cursor also drops the selection, so the text goes in where it was dropped
            // and replaces nothing.
            lineEdit()->setCursorPosition(lineEdit()->cursorPositionAt(drop->position().toPoint()));
            insertAdmitted(drop->mimeData()->text());
        }
        drop->acceptProposedAction();
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The primary selection is inserted at the cursor without replacing what is selected here.
        // Consuming the event keeps the line edit from pasting the unfiltered text itself.
        lineEdit()->deselect();
        insertAdmitted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

QString NumberField::text() const {
    return lineEdit()->text();
}

void NumberField::showText(const QString& text) {
    // Setting an equal text would still move the cursor and lose the selection.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void NumberField::change(const QString& text) {
    if (lineEdit()->text() == text)
        return;
    lineEdit()->setText(text);
    emit edited(text);
}

void NumberField::stepBy(int steps) {
    QString next = text();
    // Each round moves one step, so stepBy(-3) applies -1 three times. If the text ends up the
    // same, change() emits nothing.
    for (int i = 0; i < std::abs(steps); ++i)
        next = fromBytes(rules::stepNumber(toBytes(next), steps > 0 ? 1 : -1, maximum_));
    change(next);
    lineEdit()->selectAll();
}

// Every text is held as it stands; the key filter and the clamp on leaving
// keep the field in shape.
QValidator::State NumberField::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    // Both buttons stay enabled at either end; the limits are left to rules::stepNumber().
    return StepUpEnabled | StepDownEnabled;
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        insertAdmitted(QGuiApplication::clipboard()->text());
        return event->accept();
    }
    switch (event->key()) {
    case Qt::Key_Up:
        return stepBy(1);
    case Qt::Key_Down:
        return stepBy(-1);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Swallowed, because the base class would step by ten.
        return event->accept();
    default:
        break;
    }
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QAbstractSpinBox::keyPressEvent(event);
    // The range is tested before the narrowing cast: U+0131 would otherwise shrink to 0x31 and
    // pass as the digit 1.
    if (*typed > 0xFF ||
        rules::numberFieldKey(static_cast<unsigned char>(*typed)) == rules::NumberKey::Beep) {
        QApplication::beep();
        emit refused();
        return event->accept();
    }
    // A digit too many is dropped without a beep, but one typed over a selection still gets in, as
    // the selected characters are not counted.
    const bool digit = *typed >= '0' && *typed <= '9';
    if (digit && text().size() - lineEdit()->selectedText().size() >= digits_)
        return event->accept();
    // Control characters (backspace, copy, paste) do what the editor does with them.
    QAbstractSpinBox::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    // Clamped before the base class runs, so that edited() comes ahead of its editingFinished().
    change(fromBytes(rules::clampOnLeave(toBytes(text()), maximum_)));
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::wheelEvent(QWheelEvent* event) {
    // Ignored, so the wheel scrolls the surrounding widget instead of changing the number.
    event->ignore();
}

QSize NumberField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // Room for one digit more than allowed: a 3-digit field is measured with "0000". The style
    // then adds the frame and buttons.
    const int textWidth = metrics.horizontalAdvance(QString(digits_ + 1, QLatin1Char('0')));
    const QSize content(textWidth + 4, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize NumberField::minimumSizeHint() const {
    return sizeHint();
}

} // namespace tarvel::ui
