#pragma once
// The window's texts that live outside ui/ in the window's language: the
// field catalogue's captions, labels and hints, the form look's group and
// button texts, and the messages of the link and the files. lupdate finds
// the first in translations/catalogue_texts.cpp, the others where they are
// marked.

#include "text/message.h"

#include <QString>

#include <string>
#include <string_view>

namespace tarvel::ui {

// A text of the field catalogue (context "Catalogue").
QString catalogueText(std::string_view utf8);
// A text of the form's look (context "FormLook"), marked QT_TRANSLATE_NOOP there.
QString lookText(const char* utf8);
// A message of the link or the files (context "Messages"): its numbers and
// quoted names are taken out, the rest translated as "…%1…%2", and put back;
// a message without a translation stays as it is.
QString messageText(std::string_view utf8);
QString messageText(const std::string& utf8);
QString messageText(const QString& text);
QString messageText(const char* utf8);
// A port's name or description as the window shows it: the program's own
// port ("Demo dialer", marked in context "Ports") in the window's language,
// any other as the system names it.
QString portText(const std::string& text);
// A message of the rooms below the window in the window's language: its
// pattern translated (context "Messages") and its arguments filled in, a
// verbatim argument as it is. A message that is verbatim as a whole is read
// as messageText(QString) reads it.
QString messageText(const Message& message);

} // namespace tarvel::ui
