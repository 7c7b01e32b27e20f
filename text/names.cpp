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

bool keyContains(std::string_view key, std::string_view part) {
    return key.find(part) != std::string_view::npos;
}

} // namespace tarvel::text
