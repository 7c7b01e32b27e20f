/*
 * Checks the rules for typing into fields, which are plain functions without state. The key
 * filters take one character code and return it, a changed code, or nothing when the key is
 * dropped. Number fields have their own steps: numberFieldKey() accepts or refuses a key,
 * stepNumber() moves the value up or down, and clampOnLeave() corrects it when the field is left.
 */
#include "model/input_rules.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

using Filter = std::function<std::optional<unsigned char>(unsigned char)>;

// What a field holds after typing keys through a filter.
std::string typeThrough(const Filter& filter, std::string_view keys) {
    std::string text;
    // The cast matters where char is signed: 0xE9 would otherwise be negative instead of 233. The
    // filter's result is appended rather than the key, since a filter may change it.
    for (char key : keys)
        if (const auto passed = filter(static_cast<unsigned char>(key)))
            text += static_cast<char>(*passed);
    return text;
}

// An offset of 0 and an empty offset are opposites: 0 passes the code unchanged, while {} in a row
// drops it.
struct FilterRange {
    const char* filter;
    int first, last;           // a run of character codes
    std::optional<int> offset; // nullopt: dropped; otherwise passed shifted by offset
};

class KeyFilterTable : public testing::TestWithParam<FilterRange> {};

// Any name other than the first two yields onlyHEX, so a misspelt name in a row tests that filter
// instead of failing here.
Filter filterNamed(std::string_view name) {
    if (name == "onlyNumbers")
        return rules::onlyNumbers;
    if (name == "onlyText")
        return rules::onlyText;
    return rules::onlyHEX;
}

TEST_P(KeyFilterTable, EveryCodeOfTheRunIsPassedChangedOrDropped) {
    const FilterRange& r = GetParam();
    const Filter filter = filterNamed(r.filter);
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // runs that reach 255.
    for (int code = r.first; code <= r.last; ++code) {
        const auto result = filter(static_cast<unsigned char>(code));
        // For lower-case hex letters the offset is 'A' - 'a' = -32, so 'a' (97) must come out as
        // 'A' (65).
        if (r.offset)
            EXPECT_EQ(result, static_cast<unsigned char>(code + *r.offset)) << code;
        else
            EXPECT_EQ(result, std::nullopt) << code;
    }
}

// Every code 0..255 of every filter falls in exactly one row.
INSTANTIATE_TEST_SUITE_P(
    AllCodes, KeyFilterTable,
    testing::Values(FilterRange{"onlyNumbers", 0, 31, 0}, FilterRange{"onlyNumbers", 32, 42, {}},
                    FilterRange{"onlyNumbers", '+', '+', 0},
                    FilterRange{"onlyNumbers", ',', '/', {}},
                    FilterRange{"onlyNumbers", '0', '9', 0},
                    FilterRange{"onlyNumbers", ':', 255, {}}, FilterRange{"onlyText", 0, 7, {}},
                    FilterRange{"onlyText", 8, 8, 0}, FilterRange{"onlyText", 9, 31, {}},
                    FilterRange{"onlyText", 32, 127, 0}, FilterRange{"onlyText", 128, 255, {}},
                    FilterRange{"onlyHEX", 0, 31, 0}, FilterRange{"onlyHEX", 32, '/', {}},
                    FilterRange{"onlyHEX", '0', '9', 0}, FilterRange{"onlyHEX", ':', '@', {}},
                    FilterRange{"onlyHEX", 'A', 'F', 0}, FilterRange{"onlyHEX", 'G', '`', {}},
                    FilterRange{"onlyHEX", 'a', 'f', 'A' - 'a'},
                    FilterRange{"onlyHEX", 'g', 255, {}}));

TEST(KeyFilters, TypedWordsComeOutAsTheFieldShowsThem) {
    EXPECT_EQ(typeThrough(rules::onlyNumbers, "12a+3"), "12+3");
    EXPECT_EQ(typeThrough(rules::onlyText, "caf\xE9"), "caf");
    EXPECT_EQ(typeThrough(rules::onlyText, "a\rb"), "ab");
    EXPECT_EQ(typeThrough(rules::onlyHEX, "1fg"), "1F");
}

TEST(NumberField, DigitsAndControlKeysOtherThanEnterAreAccepted) {
    for (int code = 0; code <= 255; ++code) {
        // Codes up to 31 include editing keys such as backspace (8). Enter (13) is the one among
        // them that beeps.
        const bool accepted = (code >= '0' && code <= '9') || (code <= 31 && code != 13);
        EXPECT_EQ(rules::numberFieldKey(static_cast<unsigned char>(code)),
                  accepted ? rules::NumberKey::Accept : rules::NumberKey::Beep)
            << code;
    }
}

TEST(NumberField, UpAndDownStepWithinTheRange) {
    struct Case {
        const char* text;
        int delta;
        int maximum;
        const char* expected;
    };
    // Text that is empty or not a number counts as 0. The step comes before the clamp: "999" down
    // with maximum 180 gives 998 and then 180, not 179. The result is written anew, so "007" up
    // becomes "8". The twenty-digit text does not fit in 64 bits and must still end at the
    // maximum.
    const Case cases[] = {
        {"5", +1, 23, "6"},
        {"5", -1, 23, "4"},
        {"23", +1, 23, "23"},
        {"0", -1, 23, "0"},
        {"", +1, 23, "1"},
        {"", -1, 23, "0"},
        {"abc", +1, 9, "1"},
        {"007", +1, 180, "8"},
        {"999", +1, 180, "180"},
        {"999", -1, 180, "180"},
        {"99999999999999999999", -1, 255, "255"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(rules::stepNumber(k.text, k.delta, k.maximum), k.expected)
            << k.text << " " << k.delta;
}

TEST(NumberField, LeavingTheFieldClampsOnlyValuesAboveTheMaximum) {
    struct Case {
        const char* text;
        int maximum;
        const char* expected;
    };
    // Only a number above the maximum is rewritten. Unlike a step, leaving the field keeps "007",
    // an empty text and the unreadable "x1" exactly as they are.
    const Case cases[] = {
        {"999", 180, "180"}, {"181", 180, "180"},
        {"180", 180, "180"}, {"007", 180, "007"},
        {"", 180, ""},       {"24", 23, "23"},
        {"x1", 9, "x1"},     {"99999999999999999999", 9, "9"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(rules::clampOnLeave(k.text, k.maximum), k.expected) << k.text;
}

} // namespace
} // namespace tarvel
