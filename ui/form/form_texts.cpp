/*
 * Puts texts written elsewhere in the program into the window's language through Qt's translator,
 * with one context for each kind of text. A plain message is looked up with its numbers taken out,
 * so that one translation serves whatever the numbers are. A Message brings its own pattern and
 * arguments, and filled() calls itself for each argument before putting it into the translated
 * pattern. A text without a translation comes out in its source wording, numbers and arguments in
 * place.
 */
#include "ui/form/form_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace tarvel::ui {

QString catalogueText(std::string_view utf8) {
    // translate() needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(utf8);
    return QCoreApplication::translate("Catalogue", text.c_str());
}

QString lookText(const char* utf8) {
    return QCoreApplication::translate("FormLook", utf8);
}

QString messageText(const QString& text) {
    if (text.isEmpty())
        return text;
    // Numbers, and paths or names the message quotes or ends with, vary.
    static const QRegularExpression varying(QStringLiteral("\\d+"));
    QStringList parts;
    QString pattern;
    qsizetype at = 0;
    for (auto match = varying.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        pattern += text.mid(at, m.capturedStart() - at);
        parts << m.captured();
        pattern += QLatin1Char('%') + QString::number(parts.size());
        at = m.capturedEnd();
    }
    pattern += text.mid(at);
    const QByteArray key = pattern.toUtf8();
    const QString translated = QCoreApplication::translate("Messages", key.constData());
    if (translated == pattern)
        return text;
    QString out = translated;
    // Highest place first: with ten numbers, replacing %1 before %10 would turn %10 into the first
    // number followed by a 0.
    for (qsizetype i = parts.size(); i >= 1; --i)
        out.replace(QLatin1Char('%') + QString::number(i), parts[i - 1]);
    return out;
}

namespace {

// The pattern with its count said in the window's language; without a
// translation, the English form for the count.
QString countedPattern(const Message& message) {
    const int count = static_cast<int>(message.count());
    const QString translated =
        QCoreApplication::translate("Messages", message.pattern().c_str(), nullptr, count);
    // translate() puts the count in for %n even when it finds no translation, so a missing one
    // shows as a result equal to the filled source pattern.
    if (translated == QString::fromStdString(fillCount(message.pattern(), message.count())))
        return QString::fromStdString(
            fillCount(count == 1 ? message.patternForOne() : message.pattern(), message.count()));
    return translated;
}

QString filled(const Message& message) {
    if (message.isSentence())
        return messageText(message.pattern());
    if (!message.translatable())
        return QString::fromStdString(message.pattern());
    const QString pattern =
        message.isCounted() ? countedPattern(message)
                            : QCoreApplication::translate("Messages", message.pattern().c_str());
    std::vector<std::string> arguments;
    // An argument can be a message itself, so it is translated and filled before the outer pattern
    // takes it.
    for (const Message& argument : message.arguments())
        arguments.push_back(filled(argument).toStdString());
    return QString::fromStdString(fillPlaces(pattern.toStdString(), arguments));
}

} // namespace

QString messageText(const Message& message) {
    if (!message.translatable())
        return messageText(QString::fromStdString(message.pattern()));
    return filled(message);
}

QString messageText(std::string_view utf8) {
    return messageText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString messageText(const std::string& utf8) {
    return messageText(std::string_view(utf8));
}

QString messageText(const char* utf8) {
    return messageText(QString::fromUtf8(utf8));
}

QString portText(const std::string& text) {
    if (text.empty())
        return {};
    return QCoreApplication::translate("Ports", text.c_str());
}

} // namespace tarvel::ui
