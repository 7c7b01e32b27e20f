/*
 * Pins how a ProfileDocument reads and edits section/key text held as raw bytes. Table cases go
 * through parse and then either read, compared with an optional value, or a run of write calls,
 * compared with the exact bytes that result. Separate tests cover which texts count as true, the
 * fallback for missing keys, the byte-for-byte round trip, and loading from a path that is not a
 * readable file. Reading and writing share one rule for duplicates: only the first matching
 * section, and the first matching key in it, counts.
 */
#include "files/profile_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {
namespace {

using namespace std::string_literals;

struct ReadCase {
    const char* name;
    // A std::string rather than a C string, so that input holding NUL bytes keeps its full length.
    std::string bytes;
    std::string section;
    std::string key;
    // Holds std::nullopt when the key must be reported missing, which is not the same as an empty
    // string: "k=" reads as empty text.
    std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. It makes failures show the case name instead of a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReading, FindsTheValueByTheReadingRules) {
    const ReadCase& c = GetParam();
    const ProfileDocument document = ProfileDocument::parse(c.bytes);
    EXPECT_EQ(document.read(c.section, c.key), c.expected);
}

// The longest value a read returns. With "bcd" appended the stored value has 2050 bytes and the
// last three are cut. In quotes it has 2049, yet all 2047 letters survive, because the quotes go
// before the cut.
const std::string k2047(2047, 'a');

// The order of steps matters in these cases: split at the first '=', trim blanks, drop one
// matching pair of quotes, then cut to length. So `k=  "x" \t` gives x, while `k=" x "` keeps its
// inner blanks, and a lone or mismatched quote stays. The search ends with the first section of
// that name, even if a later duplicate holds the key. The binary case needs its s suffix, as a
// plain literal would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReading,
    testing::Values(
        ReadCase{"section-and-key-ignore-letter-case", "[tcv]\r\nEDITtcv1_1=5\r\n", "TCV",
                 "editTCV1_1", "5"},
        ReadCase{"blanks-around-key-and-value-dropped", "[S]\r\n \tk \t=  \t v  w \t \r\n", "S",
                 "k", "v  w"},
        ReadCase{"blanks-inside-header-dropped", "[ S \t]\r\nk=1\r\n", "S", "k", "1"},
        ReadCase{"indented-header-and-text-after-it", " \t[S] ; note\r\nk=1", "S", "k", "1"},
        ReadCase{"double-quotes-dropped", "[S]\r\nk=\"a b\"\r\n", "S", "k", "a b"},
        ReadCase{"single-quotes-dropped", "[S]\r\nk='a'\r\n", "S", "k", "a"},
        ReadCase{"quotes-dropped-after-trimming", "[S]\r\nk=  \"x\" \t\r\n", "S", "k", "x"},
        ReadCase{"blanks-inside-quotes-kept", "[S]\r\nk=\" x \"\r\n", "S", "k", " x "},
        ReadCase{"only-one-pair-of-quotes-dropped", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "\"x\""},
        ReadCase{"mismatched-quotes-kept", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
        ReadCase{"lone-quote-kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        ReadCase{"equals-in-value-kept", "[S]\r\nk=a=b = c\r\n", "S", "k", "a=b = c"},
        ReadCase{"key-ends-at-first-equals", "[S]\r\nk==x\r\n", "S", "k", "=x"},
        ReadCase{"first-of-duplicate-keys-wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        ReadCase{"first-of-duplicate-sections-wins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "1"},
        ReadCase{"key-only-in-later-duplicate-section-missing", "[S]\r\na=1\r\n[S]\r\nk=2\r\n", "S",
                 "k", std::nullopt},
        ReadCase{"lf-line-ends", "[S]\nk=1\nj=2\n", "S", "j", "2"},
        ReadCase{"cr-line-ends", "[S]\rk=1\rj=2", "S", "j", "2"},
        ReadCase{"blank-lines-anywhere", "\r\n \r\n[S]\r\n\r\n \t\r\nk=1\r\n\r\n", "S", "k", "1"},
        ReadCase{"line-without-equals-plays-no-part", "[S]\r\nk\r\nk=2\r\n", "S", "k", "2"},
        ReadCase{"entry-before-first-section-plays-no-part", "k=1\r\n[S]\r\n", "S", "k",
                 std::nullopt},
        ReadCase{"header-without-bracket-is-no-header", "[S]\r\nk=1\r\n[T\r\nj=2\r\n", "S", "j",
                 "2"},
        ReadCase{"key-of-next-section-missing", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", std::nullopt},
        ReadCase{"missing-section", "[T]\r\nk=1\r\n", "S", "k", std::nullopt},
        ReadCase{"empty-value-is-empty-text", "[S]\r\nk=\r\n", "S", "k", ""},
        ReadCase{"value-of-2047-kept-whole", "[S]\r\nk=" + k2047 + "\r\n", "S", "k", k2047},
        ReadCase{"value-cut-at-2047", "[S]\r\nk=" + k2047 + "bcd\r\n", "S", "k", k2047},
        ReadCase{"quotes-dropped-before-cut", "[S]\r\nk=\"" + k2047 + "\"\r\n", "S", "k", k2047},
        ReadCase{"byte-order-mark-skipped", "\xEF\xBB\xBF[S]\r\nk=1", "S", "k", "1"},
        ReadCase{"eight-bit-bytes-kept", "[S\xE9]\r\nk=\xE8\x80\xFF\r\n", "S\xE9", "k",
                 "\xE8\x80\xFF"},
        ReadCase{"binary-file-reads-as-missing",
                 "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\xFF=\x01[\x02"s, "TCV", "editTCV1_1",
                 std::nullopt},
        ReadCase{"empty-document", "", "S", "k", std::nullopt}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // hyphens have to go. The names must still differ from each other afterwards.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(ProfileBoolean, IsANonZeroWholeNumber) {
    struct Case {
        const char* text;
        bool expected;
    };
    // A sign may precede decimal digits only, so "-$1" is false. Hex takes a 0x, 0X or $ prefix
    // and needs at least one digit after it. The whole text must match, which rules out "1a" and
    // "1 2". The last entry exceeds the 64-bit range and still counts as non-zero, so a conversion
    // that fails on overflow would break it.
    const Case cases[] = {
        {"1", true},     {"0", false},
        {"2", true},     {"-1", true},
        {"+7", true},    {"+0", false},
        {"007", true},   {"00", false},
        {"0x1", true},   {"0X1f", true},
        {"0x0", false},  {"$1F", true},
        {"$ff", true},   {"$0", false},
        {"", false},     {"yes", false},
        {"true", false}, {"1a", false},
        {"0x", false},   {"$", false},
        {"+", false},    {"0x1g", false},
        {"1 2", false},  {"-$1", false},
        {"1.5", false},  {"99999999999999999999", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profileBoolean(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ProfileBoolean, ReadTrimsAndFallsBackOnlyWhenMissing) {
    // Except for the missing key, each fallback is the opposite of the expected result, so a pass
    // cannot come from the fallback. The empty b is present and therefore false, although its
    // fallback is true.
    const auto document = ProfileDocument::parse("[S]\r\na= 1 \r\nb=\r\nc=\"0x10\"\r\n");
    EXPECT_TRUE(document.readBoolean("S", "a", false));
    EXPECT_FALSE(document.readBoolean("S", "b", true));
    EXPECT_TRUE(document.readBoolean("S", "c", false));
    EXPECT_TRUE(document.readBoolean("S", "missing", true));
    EXPECT_FALSE(document.readBoolean("S", "missing", false));
}

TEST(ProfileDocument, ParsingKeepsEveryByte) {
    // Mixed line ends, a lone byte order mark, blanks around '=' and NUL bytes are the details a
    // parser that normalised its input would lose.
    const std::string inputs[] = {
        "",
        "\xEF\xBB\xBF",
        "\r\n\n\r\r\n",
        "[S]\r\nk=v",
        "; c\n[S]\rk = v \r\n\r\n[T]\n",
        "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\r"s,
    };
    for (const std::string& bytes : inputs)
        EXPECT_EQ(ProfileDocument::parse(bytes).bytes(), bytes);
}

struct WriteCase {
    const char* name;
    std::string before;
    // Each inner vector needs exactly these three strings, since the test indexes them without a
    // bounds check.
    std::vector<std::vector<std::string>> writes; // section, key, value
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileWriting : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriting, ChangesOnlyTheEntryWritten) {
    const WriteCase& c = GetParam();
    ProfileDocument document = ProfileDocument::parse(c.before);
    // The writes share one document, so each sees the result of those before it. In the
    // write-order case, d is written after section T exists but still lands in S, behind b.
    for (const auto& w : c.writes)
        document.write(w[0], w[1], w[2]);
    EXPECT_EQ(document.bytes(), c.after);
}

// A replaced entry keeps its key spelling and line end but loses the blanks around it: "  KEY =
// old " becomes "KEY=new". Added lines end in CRLF whatever the rest of the file uses, and a last
// line without a break gets one first. A new key goes after the section's last entry, ahead of
// blank lines and notes. A value stops at its first CR or LF, so "a\r\n[T]\r\nx=1" stores just "a"
// and cannot add lines of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriting,
    testing::Values(
        WriteCase{"empty-document-gets-section-and-entry", "", {{"S", "k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"entries-of-one-section-in-write-order",
                  "",
                  {{"S", "a", "1"}, {"S", "b", ""}, {"T", "c", "3"}, {"S", "d", "4"}},
                  "[S]\r\na=1\r\nb=\r\nd=4\r\n[T]\r\nc=3\r\n"},
        WriteCase{"entry-replaced-in-place-keeping-key-spelling",
                  "[s]\r\n  KEY = old \r\nz=1\r\n",
                  {{"S", "key", "new"}},
                  "[s]\r\nKEY=new\r\nz=1\r\n"},
        WriteCase{"replaced-entry-keeps-its-line-end",
                  "[S]\nk=old\nz=1",
                  {{"S", "k", "new"}, {"S", "z", "2"}},
                  "[S]\nk=new\nz=2"},
        WriteCase{"missing-key-after-last-entry-before-blank-lines",
                  "[S]\r\na=1\r\n\r\n; note\r\n[T]\r\n",
                  {{"S", "b", "2"}},
                  "[S]\r\na=1\r\nb=2\r\n\r\n; note\r\n[T]\r\n"},
        WriteCase{"missing-key-in-section-without-entries-after-header",
                  "[S]\r\n\r\n[T]\r\n",
                  {{"S", "b", "2"}},
                  "[S]\r\nb=2\r\n\r\n[T]\r\n"},
        WriteCase{"missing-key-after-last-line-without-break",
                  "[S]\r\na=1",
                  {{"S", "b", "2"}},
                  "[S]\r\na=1\r\nb=2\r\n"},
        WriteCase{"header-as-last-line-without-break", "[S]", {{"S", "k", "v"}}, "[S]\r\nk=v\r\n"},
        WriteCase{"missing-section-at-end-after-a-line-break",
                  "[A]\r\na=1",
                  {{"S", "k", "v"}},
                  "[A]\r\na=1\r\n[S]\r\nk=v\r\n"},
        WriteCase{"missing-section-after-existing-final-break",
                  "[A]\na=1\n",
                  {{"S", "k", "v"}},
                  "[A]\na=1\n[S]\r\nk=v\r\n"},
        WriteCase{"first-of-duplicate-sections-updated",
                  "[S]\r\na=1\r\n[S]\r\nk=old\r\n",
                  {{"S", "k", "new"}},
                  "[S]\r\na=1\r\nk=new\r\n[S]\r\nk=old\r\n"},
        WriteCase{"first-of-duplicate-keys-updated",
                  "[S]\r\nk=1\r\nk=2\r\n",
                  {{"S", "K", "9"}},
                  "[S]\r\nk=9\r\nk=2\r\n"},
        WriteCase{"entries-before-first-section-untouched",
                  "k=0\r\n",
                  {{"S", "k", "1"}},
                  "k=0\r\n[S]\r\nk=1\r\n"},
        WriteCase{"cr-only-line-ends-kept", "[S]\ra=1\r", {{"S", "b", "2"}}, "[S]\ra=1\rb=2\r\n"},
        WriteCase{"byte-order-mark-kept",
                  "\xEF\xBB\xBF[S]\r\nk=1\r\n",
                  {{"S", "k", "2"}},
                  "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        WriteCase{"byte-order-mark-alone-gets-no-blank-line",
                  "\xEF\xBB\xBF",
                  {{"S", "k", "v"}},
                  "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
        WriteCase{"value-written-as-it-is",
                  "",
                  {{"S", "k", " \"a=b\" \xE9\t"}},
                  "[S]\r\nk= \"a=b\" \xE9\t\r\n"},
        WriteCase{"crlf-ends-value", "", {{"S", "k", "a\r\n[T]\r\nx=1"}}, "[S]\r\nk=a\r\n"},
        WriteCase{"lf-ends-value", "", {{"S", "k", "a\n[T]"}}, "[S]\r\nk=a\r\n"},
        WriteCase{"cr-ends-value", "", {{"S", "k", "\rx=1"}}, "[S]\r\nk=\r\n"}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Starts from a default-constructed document, so the first write also has to create the section.
TEST(ProfileDocument, WriteBooleanWritesOneOrZero) {
    ProfileDocument document;
    document.writeBoolean("S", "t", true);
    document.writeBoolean("S", "f", false);
    EXPECT_EQ(document.bytes(), "[S]\r\nt=1\r\nf=0\r\n");
}

// Neither a missing file nor a folder given as the path may throw. Both give an empty document, so
// a caller cannot tell them from an empty file by the bytes alone.
TEST(ProfileDocument, LoadOfAnythingButAReadableFileIsEmpty) {
    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(ProfileDocument::load(folder / "tarvel-no-such-file.tvl").bytes(), "");
    EXPECT_EQ(ProfileDocument::load(folder).bytes(), "");
}

} // namespace
} // namespace tarvel
