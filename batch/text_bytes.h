#pragma once
// The plan's UTF-8 text and the dialer's texts, which hold one byte per
// letter in the Latin-1 code page the configuration files use.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::batch {

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// The UTF-8 text as the dialer's bytes; nothing when a letter has no byte there.
std::optional<std::string> dialerBytes(std::string_view utf8);

// Without blanks and tabs at either end.
std::string trimmed(std::string_view text);

} // namespace tarvel::batch
