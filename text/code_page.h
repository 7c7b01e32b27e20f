#pragma once
// The code page of texts: how the single bytes of SMS texts (in files, on the
// line, in snapshots) become characters for people and back. The bytes never
// change because of it; only what is shown and what typing or pasting stores.
//
// Every byte 0 to 255 decodes to one character and that character encodes back
// to the same byte, in every code page. A byte the code page leaves undefined
// decodes to the C1 control of the same number (0x80 to 0x9F, as Windows does)
// or, above 0x9F, to the private-use character U+F700 + byte.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::text {

enum class CodePage { Windows1250, Windows1251, Windows1252, Windows1257 };

inline constexpr std::array<CodePage, 4> kCodePages = {
    CodePage::Windows1250, CodePage::Windows1251, CodePage::Windows1252, CodePage::Windows1257};

// "windows-1250".
std::string_view codePageName(CodePage page);
// "windows-1250", "cp1250" or "1250", letter case ignored; nothing for others.
std::optional<CodePage> codePageNamed(std::string_view name);
// "windows-1250, windows-1251, windows-1252 or windows-1257".
std::string codePageNames();

// The character byte `b` stands for, and the byte that stands for `c` (none
// when the code page cannot hold it).
char32_t characterOf(CodePage page, unsigned char b);
std::optional<unsigned char> byteOf(CodePage page, char32_t c);

// The bytes' characters, as UTF-32 or UTF-8.
std::u32string toUnicode(CodePage page, std::string_view bytes);
std::string toUtf8(CodePage page, std::string_view bytes);

// What encoding changed: a character the code page cannot hold, replaced by
// its plain letter (U+010D "č" by "c" in windows-1252) or left out (no
// `plain`). Each character is listed once, in the order it first came.
struct Change {
    char32_t character = 0;
    std::optional<char32_t> plain;
    friend bool operator==(const Change&, const Change&) = default;
};

struct Encoded {
    std::string bytes;
    std::vector<Change> changes;
};

// The text's bytes. A character the code page lacks becomes its plain letter
// when it is a letter with marks whose base the code page holds; other
// characters are left out. Both are reported in `changes`.
Encoded fromUnicode(CodePage page, std::u32string_view text);
// The same for UTF-8 text; a malformed sequence counts as U+FFFD.
Encoded fromUtf8(CodePage page, std::string_view utf8);

// The code page this system writes texts in: on Windows its ANSI code page
// (windows-1252 when that is none of the four); elsewhere from the language of
// the user's locale (LC_ALL, LC_CTYPE, LANG): Slovak, Czech, Polish, Hungarian,
// Slovenian, Croatian and Romanian write windows-1250, others windows-1252.
CodePage systemCodePage();

// The code page when nobody chose one: TARVEL_CODEPAGE when it is set, else
// the system's. An unknown name in TARVEL_CODEPAGE is `problem`
// ("TARVEL_CODEPAGE names no code page: 'x'").
struct DefaultCodePage {
    CodePage page = CodePage::Windows1252;
    std::string problem;
};
DefaultCodePage defaultCodePage();

// The code page for a locale's language code ("sk", "sk_SK.UTF-8", "de-AT").
CodePage codePageForLanguage(std::string_view locale);

} // namespace tarvel::text
