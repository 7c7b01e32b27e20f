#include "model/configuration.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

FieldId id(std::string_view name) {
    return *catalogue::find(name);
}

// Every field given a value, lists full, inputs normal close.
Configuration filled() {
    Configuration c;
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        const FieldSpec& s = catalogue::spec(f);
        if (s.kind == FieldKind::RadioMember)
            c.setChecked(f, s.entry == 2);
        else
            c.setText(f, s.kind == FieldKind::Number ? "7" : "1A");
    }
    return c;
}

TEST(Clear, ReturnsToTheStartUpStateExceptTheHiddenTexts) {
    Configuration c = filled();
    c.clear();
    Configuration expected;
    for (const char* hidden : {"memoSMSZAP3", "memoSMSZAP4", "memoSMSVYP3", "memoSMSVYP4"}) {
        EXPECT_EQ(*c.text(hidden), "1A") << hidden;
        expected.setText(hidden, "1A");
    }
    EXPECT_EQ(c, expected);
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f)
        EXPECT_EQ(c.isEnabled(f), expected.isEnabled(f)) << catalogue::spec(f).name;
    EXPECT_EQ(*c.text("spinKREDIT"), "0");
}

TEST(Clear, OnTheStartUpStateChangesNothing) {
    Configuration c;
    int changes = 0;
    c.addObserver([&](FieldId, Configuration::Change) { ++changes; });
    c.clear();
    EXPECT_EQ(changes, 0);
}

TEST(Clear, MakesNormalOpenTrueAndRefillsEmptiedNumbers) {
    Configuration c;
    c.setChecked("rbVST2_2", true);
    c.setText("spinINTERVAL", "");
    c.clear();
    EXPECT_TRUE(c.isChecked(id("rbVST2_1")));
    EXPECT_FALSE(c.isChecked(id("rbVST2_2")));
    EXPECT_EQ(*c.text("spinINTERVAL"), "0");
}

TEST(Clear, WritesInItsOwnOrderAndListsCascadeBeforeTheirEntriesAreReached) {
    Configuration c = filled();
    std::vector<std::string> valueWrites;
    c.addObserver([&](FieldId f, Configuration::Change change) {
        if (change == Configuration::Change::Value)
            valueWrites.push_back(catalogue::spec(f).name);
    });
    c.clear();
    // Emptying entry 1 empties entry 2 inside that write, which empties entry 3
    // inside its own, and so on: the whole list goes before Clear reaches entry 2.
    ASSERT_GE(valueWrites.size(), 9u);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(valueWrites[n - 1], catalogue::fieldName("editTCV", 1, n));
    EXPECT_EQ(valueWrites[8], "editTCV2_1");
    // The five codes of step 13 come in Clear's order, not the file's.
    const auto at = [&](std::string_view name) {
        return std::find(valueWrites.begin(), valueWrites.end(), name) - valueWrites.begin();
    };
    EXPECT_LT(at("editOdstavene"), at("editServisVypadok"));
    EXPECT_LT(at("editPCO_3"), at("editPOV1_1"));
    EXPECT_LT(at("spinCASRELE1"), at("spinKREDIT"));
    // Each pair changes when its "_1" member is written true; the "_2" writes
    // that follow find nothing left to do.
    const std::vector<std::string> radios(valueWrites.end() - 8, valueWrites.end());
    EXPECT_EQ(radios, (std::vector<std::string>{"rbVST1_1", "rbVST1_2", "rbVST2_1", "rbVST2_2",
                                                "rbVST3_1", "rbVST3_2", "rbVST4_1", "rbVST4_2"}));
}

} // namespace
} // namespace tarvel
