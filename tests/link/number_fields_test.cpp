/*
 * Each case writes one text into one field of a fresh Configuration, runs checkNumberFields and
 * compares the optional message it returns. The other number fields keep their start-up texts,
 * which must pass, so a fault can come only from the field of the case. The last test puts in two
 * faults and pins which one is reported.
 */
#include "link/number_fields.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

struct NumberCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message; // empty: the check passes
};

class NumberFields : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFields, MessageNamesTextFieldAndRange) {
    Configuration config;
    config.setText(GetParam().field, GetParam().text);
    const auto fault = checkNumberFields(config);
    // The streamed *fault below is evaluated only when the expectation fails, and it fails only
    // when fault holds a message, so an empty optional is never read.
    if (*GetParam().message == '\0')
        EXPECT_FALSE(fault) << *fault;
    else
        EXPECT_EQ(fault.value_or("passed"), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFields,
    ::testing::Values(
        NumberCase{"empty", "spinCAS", "", "'' is not a valid integer value"},
        NumberCase{"letters", "spinKREDIT", "5x", "'5x' is not a valid integer value"},
        NumberCase{"blank", "spinCASRELE1", " 5", "' 5' is not a valid integer value"},
        NumberCase{"sign-alone", "spinCAS", "-", "'-' is not a valid integer value"},
        NumberCase{"above-interval", "spinINTERVAL", "300",
                   "'300' is out of range for \"Send every\" (0 to 180)"},
        NumberCase{"above-relay-time", "spinCASRELE1", "256",
                   "'256' is out of range for \"Output set time (sec.)\" (0 to 255)"},
        NumberCase{"above-hour", "spinCAS", "24", "'24' is out of range for \"Time\" (0 to 23)"},
        NumberCase{"negative", "spinCAS", "-1", "'-1' is out of range for \"Time\" (0 to 23)"},
        NumberCase{"huge", "spinINTERVAL", "99999999999999999999",
                   "'99999999999999999999' is out of range for \"Send every\" (0 to 180)"},
        NumberCase{"at-maximum", "spinINTERVAL", "180", ""},
        NumberCase{"leading-zeros", "spinCASRELE1", "0255", ""},
        NumberCase{"zero", "spinKREDIT", "0", ""}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so sign-alone runs
        // as sign_alone.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(NumberFields, FirstFaultInTimingRecordOrder) {
    Configuration config;
    // spinINTERVAL is set first, yet the fault of spinCASRELE1 comes back: the order of the check
    // decides, not the order of writing.
    config.setText("spinINTERVAL", "x");
    config.setText("spinCASRELE1", "999");
    EXPECT_EQ(checkNumberFields(config).value_or(""),
              "'999' is out of range for \"Output set time (sec.)\" (0 to 255)");
}

} // namespace
} // namespace tarvel
