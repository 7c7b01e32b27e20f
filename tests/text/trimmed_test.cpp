/*
 * Checks trimmed() in two ways: a table compares results by content, where blanks and tabs may go
 * from the ends but nothing else, and a pointer comparison shows that the result lies in the
 * caller's own text.
 */
#include "text/trimmed.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvel::text {
namespace {

TEST(Trimmed, TakesBlanksAndTabsOffBothEndsOnly) {
    struct Case {
        const char* name;
        std::string_view in;
        std::string_view out;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"nothing-to-take", "Key", "Key"},
        {"blanks-both-ends", "  Key  ", "Key"},
        {"tabs-and-blanks-mixed", "\t Key \t", "Key"},
        {"blanks-inside-stay", " two  words ", "two  words"},
        {"only-blanks-become-empty", " \t \t", ""},
        {"empty-stays-empty", "", ""},
        {"one-letter", " x ", "x"},
        {"line-breaks-are-no-blanks", "\r\nKey\r\n", "\r\nKey\r\n"},
        {"nul-and-high-bytes-stay", "\0\xA0 x \xA0\0"sv, "\0\xA0 x \xA0\0"sv},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimmed(c.in), c.out) << c.name;
}

TEST(Trimmed, IsAViewIntoTheText) {
    const std::string text = "  [Section]  ";
    const std::string_view view = trimmed(text);
    // The two leading blanks put the bracket at offset 2, and "[Section]" is 9 characters long. A
    // copy would match in size but not in address.
    EXPECT_EQ(view.data(), text.data() + 2);
    EXPECT_EQ(view.size(), 9u);
}

} // namespace
} // namespace tarvel::text
