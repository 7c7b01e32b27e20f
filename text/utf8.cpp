/*
 * Converts between UTF-8 bytes and single characters. decodeAt reads one sequence and alone
 * decides what is well formed, so decodeUtf8 and isUtf8 agree; the first puts U+FFFD for a bad
 * byte and goes on, the second stops there. validUtf8 joins them: good bytes are copied as they
 * are, others are decoded and encoded again.
 */
#include "text/utf8.h"

namespace tarvel::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The character at `i`, and how many bytes it takes; length 0 when malformed.
struct Decoded {
    char32_t c = 0;
    int length = 0;
};

Decoded decodeAt(std::string_view utf8, std::size_t i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t c = 0;
    // The smallest value that needs this many bytes: C0 80 would give 0, below 0x80, and is
    // refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        least = 0x10000;
    }
    // Length is still 0 for a stray continuation byte or a lead from F8 up. The end is checked
    // here, before the loop reads ahead.
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size())
        return {};
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

} // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A byte gives at most one character, so this room is enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeAt(utf8, i);
        out += d.length == 0 ? kReplacement : d.c;
        // Only one byte is passed over, so the next good character survives: E2 41 gives U+FFFD,
        // then A.
        i += d.length == 0 ? 1 : static_cast<std::size_t>(d.length);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        appendUtf8(out, c);
    return out;
}

bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Decoded d = decodeAt(bytes, i);
        if (d.length == 0)
            return false;
        i += static_cast<std::size_t>(d.length);
    }
    return true;
}

std::string validUtf8(std::string_view bytes) {
    return isUtf8(bytes) ? std::string(bytes) : encodeUtf8(decodeUtf8(bytes));
}

} // namespace tarvel::text
