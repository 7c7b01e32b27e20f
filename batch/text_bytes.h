#pragma once
// The plan's UTF-8 text and the dialer's texts, which hold one byte per
// letter in the code page of texts.

#include "text/code_page.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::batch {

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// The UTF-8 text as the dialer's bytes in `page`; nothing when a letter has no
// byte there (it is never replaced by another).
std::optional<std::string> dialerBytes(std::string_view utf8, text::CodePage page);

} // namespace tarvel::batch
