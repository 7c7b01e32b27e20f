// The code page seam on Windows: the system's own converters and its ANSI code
// page.
#include "text/code_page_system.h"

#include <windows.h>

namespace tarvel::text::system {

namespace {

UINT windowsNumber(CodePage page) {
    switch (page) {
    case CodePage::Windows1250:
        return 1250;
    case CodePage::Windows1251:
        return 1251;
    case CodePage::Windows1252:
        return 1252;
    case CodePage::Windows1257:
        return 1257;
    }
    return 1252;
}

} // namespace

// With MB_ERR_INVALID_CHARS the call returns 0 for a byte it holds invalid, which becomes nothing
// here instead of a substitute character. A single UTF-16 unit is the only length accepted, so no
// surrogates need joining.
std::optional<char32_t> decodedByte(CodePage page, unsigned char b) {
    const char in = static_cast<char>(b);
    wchar_t out[2] = {};
    const int length =
        MultiByteToWideChar(windowsNumber(page), MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    if (length != 1)
        return std::nullopt;
    return static_cast<char32_t>(out[0]);
}

// NormalizeString() works on UTF-16, so a character above U+FFFF goes in as two units and the
// result is joined again below. U+1D15E less 0x10000 is 0xD15E: its upper bits 0x34 give D834, its
// lower ten bits 0x15E give DD5E.
std::u32string decomposition(char32_t c) {
    wchar_t in[2];
    int inLength = 1;
    if (c >= 0x10000) {
        in[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
        in[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        inLength = 2;
    } else {
        in[0] = static_cast<wchar_t>(c);
    }
    wchar_t parts[32];
    // The input length is passed because `in` has no terminator; the result then has none either.
    // Zero or less means failure, a result over 32 units included.
    const int length = NormalizeString(NormalizationD, in, inLength, parts, 32);
    if (length <= 0)
        return {};
    std::u32string out;
    for (int i = 0; i < length; ++i) {
        char32_t unit = static_cast<char32_t>(parts[i]);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length) {
            unit =
                0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(parts[i + 1]) - 0xDC00);
            ++i;
        }
        out += unit;
    }
    // A character without a decomposition normalizes to itself.
    if (out.size() == 1 && out.front() == c)
        return {};
    return out;
}

// Any other ANSI code page, such as 65001 for UTF-8, falls to windows-1252.
CodePage chosenCodePage() {
    switch (GetACP()) {
    case 1250:
        return CodePage::Windows1250;
    case 1251:
        return CodePage::Windows1251;
    case 1257:
        return CodePage::Windows1257;
    default:
        return CodePage::Windows1252;
    }
}

} // namespace tarvel::text::system
