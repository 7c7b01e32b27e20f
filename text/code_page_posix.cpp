// The code page seam on Linux: glibc's iconv converts, ICU decomposes, and the
// user's locale settings name the language.
#include "text/code_page_system.h"

#include <unicode/unorm2.h>

#include <iconv.h>

#include <cerrno>
#include <cstdlib>

namespace tarvel::text::system {

namespace {

// Gives the names iconv_open() takes; decodedByte() passes them on unchanged.
const char* iconvName(CodePage page) {
    switch (page) {
    case CodePage::Windows1250:
        return "WINDOWS-1250";
    case CodePage::Windows1251:
        return "WINDOWS-1251";
    case CodePage::Windows1252:
        return "WINDOWS-1252";
    case CodePage::Windows1257:
        return "WINDOWS-1257";
    }
    // Reached only by a value outside the four enumerators.
    return "WINDOWS-1252";
}

} // namespace

// Opens and closes a converter for each byte, so no conversion state passes from one call to the
// next. The little-endian form is named outright because plain UTF-32 would put a byte order mark
// before the character.
std::optional<char32_t> decodedByte(CodePage page, unsigned char b) {
    const iconv_t converter = iconv_open("UTF-32LE", iconvName(page));
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {static_cast<char>(b)};
    unsigned char out[8] = {};
    char* inPointer = in;
    char* outPointer = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    // One byte must give exactly one four-byte character; an error, an unread byte or any other
    // length counts as undefined.
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 4)
        return std::nullopt;
    // Joins the bytes lowest first, whatever the machine's own order: 60 01 00 00 gives 0x60 |
    // 0x01 << 8 = U+0160. The top byte is widened before its shift to stay clear of int's sign
    // bit.
    return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                 (static_cast<char32_t>(out[3]) << 24));
}

std::u32string decomposition(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return {};
    UChar parts[32];
    // ICU returns a negative length for a character with no decomposition, and a failure status
    // for one longer than 32 units; both end as an empty string.
    const int32_t length =
        unorm2_getDecomposition(nfd, static_cast<UChar32>(c), parts, 32, &status);
    if (U_FAILURE(status) || length < 0)
        return {};
    std::u32string out;
    for (int32_t i = 0; i < length; ++i) {
        char32_t unit = parts[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) {
            // Joins a surrogate pair into one character: D834 DD57 gives 0x10000 + (0x34 << 10) +
            // 0x157 = U+1D157.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (parts[i + 1] - 0xDC00);
            ++i;
        }
        out += unit;
    }
    return out;
}

// The first variable that is set and not empty decides, even when its language is unknown; an
// empty LC_ALL lets LC_CTYPE or LANG speak.
CodePage chosenCodePage() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return codePageForLanguage(value);
    }
    return CodePage::Windows1252;
}

} // namespace tarvel::text::system
