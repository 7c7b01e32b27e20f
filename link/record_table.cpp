/*
 * Turns a configuration and a local time into the dialer's table of records. fill checks the
 * number fields, then walks the device map in index order, and each record's kind picks the helper
 * that writes it. The helpers take the record from at(), which sets its address, and then store a
 * length code and text or data cells. The system clock is read in currentLocalTime, apart from
 * fill, so a caller can pass any time.
 */
#include "link/record_table.h"

#include "link/device_map.h"
#include "link/number_fields.h"
#include "model/field_catalogue.h"
#include "model/input_rules.h"
#include "platform/local_time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>

namespace tarvel {
namespace {

// The first chunk is one character shorter than the rest, so eleven chunks hold 15 + 10 * 16 = 175
// characters.
constexpr std::size_t kFirstChunkCharacters = 15;
constexpr std::size_t kChunkCharacters = 16;

const std::string& field(const Configuration& config, std::string_view name) {
    return *config.text(name);
}

// Sets the record's address from the address list; its other members stay zero
// until the caller stores them.
TDeviceRecord& at(RecordTable& table, int k) {
    TDeviceRecord& record = table[k];
    const std::uint16_t address = uConst::addressOf(static_cast<std::size_t>(k));
    record.AddrHi = static_cast<std::uint8_t>(address >> 8);
    record.AddrLo = static_cast<std::uint8_t>(address & 0xFF);
    return record;
}

// Stores up to 20 characters into the record's text cells and sets the length byte.
void storeText(TDeviceRecord& record, std::string_view text) {
    // Text has 21 cells, one of them for the length, so longer text is cut without an error: 25
    // characters leave a length byte of 20.
    const std::size_t kept = std::min<std::size_t>(text.size(), 20);
    record.Text[0] = static_cast<std::uint8_t>(kept);
    for (std::size_t i = 0; i < kept; ++i)
        record.Text[1 + i] = static_cast<std::uint8_t>(text[i]);
}

// A phone number record: length code = whole length, text = the number.
void numberRecord(RecordTable& table, int k, const std::string& number) {
    TDeviceRecord& record = at(table, k);
    // The code keeps the full length even where storeText cuts the cells at 20. An empty number
    // gives 0, which is length_code::kEmptyNumber.
    record.LengthCode = static_cast<std::int32_t>(number.size());
    storeText(record, number);
}

void dataRecord(TDeviceRecord& record, const std::array<std::uint8_t, 16>& data) {
    record.LengthCode = length_code::kDataBytes;
    std::copy(data.begin(), data.end(), record.Text.begin() + 1);
}

// Chunk c (1 to 11) of an SMS text into record k.
void textChunk(RecordTable& table, int k, int c, const std::string& text) {
    const std::string_view all(text);
    // substr throws when it starts past the end, so chunks beyond the text get an empty piece and
    // a length byte of 0.
    const auto piece = [&](std::size_t from, std::size_t length) {
        return from < all.size() ? all.substr(from, length) : std::string_view{};
    };
    TDeviceRecord& record = at(table, k);
    if (c == 1) {
        // Chunk 1 carries the length of the whole text: 40 characters give code 40 here, with 15
        // of them in this record, 16 in chunk 2 and 9 in chunk 3.
        record.LengthCode =
            text.empty() ? length_code::kEmptySms : static_cast<std::int32_t>(text.size());
        storeText(record, piece(0, kFirstChunkCharacters));
        return;
    }
    record.LengthCode = length_code::kDataBytes;
    // Chunk c carries positions 16(c-1) to 16(c-1)+15, counted from 1.
    storeText(record,
              piece(kChunkCharacters * static_cast<std::size_t>(c - 1) - 1, kChunkCharacters));
}

// Stores one field of a codes or timing record into its data bytes.
void storeDataField(std::array<std::uint8_t, 16>& data, const DataField& f,
                    const Configuration& config) {
    switch (f.encoding) {
    case ByteEncoding::Decimal:
        // Only the low eight bits are kept, so 300 would store 44. stol throws on text that does
        // not start with a number; fill has run checkNumberFields by then.
        data[f.byte] = static_cast<std::uint8_t>(std::stol(field(config, f.field)) & 0xFF);
        return;
    case ByteEncoding::Code:
        data[f.byte] = hexOfText(field(config, f.field).substr(0, 2));
        return;
    case ByteEncoding::ObjectCode: {
        const std::string object = rules::completeObjectCode(field(config, f.field));
        // The two halves of the completed code go in swapped: "1234" puts 0x34 in the first byte
        // and 0x12 in the next. Two characters or fewer leave the first byte 0.
        data[f.byte] = hexOfText(object.size() > 2 ? object.substr(2, 2) : std::string{});
        data[f.byte + 1] = hexOfText(object.substr(0, 2));
        return;
    }
    case ByteEncoding::InputTypes:
        for (FieldId id : fieldsOf(f)) {
            const FieldSpec& member = catalogue::spec(id);
            // A checked member with entry 2 sets the bit of its list number: numbers 1 and 3 give
            // 0x05. The bits are ORed in, so the byte must start at 0.
            if (member.entry == 2 && config.isChecked(id))
                data[f.byte] |= static_cast<std::uint8_t>(1u << (member.listNumber - 1));
        }
        return;
    case ByteEncoding::ListCount:
        for (FieldId id : fieldsOf(f))
            if (!config.text(id).empty())
                ++data[f.byte];
        return;
    }
}

std::array<std::uint8_t, 16> dataBytes(const Configuration& config, RecordKind kind) {
    std::array<std::uint8_t, 16> data{};
    for (const DataField& f : dataFieldsOf(kind))
        storeDataField(data, f, config);
    return data;
}

} // namespace

LocalTime currentLocalTime() {
    const std::time_t now = std::time(nullptr);
    const std::tm local = platform::localTime(now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string clockText(const LocalTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d,%02d:%02d", time.year % 100, time.month,
                  time.day, time.hour, time.minute);
    return text;
}

// One bad character anywhere makes the whole result 0: "1G" gives 0, not 1.
std::uint8_t hexOfText(const std::string& text) {
    if (text.empty())
        return 0;
    unsigned value = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return 0;
        // The mask keeps the running value small for long text. Only the last two digits reach the
        // result, so "1234" gives 0x34.
        value = (value * 16 + digit) & 0xFFFF;
    }
    return static_cast<std::uint8_t>(value & 0xFF);
}

RecordTable fill(const Configuration& config, const LocalTime& time) {
    if (const auto fault = checkNumberFields(config))
        throw NumberFieldError(*fault);

    RecordTable table;
    // Record by record, as the device map lays them out.
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const MapRecord& record = mapRecord(static_cast<std::size_t>(k));
        switch (record.kind) {
        case RecordKind::Number:
            numberRecord(table, k, field(config, fieldNameOf(record)));
            break;
        // at() is not called here, so the address stays 0 too.
        case RecordKind::Unused:
            break; // stays zero: no field feeds it
        case RecordKind::TextChunk:
            textChunk(table, k, record.entry, field(config, fieldNameOf(record)));
            break;
        case RecordKind::Counts:
        case RecordKind::Timing:
        case RecordKind::Codes:
            dataRecord(at(table, k), dataBytes(config, record.kind));
            break;
        case RecordKind::Clock: {
            TDeviceRecord& clock = at(table, k);
            clock.LengthCode = length_code::kClockText;
            storeText(clock, clockText(time));
            break;
        }
        }
    }
    return table;
}

} // namespace tarvel
