#pragma once
// UTF-8, the one decoder and encoder every room uses: plans, file names and
// the code page's own conversions.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::text {

// The characters of UTF-8 text; a malformed or overlong sequence, a surrogate
// or a value past U+10FFFF is one U+FFFD per byte it spoils.
std::u32string utf8Characters(std::string_view utf8);

// The characters of well-formed UTF-8; nothing when any sequence is malformed.
std::optional<std::u32string> strictUtf8Characters(std::string_view utf8);

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// Appends `c` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

} // namespace tarvel::text
