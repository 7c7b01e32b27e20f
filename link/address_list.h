#pragma once
// The device addresses of the 294 records, in record order: entry k-1 is the
// address of record k. Addresses travel high byte first.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvel::uConst {

constexpr std::size_t kRecordCount = 294;

constexpr std::array<std::uint16_t, kRecordCount> AddressList = [] {
    std::array<std::uint16_t, kRecordCount> list{};
    std::size_t k = 0;
    // Phone-number slots, 0x2000 to 0x26F0.
    for (unsigned a = 0x2000; a <= 0x26F0; a += 0x10)
        list[k++] = static_cast<std::uint16_t>(a);
    // The counts record.
    list[k++] = 0x3FC0;
    // Sixteen texts of eleven chunks, 0x6n00 to 0x6nA0.
    for (unsigned text = 0; text < 16; ++text)
        for (unsigned chunk = 0; chunk < 11; ++chunk)
            list[k++] = static_cast<std::uint16_t>(0x6000 + 0x100 * text + 0x10 * chunk);
    // Timing, console numbers 1 and 2, codes, clock.
    for (std::uint16_t a : {0x7300, 0x1000, 0x1010, 0x1020, 0x8000})
        list[k++] = a;
    return list;
}();

// The address of record k (1 to 294).
constexpr std::uint16_t addressOf(std::size_t k) {
    return AddressList[k - 1];
}

} // namespace tarvel::uConst
