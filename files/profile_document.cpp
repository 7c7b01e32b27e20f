/*
 * Keeps a profile text as a list of lines, each with its own line break, so that bytes() returns
 * what parse() took except where write() changed something. There is no index: each lookup
 * classifies the lines anew with meaningOf(), takes the first header of that name and scans up to
 * the next header. Names match regardless of ASCII case, and the first matching key counts for
 * reading and writing alike. Reading trims, unquotes and shortens a value while write() stores it
 * as given up to a line break, so exactValue() adds the quotes that reading will strip.
 */
#include "files/profile_document.h"

#include "files/file_access.h"
#include "text/trimmed.h"

#include <algorithm>

namespace tarvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreak = "\r\n";

using text::trimmed;

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters must
// match exactly.
char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

// What one line is: a section header "[name]", an entry "key=value", or
// anything else, which plays no part.
struct LineMeaning {
    enum class Kind { Other, Header, Entry } kind = Kind::Other;
    std::string_view name;  // section name or key, trimmed
    std::string_view value; // entries: everything after the first "=", as it stands
};

// The views in the result point into `text` and die with it. A "[" without a "]" does not make a
// header, so "[a=1" is an entry with the key "[a". Text after the "]" is ignored, and ";a=1" is an
// entry too, with the key ";a".
LineMeaning meaningOf(std::string_view text) {
    const std::string_view content = trimmed(text);
    if (!content.empty() && content.front() == '[') {
        const auto close = content.find(']');
        if (close != std::string_view::npos)
            return {LineMeaning::Kind::Header, trimmed(content.substr(1, close - 1)), {}};
    }
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {LineMeaning::Kind::Entry, trimmed(text.substr(0, equals)), text.substr(equals + 1)};
}

bool isQuotedWhole(std::string_view value) {
    // The length check keeps a lone quote character from counting as both its opening and its
    // closing quote.
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// Blanks outside the quotes go, those inside stay. The length limit applies after unquoting, so
// the quotes do not count towards it.
std::string valueOf(std::string_view raw) {
    std::string_view value = trimmed(raw);
    if (isQuotedWhole(value))
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, ProfileDocument::kMaxValueLength));
}

bool isDigitIn(char c, int base) {
    if (c >= '0' && c <= '9')
        return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

} // namespace

ProfileDocument ProfileDocument::parse(std::string_view bytes) {
    ProfileDocument document;
    // Held apart from the first line so that a header there starts with "["; bytes() puts the mark
    // back in front.
    if (bytes.starts_with(kByteOrderMark)) {
        document.byteOrderMark_ = kByteOrderMark;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto brk = bytes.find_first_of("\r\n", pos);
        if (brk == std::string_view::npos) {
            // A last line without a break keeps an empty `end`, which ensureLineBreak() looks for
            // before anything is added after it.
            document.lines_.push_back({std::string(bytes.substr(pos)), {}});
            break;
        }
        // "\r\n" is one break, a lone "\r" or "\n" another. "a\r\n\nb" gives "a" with a two-byte
        // end, an empty line ending in "\n", and "b" with no end.
        const std::size_t length =
            bytes[brk] == '\r' && brk + 1 < bytes.size() && bytes[brk + 1] == '\n' ? 2 : 1;
        document.lines_.push_back(
            {std::string(bytes.substr(pos, brk - pos)), std::string(bytes.substr(brk, length))});
        pos = brk + length;
    }
    return document;
}

ProfileDocument ProfileDocument::load(const std::filesystem::path& path) {
    const auto bytes = readFileBytes(path);
    // A file that cannot be read gives an empty document, which the caller cannot tell from an
    // empty file.
    return bytes ? parse(*bytes) : ProfileDocument{};
}

std::optional<std::size_t> ProfileDocument::findSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const LineMeaning line = meaningOf(lines_[i].text);
        if (line.kind == LineMeaning::Kind::Header && sameName(line.name, section))
            return i;
    }
    return std::nullopt;
}

// The last section ends at lines_.size(). A repeated header of the same name ends the section as
// well, so entries below the second one are not found.
std::size_t ProfileDocument::sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && meaningOf(lines_[i].text).kind != LineMeaning::Kind::Header)
        ++i;
    return i;
}

bool ProfileDocument::hasSection(std::string_view section) const {
    return findSection(section).has_value();
}

std::optional<std::string> ProfileDocument::read(std::string_view section,
                                                 std::string_view key) const {
    const auto header = findSection(section);
    if (!header)
        return std::nullopt;
    const std::size_t end = sectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const LineMeaning line = meaningOf(lines_[i].text);
        if (line.kind == LineMeaning::Kind::Entry && sameName(line.name, key))
            return valueOf(line.value);
    }
    return std::nullopt;
}

std::string ProfileDocument::readText(std::string_view section, std::string_view key,
                                      std::string_view fallback) const {
    auto value = read(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

bool ProfileDocument::readBoolean(std::string_view section, std::string_view key,
                                  bool fallback) const {
    const auto value = read(section, key);
    // The fallback serves only a missing key; a value that is present but not a number counts as
    // false.
    return value ? profileBoolean(*value) : fallback;
}

void ProfileDocument::ensureLineBreak(std::size_t line) {
    if (lines_[line].end.empty())
        lines_[line].end = kLineBreak;
}

void ProfileDocument::write(std::string_view section, std::string_view key,
                            std::string_view value) {
    // A line break inside the value would split the entry into two lines of the file, so the value
    // ends before it.
    value = value.substr(0, value.find_first_of("\r\n"));
    const auto header = findSection(section);
    if (!header) {
        // Without this, the new header would be glued to an unfinished last line.
        if (!lines_.empty())
            ensureLineBreak(lines_.size() - 1);
        lines_.push_back({"[" + std::string(section) + "]", std::string(kLineBreak)});
        lines_.push_back({std::string(key) + "=" + std::string(value), std::string(kLineBreak)});
        return;
    }
    const std::size_t end = sectionEnd(*header);
    // Starting at the header puts the first entry of an empty section right below it. With the
    // header at 4, entries at 5 and 6, a blank line at 7 and the next header at 8, a new key goes
    // in at 7, ahead of the blank line.
    std::size_t lastEntry = *header;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const LineMeaning line = meaningOf(lines_[i].text);
        if (line.kind != LineMeaning::Kind::Entry)
            continue;
        if (sameName(line.name, key)) {
            // line.name points into the very text being replaced, so the new text is completed
            // before the assignment. The key keeps the spelling it has in the file, and the line
            // keeps its break.
            std::string text = std::string(line.name) + "=" + std::string(value);
            lines_[i].text = std::move(text);
            return;
        }
        lastEntry = i;
    }
    ensureLineBreak(lastEntry);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastEntry + 1),
                  Line{std::string(key) + "=" + std::string(value), std::string(kLineBreak)});
}

void ProfileDocument::writeBoolean(std::string_view section, std::string_view key, bool value) {
    write(section, key, value ? "1" : "0");
}

std::string ProfileDocument::bytes() const {
    std::string out = byteOrderMark_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.end;
    }
    return out;
}

std::string exactValue(std::string_view text) {
    text = text.substr(0, text.find_first_of("\r\n"));
    // Quotes are added only where valueOf() would change the text: " a" would lose its blank, and
    // a text already in quotes would lose them. Since only one pair is stripped, the inner pair
    // survives.
    if (trimmed(text) == text && !isQuotedWhole(text))
        return std::string(text);
    return "\"" + std::string(text) + "\"";
}

// Looks at the digits without converting them, so a number of any length cannot overflow. "$0A",
// "0x10" and "-1" are true; "000", "1x" and an empty text are false. A sign goes with decimal
// digits only, so "-$1" is false.
bool profileBoolean(std::string_view text) {
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('+') || text.starts_with('-')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::ranges::all_of(text, [base](char c) { return isDigitIn(c, base); }))
        return false;
    return std::ranges::any_of(text, [](char c) { return c != '0'; });
}

} // namespace tarvel
