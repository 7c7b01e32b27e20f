/*
 * Puts messages to the user into Qt message boxes and turns the answers into the program's own
 * values. For a command's error, the exception form of showCommandError extracts the text and the
 * hint and hands them to the text form, which punctuates and joins them and passes the result to
 * the MessageBoxes it was given, so a recorder put there sees the finished text.
 */
#include "ui/dialogs/error_box.h"

#include "ui/form/form_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace tarvel::ui {

// completeBaseName cuts at the last dot only: "tool.2.exe" gives "tool.2".
QString applicationTitle() {
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                          : name;
}

// "Read failed" becomes "Read failed.", while "Read failed!" and "No answer (COM3)" stay as they
// are, since "!" (0x21) and ")" (0x29) sort before "." (0x2E). The empty test comes first because
// back() needs at least one character.
QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void MessageBoxes::information(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

FailedReadChoice MessageBoxes::afterFailedRead(QWidget* parent, const QString& text,
                                               FailedReadOffer offer) {
    return askAfterFailedRead(parent, applicationTitle(), text, offer);
}

void QtMessageBoxes::error(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
}

void QtMessageBoxes::warning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text, QMessageBox::Ok);
}

bool QtMessageBoxes::question(QWidget* parent, const QString& caption, const QString& text) {
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice QtMessageBoxes::askSaveChanges(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, applicationTitle(), QObject::tr("Save changes?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(text);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape and closing the box end in Cancel as well, so leaving without an answer does not
    // discard the changes.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

QString errorText(const std::exception& error) {
    // The pointer form of dynamic_cast gives null for another type instead of throwing, so other
    // exceptions fall through to what().
    if (const auto* message = dynamic_cast<const MessageError*>(&error))
        return messageText(message->message());
    return messageText(error.what());
}

void showCommandError(MessageBoxes& boxes, QWidget* parent, const QString& message,
                      const QString& hint) {
    // Only the message gets the full stop; the hint is added as it was given.
    QString text = errorBoxText(message);
    if (!hint.isEmpty())
        text += QStringLiteral("\n\n") + hint;
    boxes.error(parent, applicationTitle(), text);
}

void showCommandError(MessageBoxes& boxes, QWidget* parent, const std::exception& error) {
    const auto* message = dynamic_cast<const MessageError*>(&error);
    showCommandError(boxes, parent, errorText(error),
                     message ? messageText(message->hintMessage()) : QString());
}

} // namespace tarvel::ui
