/*
 * Puts a key filter and a length limit between the keyboard and two Qt text editors. A key press
 * goes through typedCharacter and filtered, then the limit check, and reaches the Qt base class
 * either as it came or rebuilt by withText with the filter's character. showText is the way in for
 * text set by the program and passes neither filter nor limit. The radio button only reports that
 * it was chosen and leaves the checked state to its owner.
 */
#include "ui/field_widgets.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace tarvel::ui {
namespace {

// What becomes of a typed character: dropped, or the character to insert.
std::optional<QChar> filtered(KeyFilter filter, char32_t typed) {
    if (typed > 0xFF)
        return std::nullopt; // no byte stands for it
    const auto result = filter(static_cast<unsigned char>(typed));
    if (!result)
        return std::nullopt;
    return QChar(static_cast<char16_t>(*result));
}

// Control codes such as backspace (8) are not printable, so the limit check lets them through and
// a full field can still be edited.
bool isPrintable(QChar c) {
    return c.unicode() >= 32;
}

QKeyEvent withText(const QKeyEvent& event, QChar c) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), QString(c), event.isAutoRepeat(),
                     static_cast<quint16>(event.count()));
}

} // namespace

std::optional<char32_t> typedCharacter(const QKeyEvent& event) {
    // Delete can carry the text 0x7F; it has to reach Qt as an editing key, not the filter as a
    // character.
    if (event.key() == Qt::Key_Delete)
        return std::nullopt;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const auto codes = text.toUcs4();
    return codes.isEmpty() ? std::nullopt : std::optional<char32_t>(codes.front());
}

TextField::TextField(KeyFilter filter, int limit, QWidget* parent)
    : QLineEdit(parent), filter_(filter), limit_(limit) {
    // Input method text does not come as key presses and would pass by the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TextField::showText(const QString& text) {
    if (this->text() != text)
        setText(text);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QLineEdit::keyPressEvent(event);
    const auto c = filtered(filter_, *typed);
    if (!c)
        return event->accept();
    // Selected text is about to be replaced, so it does not count: with limit 10, 10 characters
    // and 3 selected, 7 remain and the key is taken.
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
        // showText sets showing_ around setPlainText, so only changes made by the user are
        // emitted.
        if (!showing_)
            emit edited(text());
    });
}

QString SmsMemo::text() const {
    QString raw = document()->toRawText();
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

void SmsMemo::keyPressEvent(QKeyEvent* event) {
    const auto typed = typedCharacter(*event);
    if (!typed)
        return QPlainTextEdit::keyPressEvent(event);
    const auto c = filtered(filter_, *typed);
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
    // Overrides Qt's own toggling: a click checks nothing, so whoever receives chosen() must set
    // the state.
    if (!isChecked())
        emit chosen();
}

} // namespace tarvel::ui
