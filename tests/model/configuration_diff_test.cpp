/*
 * Checks the comparison of two configurations at two levels. sameValue() decides for one field
 * whether two texts mean the same, and differences() walks whole configurations and lists the
 * fields that do not match, with both values. The field's kind picks the rule: codes compare as
 * numbers, everything else byte by byte.
 */
#include "model/configuration_diff.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel {
namespace {

FieldId id(std::string_view name) {
    return *catalogue::find(name);
}

struct ValueCase {
    const char* name;
    const char* field;
    const char* a;
    const char* b;
    bool same;
};

class SameValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SameValue, ComparesCodesByNumberAndEverythingElseByBytes) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(sameValue(id(c.field), c.a, c.b), c.same);
    // Swapping the arguments must not change the answer, or the result would depend on which
    // configuration is passed first.
    EXPECT_EQ(sameValue(id(c.field), c.b, c.a), c.same) << "not symmetric";
}

// Codes are read as hexadecimal, so "A" and "0A" are both 10 and match. An empty text or "G" has
// no number and equals only itself, which keeps "" apart from "00".
INSTANTIATE_TEST_SUITE_P(
    Cases, SameValue,
    testing::Values(
        ValueCase{"object-code-leading-zero", "editPCO_3", "123", "0123", true},
        ValueCase{"object-code-letter-case", "editPCO_3", "1a2b", "1A2B", true},
        ValueCase{"object-code-other-number", "editPCO_3", "123", "1230", false},
        ValueCase{"event-code-padded", "editAKT_1", "A", "0A", true},
        ValueCase{"event-code-zero-forms", "editAKT_1", "0", "00", true},
        ValueCase{"event-code-empty-is-not-zero", "editAKT_1", "", "00", false},
        ValueCase{"event-code-not-hex-only-equals-itself", "editAKT_1", "G", "0G", false},
        ValueCase{"phone-number-leading-zero-counts", "editTCV1_1", "0123", "123", false},
        ValueCase{"sms-text-case-counts", "memoSMSV1", "Alarm", "alarm", false},
        ValueCase{"number-field-by-text", "spinCAS", "5", "05", false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the dashes have to be
        // replaced.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(Differences, ListsDifferingFieldsInCatalogueOrderWithBothValues) {
    Configuration a;
    Configuration b;
    b.setText("memoSMSV1", "Line one\nLine two");
    b.setText("editTCV1_1", "+421900");
    a.setText("editPCO_3", "123");
    b.setText("editPCO_3", "0123"); // the same code
    // Choosing "_2" also clears "_1", so this one write makes two fields differ.
    b.setChecked("rbVST1_2", true);

    const auto found = differences(a, b);
    ASSERT_FALSE(found.empty());
    std::vector<std::string> names;
    for (const FieldDifference& d : found)
        names.push_back(catalogue::spec(d.field).name);
    std::vector<std::string> expected;
    // Walking the ids gives the expected names in catalogue order, whatever the order of the
    // writes above.
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        const std::string& n = catalogue::spec(f).name;
        if (n == "memoSMSV1" || n == "editTCV1_1" || n == "rbVST1_1" || n == "rbVST1_2")
            expected.push_back(n);
    }
    EXPECT_EQ(names, expected);
    for (const FieldDifference& d : found) {
        EXPECT_EQ(d.a, a.text(d.field));
        EXPECT_EQ(d.b, b.text(d.field));
    }
}

TEST(Differences, EqualConfigurationsHaveNone) {
    Configuration a;
    a.setText("memoSMSV2", "x");
    EXPECT_TRUE(differences(a, Configuration(a)).empty());
}

} // namespace
} // namespace tarvel
