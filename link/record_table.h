#pragma once
// The dialer's configuration image: 294 records built from the configuration
// before every send. Each build starts from a zero table, so the same
// configuration and clock always give the same records.

#include "link/address_list.h"
#include "model/configuration.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvel {

// Length codes other than a text length (1 or more).
namespace length_code {
constexpr std::int32_t kEmptyNumber = 0;
constexpr std::int32_t kOneByte = -1;
constexpr std::int32_t kClockText = -2;
constexpr std::int32_t kDataBytes = -5;
constexpr std::int32_t kEmptySms = -6;
} // namespace length_code

// One record. Text[0] is the length byte (0..20), Text[1..20] the character
// cells; a data record keeps its 16 data bytes in cells 1 to 16.
struct TDeviceRecord {
    std::uint8_t AddrHi = 0;
    std::uint8_t AddrLo = 0;
    std::int32_t LengthCode = 0;
    std::array<std::uint8_t, 21> Text{};
    std::uint8_t Value = 0;

    std::uint16_t address() const { return static_cast<std::uint16_t>(AddrHi << 8 | AddrLo); }
    friend bool operator==(const TDeviceRecord&, const TDeviceRecord&) = default;
};

// Records indexed 1 to 294; there is no record 0.
class RecordTable {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = static_cast<int>(uConst::kRecordCount);

    // Throws std::out_of_range outside 1..294. A temporary table gives a copy,
    // so that fill(...)[k] never dangles.
    const TDeviceRecord& operator[](int k) const& { return records_.at(index(k)); }
    TDeviceRecord& operator[](int k) & { return records_.at(index(k)); }
    TDeviceRecord operator[](int k) && { return records_.at(index(k)); }

    friend bool operator==(const RecordTable&, const RecordTable&) = default;

private:
    static std::size_t index(int k) {
        if (k < kFirst || k > kLast)
            throw std::out_of_range("record index " + std::to_string(k));
        return static_cast<std::size_t>(k - 1);
    }
    std::array<TDeviceRecord, uConst::kRecordCount> records_{};
};

// A local date and time as the clock record needs it.
struct LocalTime {
    int year = 2000; // four digits
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// The system clock read as local time.
LocalTime currentLocalTime();

// The clock record's 14 characters: "yy/mm/dd,hh:mm" (7 March 2008, 14:05 gives
// "08/03/07,14:05").
std::string clockText(const LocalTime& time);

// A code's characters read as a hexadecimal number, one byte; 0 when the text is
// empty or not hexadecimal (either case of A-F is read).
std::uint8_t hexOfText(const std::string& text);

// Thrown by fill when a number field does not hold a whole number within its
// range; what() is the installer's message (see number_fields.h).
class NumberFieldError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Builds the table from the configuration, reading the clock record from
// `time`. Throws NumberFieldError when checkNumberFields finds a fault.
RecordTable fill(const Configuration& config, const LocalTime& time);

} // namespace tarvel
