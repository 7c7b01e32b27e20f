#pragma once
// UTF-8, the form every text takes inside the program (std::string in the
// plain C++ rooms, QString in the Qt ones): bytes in a code page exist only
// where a file or the dialer holds them.

#include <string>
#include <string_view>

namespace tarvel::text {

// The characters of UTF-8 text; a malformed or overlong sequence, a surrogate
// or a value past U+10FFFF is one U+FFFD per byte it spoils.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

// Whether `bytes` are well-formed UTF-8 throughout.
bool isUtf8(std::string_view bytes);

// `bytes` as well-formed UTF-8: every malformed byte becomes U+FFFD.
std::string validUtf8(std::string_view bytes);

} // namespace tarvel::text
