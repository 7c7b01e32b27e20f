/*
 * Edits a number as text in a spin box: the line edit's text is the value, and no integer is kept
 * beside it. Typing is filtered key by key, steps go through the step rule, and losing the focus
 * clamps. Typing, steps and the clamp are announced by edited(), while showText() changes the text
 * silently.
 */
#include "ui/number_field.h"

#include "model/input_rules.h"
#include "ui/field_widgets.h"
#include "ui/latin1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace tarvel::ui {

NumberField::NumberField(int maximum, int digits, QWidget* parent)
    : QAbstractSpinBox(parent), maximum_(maximum), digits_(digits) {
    // Without an input method, typed characters arrive as key events, where keyPressEvent can
    // filter them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(false);
    lineEdit()->setText(QStringLiteral("0"));
    // textEdited is not emitted for setText, so showText() stays silent and change() has to emit
    // edited() itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberField::edited);
}

QString NumberField::text() const {
    return lineEdit()->text();
}

void NumberField::showText(const QString& text) {
    // Setting an equal text would still move the cursor and drop the selection and the undo
    // history.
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
    // The rule moves by one, so each result feeds the next call. A steps of -3 makes three calls
    // with -1 but at most one edited().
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
    return StepUpEnabled | StepDownEnabled;
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        return stepBy(1);
    case Qt::Key_Down:
        return stepBy(-1);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Swallowed here, because the base class would step by ten.
        return event->accept();
    default:
        break;
    }
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QAbstractSpinBox::keyPressEvent(event);
    // The range test must come before the cast: U+0131 cut to a byte is 0x31, the digit 1, and
    // would pass the filter.
    if (*typed > 0xFF ||
        rules::numberFieldKey(static_cast<unsigned char>(*typed)) == rules::NumberKey::Beep) {
        QApplication::beep();
        emit refused();
        return event->accept();
    }
    const bool digit = *typed >= '0' && *typed <= '9';
    // The selection does not count, as the new digit replaces it. With digits_ at 3 and "255" in
    // the field, a digit is dropped without a beep, but with all three selected 3 - 3 = 0 lets it
    // in.
    if (digit && text().size() - lineEdit()->selectedText().size() >= digits_)
        return event->accept();
    // Control characters (backspace, copy, paste) do what the editor does with them.
    QAbstractSpinBox::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    // Clamped before the base class runs, so edited() goes out ahead of editingFinished.
    change(fromBytes(rules::clampOnLeave(toBytes(text()), maximum_)));
    QAbstractSpinBox::focusOutEvent(event);
}

void NumberField::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event goes on to the parent, which can scroll without changing the number.
    event->ignore();
}

QSize NumberField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const int textWidth = metrics.horizontalAdvance(QString(digits_ + 1, QLatin1Char('0')));
    const QSize content(textWidth + 4, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize NumberField::minimumSizeHint() const {
    return sizeHint();
}

} // namespace tarvel::ui
