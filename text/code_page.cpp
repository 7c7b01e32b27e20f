/*
 * Translates between the single bytes of a code page and Unicode characters through tables built
 * from the system's converter. The first call that needs a table builds those of all four code
 * pages; later calls only read them. Decoding indexes an array by the byte and always finds a
 * character. Encoding looks the character up in a map, then tries its base letter, and reports
 * what it replaced or left out. The default code page comes from a valid environment variable,
 * else from the system.
 */
#include "text/code_page.h"

#include "text/code_page_system.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace tarvel::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kPrivateUseBase = 0xF700;

// Both directions of one code page, built once from the system's converter.
struct Table {
    std::array<char32_t, 256> characters{};
    std::map<char32_t, unsigned char> bytes;
};

Table buildTable(CodePage page) {
    Table table;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::optional<char32_t> decoded = system::decodedByte(page, byte);
        char32_t c;
        // U+FFFD from the converter counts as undefined: several bytes could share it, and the way
        // back would be lost. An undefined 0x81 becomes U+0081, an undefined 0xA5 becomes U+F7A5.
        if (decoded && *decoded != kReplacement)
            c = *decoded;
        else if (b >= 0x80 && b <= 0x9F)
            c = static_cast<char32_t>(b); // the C1 control of the same number
        else
            c = kPrivateUseBase + static_cast<char32_t>(b);
        table.characters[byte] = c;
        // emplace keeps an entry that is already there, so of two bytes with one character the
        // lower one owns it.
        table.bytes.emplace(c, byte);
    }
    // A converter that gave two bytes one character would break the round
    // trip: the later byte then keeps a character of its own.
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (table.bytes.at(table.characters[byte]) != byte) {
            table.characters[byte] = kPrivateUseBase + static_cast<char32_t>(b);
            table.bytes.emplace(table.characters[byte], byte);
        }
    }
    return table;
}

const Table& tableOf(CodePage page) {
    // The language runs this initialization once, even when several threads make the first call
    // together.
    static const std::array<Table, kCodePages.size()> tables = [] {
        std::array<Table, kCodePages.size()> built;
        for (std::size_t i = 0; i < kCodePages.size(); ++i)
            built[i] = buildTable(kCodePages[i]);
        return built;
    }();
    // The enumerator's value is the index, so kCodePages must list the code pages in the order of
    // the enum.
    return tables[static_cast<std::size_t>(page)];
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string_view codePageName(CodePage page) {
    switch (page) {
    case CodePage::Windows1250:
        return "windows-1250";
    case CodePage::Windows1251:
        return "windows-1251";
    case CodePage::Windows1252:
        return "windows-1252";
    case CodePage::Windows1257:
        return "windows-1257";
    }
    return "windows-1252";
}

std::optional<CodePage> codePageNamed(std::string_view name) {
    for (CodePage page : kCodePages) {
        const std::string_view full = codePageName(page);
        // The last four characters are the number, "1250" of "windows-1250", so every name must
        // end in four digits.
        const std::string_view number = full.substr(full.size() - 4);
        if (equalIgnoringCase(name, full) || equalIgnoringCase(name, "cp" + std::string(number)) ||
            name == number)
            return page;
    }
    return std::nullopt;
}

std::string codePageNames() {
    std::string out;
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        if (i > 0)
            out += i + 1 == kCodePages.size() ? " or " : ", ";
        out += codePageName(kCodePages[i]);
    }
    return out;
}

char32_t characterOf(CodePage page, unsigned char b) {
    return tableOf(page).characters[b];
}

std::optional<unsigned char> byteOf(CodePage page, char32_t c) {
    const auto& bytes = tableOf(page).bytes;
    const auto found = bytes.find(c);
    if (found == bytes.end())
        return std::nullopt;
    return found->second;
}

std::u32string toUnicode(CodePage page, std::string_view bytes) {
    const Table& table = tableOf(page);
    std::u32string out;
    out.reserve(bytes.size());
    // Where char is signed, the byte 0xE8 would be a negative index without the cast.
    for (char b : bytes)
        out += table.characters[static_cast<unsigned char>(b)];
    return out;
}

std::string toUtf8(CodePage page, std::string_view bytes) {
    const Table& table = tableOf(page);
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        appendUtf8(out, table.characters[static_cast<unsigned char>(b)]);
    return out;
}

Encoded fromUnicode(CodePage page, std::u32string_view text) {
    const Table& table = tableOf(page);
    Encoded out;
    out.bytes.reserve(text.size());
    for (char32_t c : text) {
        if (const auto found = table.bytes.find(c); found != table.bytes.end()) {
            out.bytes += static_cast<char>(found->second);
            continue;
        }
        // Without a base letter in the table no byte is written and `plain` stays empty. In
        // windows-1252, č decomposes to c and U+030C: the byte 0x63 is written and `plain` is c.
        Change change{c, std::nullopt};
        // A letter with marks keeps its base letter (č is c and a caron).
        if (const std::u32string parts = system::decomposition(c); parts.size() > 1) {
            if (const auto base = table.bytes.find(parts.front()); base != table.bytes.end()) {
                out.bytes += static_cast<char>(base->second);
                change.plain = parts.front();
            }
        }
        if (std::find(out.changes.begin(), out.changes.end(), change) == out.changes.end())
            out.changes.push_back(change);
    }
    return out;
}

Encoded fromUtf8(CodePage page, std::string_view utf8) {
    // U+FFFD is in no table, as buildTable passes over it, so a malformed sequence is left out and
    // reported.
    return fromUnicode(page, decodeUtf8(utf8));
}

CodePage systemCodePage() {
    return system::chosenCodePage();
}

DefaultCodePage defaultCodePage() {
    const char* named = std::getenv("TARVEL_CODEPAGE");
    // A variable set to an empty text counts as not set and gives no `problem`.
    if (named == nullptr || *named == '\0')
        return {systemCodePage(), {}};
    if (const auto page = codePageNamed(named))
        return {*page, {}};
    return {systemCodePage(), "TARVEL_CODEPAGE names no code page: '" + std::string(named) + "'"};
}

CodePage codePageForLanguage(std::string_view locale) {
    // "sk_SK.UTF-8" is cut at 2 and gives "sk". Without a separator `end` is npos and substr takes
    // the whole text, so "C" is compared as it is and gives windows-1252.
    const std::size_t end = locale.find_first_of("_-.@");
    const std::string_view language = locale.substr(0, end);
    for (std::string_view central : {"sk", "cs", "pl", "hu", "sl", "hr", "ro"})
        if (equalIgnoringCase(language, central))
            return CodePage::Windows1250;
    return CodePage::Windows1252;
}

} // namespace tarvel::text
