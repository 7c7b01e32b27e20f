/*
 * Runs text through escaped() and appendEscaped(), then back through unescaped(), and checks both
 * directions against one table. Only the doubled form makes the round trip. A second test feeds
 * unescaped() lines it must turn away.
 */
#include "text/escaped.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvel::text {
namespace {

using namespace std::string_view_literals;

TEST(Escaped, EveryControlByteAndBackslashIsWrittenOnOneLineAndComesBack) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view doubled;
        // Here a tab and a typed backslash with t both come out as \t, so this form is not read
        // back below.
        std::string_view single;
    };
    // The control-byte row needs its sv suffix: its text starts with a zero byte and would
    // otherwise be taken as empty.
    const Case cases[] = {
        {"plain", "plain text", "plain text", "plain text"},
        {"empty", "", "", ""},
        {"tab-and-line-breaks", "a\tb\r\nc", "a\\tb\\r\\nc", "a\\tb\\r\\nc"},
        {"backslashes", "C:\\a\\\\b\\", "C:\\\\a\\\\\\\\b\\\\", "C:\\a\\\\b\\"},
        {"an-escape-in-the-text", "\\t is no tab", "\\\\t is no tab", "\\t is no tab"},
        {"other-control-bytes", "\0\a\x1F\x7F"sv, "\\x00\\x07\\x1F\\x7F", "\\x00\\x07\\x1F\\x7F"},
        {"utf8-and-high-bytes-stay", "Nová Ves \xFF", "Nová Ves \xFF", "Nová Ves \xFF"},
        {"at-both-ends", "\tx\n", "\\tx\\n", "\\tx\\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(c.text), c.doubled) << c.name;
        EXPECT_EQ(escaped(c.text, Backslashes::Single), c.single) << c.name;
        EXPECT_EQ(unescaped(c.doubled), std::string(c.text)) << c.name;
        std::string appended = "kept:";
        appendEscaped(appended, c.text);
        EXPECT_EQ(appended, "kept:" + std::string(c.doubled)) << c.name;
    }
}

TEST(Escaped, ABackslashThatBeginsNoEscapeIsRefused) {
    for (const std::string_view line :
         {"end\\"sv, "\\q"sv, "\\x4"sv, "\\x4g"sv, "\\xab"sv, "a\\ b"sv, "\\"sv})
        EXPECT_FALSE(unescaped(line)) << line;
}

} // namespace
} // namespace tarvel::text
