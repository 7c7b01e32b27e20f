/*
 * Sets texts in a Configuration and checks which fields fieldsNotSentWhole reports, and with which
 * English reason. One test walks a table of values around the limits, one checks the order of
 * several findings, and the last takes values that pass through fill, frameOf and ReadDecoder to
 * see that they come back unchanged.
 */
#include "link/record_fit.h"

#include "link/read_decoder.h"
#include "link/record_frame.h"
#include "link/record_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

struct FitCase {
    const char* field;
    std::string text;
    // Never null, since the loop looks at its first character to tell the two kinds of case apart.
    const char* reason; // empty: the field goes out whole
};

TEST(RecordFit, NamesEveryFieldTheRecordsCannotCarryWhole) {
    const FitCase cases[] = {
        {"editTCV1_1", std::string(14, '1'), ""},
        {"editTCV1_1", std::string(15, '1'), "15 characters; the dialer takes 14"},
        {"editPCO_2", std::string(20, '2'), "20 characters; the dialer takes 14"},
        {"editPZS4_1", "ABCxyz", ""}, // letters go out as they are
        {"memoSMSV1", std::string(160, 'a'), ""},
        {"memoSMSV1", std::string(161, 'a'), "161 characters; a read gives back 160"},
        {"memoSMSVYP4", std::string(256, 'a'),
         "256 characters; the dialer's records carry 175 and a read gives back 160"},
        {"editAKT_1", "1F", ""},
        {"editAKT_1", "1f", ""}, // read as hexadecimal in either case
        {"editAKT_1", "", ""},
        {"editAKT_1", "123", "3 characters; the dialer takes 2"},
        {"editAKT_1", "1G", "\"1G\" is not hexadecimal; the dialer would get 0 for it"},
        {"editOdstavene", "F", ""},
        {"editPCO_3", "123", ""},
        {"editPCO_3", "1A2B", ""},
        {"editPCO_3", "1A2B3", "5 characters; the dialer takes 4"},
        {"editPCO_3", "12 4", "\"12 4\" is not hexadecimal; the dialer would get 0 for it"},
    };
    for (const FitCase& c : cases) {
        // A fresh Configuration for each case keeps earlier texts out, so a finding can only come
        // from the field under test.
        Configuration config;
        config.setText(c.field, c.text);
        const auto found = fieldsNotSentWhole(config);
        if (*c.reason == '\0') {
            EXPECT_TRUE(found.empty()) << c.field << " " << c.text;
            continue;
        }
        // Stops the test on a wrong count, because found[0] below does not exist when the list is
        // empty.
        ASSERT_EQ(found.size(), 1u) << c.field << " " << c.text;
        EXPECT_EQ(catalogue::spec(found[0].field).name, c.field);
        EXPECT_EQ(found[0].reason.english(), c.reason);
    }
}

TEST(RecordFit, ListsAllInCatalogueOrderAndNothingForTheStartUpState) {
    EXPECT_TRUE(fieldsNotSentWhole(Configuration{}).empty());
    Configuration config;
    // Set in a different order from the one expected below, so a list that followed the order of
    // the calls would fail.
    config.setText("editAKT_1", "1234");
    config.setText("editTCV1_1", std::string(20, '5'));
    config.setText("memoSMSV2", std::string(200, 'x'));
    std::vector<std::string> names;
    for (const auto& f : fieldsNotSentWhole(config))
        names.push_back(catalogue::spec(f.field).name);
    EXPECT_EQ(names, (std::vector<std::string>{"editTCV1_1", "memoSMSV2", "editAKT_1"}));
}

// What the check lets through survives a send and a read: the frames of a
// field it passes decode to the same value.
TEST(RecordFit, WhatPassesComesBackFromTheFrames) {
    Configuration config;
    // The number and the message sit exactly at their limits of 14 and 160, where a cut of one
    // character would show. The leading zero of "0A" must survive too; a decoder that printed the
    // bare value would give "A".
    config.setText("editTCV1_1", std::string(14, '7'));
    config.setText("memoSMSV1", std::string(160, 'q'));
    config.setText("editAKT_1", "0A");
    ASSERT_TRUE(fieldsNotSentWhole(config).empty());
    const RecordTable table = fill(config, LocalTime{});
    Configuration read;
    ReadDecoder decoder;
    // Both ends are included. A long text is spread over several records, so one decoder and one
    // Configuration have to serve the whole loop for the pieces to come together.
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k)
        decoder.decode(frameOf(table[k]).bytes, read, {});
    EXPECT_EQ(*read.text("editTCV1_1"), *config.text("editTCV1_1"));
    EXPECT_EQ(*read.text("memoSMSV1"), *config.text("memoSMSV1"));
    EXPECT_EQ(*read.text("editAKT_1"), "0A");
}

} // namespace
} // namespace tarvel
