// UTF-8 both ways: what is well-formed, what a spoiled sequence becomes, and
// every character back to the same bytes.
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

using namespace text;

TEST(Utf8, WellFormedTextDecodesAndSpoiledSequencesAreNamed) {
    struct Case {
        const char* name;
        std::string bytes;
        bool wellFormed;
        std::u32string lenient; // each spoiled byte one U+FFFD
    };
    // In the last row E2 82 starts a three-byte character that x breaks off: the two bytes give
    // two U+FFFD and x is kept.
    const Case cases[] = {
        {"ascii-and-a-letter", "Pošta", true, U"Pošta"},
        {"slovak-letters", "Ľubochňa Žabka Ťahanovce", true, U"Ľubochňa Žabka Ťahanovce"},
        {"four-byte-character", "a\xF0\x9F\x98\x80", true, U"a\U0001F600"},
        {"empty", "", true, U""},
        {"lone-continuation-byte", "a\x80z", false, U"a\uFFFDz"},
        {"windows-1250-byte", "Po\x9Ata", false, U"Po\uFFFDta"},
        {"cut-off-at-the-end", "\xC5", false, U"\uFFFD"},
        {"overlong-slash", "\xC0\xAF", false, U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", false, U"\uFFFD\uFFFD\uFFFD"},
        {"past-unicode", "\xF4\x90\x80\x80", false, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"lead-without-its-continuation", "\xE2\x82x", false, U"\uFFFD\uFFFDx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isUtf8(c.bytes), c.wellFormed);
        EXPECT_EQ(decodeUtf8(c.bytes), c.lenient);
        // Repairing first and decoding after must give the same characters as decoding the raw
        // bytes.
        EXPECT_EQ(isUtf8(validUtf8(c.bytes)), true);
        EXPECT_EQ(decodeUtf8(validUtf8(c.bytes)), c.lenient);
        // A spoiled byte cannot come back: its U+FFFD encodes as EF BF BD, not as the byte that
        // stood there.
        if (c.wellFormed)
            EXPECT_EQ(encodeUtf8(c.lenient), c.bytes);
    }
}

TEST(Utf8, EveryCharacterEncodesToBytesThatDecodeBackToIt) {
    // The values sit at the edges of each length: U+007F is the last of one byte, U+07FF of two,
    // U+FFFF of three, and U+10FFFF is the last character there is.
    for (const char32_t c : {U'\0', U'z', U'\u007F', U'\u0080', U'č', U'\u07FF', U'\u0800',
                             U'\uFFFD', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        appendUtf8(bytes, c);
        EXPECT_TRUE(isUtf8(bytes)) << static_cast<unsigned>(c);
        // The count keeps U+0000 as a string of one character.
        EXPECT_EQ(decodeUtf8(bytes), std::u32string(1, c)) << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace tarvel::testing
