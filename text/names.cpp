#include "text/names.h"

#include "text/unicode_system.h"
#include "text/utf8.h"

namespace tarvel::text {

namespace {

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    for (const char32_t c : decodeUtf8(utf8)) {
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string fromUtf16(const std::u16string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out += c;
    }
    return encodeUtf8(out);
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Marks that NFD leaves after a letter: the combining diacritical marks and
// their supplements.
bool isCombiningMark(char16_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters whose mark is part of them, which NFD keeps whole, as a search
// spells them; the text is case-folded already.
std::u16string_view baseLetters(char16_t c) {
    switch (c) {
    case u'\u0142': // ł
    case u'\u0140': // ŀ
        return u"l";
    case u'\u0111': // đ
        return u"d";
    case u'\u00F8': // ø
        return u"o";
    case u'\u0127': // ħ
        return u"h";
    case u'\u0131': // ı
        return u"i";
    case u'\u00DF': // ß, which the Windows folding keeps
    case u'\u1E9E': // ẞ, which it does not lower
        return u"ss";
    default:
        return {};
    }
}

} // namespace

std::string composed(std::string_view utf8) {
    if (isAscii(utf8))
        return std::string(utf8);
    return fromUtf16(system::composed(toUtf16(utf8)));
}

std::string nameKey(std::string_view utf8) {
    if (isAscii(utf8)) {
        std::string out(utf8);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    // Folding may decompose (U+0130), so the folded text is composed again.
    return fromUtf16(system::composed(system::caseFolded(system::composed(toUtf16(utf8)))));
}

bool sameName(std::string_view a, std::string_view b) {
    return nameKey(a) == nameKey(b);
}

std::string searchKey(std::string_view utf8) {
    const std::string key = nameKey(utf8);
    if (isAscii(key))
        return key;
    std::u16string out;
    for (const char16_t c : system::decomposed(toUtf16(key))) {
        if (isCombiningMark(c))
            continue;
        const std::u16string_view base = baseLetters(c);
        if (base.empty())
            out += c;
        else
            out += base;
    }
    return fromUtf16(out);
}

bool keyContains(std::string_view key, std::string_view part) {
    return key.find(part) != std::string_view::npos;
}

} // namespace tarvel::text
