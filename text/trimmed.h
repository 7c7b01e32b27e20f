#pragma once
// Blanks around a word in the files' and plans' texts.

#include <string_view>

namespace tarvel::text {

// `text` without blanks and tabs at either end (a view into `text`).
std::string_view trimmed(std::string_view text);

} // namespace tarvel::text
