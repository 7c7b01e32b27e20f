/*
 * Checks how fill() turns a Configuration and a local time into a table of records numbered 1 to
 * 294. Typical tests set fields by name, call fill() and read back a record's LengthCode, its Text
 * cells or its address. The helpers cells() and dataBytes() cut the compared part out of a record,
 * and repeatText() makes texts whose characters show where they came from. Field values reach the
 * table only through fill(), so expected values are written out by hand or worked out in the test.
 * The object code test goes further, through frameOf() and ReadDecoder, back to a configuration.
 */
#include "link/record_table.h"

#include "link/read_decoder.h"
#include "link/record_frame.h"
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

using catalogue::fieldName;

// Fixed input instead of the real time, so record 294 is the same in every run. The members are
// year, month, day, hour and minute, as the clock texts below show.
const LocalTime kMarch7th{2008, 3, 7, 14, 5};

// Both ends are included, hence the + 1 on last. With last one below first the result is empty, so
// cells(record, 1, 0) serves for a chunk without characters.
std::string cells(const TDeviceRecord& record, std::size_t first, std::size_t last) {
    return std::string(record.Text.begin() + first, record.Text.begin() + last + 1);
}

// Leaves out Text[0], so data byte n is Text[n + 1]: data byte 13, for example, is Text[14]. Keep
// this shift in mind where tests mix the two ways of counting.
std::array<std::uint8_t, 16> dataBytes(const TDeviceRecord& record) {
    std::array<std::uint8_t, 16> data{};
    std::copy(record.Text.begin() + 1, record.Text.begin() + 17, data.begin());
    return data;
}

// The pattern repeats after 62 characters, which is no multiple of the chunk size 16. Chunks 2 to
// 11 of a long text therefore start with different characters, and a swapped or shifted chunk
// shows up in a comparison.
std::string repeatText(std::size_t length) {
    // Characters that say their own position: "ABC...Zabc...z0123...".
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(alphabet[i % alphabet.size()]);
    return text;
}

TEST(AddressList, RunsOfTheMapInRecordOrder) {
    // Mostly the first and last record of a run. Inside a run the step is 0x10: record 32 is 31
    // steps after record 1, and 0x2000 + 0x1F0 = 0x21F0. Texts take eleven records but start 0x100
    // apart, so record 124 is at 0x60A0 and record 125 at 0x6100. Addresses do not always rise
    // with the record number: 290 is at 0x7300, 291 at 0x1000.
    const struct {
        int record;
        std::uint16_t address;
    } cases[] = {{1, 0x2000},   {32, 0x21F0},  {33, 0x2200},  {80, 0x24F0},  {81, 0x2500},
                 {96, 0x25F0},  {97, 0x2600},  {112, 0x26F0}, {113, 0x3FC0}, {114, 0x6000},
                 {124, 0x60A0}, {125, 0x6100}, {158, 0x6400}, {202, 0x6800}, {246, 0x6C00},
                 {289, 0x6FA0}, {290, 0x7300}, {291, 0x1000}, {292, 0x1010}, {293, 0x1020},
                 {294, 0x8000}};
    for (const auto& c : cases)
        EXPECT_EQ(uConst::addressOf(static_cast<std::size_t>(c.record)), c.address)
            << "record " << c.record;
}

TEST(RecordTable, IndexOutsideOneTo294Throws) {
    // Record numbers start at 1 as in the address list, so index 0 is an error and 294 is the last
    // valid index.
    RecordTable table;
    EXPECT_THROW(table[0], std::out_of_range);
    EXPECT_THROW(table[295], std::out_of_range);
    EXPECT_NO_THROW(table[294]);
}

TEST(Fill, EveryRecordBuiltCarriesItsListAddress) {
    const RecordTable table = fill(Configuration{}, kMarch7th);
    for (int k = 1; k <= 294; ++k) {
        // fill() leaves these sixteen records as a default TDeviceRecord, so they are not compared
        // with the address list. A test below pins that state.
        if (k >= 81 && k <= 96)
            continue;
        EXPECT_EQ(table[k].address(), uConst::addressOf(static_cast<std::size_t>(k)))
            << "record " << k;
    }
}

TEST(Fill, EmptyConfigurationGivesEmptyNumbersTextsAndZeroData) {
    const RecordTable table = fill(Configuration{}, kMarch7th);
    for (int k : {1, 32, 33, 64, 65, 80, 97, 104, 105, 112, 291, 292})
        EXPECT_EQ(table[k].LengthCode, length_code::kEmptyNumber) << "record " << k;

    EXPECT_EQ(table[113].LengthCode, length_code::kDataBytes);
    EXPECT_EQ(dataBytes(table[113]), (std::array<std::uint8_t, 16>{}));

    // Sixteen texts of eleven records cover records 114 to 289: the last text starts at 114 + 11 *
    // 15 = 279. Only a text's first record has the code for an empty text; the ten after it are
    // marked as plain data even when they hold nothing.
    for (int text = 0; text < 16; ++text) {
        const int first = 114 + 11 * text;
        EXPECT_EQ(table[first].LengthCode, length_code::kEmptySms) << "record " << first;
        for (int k = first + 1; k < first + 11; ++k) {
            EXPECT_EQ(table[k].LengthCode, length_code::kDataBytes) << "record " << k;
            EXPECT_EQ(dataBytes(table[k]), (std::array<std::uint8_t, 16>{})) << "record " << k;
        }
    }
    // Number fields start at "0"; all "_1" radio members are checked (normal open).
    EXPECT_EQ(dataBytes(table[290]), (std::array<std::uint8_t, 16>{}));
    EXPECT_EQ(dataBytes(table[293]), (std::array<std::uint8_t, 16>{}));
}

TEST(Fill, RecordsWithoutFieldKeepTheZeroStateOfANewTable) {
    // Lists are filled here so that the test also shows that no number from them lands in records
    // 81 to 96.
    Configuration config;
    for (int j = 1; j <= 8; ++j)
        config.setText(fieldName("editPOV", 2, j), "0900123456");
    config.setText("editTCZSSMS_1", "0900999999");
    const RecordTable table = fill(config, kMarch7th);
    for (int k = 81; k <= 96; ++k)
        EXPECT_EQ(table[k], TDeviceRecord{}) << "record " << k;
}

TEST(Fill, NumberRecordsCarryLengthAndDigits) {
    Configuration config;
    config.setText("editTCV2_1", "0905123456");
    config.setText("editTCV2_2", "112");
    config.setText("editPCO_2", "+421905000111");
    const RecordTable table = fill(config, kMarch7th);

    // Entry 1 of editTCV list 2 is record 41 and entry 2 is record 42. The code is the number of
    // characters, and a plus sign counts as one, which makes the 13 of record 292 below.
    EXPECT_EQ(table[41].LengthCode, 10);
    EXPECT_EQ(cells(table[41], 1, 10), "0905123456");
    EXPECT_EQ(table[42].LengthCode, 3);
    EXPECT_EQ(cells(table[42], 1, 3), "112");
    EXPECT_EQ(table[42].Text[4], 0) << "cells past the number are zero";
    EXPECT_EQ(table[43].LengthCode, 0);
    EXPECT_EQ(table[292].LengthCode, 13);
    EXPECT_EQ(cells(table[292], 1, 13), "+421905000111");
    EXPECT_EQ(table[113].Text[1 + 1], 2) << "two numbers in SMS list 2";
}

TEST(Fill, LongNumberKeepsFullLengthCodeAndTwentyCells) {
    Configuration config;
    config.setText("editPZS1_1", "12345678901234567890123"); // 23 characters, as Open may load
    // Copies the record out, because the table returned by fill() is a temporary that is gone
    // after this statement.
    const TDeviceRecord record = fill(config, kMarch7th)[1];
    // The two lengths differ on purpose: LengthCode keeps all 23 characters, while Text[0] stops
    // at the 20 that the cells hold. Characters 21 to 23 are not in the record.
    EXPECT_EQ(record.LengthCode, 23);
    EXPECT_EQ(record.Text[0], 20);
    EXPECT_EQ(cells(record, 1, 20), "12345678901234567890");
}

// The list rule keeps a list's entries contiguous, so a count is also the
// position of the last entry; what can break is the list-to-byte mapping.
TEST(Fill, EachListCountsItsNonEmptyEntriesIntoItsOwnByte) {
    // dataByte counts from 0 as in dataBytes(). List 0 marks a prefix without a list number, whose
    // field names take only the entry number.
    const struct {
        const char* prefix;
        int list;
        int dataByte;
    } lists[] = {{"editTCV", 1, 0},      {"editTCV", 2, 1},   {"editTCV", 3, 2},
                 {"editTCV", 4, 3},      {"editPOV", 1, 4},   {"editPOV", 2, 5},
                 {"editTCZSSMS_", 0, 8}, {"editTCPO_", 0, 9}, {"editPZS", 1, 10},
                 {"editPZS", 2, 11},     {"editPZS", 3, 12},  {"editPZS", 4, 13}};
    for (const auto& l : lists) {
        Configuration config;
        for (int j : {1, 2, 3})
            config.setText(l.list > 0 ? fieldName(l.prefix, l.list, j) : fieldName(l.prefix, j),
                           "0900" + std::to_string(j));
        // The whole array is compared, so the three entries must give a 3 in their own byte and
        // leave the other fifteen at zero.
        std::array<std::uint8_t, 16> expected{};
        expected[static_cast<std::size_t>(l.dataByte)] = 3;
        EXPECT_EQ(dataBytes(fill(config, kMarch7th)[113]), expected) << l.prefix << l.list;
    }
}

// Text lengths around the chunk borders, checked chunk by chunk: code and cells.
struct ChunkCase {
    // Becomes the end of the generated test's name, so it has to be unique in the list and made of
    // letters and digits only.
    const char* name;
    std::size_t length;
};

class TextChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(TextChunks, ElevenChunksCarryTheFirst175Characters) {
    const std::size_t length = GetParam().length;
    const std::string text = repeatText(length);
    Configuration config;
    config.setText("memoSMSNV3", text); // records 180-190
    const RecordTable table = fill(config, kMarch7th);
    // The memoSMSNV texts start at record 158, and two texts of eleven records come before the
    // third: 158 + 22 = 180.
    const int first = 158 + 2 * 11;

    // The code tells the length of the whole text, even where the chunks cannot hold it: 200
    // characters give the code 200, though only 175 are carried. An empty text has its own code
    // instead of 0.
    EXPECT_EQ(table[first].LengthCode,
              length == 0 ? length_code::kEmptySms : static_cast<std::int32_t>(length));
    const std::string head = text.substr(0, 15);
    EXPECT_EQ(cells(table[first], 1, head.size()), head);
    for (std::size_t cell = head.size() + 1; cell <= 16; ++cell)
        EXPECT_EQ(table[first].Text[cell], 0) << "chunk 1 cell " << cell;

    for (int c = 2; c <= 11; ++c) {
        const TDeviceRecord& chunk = table[first + c - 1];
        EXPECT_EQ(chunk.LengthCode, length_code::kDataBytes);
        // Chunk 1 takes 15 characters and the later ones 16 each. Chunk 2 so starts at index 15
        // and chunk 11 at 159, ending with index 174; characters after that are in no chunk.
        const std::size_t from = 16 * static_cast<std::size_t>(c - 1) - 1; // 0-based
        // The comparison comes first because substr() throws when its start lies beyond the end of
        // the text, as it does for the later chunks of a short one.
        const std::string part = from < text.size() ? text.substr(from, 16) : std::string{};
        EXPECT_EQ(cells(chunk, 1, part.size()), part) << "chunk " << c;
        for (std::size_t cell = part.size() + 1; cell <= 16; ++cell)
            EXPECT_EQ(chunk.Text[cell], 0) << "chunk " << c << " cell " << cell;
    }
}

// 15 characters just fill chunk 1 and 16 open chunk 2; 31 just fill chunk 2 and 32 open chunk 3.
// 175 fill all eleven chunks, and 200 run past them.
INSTANTIATE_TEST_SUITE_P(Lengths, TextChunks,
                         ::testing::Values(ChunkCase{"empty", 0}, ChunkCase{"one", 1},
                                           ChunkCase{"fifteen", 15}, ChunkCase{"sixteen", 16},
                                           ChunkCase{"thirtyone", 31}, ChunkCase{"thirtytwo", 32},
                                           ChunkCase{"hundred", 100},
                                           ChunkCase{"hundredfiftyeight", 158},
                                           ChunkCase{"hundredseventyfive", 175},
                                           ChunkCase{"twohundred", 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fill, ChunkBordersByHand) {
    // Uses written-out positions instead of the formula of the test above, so an error in that
    // formula cannot hide one in fill().
    Configuration config;
    config.setText("memoSMSV1", repeatText(16));
    config.setText("memoSMSV2", repeatText(158));
    const RecordTable table = fill(config, kMarch7th);
    // 16 characters: chunk 1 characters 1-15, chunk 2 character 16 in cell 1.
    EXPECT_EQ(table[114].LengthCode, 16);
    EXPECT_EQ(cells(table[114], 1, 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(table[115].Text[1], 'P');
    EXPECT_EQ(table[115].Text[2], 0);
    // 158 characters: chunk 10 holds characters 144-158 (15 of them), chunk 11 none.
    EXPECT_EQ(table[125].LengthCode, 158);
    const std::string text = repeatText(158);
    EXPECT_EQ(cells(table[125 + 9], 1, 15), text.substr(143, 15));
    EXPECT_EQ(table[125 + 9].Text[16], 0);
    EXPECT_EQ(dataBytes(table[125 + 10]), (std::array<std::uint8_t, 16>{}));
}

TEST(Fill, FamiliesOfTextsInMapOrder) {
    Configuration config;
    config.setText("memoSMSV4", "v4");
    config.setText("memoSMSNV1", "nv1");
    config.setText("memoSMSZAP3", "zap3");
    config.setText("memoSMSVYP4", "vyp4");
    const RecordTable table = fill(config, kMarch7th);
    // Text n of a family starts at the family's base + 11 * (n - 1) + 1. For memoSMSV4 that is 113
    // + 33 + 1 = 147, for memoSMSVYP4 245 + 33 + 1 = 279.
    EXPECT_EQ(cells(table[113 + 3 * 11 + 1], 1, 2), "v4");
    EXPECT_EQ(cells(table[157 + 1], 1, 3), "nv1");
    EXPECT_EQ(cells(table[201 + 2 * 11 + 1], 1, 4), "zap3");
    EXPECT_EQ(cells(table[245 + 3 * 11 + 1], 1, 4), "vyp4");
    EXPECT_EQ(table[245 + 3 * 11 + 1].address(), 0x6F00);
}

// A shorter object code is the same number with leading zeros; a read of the
// record gives the four digits back.
TEST(Fill, ObjectCodeIsAFourDigitNumberThroughSendAndRead) {
    // The low byte goes first: "1A2B" is stored as 0x2B, 0x1A. Small letters count like capitals,
    // "XY12" gives 0x0012, and "12345" is cut to its first four characters.
    const struct {
        const char* code;
        std::uint8_t low, high;
        const char* readBack;
    } cases[] = {
        {"1", 0x01, 0x00, "0001"},    {"12", 0x12, 0x00, "0012"},   {"123", 0x23, 0x01, "0123"},
        {"1A2B", 0x2B, 0x1A, "1A2B"}, {"", 0x00, 0x00, ""},         {"1a2b", 0x2B, 0x1A, "1A2B"},
        {"a2b", 0x2B, 0x0A, "0A2B"},  {"XY12", 0x12, 0x00, "0012"}, {"12345", 0x34, 0x12, "1234"}};
    for (const auto& c : cases) {
        Configuration config;
        config.setText("editPCO_3", c.code);
        const TDeviceRecord codes = fill(config, kMarch7th)[293];
        EXPECT_EQ(codes.Text[1], c.low) << c.code;
        EXPECT_EQ(codes.Text[2], c.high) << c.code;

        const RecordFrame sent = frameOf(codes);
        Configuration read;
        ReadDecoder().decode(sent.bytes, read, {});
        EXPECT_EQ(*read.text("editPCO_3"), c.readBack) << c.code;
        EXPECT_EQ(*config.text("editPCO_3"), c.code) << "the configuration keeps its text";
    }
}

TEST(Fill, CodesRecordPlacesEveryCode) {
    Configuration config;
    const char* akt[] = {"11", "12", "13", "14"};
    const char* deakt[] = {"21", "22", "23", "24"};
    for (int i = 1; i <= 4; ++i) {
        config.setText(fieldName("editAKT_", i), akt[i - 1]);
        config.setText(fieldName("editDEAKT_", i), deakt[i - 1]);
    }
    config.setText("editServisVypadok", "A1");
    config.setText("editServisObnova", "B2");
    config.setText("editServisSamotest", "c3");
    config.setText("editNastavene", "G4"); // not hexadecimal
    config.setText("editOdstavene", "F");
    config.setChecked("rbVST2_2", true);
    config.setChecked("rbVST4_2", true);
    // Bytes 0 and 1 belong to the object code, which is not set here. Byte 13 holds the input
    // types: inputs 2 and 4 give 0x02 + 0x08 = 0x0A. "G4" becomes 0x00 in byte 14, and the single
    // digit "F" becomes 0x0F.
    const std::array<std::uint8_t, 16> expected{0x00, 0x00, 0x11, 0x12, 0x13, 0x14, 0x21, 0x22,
                                                0x23, 0x24, 0xA1, 0xB2, 0xC3, 0x0A, 0x00, 0x0F};
    EXPECT_EQ(dataBytes(fill(config, kMarch7th)[293]), expected);
}

TEST(Fill, InputTypesBitPerNormalCloseInput) {
    const struct {
        std::array<bool, 4> normalClose;
        std::uint8_t bits;
    } cases[] = {{{false, false, false, false}, 0x00},
                 {{true, false, false, false}, 0x01},
                 {{false, true, false, true}, 0x0A},
                 {{true, true, true, true}, 0x0F}};
    for (const auto& c : cases) {
        Configuration config;
        // Input i sets bit i - 1 when its "_2" button is checked; "_1" leaves the bit clear.
        // Inputs 2 and 4 together give 0x0A.
        for (int i = 1; i <= 4; ++i)
            config.setChecked(fieldName("rbVST", i, c.normalClose[i - 1] ? 2 : 1), true);
        EXPECT_EQ(fill(config, kMarch7th)[293].Text[14], c.bits) << int(c.bits);
    }
}

TEST(Fill, TimingRecordAtTheLimits) {
    // Values are decimal text stored as one byte each: 255 is 0xFF, 23 is 0x17 and 180 is 0xB4.
    // Leading zeros and a plus sign are accepted, so "007" is 7 and "+30" is 30.
    const struct {
        const char *kredit, *relay, *hour, *interval;
        std::array<std::uint8_t, 4> bytes; // data bytes 1, 2, 14, 15
    } cases[] = {{"0", "0", "0", "0", {0, 0, 0, 0}},
                 {"9", "255", "23", "180", {9, 0xFF, 0x17, 0xB4}},
                 {"007", "1", "12", "+30", {7, 1, 12, 30}}};
    for (const auto& c : cases) {
        Configuration config;
        config.setText("spinKREDIT", c.kredit);
        config.setText("spinCASRELE1", c.relay);
        config.setText("spinCAS", c.hour);
        config.setText("spinINTERVAL", c.interval);
        const TDeviceRecord timing = fill(config, kMarch7th)[290];
        std::array<std::uint8_t, 16> expected{};
        expected[1] = c.bytes[0];
        expected[2] = c.bytes[1];
        expected[14] = c.bytes[2];
        expected[15] = c.bytes[3];
        EXPECT_EQ(timing.LengthCode, length_code::kDataBytes);
        EXPECT_EQ(dataBytes(timing), expected) << c.relay;
    }
}

TEST(Fill, InvalidNumberFieldStopsTheBuild) {
    Configuration config;
    // An empty field is not read as 0: fill() throws, and the caller gets no table at all.
    config.setText("spinCAS", "");
    EXPECT_THROW(fill(config, kMarch7th), NumberFieldError);
}

TEST(ClockText, TwoDigitsEachWithFixedSeparators) {
    // Only the last two digits of the year are kept, so 2000 gives "00" and 2099 gives "99".
    EXPECT_EQ(clockText(kMarch7th), "08/03/07,14:05");
    EXPECT_EQ(clockText({2000, 1, 1, 0, 0}), "00/01/01,00:00");
    EXPECT_EQ(clockText({2099, 12, 31, 23, 59}), "99/12/31,23:59");
}

TEST(Fill, ClockRecordHoldsFourteenCharacters) {
    const TDeviceRecord clock = fill(Configuration{}, kMarch7th)[294];
    EXPECT_EQ(clock.LengthCode, length_code::kClockText);
    EXPECT_EQ(clock.Text[0], 14);
    EXPECT_EQ(cells(clock, 1, 14), "08/03/07,14:05");
    EXPECT_EQ(clock.Text[15], 0);
}

TEST(Fill, ShorterTextLeavesNoCharactersOfTheLongerOne) {
    Configuration config;
    config.setText("memoSMSV1", repeatText(40));
    // The result is dropped on purpose. Of these 40 characters, 16 to 31 go to record 115, so
    // anything kept between two calls would show there after the second one.
    fill(config, kMarch7th);
    config.setText("memoSMSV1", "Hi");
    const RecordTable table = fill(config, kMarch7th);
    EXPECT_EQ(table[114].LengthCode, 2);
    EXPECT_EQ(cells(table[114], 1, 2), "Hi");
    EXPECT_EQ(table[114].Text[3], 0);
    EXPECT_EQ(dataBytes(table[115]), (std::array<std::uint8_t, 16>{}));
}

} // namespace
} // namespace tarvel
