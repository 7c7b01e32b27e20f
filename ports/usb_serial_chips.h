#pragma once
// The USB-serial bridge chips that programming cables are built on, known by
// their USB vendor and product ids.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvel {

// The chip's name ("FTDI FT232R", "WCH CH340"), or nothing when the ids are
// not those of a USB-serial bridge this table knows.
std::optional<std::string_view> usbSerialChip(std::uint16_t vendorId, std::uint16_t productId);

} // namespace tarvel
