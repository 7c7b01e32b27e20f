#pragma once
// A text on one line of a tab-separated output or file, and back: tab, line
// feed, carriage return and backslash as \t, \n, \r and \\, every other
// control byte (NUL to 0x1F, and 0x7F) as \xHH with two capital hexadecimal
// digits. Any other byte, UTF-8 or not, stays as it is.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::text {

// How the text's backslashes are written: doubled, so that unescaped() gives
// the text back, or single, as a Windows path is read.
enum class Backslashes { Doubled, Single };

void appendEscaped(std::string& out, std::string_view text,
                   Backslashes backslashes = Backslashes::Doubled);
std::string escaped(std::string_view text, Backslashes backslashes = Backslashes::Doubled);

// The text that escaped() with doubled backslashes made; nothing for a
// backslash that begins no escape.
std::optional<std::string> unescaped(std::string_view line);

} // namespace tarvel::text
