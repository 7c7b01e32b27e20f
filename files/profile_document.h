#pragma once
// An initialization (profile) file held as bytes: sections introduced by
// "[name]" lines, "key=value" entries below them. Reading finds sections and
// keys ignoring letter case; writing changes only the entry it writes and keeps
// every other byte of the document as it came.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

class ProfileDocument {
public:
    // The longest value read returns; a longer one is cut to this many bytes.
    static constexpr std::size_t kMaxValueLength = 2047;

    // An empty document: every key is missing.
    ProfileDocument() = default;

    // Any bytes make a document; lines end with CR LF, LF or CR. Lossless:
    // bytes() gives back exactly these bytes until something is written.
    static ProfileDocument parse(std::string_view bytes);

    // The document in a file; a missing or unreadable file, or one that is no
    // regular file, gives the empty document.
    static ProfileDocument load(const std::filesystem::path& path);

    // The value of the first key named `key` in the first section named
    // `section`, letter case ignored; nothing when either is missing. The value
    // is the rest of the line after the first "=", without spaces and tabs at
    // its ends and without one enclosing pair of matching quotes, cut to
    // kMaxValueLength.
    std::optional<std::string> read(std::string_view section, std::string_view key) const;
    std::string readText(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
    // True for a non-zero whole number (see profileBoolean); `fallback` when missing.
    bool readBoolean(std::string_view section, std::string_view key, bool fallback) const;

    // Whether a section of that name exists, letter case ignored.
    bool hasSection(std::string_view section) const;

    // Sets the entry that read() finds to "key=value", keeping that key's
    // spelling. A missing key goes after the last entry of the section, a
    // missing section at the end. The value ends at its first line break, so it
    // can never add lines. `section` and `key` hold no line break, and `key` no "=".
    void write(std::string_view section, std::string_view key, std::string_view value);
    void writeBoolean(std::string_view section, std::string_view key, bool value);

    std::string bytes() const;

private:
    struct Line {
        std::string text; // without its line break
        std::string end;  // "\r\n", "\n", "\r", or empty for a last line without one
    };

    // Index of the first header line naming `section`, or nothing.
    std::optional<std::size_t> findSection(std::string_view section) const;
    // One past the last line of the section whose header is at `header`.
    std::size_t sectionEnd(std::size_t header) const;
    void ensureLineBreak(std::size_t line);

    std::string byteOrderMark_; // a UTF-8 mark the document began with, kept as it was
    std::vector<Line> lines_;
};

// The value to write so that read() gives back `text` exactly: `text` as it
// is, or inside double quotes when the reading rule would change it (blanks at
// either end, or one matching pair of quotes around the whole). A value ends at
// its first line break, as write() ends it.
std::string exactValue(std::string_view text);

// A profile boolean: true when `text` is a whole number other than zero, in
// decimal with an optional sign, or hexadecimal after "$", "0x" or "0X".
bool profileBoolean(std::string_view text);

} // namespace tarvel
