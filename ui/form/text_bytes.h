#pragma once
// Field values are byte strings; the window shows them in the code page of
// texts, one character per byte. Every byte survives the trip through a
// widget in every code page, so a value shown is the value held.

#include "text/code_page.h"

#include <QObject>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace tarvel::ui {

// The code page the window reads and writes texts in, one for the whole
// window; changing it shows every text again.
class TextCodePage : public QObject {
    Q_OBJECT

public:
    static TextCodePage& instance();
    text::CodePage page() const { return page_; }
    void setPage(text::CodePage page);

signals:
    void changed(text::CodePage page);

private:
    TextCodePage();
    text::CodePage page_;
};

// The bytes as characters of the window's code page.
QString fromBytes(std::string_view bytes);

// The text's bytes in the window's code page; what it cannot hold is folded
// to its plain letter or left out, and listed in `changes`.
struct TextBytes {
    std::string bytes;
    std::vector<text::Change> changes;
};
TextBytes encodedText(const QString& text);
std::string toBytes(const QString& text);

// A printable character of the code page: no control character, none of the
// stand-ins for undefined bytes.
bool isPrintableCharacter(char32_t c);

// "Not in windows-1252: č → c, ť → t, left out: 中" for the notice under a
// field; empty without changes.
QString changesNotice(const std::vector<text::Change>& changes);

// "windows-1250 (Central European)".
QString codePageTitle(text::CodePage page);

} // namespace tarvel::ui
