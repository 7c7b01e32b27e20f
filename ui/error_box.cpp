/*
 * Supplies the message boxes in their Qt form and the wording of a command's error: the message
 * closed with a full stop, then any hint as a paragraph of its own.
 */
#include "ui/error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tarvel::ui {

QString applicationTitle() {
    // Only the last suffix goes: "tool.v2.exe" gives "tool.v2".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString errorBoxText(const QString& message) {
    // Compares character codes: letters and digits lie above the full stop, so "Port 3" becomes
    // "Port 3.", while an ending in "." or "!" stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void QtMessageBoxes::error(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
}

void QtMessageBoxes::warning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text, QMessageBox::Ok);
}

bool QtMessageBoxes::question(QWidget* parent, const QString& caption, const QString& text) {
    // No is the default button, so a stray Enter does not agree.
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void showCommandError(MessageBoxes& boxes, QWidget* parent, const QString& message,
                      const QString& hint) {
    QString text = errorBoxText(message);
    if (!hint.isEmpty())
        text += QStringLiteral("\n\n") + hint;
    boxes.error(parent, applicationTitle(), text);
}

} // namespace tarvel::ui
