#include "link/unreadable_values.h"

#include "link/answer_check.h"
#include "link/read_back.h"
#include "link/read_decoder.h"
#include "link/record_frame.h"
#include "link/record_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarvel {
namespace {

using namespace std::string_literals;

struct ValueCase {
    const char* label;
    const char* field;
    std::string text;
    std::string reason; // empty: nothing named
    bool refused = true;
};

const ValueCase kCases[] = {
    {"phone-number-with-letters", "editTCV1_1", "09AB12",
     "\"A\" is not a phone number's character (0-9, +, *, #): no read of the dialer could be "
     "confirmed"},
    {"phone-number-with-a-blank", "editPCO_1", "0911 222",
     "0x20 is not a phone number's "
     "character (0-9, +, *, #): no read of "
     "the dialer could be confirmed"},
    {"phone-number-with-a-zero-character", "editPZS4_1", "12\0"s + "3",
     "0x00 is not a phone number's character (0-9, +, *, #): no read of the dialer could be "
     "confirmed"},
    {"phone-number-with-a-line-break", "editTCPO_1", "0911\n",
     "0x0A is not a phone number's "
     "character (0-9, +, *, #): no "
     "read of the dialer could be "
     "confirmed"},
    {"phone-number-of-every-allowed-character", "editTCZSSMS_1", "+421*12#90", ""},
    {"phone-number-too-long-is-cut-not-refused", "editTCV2_1", std::string(15, '1'),
     "15 characters; the dialer takes 14", false},
    {"text-with-a-zero-character-in-its-first-chunk", "memoSMSV1", "Alarm\0"s + "!",
     "character 6 is the control character 0x00, which a text cannot hold: no read of the "
     "dialer could be confirmed"},
    {"text-with-a-zero-character-later", "memoSMSNV2", std::string(20, 'a') + "\0"s,
     "character 21 is the control character 0x00, which a text cannot hold"},
    {"text-with-a-tab", "memoSMSZAP1", "door\topen",
     "character 5 is the control character 0x09, which a text cannot hold"},
    {"text-with-a-line-break-comes-back-as-a-blank", "memoSMSV3", "door\r\nopen", ""},
    {"text-of-every-printable-character", "memoSMSVYP2", " ~!\"#%&'()*+,-./:;<=>?@[\\]^_`{|}", ""},
    {"text-too-long-for-any-read", "memoSMSV1", std::string(200, 'a'),
     "200 characters: no read of the dialer could be confirmed with a text of more than 175"},
    {"text-longer-than-the-records-wraps-and-is-cut", "memoSMSV2", std::string(256, 'a'),
     "256 characters; the dialer's records carry 175 and a read gives back 160", false},
    {"text-a-read-keeps-160-of", "memoSMSV4", std::string(170, 'a'),
     "170 characters; a read gives back 160", false},
    {"hidden-text-with-a-tab-is-never-read", "memoSMSZAP3", "a\tb", ""},
    {"code-that-is-not-hexadecimal", "editAKT_1", "G1",
     "\"G1\" is not hexadecimal; the dialer would get 0 for it", false},
    {"code-with-a-zero-character", "editServisObnova", "\0"s + "1",
     "\"\0"s + "1\" is not hexadecimal; the dialer would get 0 for it", false},
    {"code-in-small-letters", "editAKT_2", "1f", ""},
    {"object-code-of-three-digits", "editPCO_3", "123", ""},
    {"number-field-out-of-range", "spinCAS", "24", "'24' is out of range for \"Time\" (0 to 23)"},
    {"number-field-that-is-no-number", "spinKREDIT", "x", "'x' is not a valid integer value"},
    {"number-field-with-leading-zeros", "spinINTERVAL", "007", ""},
};

class UnreadableValues : public testing::TestWithParam<ValueCase> {};

TEST_P(UnreadableValues, NamesTheFieldWithItsReason) {
    const ValueCase& c = GetParam();
    Configuration config;
    config.setText(c.field, c.text);
    const auto found = unreadableValues(config);
    if (c.reason.empty()) {
        EXPECT_TRUE(found.empty())
            << catalogue::spec(found.front().field).name << ": " << found.front().reason.english();
        EXPECT_TRUE(refusedValues(config).empty());
        return;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(catalogue::spec(found[0].field).name, c.field);
    EXPECT_EQ(found[0].reason.english(), c.reason);
    EXPECT_EQ(found[0].refused, c.refused);
    EXPECT_EQ(refusedValues(config).size(), c.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableValues, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.label;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(UnreadableValuesList, OnePerFieldInCatalogueOrderAndNoneForTheStartUpState) {
    EXPECT_TRUE(unreadableValues(Configuration{}).empty());
    Configuration config;
    config.setText("spinCAS", "99");
    config.setText("memoSMSV1", "a\x01" + std::string(300, 'b')); // two reasons: the first counts
    config.setText("editTCV1_1", "12A");
    config.setText("editAKT_1", "123");
    std::vector<std::string> names;
    std::vector<bool> refused;
    for (const auto& v : unreadableValues(config)) {
        names.push_back(catalogue::spec(v.field).name);
        refused.push_back(v.refused);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"editTCV1_1", "memoSMSV1", "spinCAS", "editAKT_1"}));
    EXPECT_EQ(refused, (std::vector<bool>{true, true, true, false}));
}

// What the check lets through, the read takes as the dialer's answers and
// gives back as it was sent; what it refuses, a read would take for damage
// or could not be a value of the field. Random values of every kind of field.
TEST(UnreadableValuesList, WhatPassesIsReadBackAsSentAndWhatTheReadRefusesIsNamed) {
    std::mt19937 random(20270103);
    const char* fields[] = {"editTCV1_1", "editPCO_2", "editTCZSSMS_1", "memoSMSV1",
                            "memoSMSNV4", "editAKT_3", "editPCO_3",     "editOdstavene"};
    // Mostly characters each kind takes, now and then anything at all.
    const std::string usual[] = {"0123456789+*#", " abcXYZ09:!.", "0123456789ABCDEFabcdef"};
    int passed = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const char* field = fields[round % std::size(fields)];
        const FieldKind kind = catalogue::spec(*catalogue::find(field)).kind;
        const std::string& set = kind == FieldKind::PhoneNumber ? usual[0]
                                 : kind == FieldKind::SmsText   ? usual[1]
                                                                : usual[2];
        const std::size_t most = kind == FieldKind::SmsText ? 190 : 6;
        std::string text(random() % (most + 1), ' ');
        for (char& c : text)
            c = random() % 40 == 0 ? static_cast<char>(random() % 256) : set[random() % set.size()];
        Configuration config;
        config.setText(field, text);

        bool framesPlausible = true;
        const RecordTable table = fill(config, LocalTime{});
        Configuration read = unreadConfiguration();
        ReadDecoder decoder;
        for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
            const RecordFrame frame = frameOf(table[k]);
            framesPlausible = framesPlausible && !answerFault(frame.bytes);
            decoder.decode(frame.bytes, read, {});
        }
        const auto found = unreadableValues(config);
        if (!framesPlausible) {
            ASSERT_EQ(found.size(), 1u) << field << " " << text;
            EXPECT_TRUE(found[0].refused) << field << " " << text;
        }
        if (found.empty()) {
            ++passed;
            EXPECT_TRUE(framesPlausible) << field << " " << text;
            EXPECT_TRUE(readBackDifferences(config, read).empty()) << field << " " << text;
            if (kind == FieldKind::SmsText) {
                for (unsigned char c : *read.text(field))
                    EXPECT_GE(c, 32) << field << " " << text;
            }
        }
        refused += !found.empty() && found[0].refused;
    }
    // Both sides were tried often.
    EXPECT_GT(passed, 500);
    EXPECT_GT(refused, 150);
}

} // namespace
} // namespace tarvel
