#include "text/names.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace tarvel::text {
namespace {

// Names typed differently that are one name, and near names that are not.
TEST(NamesTest, NamesAreTheSameWhateverTheirLetterCaseOrComposition) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Kov\u00E1\u010D", "KOV\u00C1\u010C", true},
        {"\u013Dubica", "\u013Eubica", true}, // Ľ and ľ
        {"Po\u0161ta", "Pos\u030Cta", true},  // š composed, s with a caron
        {"\u017Dabka \u0164ahanovce", "\u017Eabka \u0165ahanovce", true},
        {"Po\u0161ta", "Posta", false}, // the caron matters
        {"Kov\u00E1\u010D", "Kovac", false},
        {"Twin", "twin ", false}, // a blank is a letter of the name
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(NamesTest, ComposedFormJoinsMarksToTheirLetters) {
    EXPECT_EQ(composed("Pos\u030Cta"), "Po\u0161ta");
    EXPECT_EQ(composed("Lieka\u0301ren\u030C"), "Liek\u00E1re\u0148");
    EXPECT_EQ(composed("plain"), "plain");
    EXPECT_TRUE(keyContains(nameKey("Lek\u00E1re\u0148 \u013Dubochn\u030Ca"),
                            nameKey("\u013DUBOCH\u0147A")));
}

// A search passes over diacritics as installers type without them; names
// themselves keep them apart (the first test).
TEST(NamesTest, ASearchKeyDropsDiacriticsAndLetterCase) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Po\u0161ta \u00D4\u010Dov\u00E1", "posta ocova"},            // Slovak
        {"Lek\u00E1re\u0148 \u013Dubochn\u030Ca", "lekaren lubochna"}, // a decomposed ň
        {"\u0158eho\u0159 \u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148",
         "rehor zlutoucky kun"},                                                          // Czech
        {"\u0141\u00F3d\u017A \u017B\u00F3\u0142\u0107 Gda\u0144sk", "lodz zolc gdansk"}, // Polish
        {"Gy\u0151r \u0170rhaj\u00F3 \u00C1rv\u00EDzt\u0171r\u0151",
         "gyor urhajo arvizturo"},                                                      // Hungarian
        {"M\u00FCller Stra\u00DFe GRO\u1E9E \u00C4rger", "muller strasse gross arger"}, // German
        {"plain ASCII 12", "plain ascii 12"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(searchKey(c.name), c.key) << c.name;
        EXPECT_EQ(searchKey(c.key), c.key) << "typed without diacritics: " << c.key;
    }
    EXPECT_TRUE(
        keyContains(searchKey("Obchod Po\u0161ta \u00D4\u010Dov\u00E1"), searchKey("POSTA")));
    EXPECT_TRUE(keyContains(searchKey("Posta"), searchKey("Po\u0161ta")));
    EXPECT_FALSE(keyContains(searchKey("Po\u0161ta"), searchKey("postb")));
    EXPECT_FALSE(sameName("Po\u0161ta", "Posta")) << "names keep their diacritics";
}

TEST(NamesTest, Utf8IsCheckedAndMalformedBytesBecomeReplacementCharacters) {
    const struct {
        std::string bytes;
        bool valid;
        std::string repaired;
    } cases[] = {
        {"Nov\u00E1 Ves", true, "Nov\u00E1 Ves"},
        {"Nov\xE1 Ves", false, "Nov\uFFFD Ves"}, // windows-1250 á
        {"\xC5\xBE", true, "\u017E"},
        {"\xC0\xAF", false, "\uFFFD\uFFFD"},           // overlong "/"
        {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"}, // a surrogate half
        {"end\xC5", false, "end\uFFFD"},               // cut short
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUtf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(validUtf8(c.bytes), c.repaired) << c.bytes;
    }
    EXPECT_EQ(encodeUtf8(decodeUtf8("\u017Eabka \U0001F600")), "\u017Eabka \U0001F600");
}

} // namespace
} // namespace tarvel::text
