#pragma once
// The device addresses of the 294 records, in record order: entry k-1 is the
// address of record k. Addresses travel high byte first. They are the device
// map's (link/device_map.h).

#include "link/device_map.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvel::uConst {

constexpr std::size_t kRecordCount = kMapRecords;

constexpr std::array<std::uint16_t, kRecordCount> AddressList = [] {
    std::array<std::uint16_t, kRecordCount> list{};
    for (std::size_t k = 0; k < kRecordCount; ++k)
        list[k] = kDeviceMap[k].address;
    return list;
}();

// The address of record k (1 to 294).
constexpr std::uint16_t addressOf(std::size_t k) {
    return AddressList[k - 1];
}

} // namespace tarvel::uConst
