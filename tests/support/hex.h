#pragma once
// Bytes as spaced capital hex ("20 00 0A"), so that expected frames read as written by hand.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace tarvel::testing {

inline std::string hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    char digits[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        if (!text.empty())
            text += ' ';
        text += digits;
    }
    return text;
}

// The bytes of a text as a trace writes them: "34 32 31" for "421".
inline std::string traced(std::string_view text) {
    return hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace tarvel::testing
