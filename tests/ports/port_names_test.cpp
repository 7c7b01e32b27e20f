/*
 * Checks how a typed serial port name becomes the name Windows lists and the path that opens it.
 * Each table row is passed to both functions separately. COM1 to COM256 are recognised in upper or
 * lower case, with a closing colon or the device prefix; anything else comes back unchanged from
 * both, even COM012 with its leading zero.
 */
#include "ports/port_names.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

struct PortNameCase {
    const char* typed;
    const char* name;   // as Windows lists it
    const char* device; // as it opens
};

class WindowsPortNames : public testing::TestWithParam<PortNameCase> {};

TEST_P(WindowsPortNames, TypedNamesBecomeListedNamesAndDevicePaths) {
    const PortNameCase& c = GetParam();
    EXPECT_EQ(windowsPortName(c.typed), c.name);
    EXPECT_EQ(windowsDevicePath(c.typed), c.device);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsPortNames,
    testing::Values(
        PortNameCase{"COM1", "COM1", R"(\\.\COM1)"}, PortNameCase{"com3", "COM3", R"(\\.\COM3)"},
        PortNameCase{"Com9:", "COM9", R"(\\.\COM9)"},
        PortNameCase{"COM10", "COM10", R"(\\.\COM10)"},
        PortNameCase{R"(\\.\COM12)", "COM12", R"(\\.\COM12)"},
        PortNameCase{R"(\\.\com256)", "COM256", R"(\\.\COM256)"},
        // Not COM names: kept as typed, opened as given.
        PortNameCase{"COM0", "COM0", "COM0"}, PortNameCase{"COM257", "COM257", "COM257"},
        PortNameCase{"COM012", "COM012", "COM012"}, PortNameCase{"COM", "COM", "COM"},
        PortNameCase{"COM3x", "COM3x", "COM3x"}, PortNameCase{"COM-1", "COM-1", "COM-1"},
        PortNameCase{"Demo dialer", "Demo dialer", "Demo dialer"},
        PortNameCase{R"(\\.\CNCA0)", R"(\\.\CNCA0)", R"(\\.\CNCA0)"}),
    [](const auto& info) {
        // Replaced characters could make two names equal, so the index is added: \\.\COM12 becomes
        // ____COM12_4. The cast matters because isalnum is undefined for negative values.
        std::string name;
        for (const char c : std::string(info.param.typed))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

} // namespace
} // namespace tarvel
