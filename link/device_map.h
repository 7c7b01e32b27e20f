#pragma once
// The dialer's memory, record by record, and the data records byte by byte:
// the one table from which the record table's build, the read's routes and
// the decoding of its data frames, and the fields a frame carries all follow.
//
// Record k (1 to 294) is kDeviceMap[k - 1]. A send writes every record; a read
// routes by address ranges that grow out of the same records: within the block
// of number slots (0x1000 to 0x26FF) and the block of texts (0x6000 to
// 0x6DFF), each list or text the read routes reaches down to where the one
// before it ends and counts its slots from its own first record, rounding
// toward zero; the single records (console numbers, codes, timing) are taken
// by their own address; everything else is ignored. So the slots between the
// lists (0x2500 to 0x25F0) count below the status-SMS list and name no field,
// and the chunks of the texts the read does not route (memoSMSZAP3/4, the
// family before memoSMSVYP1) count below memoSMSVYP1.

#include "model/field_catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// What a record holds, and so how its length code is made: a number has its
// text's length (0 when empty), the first chunk of a text the text's length
// (-6 when empty), the other chunks and the data records -5, the clock -2.
enum class RecordKind {
    Number,    // one phone number
    Unused,    // no field; left zero, so it goes out as an empty number
    Counts,    // how many entries of each number list are not empty
    TextChunk, // 16 characters of an SMS text (the first chunk 15 and the length)
    Timing,    // the four number fields
    Codes,     // object code, event and service codes, input types
    Clock,     // date and time of the send
};

struct MapRecord {
    std::uint16_t address = 0;
    RecordKind kind = RecordKind::Unused;
    std::string_view family; // name prefix: "editPZS", "editTCZSSMS_", "memoSMSV"; empty for none
    int list = 0;            // list or text number; 0 when the name has none
    int entry = 0;           // entry (1 to 8) of a number, chunk (1 to 11) of a text
    bool read = false;       // a read routes this record's address to its field
};

inline constexpr std::size_t kMapRecords = 294;

namespace device_map_detail {
constexpr std::array<MapRecord, kMapRecords> build() {
    std::array<MapRecord, kMapRecords> map{};
    std::size_t k = 0;
    std::uint16_t a = 0x2000;
    const auto numbers = [&](std::string_view family, int list) {
        for (int j = 1; j <= 8; ++j, a += 0x10)
            map[k++] = {a, RecordKind::Number, family, list, j, true};
    };
    for (int i = 1; i <= 4; ++i)
        numbers("editPZS", i);
    for (int i = 1; i <= 4; ++i)
        numbers("editTCV", i);
    for (int i = 1; i <= 2; ++i)
        numbers("editPOV", i);
    for (int j = 1; j <= 16; ++j, a += 0x10)
        map[k++] = {a, RecordKind::Unused, {}, 0, 0, false};
    numbers("editTCZSSMS_", 0);
    numbers("editTCPO_", 0);
    map[k++] = {0x3FC0, RecordKind::Counts, {}, 0, 0, false};
    constexpr std::string_view kTexts[] = {"memoSMSV", "memoSMSNV", "memoSMSZAP", "memoSMSVYP"};
    for (int family = 0; family < 4; ++family)
        for (int i = 1; i <= 4; ++i)
            for (int c = 1; c <= 11; ++c) {
                const auto address = static_cast<std::uint16_t>(0x6000 + 0x400 * family +
                                                                0x100 * (i - 1) + 0x10 * (c - 1));
                // The read routes the first two texts of the control families only.
                map[k++] = {address, RecordKind::TextChunk, kTexts[family], i,
                            c,       family < 2 || i <= 2};
            }
    map[k++] = {0x7300, RecordKind::Timing, {}, 0, 0, true};
    map[k++] = {0x1000, RecordKind::Number, "editPCO_", 0, 1, true};
    map[k++] = {0x1010, RecordKind::Number, "editPCO_", 0, 2, true};
    map[k++] = {0x1020, RecordKind::Codes, {}, 0, 0, true};
    map[k++] = {0x8000, RecordKind::Clock, {}, 0, 0, false};
    return map;
}
} // namespace device_map_detail

inline constexpr std::array<MapRecord, kMapRecords> kDeviceMap = device_map_detail::build();

// How a data record's byte holds a field.
enum class ByteEncoding {
    Decimal,    // a number field's value, one byte
    Code,       // two hexadecimal digits, one byte; 0 is an empty code
    ObjectCode, // four hexadecimal digits over two bytes, the low byte first; both 0 is empty
    InputTypes, // bit i-1 set: input i is normal close (rbVST<i>_2); the four radio pairs
    ListCount,  // how many entries of a number list are not empty
};

// One field of a data record: its data byte (0 to 15; the frame carries data
// byte b at position b + 3, counted from 1).
struct DataField {
    // The field's name; the radio family "rbVST" for the input types; the
    // list's family for a list's count.
    std::string_view field;
    std::size_t byte = 0; // the object code takes this byte and the next
    ByteEncoding encoding = ByteEncoding::Code;
    int list = 0; // a list's count: the list number within its family (0 for none)
};

// The counts record: the lists' counts. A read does not take it.
inline constexpr DataField kCountsRecord[] = {
    {"editTCV", 0, ByteEncoding::ListCount, 1},      {"editTCV", 1, ByteEncoding::ListCount, 2},
    {"editTCV", 2, ByteEncoding::ListCount, 3},      {"editTCV", 3, ByteEncoding::ListCount, 4},
    {"editPOV", 4, ByteEncoding::ListCount, 1},      {"editPOV", 5, ByteEncoding::ListCount, 2},
    {"editTCZSSMS_", 8, ByteEncoding::ListCount, 0}, {"editTCPO_", 9, ByteEncoding::ListCount, 0},
    {"editPZS", 10, ByteEncoding::ListCount, 1},     {"editPZS", 11, ByteEncoding::ListCount, 2},
    {"editPZS", 12, ByteEncoding::ListCount, 3},     {"editPZS", 13, ByteEncoding::ListCount, 4},
};

// The codes record, in the order a read writes its fields (the input types last).
inline constexpr DataField kCodesRecord[] = {
    {"editPCO_3", 0, ByteEncoding::ObjectCode},   {"editAKT_1", 2, ByteEncoding::Code},
    {"editAKT_2", 3, ByteEncoding::Code},         {"editAKT_3", 4, ByteEncoding::Code},
    {"editAKT_4", 5, ByteEncoding::Code},         {"editDEAKT_1", 6, ByteEncoding::Code},
    {"editDEAKT_2", 7, ByteEncoding::Code},       {"editDEAKT_3", 8, ByteEncoding::Code},
    {"editDEAKT_4", 9, ByteEncoding::Code},       {"editServisVypadok", 10, ByteEncoding::Code},
    {"editServisObnova", 11, ByteEncoding::Code}, {"editServisSamotest", 12, ByteEncoding::Code},
    {"editNastavene", 14, ByteEncoding::Code},    {"editOdstavene", 15, ByteEncoding::Code},
    {"rbVST", 13, ByteEncoding::InputTypes},
};

// The timing record: the four number fields, in the order a read writes them.
inline constexpr DataField kTimingRecord[] = {
    {"spinKREDIT", 1, ByteEncoding::Decimal},
    {"spinCASRELE1", 2, ByteEncoding::Decimal},
    {"spinCAS", 14, ByteEncoding::Decimal},
    {"spinINTERVAL", 15, ByteEncoding::Decimal},
};

// The fields of a counts, codes or timing record; none for the other kinds.
std::span<const DataField> dataFieldsOf(RecordKind kind);

// The fields one entry stands for, in catalogue order: its field, the eight
// radio members of the input types, or the eight entries of a counted list.
std::vector<FieldId> fieldsOf(const DataField& field);

// Record k, 1 to 294.
constexpr const MapRecord& mapRecord(std::size_t k) {
    return kDeviceMap[k - 1];
}

// The name of a number's or a text's field ("editPZS3_5", "editPCO_1",
// "memoSMSNV2"); empty for the other kinds.
std::string fieldNameOf(const MapRecord& record);

// The fields a record feeds, in catalogue order: none for the unused, counts
// and clock records.
std::vector<FieldId> fieldsOfRecord(const MapRecord& record);

// How a read takes a frame at some address.
struct ReadRoute {
    enum class Kind { Ignored, Number, Codes, Text, Timing };
    Kind kind = Kind::Ignored;
    // Number: the field, empty when the slot names none; Text: the text field.
    std::string field;
    // Number: the entry (may be 0 or less); Text: the chunk index from 0 (may be negative).
    int index = 0;
    friend bool operator==(const ReadRoute&, const ReadRoute&) = default;
};

ReadRoute readRoute(std::uint16_t address);

// The fields a read writes or may write for a frame at `address`, in
// catalogue order: the number's field, the text's field, the codes' or the
// timing's fields; none for an ignored address or a slot that names no field.
std::vector<FieldId> fieldsReadAt(std::uint16_t address);

// True when a read writes nothing for a frame at `address`, whatever it
// carries: the read ignores the address, or its slot names no field. A text
// chunk is never such a frame: it changes the text under assembly.
bool readWritesNothing(std::uint16_t address);

// Every field some read route writes, in catalogue order: the fields a read
// carries.
const std::vector<FieldId>& fieldsReadCarries();

} // namespace tarvel
