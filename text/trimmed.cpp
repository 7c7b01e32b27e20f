/*
 * Finds the outermost characters that are neither blank nor tab; line ends count as text and stay.
 */
#include "text/trimmed.h"

namespace tarvel::text {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace tarvel::text
