/*
 * Checks the 18 bytes that frameOf makes from a table record, and how an answer is matched against
 * them. Two address bytes come first; the other 16 are what the echo repeats, and compareLength
 * says how many of those count. The parameterized test runs a Configuration through fill and
 * frameOf and compares with hex written by hand, while the later tests build records directly or
 * alter an echo for confirmedBy and lateEchoIn.
 */
#include "link/record_frame.h"

#include "model/field_catalogue.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tarvel {
namespace {

using testing::hex;

// Fixed so that the clock record is the same on every run. The one-digit month, day and minute
// show the zero padding: the text sent is "08/03/07,14:05", 14 characters with no length byte
// before them, hence a compare length of 14.
const LocalTime kMarch7th{2008, 3, 7, 14, 5};

struct FrameCase {
    const char* name;
    // Starts from a default Configuration; an empty body leaves it so, which is how the cases for
    // unset fields are made.
    std::function<void(Configuration&)> setUp;
    // Index into the table that fill returns, not an address; the address is the first two bytes
    // of the expected frame.
    int record;
    const char* frame; // written by hand
    std::size_t compareLength;
};

class Frames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frames, RecordGoesOutAsWrittenByHand) {
    Configuration config;
    GetParam().setUp(config);
    const RecordFrame frame = frameOf(fill(config, kMarch7th)[GetParam().record]);
    EXPECT_EQ(hex(frame.bytes), GetParam().frame);
    EXPECT_EQ(frame.compareLength, GetParam().compareLength);
}

// Exactly 100 characters, 0x64 in the length byte. The first record has room for 15 of them behind
// that byte, up to 'e'; the next has no length byte and carries 16, from 'f' to 'u'.
const std::string kHundred =
    "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij"
    "klmnopqr";

// For a number, the compare length is the length byte plus the digits: ten digits give 0A and 11,
// leaving the zero padding out. An empty number is sent with length 0F and fifteen zeros, so all
// 16 bytes count, whereas an empty text has length 00 and still compares 16.
INSTANTIATE_TEST_SUITE_P(
    ByLengthCode, Frames,
    ::testing::Values(FrameCase{"ten-digit-number-compares-eleven",
                                [](Configuration& c) { c.setText("editPZS1_1", "0905123456"); }, 1,
                                "20 00 0A 30 39 30 35 31 32 33 34 35 36 00 00 00 00 00", 11},
                      FrameCase{"empty-number-is-length-0F-and-zeros", [](Configuration&) {}, 2,
                                "20 10 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 16},
                      FrameCase{"fifteen-digit-number-compares-sixteen",
                                [](Configuration& c) {
                                    // All eight fields get the same digits, so the expected frame
                                    // does not depend on which of them feeds record 112. The
                                    // length byte is 0F as for an empty number; only the digits
                                    // tell the two apart.
                                    for (int j = 1; j <= 8; ++j)
                                        c.setText(catalogue::fieldName("editTCPO_", j),
                                                  "123456789012345");
                                },
                                112, "26 F0 0F 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35", 16},
                      FrameCase{"unfed-record-goes-out-as-empty-number", [](Configuration&) {}, 81,
                                "00 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 16},
                      FrameCase{"hundred-character-text-first-chunk",
                                [](Configuration& c) { c.setText("memoSMSV1", kHundred); }, 114,
                                "60 00 64 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65", 16},
                      FrameCase{"hundred-character-text-second-chunk",
                                [](Configuration& c) { c.setText("memoSMSV1", kHundred); }, 115,
                                "60 10 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73 74 75", 16},
                      FrameCase{"empty-text-is-length-00", [](Configuration&) {}, 114,
                                "60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", 16},
                      FrameCase{"counts-record-sixteen-data-bytes",
                                [](Configuration& c) {
                                    // Both 01 bytes are counts of filled fields, not their
                                    // contents: the text "2" gives 01 as well.
                                    c.setText("editTCV1_1", "1");
                                    c.setText("editPZS4_1", "2");
                                },
                                113, "3F C0 01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00", 16},
                      FrameCase{"timing-record",
                                [](Configuration& c) {
                                    // These go out as binary bytes, not as digits: 3 is 03, 200 is
                                    // C8, 7 is 07 and 30 is 1E, the last two at the very end of
                                    // the record.
                                    c.setText("spinKREDIT", "3");
                                    c.setText("spinCASRELE1", "200");
                                    c.setText("spinCAS", "7");
                                    c.setText("spinINTERVAL", "30");
                                },
                                290, "73 00 00 03 C8 00 00 00 00 00 00 00 00 00 00 00 07 1E", 16},
                      FrameCase{"codes-record-object-code-low-byte-first",
                                [](Configuration& c) {
                                    // Four hexadecimal digits make two bytes with the low one
                                    // first, so "1A2B" is sent as 2B 1A; "0A" follows as the
                                    // single byte 0A.
                                    c.setText("editPCO_3", "1A2B");
                                    c.setText("editAKT_1", "0A");
                                    c.setChecked("rbVST1_2", true);
                                },
                                293, "10 20 2B 1A 0A 00 00 00 00 00 00 00 00 00 00 01 00 00", 16},
                      FrameCase{"clock-record-compares-fourteen", [](Configuration&) {}, 294,
                                "80 00 30 38 2F 30 33 2F 30 37 2C 31 34 3A 30 35 00 00", 14}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so the
        // hyphens have to go. Names must also stay unique within the suite.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(RecordFrame, LengthCodesTheBuilderNeverMakes) {
    TDeviceRecord oneByte;
    oneByte.AddrHi = 0x12;
    oneByte.AddrLo = 0x34;
    // With this code Value takes the place of the length byte and is the only byte compared.
    oneByte.LengthCode = length_code::kOneByte;
    oneByte.Value = 0x5A;
    // Text counts from 1. This character must not reach the frame, where everything after 5A is
    // expected to be zero.
    oneByte.Text[1] = 'x';
    const RecordFrame one = frameOf(oneByte);
    EXPECT_EQ(hex(one.bytes), "12 34 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(one.compareLength, 1u);

    TDeviceRecord longText;
    // 300 - 256 = 44, which is 0x2C. The compare length does not follow the code; it stops at the
    // 16 bytes an answer holds.
    longText.LengthCode = 300; // the length byte is the code modulo 256
    longText.Text[1] = 'A';
    const RecordFrame text = frameOf(longText);
    EXPECT_EQ(text.bytes[2], 0x2C);
    EXPECT_EQ(text.bytes[3], 'A');
    EXPECT_EQ(text.compareLength, 16u);
}

TEST(RecordFrame, EchoComparesOnlyTheCompareLength) {
    Configuration config;
    config.setText("editPZS1_1", "0905123456");
    const RecordFrame frame = frameOf(fill(config, kMarch7th)[1]);
    // An answer has no address, so index 0 here is byte 2 of the frame. With ten digits the
    // compare length is 11, covering indexes 0 to 10.
    std::vector<std::uint8_t> answer(frame.bytes.begin() + 2, frame.bytes.end());
    ASSERT_EQ(answer.size(), 16u);
    for (std::size_t i = 11; i < 16; ++i)
        answer[i] = 0xEE; // past the compare length: anything
    EXPECT_TRUE(frame.confirmedBy(answer));
    // Flips one bit of the last digit; the same operation two lines on restores it, so the length
    // byte is then tested alone.
    answer[10] ^= 1; // the last compared byte
    EXPECT_FALSE(frame.confirmedBy(answer));
    answer[10] ^= 1;
    answer[0] = 0x0B; // the length byte
    EXPECT_FALSE(frame.confirmedBy(answer));
}

// The echo behind stray bytes: its first bytes are the stray ones, its last
// ones still to come.
TEST(RecordFrame, LateEchoIsTheEchoBehindOneToThreeStrayBytes) {
    Configuration config;
    config.setText("editPZS1_1", "0905123456");
    const RecordFrame frame = frameOf(fill(config, kMarch7th)[1]);
    const std::vector<std::uint8_t> echo(frame.bytes.begin() + 2, frame.bytes.end());
    // Keeps the answer at 16 bytes: as many bytes drop off the end of the echo as strays come
    // before it. The cast is there because iterator offsets are signed.
    const auto behind = [&](std::size_t strays) {
        std::vector<std::uint8_t> answer(strays, 0x5A);
        answer.insert(answer.end(), echo.begin(), echo.end() - static_cast<long>(strays));
        return answer;
    };
    // An echo that arrives in step is for confirmedBy to accept and must not count as late.
    EXPECT_FALSE(frame.lateEchoIn(echo)) << "in step";
    for (std::size_t strays : {1u, 2u, 3u})
        EXPECT_TRUE(frame.lateEchoIn(behind(strays))) << strays << " stray bytes";
    // Four strays still leave 12 echo bytes, enough for the 11 that are compared, so the refusal
    // comes from the limit of three and not from missing bytes.
    EXPECT_FALSE(frame.lateEchoIn(behind(4))) << "too far out of step to be told from damage";

    std::vector<std::uint8_t> damaged = echo;
    damaged[3] ^= 0x40;
    EXPECT_FALSE(frame.lateEchoIn(damaged)) << "damaged in step";
    std::vector<std::uint8_t> lateAndDamaged = behind(1);
    // Behind one stray byte, index 5 holds echo byte 4, a digit within the compared part. A
    // shifted echo must match there exactly, so one flipped bit is enough to refuse it.
    lateAndDamaged[5] ^= 0x40;
    EXPECT_FALSE(frame.lateEchoIn(lateAndDamaged));
}

} // namespace
} // namespace tarvel
