/*
 * Decodes UTF-8 strictly and maps it to one byte per code point. Both public functions use the
 * same decoder, so dialerBytes refuses whatever isUtf8 refuses. One bad sequence or unmapped
 * letter rejects the whole text.
 */
#include "batch/text_bytes.h"

#include <cstdint>
#include <vector>

namespace tarvel::batch {
namespace {

// The code points of well-formed UTF-8, or nothing.
std::optional<std::vector<std::uint32_t>> codePoints(std::string_view text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The number of continuation bytes, told by the top bits of the lead byte.
        int extra = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // Keeps the loop below inside the text: a lead byte wanting 2 more at index 0 of a 2-byte
        // text is refused, as 0 + 2 >= 2.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode are no UTF-8.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 that a two-byte form must reach.
        if (point < kSmallest[extra] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

} // namespace

bool isUtf8(std::string_view text) {
    return codePoints(text).has_value();
}

std::optional<std::string> dialerBytes(std::string_view utf8, text::CodePage page) {
    const auto points = codePoints(utf8);
    if (!points)
        return std::nullopt;
    std::string bytes;
    for (std::uint32_t point : *points) {
        const auto byte = text::byteOf(page, static_cast<char32_t>(point));
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

} // namespace tarvel::batch
