// Names on Windows: the system composes and decomposes (NormalizeString) and lowers the
// letter case (LCMapStringEx with the invariant locale).
#include "text/unicode_system.h"

#include <windows.h>

namespace tarvel::text::system {

namespace {

const wchar_t* units(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.data());
}

// The text in the form `form` gives; unchanged when the system cannot tell.
std::u16string normalized(NORM_FORM form, const std::u16string& text) {
    if (text.empty())
        return text;
    std::u16string out(text.size() * 4 + 4, u'\0');
    const int length =
        NormalizeString(form, units(text), static_cast<int>(text.size()),
                        reinterpret_cast<wchar_t*>(out.data()), static_cast<int>(out.size()));
    if (length <= 0)
        return text;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace

std::u16string composed(const std::u16string& text) {
    return normalized(NormalizationC, text);
}

std::u16string decomposed(const std::u16string& text) {
    return normalized(NormalizationD, text);
}

std::u16string caseFolded(const std::u16string& text) {
    if (text.empty())
        return text;
    std::u16string out(text.size() * 3 + 4, u'\0');
    const int length = LCMapStringEx(
        LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, units(text), static_cast<int>(text.size()),
        reinterpret_cast<wchar_t*>(out.data()), static_cast<int>(out.size()), nullptr, nullptr, 0);
    if (length <= 0)
        return text;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace tarvel::text::system
