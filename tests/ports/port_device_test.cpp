/*
 * Asks systemHasDevice about a fixed table of port names and compares each answer with the
 * expected one. The character type of filesystem paths picks the table at compile time.
 */
#include "ports/port_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

namespace tarvel {
namespace {

struct DeviceCase {
    const char* port;
    bool there;
};

// Devices every system of its kind has, and names none has.
constexpr bool kPosix = std::is_same_v<std::filesystem::path::value_type, char>;
constexpr DeviceCase kPosixCases[] = {
    {"/dev/null", true}, {"/dev/ttyTARVEL-NONE", false}, {"./tarvel-no-such-port", false}};
constexpr DeviceCase kWindowsCases[] = {
    {"NUL", true}, {R"(\\.\NUL)", true}, {"COM249", false}, {R"(\\.\COM249)", false}};

TEST(SystemDevices, ADeviceTheSystemHasIsThereListedOrNot) {
    // Generic because the tables differ in length, three rows and four, and a reference to an
    // array carries its length.
    const auto check = [](const auto& cases) {
        for (const DeviceCase& c : cases)
            EXPECT_EQ(systemHasDevice(c.port), c.there) << c.port;
    };
    if constexpr (kPosix)
        check(kPosixCases);
    else
        check(kWindowsCases);
}

} // namespace
} // namespace tarvel
