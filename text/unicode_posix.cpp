// Names on Linux: ICU composes, decomposes and folds.
#include "text/unicode_system.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

namespace tarvel::text::system {

namespace {

const UChar* units(const std::u16string& text) {
    // UChar and char16_t are both 16 bits wide, so the lengths given to ICU count UTF-16 units,
    // not characters.
    return reinterpret_cast<const UChar*>(text.data());
}

// The text in the form `form` gives; unchanged when ICU cannot tell.
std::u16string normalized(const UNormalizer2* form, UErrorCode status, const std::u16string& text) {
    if (U_FAILURE(status))
        return text;
    // Room for the widest growth: U+1F82 alone decomposes into four units. A result that did not
    // fit would set a failure status, and the text would come back unchanged. The 4 added give
    // even an empty text a buffer.
    std::u16string out(text.size() * 4 + 4, u'\0');
    const int32_t length = unorm2_normalize(form, units(text), static_cast<int32_t>(text.size()),
                                            reinterpret_cast<UChar*>(out.data()),
                                            static_cast<int32_t>(out.size()), &status);
    if (U_FAILURE(status))
        return text;
    // The buffer is longer than the result; zeros left at its end would become part of the name
    // and make equal names differ.
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace

std::u16string composed(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    return normalized(unorm2_getNFCInstance(&status), status, text);
}

std::u16string decomposed(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    return normalized(unorm2_getNFDInstance(&status), status, text);
}

std::u16string caseFolded(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    // Full folding can lengthen a text: ß becomes ss, and U+0390 becomes three units.
    std::u16string out(text.size() * 3 + 4, u'\0');
    const int32_t length =
        u_strFoldCase(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                      units(text), static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return text;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace tarvel::text::system
