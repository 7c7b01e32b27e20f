/*
 * Pins down the conversion between single-byte Windows code pages and Unicode. Two parameterised
 * tests run over each page in kCodePages and demand that its 256 bytes map to 256 different
 * characters and back, with a set rule for bytes that have no character. Tables of letters and
 * texts then cover what differs between pages and which changes are reported when a page lacks a
 * character. The last test covers picking a page by name or by language.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvel::text {
namespace {

std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

class EveryCodePage : public ::testing::TestWithParam<CodePage> {};

TEST_P(EveryCodePage, EveryByteDecodesToItsOwnCharacterAndBack) {
    const CodePage page = GetParam();
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = characterOf(page, static_cast<unsigned char>(b));
        // No two bytes may share a character, or byteOf could give back only one of them.
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares its character";
        EXPECT_EQ(byteOf(page, c), static_cast<unsigned char>(b)) << "byte " << b;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // `all` includes byte 0, so the conversions must go by length and not stop at a NUL.
    const Encoded back = fromUnicode(page, toUnicode(page, all));
    EXPECT_EQ(back.bytes, all);
    EXPECT_TRUE(back.changes.empty());
    EXPECT_EQ(fromUtf8(page, toUtf8(page, all)).bytes, all);
}

TEST_P(EveryCodePage, UndefinedBytesBecomeTheC1ControlOrPrivateUse) {
    const CodePage page = GetParam();
    for (int b = 0; b < 256; ++b) {
        const char32_t c = characterOf(page, static_cast<unsigned char>(b));
        if (b < 0x80) {
            EXPECT_EQ(c, static_cast<char32_t>(b)) << "ASCII byte " << b;
        } else if (c < 0xA0) {
            EXPECT_EQ(c, static_cast<char32_t>(b)) << "a C1 control stands for its own byte";
        } else if (c >= 0xE000 && c <= 0xF8FF) {
            // For a byte 0xA1 without a character this gives U+F7A1, so the low eight bits still
            // tell the byte.
            EXPECT_EQ(c, 0xF700 + static_cast<char32_t>(b));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePage, ::testing::ValuesIn(kCodePages),
                         [](const auto& info) {
                             std::string name(codePageName(info.param));
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so windows-1250 is cut to 1250.
                             return name.substr(name.size() - 4);
                         });

struct Letter {
    CodePage page;
    int byte;
    char32_t character;
};

// 0xE8 is č in windows-1250 and windows-1257 but è in windows-1252. The letter expected for 0xC0
// in windows-1251 is the Cyrillic А, U+0410, not the Latin A it resembles.
TEST(CodePage, LettersStandWhereTheCodePageKeepsThem) {
    const Letter letters[] = {
        {CodePage::Windows1250, 0xE8, U'č'}, {CodePage::Windows1250, 0x9D, U'ť'},
        {CodePage::Windows1250, 0xBE, U'ľ'}, {CodePage::Windows1250, 0xF4, U'ô'},
        {CodePage::Windows1250, 0x80, U'€'}, {CodePage::Windows1250, 0xB3, U'ł'},
        {CodePage::Windows1250, 0xF5, U'ő'}, {CodePage::Windows1250, 0x81, U'\u0081'},
        {CodePage::Windows1252, 0xE8, U'è'}, {CodePage::Windows1252, 0x80, U'€'},
        {CodePage::Windows1252, 0x9A, U'š'}, {CodePage::Windows1252, 0x81, U'\u0081'},
        {CodePage::Windows1252, 0xDF, U'ß'}, {CodePage::Windows1251, 0xC0, U'А'},
        {CodePage::Windows1251, 0xFF, U'я'}, {CodePage::Windows1251, 0x98, U'\u0098'},
        {CodePage::Windows1257, 0xE8, U'č'}, {CodePage::Windows1257, 0xE0, U'ą'},
        {CodePage::Windows1257, 0xFE, U'ž'},
    };
    for (const Letter& l : letters)
        EXPECT_EQ(characterOf(l.page, static_cast<unsigned char>(l.byte)), l.character)
            << codePageName(l.page) << " byte " << l.byte;
}

TEST(CodePage, ATextInWindows1250ReadsAsUtf8) {
    // The bytes are spliced in because \xE8 followed by the e of "et" in one literal would take
    // that e as another hex digit.
    const std::string bytes =
        "Po" + bytesOf({0xE8}) +
        "et: " + bytesOf({0xE8, 0x20, 0x9D, 0x20, 0x9E, 0x20, 0x9A, 0x20, 0xBE, 0x20, 0xF4});
    EXPECT_EQ(toUtf8(CodePage::Windows1250, bytes), "Počet: č ť ž š ľ ô");
    // 0x9D has no character in windows-1252, so it shows up as U+009D; 0x9E, 0x9A and 0xF4 mean
    // the same in both pages.
    EXPECT_EQ(toUtf8(CodePage::Windows1252, bytes), "Poèet: è \u009D ž š ¾ ô");
}

struct Fold {
    const char* name;
    CodePage page;
    const char* utf8;
    std::string bytes;
    std::vector<Change> changes;
};

// A change pairs a character with its replacement, or with nullopt when it is dropped. Repeats are
// listed once, in order of first appearance: ťčťč becomes tctc with two changes. A broken lead
// byte is dropped but the ( after it is kept, and 0xC0 0xAF, an overlong form of a slash, must not
// decode to one.
TEST(CodePage, CharactersTheCodePageLacksAreFoldedOrLeftOutAndReported) {
    const Fold folds[] = {
        {"letters-the-code-page-holds-stay",
         CodePage::Windows1250,
         "Požiar v kuchyni ščť €",
         "Po" + bytesOf({0x9E}) + "iar v kuchyni " + bytesOf({0x9A, 0xE8, 0x9D, 0x20, 0x80}),
         {}},
        {"caron-letters-lose-the-caron-in-1252",
         CodePage::Windows1252,
         "Požiar ščť",
         "Po" + bytesOf({0x9E}) + "iar " + bytesOf({0x9A}) + "ct",
         {{U'č', U'c'}, {U'ť', U't'}}},
        {"each-change-listed-once-in-order",
         CodePage::Windows1252,
         "ťčťč",
         "tctc",
         {{U'ť', U't'}, {U'č', U'c'}}},
        {"no-plain-letter-is-left-out",
         CodePage::Windows1252,
         "a中bł",
         "ab",
         {{U'中', std::nullopt}, {U'ł', std::nullopt}}},
        {"latin-letters-in-cyrillic", CodePage::Windows1251, "Žal", "Zal", {{U'Ž', U'Z'}}},
        {"hungarian-double-acute-in-1252", CodePage::Windows1252, "Ő", "O", {{U'Ő', U'O'}}},
        {"malformed-utf8-is-left-out",
         CodePage::Windows1250,
         "a\xC3(b",
         "a(b",
         {{U'\uFFFD', std::nullopt}}},
        {"overlong-utf8-is-left-out",
         CodePage::Windows1250,
         "\xC0\xAF",
         "",
         {{U'\uFFFD', std::nullopt}}},
    };
    for (const Fold& f : folds) {
        const Encoded encoded = fromUtf8(f.page, f.utf8);
        EXPECT_EQ(encoded.bytes, f.bytes) << f.name;
        EXPECT_EQ(encoded.changes, f.changes) << f.name;
    }
}

TEST(CodePage, NamesAndLanguages) {
    EXPECT_EQ(codePageNamed("windows-1250"), CodePage::Windows1250);
    EXPECT_EQ(codePageNamed("Windows-1257"), CodePage::Windows1257);
    EXPECT_EQ(codePageNamed("CP1251"), CodePage::Windows1251);
    EXPECT_EQ(codePageNamed("1252"), CodePage::Windows1252);
    // An unknown or cut-off name gives nullopt, unlike codePageForLanguage, which falls back to
    // windows-1252.
    for (const char* wrong : {"", "windows-1253", "latin1", "utf-8", "windows-125", "cp"})
        EXPECT_EQ(codePageNamed(wrong), std::nullopt) << wrong;
    for (CodePage page : kCodePages)
        EXPECT_EQ(codePageNamed(codePageName(page)), page);
    EXPECT_EQ(codePageNames(), "windows-1250, windows-1251, windows-1252 or windows-1257");

    // The language part alone decides, in upper or lower case: hu_HU.ISO-8859-2 gives windows-1250
    // whatever its charset suffix says.
    for (const char* central : {"sk", "sk_SK.UTF-8", "cs_CZ", "pl-PL", "hu_HU.ISO-8859-2", "sl",
                                "hr_HR", "ro_RO.UTF-8", "SK_sk"})
        EXPECT_EQ(codePageForLanguage(central), CodePage::Windows1250) << central;
    // sko and s must not pass for sk, so the language part has to match as a whole.
    for (const char* western :
         {"", "C", "POSIX", "C.UTF-8", "en_US.UTF-8", "de_DE", "sko", "fr_FR@euro", "s"})
        EXPECT_EQ(codePageForLanguage(western), CodePage::Windows1252) << western;
}

} // namespace
} // namespace tarvel::text
