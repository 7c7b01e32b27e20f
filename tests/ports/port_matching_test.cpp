// Finding the cable among the ports: by identity, by the remembered name, by
// being the only adapter, and asking where two ports could be the cable.
#include "ports/port_matching.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using Reason = PortChoice::Reason;

// Has no USB identity, so it can be found again only by its name.
PortEntry builtIn(const char* name) {
    return {name, "Communications port", std::nullopt, {}, std::string("/dev/") + name};
}
// Without a serial argument the adapter looks exactly like any other of its model, which is what
// the twin cases rely on.
PortEntry usb(const char* name, std::uint16_t vid, std::uint16_t pid, const char* serial = "") {
    return {name, "USB serial", UsbIdentity{vid, pid, serial}, {}, std::string("/dev/") + name};
}

// One identity with a serial number and one without: the first can pick out a single cable, the
// second only a model.
const UsbIdentity kFtdiA{0x0403, 0x6001, "A50285BI"};
const UsbIdentity kCh340{0x1a86, 0x7523, ""};

// In the expected choice come the index into ports (-1 for none), the reason, and the indices of
// the candidates when the choice is ambiguous.
struct ChoiceCase {
    const char* name;
    std::vector<PortEntry> ports;
    RememberedPort remembered;
    PortChoice expected;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it a failure would dump the bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoredChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The whole PortChoice is compared, so the right port for the wrong reason fails too.
TEST_P(RestoredChoiceTest, ChoosesAsTheCaseSays) {
    EXPECT_EQ(restoredChoice(GetParam().ports, GetParam().remembered), GetParam().expected);
}

// Identity outweighs the name: with ttyUSB0 remembered but serial A50285BI now on ttyUSB1, index 1
// is expected. The name decides between two ports sharing one serial number (FT2), but not between
// twins that have none; there the answer is -1 with both indices. When the identity matches
// nothing, a port with the remembered name is taken, and failing that the first port. The only
// adapter is preferred just where nothing was remembered: with ttyS4 remembered and gone, one
// adapter at index 1 still gives index 0.
const ChoiceCase kRestoredCases[] = {
    {"RenamedCableIsFoundBySerialNumber",
     {builtIn("ttyS0"), usb("ttyUSB1", 0x0403, 0x6001, "A50285BI")},
     {"ttyUSB0", 1, kFtdiA},
     {1, Reason::SameCable, {}}},
    {"RenamedCableWithoutSerialIsFoundWhenAlone",
     {usb("ttyUSB3", 0x1a86, 0x7523), builtIn("ttyS0")},
     {"ttyUSB0", 1, kCh340},
     {0, Reason::SameCable, {}}},
    {"TwoOfTheSameModelAreToldApartBySerialNumber",
     {usb("ttyUSB0", 0x0403, 0x6001, "B11111"), usb("ttyUSB1", 0x0403, 0x6001, "A50285BI")},
     {"ttyUSB0", 0, kFtdiA},
     {1, Reason::SameCable, {}}},
    {"TwoOfTheSameModelWithoutSerialAreLeftToTheInstaller",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x1a86, 0x7523), usb("ttyUSB1", 0x1a86, 0x7523)},
     {"ttyUSB0", 1, kCh340},
     {-1, Reason::Ambiguous, {1, 2}}},
    {"OneDeviceOnTwoPortsIsToldApartByTheRememberedName",
     {usb("ttyUSB0", 0x0403, 0x6010, "FT2"), usb("ttyUSB1", 0x0403, 0x6010, "FT2")},
     {"ttyUSB1", 1, UsbIdentity{0x0403, 0x6010, "FT2"}},
     {1, Reason::SameCable, {}}},
    {"AnotherAdapterOfTheModelIsNotTheCable",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x0403, 0x6001, "OTHER")},
     {"ttyUSB7", 1, kFtdiA},
     {0, Reason::First, {}}},
    {"CableNotPluggedInFallsBackToTheRememberedName",
     {builtIn("ttyS0"), builtIn("ttyS1")},
     {"ttyS1", 1, kFtdiA},
     {1, Reason::Remembered, {}}},
    {"BuiltInPortIsRememberedByNameAndIndex",
     {builtIn("ttyS0"), builtIn("ttyS1"), usb("ttyUSB0", 0x0403, 0x6001)},
     {"ttyS1", 1, std::nullopt},
     {1, Reason::Remembered, {}}},
    {"NothingRememberedTakesTheOnlyAdapter",
     {builtIn("ttyS0"), builtIn("ttyS1"), usb("ttyUSB0", 0x067b, 0x2303)},
     {},
     {2, Reason::OnlyAdapter, {}}},
    {"NothingRememberedWithTwoAdaptersTakesTheFirst",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x067b, 0x2303), usb("ttyUSB1", 0x10c4, 0xea60)},
     {},
     {0, Reason::First, {}}},
    {"UsbDeviceThatIsNoSerialAdapterIsNotTakenForTheCable",
     {builtIn("ttyS0"), usb("ttyACM0", 0x2341, 0x0043)},
     {},
     {0, Reason::First, {}}},
    {"RememberedNameOfAnotherPortIsNotTakenForNothingRemembered",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x067b, 0x2303)},
     {"ttyS4", 3, std::nullopt},
     {0, Reason::First, {}}},
    {"EmptyListChoosesNothing", {}, {"ttyUSB0", 0, kFtdiA}, {-1, Reason::NoPorts, {}}},
};

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates. Keep new names in that form.
INSTANTIATE_TEST_SUITE_P(Cases, RestoredChoiceTest, ::testing::ValuesIn(kRestoredCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own lets the same case type run against refreshedChoice with a separate table.
class RefreshedChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RefreshedChoiceTest, ChoosesAsTheCaseSays) {
    EXPECT_EQ(refreshedChoice(GetParam().ports, GetParam().remembered), GetParam().expected);
}

// Here a port is already chosen in a running program, so the name counts for more than at
// start-up: ttyUSB1 stays chosen beside its twin ttyUSB0, with no ambiguity. The name must still
// belong to the same device, though. With the FTDI cable gone and a CH340 now called ttyUSB0, the
// result is -1 and Unplugged, not a silent move to another device. Only when nothing was chosen
// before is a lone adapter picked up.
const ChoiceCase kRefreshedCases[] = {
    {"ChosenPortStaysWhenAnotherIsPluggedIn",
     {usb("ttyUSB0", 0x1a86, 0x7523), builtIn("ttyS0"), usb("ttyUSB1", 0x1a86, 0x7523)},
     {"ttyUSB1", std::nullopt, kCh340},
     {2, Reason::StillThere, {}}},
    {"ChosenCablePluggedBackUnderANewNameIsChosenAgain",
     {builtIn("ttyS0"), usb("ttyUSB1", 0x0403, 0x6001, "A50285BI")},
     {"ttyUSB0", std::nullopt, kFtdiA},
     {1, Reason::SameCable, {}}},
    {"ChosenCableUnpluggedChoosesNothing",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x1a86, 0x7523)},
     {"ttyUSB0", std::nullopt, kFtdiA},
     {-1, Reason::Unplugged, {}}},
    {"ChosenPortWithoutIdentityGoneChoosesNothing",
     {builtIn("ttyS0")},
     {"dialer", std::nullopt, std::nullopt},
     {-1, Reason::Unplugged, {}}},
    {"CableThatCameBackBesideItsTwinIsLeftToTheInstaller",
     {usb("ttyUSB0", 0x1a86, 0x7523), usb("ttyUSB2", 0x1a86, 0x7523)},
     {"ttyUSB1", std::nullopt, kCh340},
     {-1, Reason::Ambiguous, {0, 1}}},
    {"NothingChosenTakesTheAdapterJustPluggedIn",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x0403, 0x6015)},
     {},
     {1, Reason::OnlyAdapter, {}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefreshedChoiceTest, ::testing::ValuesIn(kRefreshedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AutoCase {
    const char* name;
    std::vector<PortEntry> ports;
    RememberedPort remembered;
    // Unset means that no port may be found; only then is the message below compared, so the
    // successful cases leave it blank.
    std::optional<std::string> chosen;
    std::string message; // when none is chosen
};

void PrintTo(const AutoCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoPortTest : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoPortTest, FindsTheCableOrNamesTheCandidates) {
    const AutoCase& c = GetParam();
    const AutoPort found = autoPort(c.ports, c.remembered);
    if (c.chosen) {
        // ASSERT rather than EXPECT, because the next line dereferences the port. The message
        // tells why none was found.
        ASSERT_TRUE(found.port) << found.message;
        EXPECT_EQ(found.port->name, *c.chosen);
    } else {
        EXPECT_FALSE(found.port);
        EXPECT_EQ(found.message, c.message);
        // The wording of the hint is left open; a failure just must not come without one.
        EXPECT_FALSE(found.hint.empty());
    }
}

// Built-in ports neither count as candidates nor appear in the messages. Each adapter is listed
// with its chip, and with a serial number only if it has one. A remembered cable wins over other
// adapters by identity, even under a new name, but twins stay undecided although one of them has
// the remembered name. If the remembered cable is absent, a lone adapter is taken, where
// restoredChoice would go by the name or the first port.
const AutoCase kAutoCases[] = {
    {"NoAdapterIsAnError",
     {builtIn("ttyS0"), builtIn("ttyS1")},
     {},
     std::nullopt,
     "--port auto: no USB serial adapter is plugged in."},
    {"OneAdapterIsTaken", {builtIn("ttyS0"), usb("ttyUSB0", 0x1a86, 0x7523)}, {}, "ttyUSB0", ""},
    {"TwoAdaptersAreNamed",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x1a86, 0x7523), usb("ttyUSB1", 0x0403, 0x6001, "A5")},
     {},
     std::nullopt,
     "--port auto: 2 USB serial adapters are plugged in: ttyUSB0 (WCH CH340), ttyUSB1 (FTDI "
     "FT232R, serial A5)."},
    {"RememberedCableIsTakenAmongOthers",
     {usb("ttyUSB0", 0x1a86, 0x7523), usb("ttyUSB1", 0x0403, 0x6001, "A50285BI")},
     {"ttyUSB4", 0, kFtdiA},
     "ttyUSB1",
     ""},
    {"RememberedTwinsAreNamed",
     {usb("ttyUSB0", 0x1a86, 0x7523), usb("ttyUSB1", 0x1a86, 0x7523)},
     {"ttyUSB0", 0, kCh340},
     std::nullopt,
     "--port auto: the remembered cable (USB 1a86:7523) could be any of ttyUSB0 (WCH CH340), "
     "ttyUSB1 (WCH CH340)."},
    {"RememberedCableAbsentTakesTheOnlyAdapter",
     {builtIn("ttyS0"), usb("ttyUSB0", 0x067b, 0x2303)},
     {"ttyUSB2", 2, kFtdiA},
     "ttyUSB0",
     ""},
    {"NoPortsAtAll", {}, {}, std::nullopt, "--port auto: no USB serial adapter is plugged in."},
};

INSTANTIATE_TEST_SUITE_P(Cases, AutoPortTest, ::testing::ValuesIn(kAutoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortEntry, IdentityTextNamesTheChipMakerAndSerialNumber) {
    PortEntry ftdi = usb("ttyUSB0", 0x0403, 0x6001, "A50285BI");
    ftdi.description = "FT232R USB UART";
    ftdi.manufacturer = "FTDI";
    EXPECT_EQ(usbIdentityText(ftdi), "USB 0403:6001 (FTDI FT232R), FTDI, serial A50285BI");
    // The tooltip puts the description on a line above the identity text; the list line joins name
    // and description with two spaces.
    EXPECT_EQ(portToolTip(ftdi),
              "FT232R USB UART\nUSB 0403:6001 (FTDI FT232R), FTDI, serial A50285BI");
    EXPECT_EQ(portListLine(ftdi), "ttyUSB0  FT232R USB UART");

    // Parts that are unknown vanish together with their separators: no chip in parentheses, no
    // maker, no serial number, and no trailing spaces after the name in the list.
    const PortEntry arduino = {"ttyACM0", "", UsbIdentity{0x2341, 0x0043, ""}, {}, {}};
    EXPECT_EQ(usbIdentityText(arduino), "USB 2341:0043");
    EXPECT_FALSE(isUsbSerialAdapter(arduino));
    EXPECT_EQ(portListLine(arduino), "ttyACM0");

    // With neither description nor identity the tooltip has nothing to show and stays empty.
    const PortEntry plain = {"ttyS0", "", std::nullopt, {}, {}};
    EXPECT_EQ(portToolTip(plain), "");
    EXPECT_EQ(portListLine(plain), "ttyS0");
    EXPECT_EQ(portListLine(usb("ttyUSB1", 0x1a86, 0x55d4)), "ttyUSB1  USB serial");
}

// How far a vendor number alone carries differs: 0403:6099 is still reported as FTDI without a
// model, while 10c4:8846 and 1a86:5512 are refused although other products of those vendors are
// known.
TEST(PortEntry, CommonBridgeChipsAreKnownAndOtherDevicesOfTheirMakersAreNot) {
    const std::pair<UsbIdentity, const char*> known[] = {
        {{0x0403, 0x6001, ""}, "FTDI FT232R"},
        {{0x0403, 0x6015, ""}, "FTDI FT-X"},
        {{0x0403, 0x6099, ""}, "FTDI"},
        {{0x067b, 0x2303, ""}, "Prolific PL2303"},
        {{0x1a86, 0x7523, ""}, "WCH CH340"},
        {{0x1a86, 0x5523, ""}, "WCH CH341"},
        {{0x10c4, 0xea60, ""}, "Silicon Labs CP210x"},
        {{0x04e2, 0x1410, ""}, "MaxLinear XR21V1410"},
    };
    for (const auto& [id, chip] : known) {
        const PortEntry entry{"p", "", id, {}, {}};
        // The fallback text turns an unknown chip into a readable mismatch instead of reading an
        // empty optional.
        EXPECT_EQ(usbSerialChipOf(entry).value_or("none"), chip);
    }
    // A CH341 in parallel mode and a Silicon Labs microcontroller are no serial bridges.
    for (const UsbIdentity& id : {UsbIdentity{0x1a86, 0x5512, ""}, UsbIdentity{0x10c4, 0x8846, ""}})
        EXPECT_FALSE(isUsbSerialAdapter({"p", "", id, {}, {}}));
}

TEST(PortEntry, RememberedIdentityTextRoundTrips) {
    // The third identity covers leading zeros in the product number and a colon inside the serial
    // number, which must not be taken for another separator.
    for (const UsbIdentity& id :
         {UsbIdentity{0x0403, 0x6001, "A50285BI"}, UsbIdentity{0x1a86, 0x7523, ""},
          UsbIdentity{0xffff, 0x0001, "with:colon"}})
        EXPECT_EQ(decodeUsbIdentity(encodeUsbIdentity(id)), id);
    EXPECT_EQ(encodeUsbIdentity(std::nullopt), "");
    // Refused are missing or too few digits, a letter that is not hexadecimal, a wrong separator,
    // and a closing colon with no serial number behind it. Damaged settings thus give no identity
    // rather than a wrong one.
    for (const char* bad : {"", "0403", "0403:60", "04g3:6001", "0403-6001", "0403:6001:"})
        EXPECT_FALSE(decodeUsbIdentity(bad)) << bad;
}

} // namespace
} // namespace tarvel
