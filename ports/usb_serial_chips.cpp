/*
 * Finds the name of a USB-serial bridge by one linear search through a table built at compile
 * time. The first row that matches wins, so the order of the rows is part of the lookup. The names
 * are views of string literals and stay valid for as long as the program runs.
 */
#include "ports/usb_serial_chips.h"

#include <array>

namespace tarvel {
namespace {

// Product 0 stands for every product of a vendor that makes nothing but
// USB-serial bridges; vendors that also make other devices are listed by
// product only.
struct Chip {
    std::uint16_t vendorId;
    std::uint16_t productId;
    std::string_view name;
};

constexpr std::uint16_t kAnyProduct = 0;

// A vendor's kAnyProduct row must stand after its exact rows; placed earlier, it would hide their
// names. A vendor without such a row, like 0x1a86, is known only by the products listed.
constexpr std::array kChips = {
    Chip{0x0403, 0x6001, "FTDI FT232R"},         Chip{0x0403, 0x6010, "FTDI FT2232"},
    Chip{0x0403, 0x6011, "FTDI FT4232H"},        Chip{0x0403, 0x6014, "FTDI FT232H"},
    Chip{0x0403, 0x6015, "FTDI FT-X"},           Chip{0x0403, kAnyProduct, "FTDI"},
    Chip{0x067b, 0x2303, "Prolific PL2303"},     Chip{0x067b, 0x23a3, "Prolific PL2303GC"},
    Chip{0x067b, 0x23b3, "Prolific PL2303GB"},   Chip{0x067b, 0x23c3, "Prolific PL2303GT"},
    Chip{0x067b, 0x23d3, "Prolific PL2303GL"},   Chip{0x067b, 0x23e3, "Prolific PL2303GE"},
    Chip{0x067b, 0x23f3, "Prolific PL2303GS"},   Chip{0x067b, kAnyProduct, "Prolific"},
    Chip{0x1a86, 0x7523, "WCH CH340"},           Chip{0x1a86, 0x7522, "WCH CH340K"},
    Chip{0x1a86, 0x5523, "WCH CH341"},           Chip{0x1a86, 0x55d3, "WCH CH343"},
    Chip{0x1a86, 0x55d4, "WCH CH9102"},          Chip{0x10c4, 0xea60, "Silicon Labs CP210x"},
    Chip{0x10c4, 0xea70, "Silicon Labs CP2105"}, Chip{0x10c4, 0xea71, "Silicon Labs CP2108"},
    Chip{0x04e2, 0x1410, "MaxLinear XR21V1410"}, Chip{0x04e2, 0x1412, "MaxLinear XR21V1412"},
    Chip{0x04e2, 0x1414, "MaxLinear XR21V1414"}, Chip{0x04d8, 0x00df, "Microchip MCP2200"},
    Chip{0x04d8, 0x00dd, "Microchip MCP2221"},   Chip{0x0451, 0x3410, "TI TUSB3410"},
    Chip{0x0557, 0x2008, "ATEN UC-232A"},        Chip{0x110a, kAnyProduct, "Moxa UPort"},
};

} // namespace

std::optional<std::string_view> usbSerialChip(std::uint16_t vendorId, std::uint16_t productId) {
    // 0x0403 with 0x6015 stops at its own row and gives "FTDI FT-X"; 0x0403 with 0x9999 passes
    // five exact rows and gives "FTDI".
    for (const Chip& chip : kChips)
        if (chip.vendorId == vendorId &&
            (chip.productId == productId || chip.productId == kAnyProduct))
            return chip.name;
    return std::nullopt;
}

} // namespace tarvel
