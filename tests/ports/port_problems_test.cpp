// The sentences that say what to do about a port that does not open.
#include "ports/port_problems.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks the advice given for a port that would not open, comparing whole English sentences, so a
// change of wording has to be made here as well. Each BusyCase row pairs a holder report with the
// sentence busyHint must build from it, and the parameterised test runs once per row under the
// row's name. permissionHint is checked on its own, with one access record altered step by step.
struct BusyCase {
    const char* name;
    HolderReport report;
    const char* hint;
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter; without it a
// failing row would show as raw bytes.
void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << c.name;
}

class BusyHintTest : public ::testing::TestWithParam<BusyCase> {};

TEST_P(BusyHintTest, NamesTheHolderAndModemManagerOnlyWhereItFits) {
    EXPECT_EQ(busyHint(GetParam().report).english(), GetParam().hint);
}

// With no holder listed, the two flags decide the sentence: false, true brings the suspicion of
// ModemManager, while true, true gives the plain advice. A listed holder is named whatever the
// flags say.
const BusyCase kBusyCases[] = {
    {"HolderIsNamed",
     {{{4242, "minicom"}}, true, false},
     "The port is in use by minicom (process 4242); close it and try again."},
    {"AnotherTarvelIsNamedWithoutModemManagerEvenWhenItRuns",
     {{{77, "tarvel"}}, false, true},
     "The port is in use by tarvel (process 77); close it and try again."},
    {"SeveralHoldersAreNamed",
     {{{10, "flock"}, {11, "sleep"}}, true, false},
     "The port is in use by flock (process 10), sleep (process 11); close it and try again."},
    {"ModemManagerHoldingItIsToldHowToLetGo",
     {{{612, "ModemManager"}}, true, true},
     "ModemManager (process 612) holds the port; 'sudo systemctl stop ModemManager' makes it "
     "leave the port alone."},
    {"UnseenHolderWithModemManagerRunningSuspectsIt",
     {{}, false, true},
     "Another program is using the port, probably ModemManager, which takes USB serial "
     "adapters; 'sudo systemctl stop ModemManager' makes it leave the port alone."},
    {"UnseenHolderWithoutModemManager",
     {{}, false, false},
     "Another program is using the port; close it and try again."},
    {"NobodyHoldsItOpenSoModemManagerIsNotTheOne",
     {{}, true, true},
     "Another program is using the port; close it and try again."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BusyHintTest, ::testing::ValuesIn(kBusyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PermissionHint, GivesTheGroupAndTheCommandToJoinIt) {
    DeviceAccess access{"root", "dialout", true, false, "alice"};
    EXPECT_EQ(permissionHint(access).english(),
              "The device belongs to the group dialout: join it with "
              "'sudo usermod -aG dialout alice', then log out and in "
              "again.");
    access.userInGroup = true;
    EXPECT_EQ(permissionHint(access).english(),
              "You are in the group dialout, which may use the device, "
              "but this session started before you joined it: log out "
              "and in again.");
    // userInGroup is still true from the step before, so this also shows that a group without
    // access outweighs membership in it.
    access.groupMayUse = false;
    EXPECT_EQ(permissionHint(access).english(), "Only root may use the device.");
    EXPECT_EQ(permissionHint(std::nullopt).english(), "");
}

} // namespace
} // namespace tarvel
