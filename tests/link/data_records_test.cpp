/*
 * Checks the byte layout of the codes, timing and counts records from both directions. For codes
 * and timing, withValue gives one field a value together with the bytes it must become, fill
 * builds the device records, and the record found by recordOf is compared byte by byte and then
 * decoded back. A second check holds the layout table against the fields a read takes from the
 * record's address. The counts record is checked on its table alone, against the number lists of
 * the catalogue.
 */
#include "link/device_map.h"
#include "link/read_decoder.h"
#include "link/record_frame.h"
#include "link/record_table.h"

#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace tarvel {
namespace {

struct Written {
    Configuration config;
    std::vector<std::uint8_t> bytes; // the data bytes the field must take, from its own byte on
};

// The field alone given a value that survives the trip out and back.
Written withValue(const DataField& f) {
    Written w;
    // ListCount has no case, so a field of that encoding would come back with an empty
    // configuration and no bytes. The suite is therefore run for the codes and timing records and
    // not for counts.
    switch (f.encoding) {
    case ByteEncoding::Decimal:
        w.config.setText(f.field, "7");
        w.bytes = {7};
        break;
    case ByteEncoding::Code:
        // The text is read as hexadecimal digits: 5C becomes the single byte 0x5C, where a Decimal
        // field turns 7 into 7.
        w.config.setText(f.field, "5C");
        w.bytes = {0x5C};
        break;
    case ByteEncoding::ObjectCode:
        w.config.setText(f.field, "12AB");
        // The low byte goes first, so 12AB is stored as AB and then 12.
        w.bytes = {0xAB, 0x12};
        break;
    case ByteEncoding::InputTypes:
        // Two inputs are checked at once so that the byte has two separate bits set, 2 + 8 =
        // 0b1010; a mix-up of bit positions would show in the sum.
        w.config.setChecked("rbVST2_2", true);
        w.config.setChecked("rbVST4_2", true);
        w.bytes = {0b1010};
        break;
    }
    return w;
}

int recordOf(RecordKind kind) {
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k)
        if (mapRecord(static_cast<std::size_t>(k)).kind == kind)
            return k;
    // 0 stands for "no such record", which the caller turns into a fatal failure before using it
    // as an index.
    return 0;
}

class DataRecords : public ::testing::TestWithParam<RecordKind> {};

TEST_P(DataRecords, EveryFieldGoesOutAtItsOwnBytesAndReadsBackAsItWent) {
    const int k = recordOf(GetParam());
    ASSERT_NE(k, 0);
    ASSERT_FALSE(dataFieldsOf(GetParam()).empty());
    for (const DataField& f : dataFieldsOf(GetParam())) {
        SCOPED_TRACE(std::string(f.field));
        const Written w = withValue(f);
        const TDeviceRecord record = fill(w.config, LocalTime{})[k];
        ASSERT_EQ(record.LengthCode, length_code::kDataBytes);
        // Starts as zeros, so a byte that fill writes outside the field under test counts as a
        // mismatch too.
        std::array<std::uint8_t, 16> expected{};
        for (std::size_t i = 0; i < w.bytes.size(); ++i)
            expected[f.byte + i] = w.bytes[i];
        // The data bytes begin at index 1 of Text, hence the shift: a field with byte 4 is looked
        // for in Text[5].
        for (std::size_t b = 0; b < 16; ++b)
            EXPECT_EQ(record.Text[1 + b], expected[b]) << "data byte " << b;

        Configuration read;
        ReadDecoder decoder;
        int acks = 0;
        decoder.decode(frameOf(record).bytes, read, [&] { ++acks; });
        EXPECT_EQ(acks, 1);
        // Comparing whole configurations also catches a decoder that sets a second field besides
        // the right one.
        EXPECT_EQ(read, w.config);
        EXPECT_TRUE(decoder.notes().empty());
    }
}

TEST_P(DataRecords, NoTwoFieldsShareAByteAndTheReadCarriesEachField) {
    std::set<std::size_t> bytes;
    std::set<FieldId> fields;
    for (const DataField& f : dataFieldsOf(GetParam())) {
        // ObjectCode is the one encoding here that takes two bytes; a field of it at byte 4 claims
        // bytes 4 and 5.
        const std::size_t width = f.encoding == ByteEncoding::ObjectCode ? 2 : 1;
        for (std::size_t b = f.byte; b < f.byte + width; ++b) {
            EXPECT_LT(b, 16u) << f.field;
            // insert reports false in second when the byte was already claimed by an earlier field
            // or by the same one.
            EXPECT_TRUE(bytes.insert(b).second) << f.field << " shares byte " << b;
        }
        for (FieldId id : fieldsOf(f))
            fields.insert(id);
    }
    const int k = recordOf(GetParam());
    const auto carried = fieldsReadAt(mapRecord(static_cast<std::size_t>(k)).address);
    // The set yields its ids in ascending order without repeats, so the read's list must have that
    // order and hold no duplicate either.
    EXPECT_EQ(std::vector<FieldId>(fields.begin(), fields.end()), carried);
    EXPECT_EQ(fieldsOfRecord(mapRecord(static_cast<std::size_t>(k))), carried);
}

// The counts record: one byte a list, every list of the catalogue counted.
TEST(DataRecords, EveryNumberListIsCountedInAByteOfItsOwn) {
    std::set<std::size_t> bytes;
    std::set<FieldId> counted;
    for (const DataField& f : dataFieldsOf(RecordKind::Counts)) {
        EXPECT_EQ(f.encoding, ByteEncoding::ListCount) << f.field;
        EXPECT_LT(f.byte, 16u) << f.field;
        EXPECT_TRUE(bytes.insert(f.byte).second) << f.field << " shares byte " << f.byte;
        const auto entries = fieldsOf(f);
        EXPECT_EQ(entries.size(), std::size_t(catalogue::kListLength)) << f.field << f.list;
        // The set merges repeated ids, so the size of each list is checked before its entries go
        // in.
        counted.insert(entries.begin(), entries.end());
    }
    std::set<FieldId> listed;
    for (const NumberList& list : catalogue::numberLists())
        listed.insert(list.entries.begin(), list.entries.end());
    EXPECT_EQ(counted, listed);
}

INSTANTIATE_TEST_SUITE_P(CodesAndTiming, DataRecords,
                         ::testing::Values(RecordKind::Codes, RecordKind::Timing),
                         [](const auto& info) {
                             return info.param == RecordKind::Codes ? "codes" : "timing";
                         });

} // namespace
} // namespace tarvel
