// Each known trouble of a cable, from the facts a troubled computer gives, to
// the sentence and remedy the installer reads; on both systems.
#include "doctor/diagnosis.h"

#include <gtest/gtest.h>

namespace tarvel::doctor {
namespace {

// Feeds hand-built SystemFacts to diagnose and compares the cause, port, device, sentence and
// remedy of what comes back with a table row, then checks how findingsFor narrows a whole
// computer's findings to one port. Small builders make the adapters and ports. Wrappers such as
// heldBy and refused take a port by value, change what they are about and return it, so a row can
// nest them to describe one trouble. An adapter and its port carry the same device string by
// default, and a port on no USB device carries an empty one.
struct Expected {
    Cause cause;
    const char* port;
    const char* device;
    const char* what;
    const char* advice;
};

// An empty expected list is a real expectation: these facts must give no finding. Findings are
// compared by position, so their order counts too.
struct CauseCase {
    const char* name;
    SystemFacts facts;
    std::vector<Expected> expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as raw bytes instead of its name.
void PrintTo(const CauseCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets the device to 1-1 whatever the arguments, matching the default of port(). Facts with two
// adapters must therefore rename one of them. An empty ports list describes an adapter that got no
// port.
UsbDevice adapter(std::uint16_t vendor, std::uint16_t product, std::vector<std::string> ports,
                  std::string driver = {}) {
    UsbDevice device;
    device.device = "1-1";
    device.usb = {vendor, product, {}};
    device.driver = std::move(driver);
    device.ports = std::move(ports);
    return device;
}

// Leaves the ports empty, so a row about an adapter that does have a COM port must add it
// afterwards. An empty problem means that no problem code is reported, and the expected sentence
// then leaves the code out.
UsbDevice windowsAdapter(std::uint16_t vendor, std::uint16_t product, std::optional<int> problem,
                         std::string driver, std::string version) {
    UsbDevice device = adapter(vendor, product, {}, std::move(driver));
    // The zeros stay whatever vendor and product are given; the chip named in the expected texts
    // follows from device.usb, not from this string.
    device.device = "USB\\VID_0000&PID_0000\\1";
    device.problemCode = problem;
    device.driverVersion = std::move(version);
    return device;
}

PortFacts port(std::string name, std::string device = "1-1") {
    PortFacts p;
    // Copied rather than moved, because the next line still reads name.
    p.name = name;
    p.path = "/dev/" + name;
    p.device = std::move(device);
    // A complete list with no holders in it describes a port that nobody uses; heldBy adds to the
    // list, and heldOnWindows clears this flag.
    p.holders.complete = true;
    return p;
}

PortFacts ignoredByModemManager(PortFacts p) {
    p.udev["ID_MM_DEVICE_IGNORE"] = "1";
    return p;
}

SystemFacts linuxWith(std::vector<UsbDevice> devices, std::vector<PortFacts> ports,
                      std::vector<std::string> processes = {}, std::vector<UsbIds> claims = {}) {
    // The values are positional: kind, devices, ports, processes and brltty's claims must stay in
    // the order SystemFacts declares them.
    return {SystemKind::Linux, std::move(devices), std::move(ports), std::move(processes),
            std::move(claims)};
}

// Processes and claims stay empty here; the row that needs them on Windows fills them in after the
// call.
SystemFacts windowsWith(std::vector<UsbDevice> devices, std::vector<PortFacts> ports = {}) {
    return {SystemKind::Windows, std::move(devices), std::move(ports), {}, {}};
}

PortFacts heldBy(PortFacts p, int process, std::string program) {
    p.holders.holders.push_back({process, std::move(program)});
    return p;
}

PortFacts refused(PortFacts p, std::optional<DeviceAccess> access) {
    p.mayUse = false;
    // Supplies the details for the remedy. In the table, an access whose fourth value is false
    // leads to the usermod advice, and one where it is true leads to the advice to log out and in
    // again.
    p.access = std::move(access);
    return p;
}

// Describes a port known to be in use by a program that cannot be named: held is set while the
// holder list is empty and marked incomplete. The expected remedy therefore names no program or
// process.
PortFacts heldOnWindows(std::string name) {
    PortFacts p = port(std::move(name), "USB\\VID_0000&PID_0000\\1");
    // Replaces the /dev/ path that port() made. It reads p.name because the parameter name has
    // been moved from by now.
    p.path = "\\\\.\\" + p.name;
    p.holders.complete = false;
    p.held = true;
    return p;
}

// These shared texts are compared in full with the English the doctor gives, so rewording a remedy
// there means changing it here as well.
constexpr const char* kRemoveBrltty = "Unless a braille display is used, remove brltty with "
                                      "'sudo apt remove brltty', then unplug the cable and plug "
                                      "it in again.";
constexpr const char* kStopModemManager =
    "Stop it with 'sudo systemctl stop ModemManager', or reinstall this program's package, whose "
    "rule tells ModemManager to leave known cables alone, and plug the cable in again.";
constexpr const char* kModemManagerProbes = "ModemManager runs and is not told to leave this port "
                                            "alone: it may send modem commands that disturb the "
                                            "dialer.";
constexpr const char* kInstallDriver =
    "Install the driver from the adapter's maker (Windows Update offers it for most chips), then "
    "unplug the cable and plug it in again.";

// Many rows differ from another in one fact that turns the result. An adapter with neither port
// nor driver gives NoDriver on its own, but BrlttyHolds when brltty runs and a claim names its
// ids; the driver usbfs gives BrlttyHolds even without that process or claim. With a port still
// present, the claim alone gives BrlttyMayClaim. Product id 0000 from FTDI gives FtdiProductZero
// in place of NoDriver or NoComPort, and a ModemManager that already holds the port gives one Held
// finding, not a second for probing.
const CauseCase kCases[] = {
    {"LinuxSoundCableFindsNothing",
     linuxWith({adapter(0x1a86, 0x7523, {"ttyUSB0"}, "ch341")},
               {ignoredByModemManager(port("ttyUSB0"))}, {"ModemManager", "systemd"}),
     {}},
    {"BrlttyTookTheAdapterThroughUsbfs",
     linuxWith({adapter(0x1a86, 0x7523, {}, "usbfs")}, {}),
     {{Cause::BrlttyHolds, "", "WCH CH340 (1a86:7523)",
       "brltty, the braille display service, has taken the adapter (WCH CH340 (1a86:7523)), so "
       "it has no port.",
       kRemoveBrltty}}},
    {"BrlttyRunningWithItsRuleTookTheAdapter",
     linuxWith({adapter(0x10c4, 0xea60, {})}, {}, {"brltty"}, {{0x10c4, 0xea60}}),
     {{Cause::BrlttyHolds, "", "Silicon Labs CP210x (10c4:ea60)",
       "brltty, the braille display service, has taken the adapter (Silicon Labs CP210x "
       "(10c4:ea60)), so it has no port.",
       kRemoveBrltty}}},
    {"BrlttyRuleLikelyToClaimAnAdapterThatStillHasItsPort",
     linuxWith({adapter(0x1a86, 0x7523, {"ttyUSB0"}, "ch341")},
               {ignoredByModemManager(port("ttyUSB0"))}, {}, {{0x1a86, 0x7523}}),
     {{Cause::BrlttyMayClaim, "ttyUSB0", "WCH CH340 (1a86:7523)",
       "brltty, the braille display service, is set to take adapters of this kind (WCH CH340 "
       "(1a86:7523)) when they are plugged in; the port then disappears.",
       kRemoveBrltty}}},
    {"BrlttyRuleForOtherChipsLeavesTheCableAlone",
     linuxWith({adapter(0x0403, 0x6001, {"ttyUSB0"}, "ftdi_sio")},
               {ignoredByModemManager(port("ttyUSB0"))}, {"brltty"}, {{0x1a86, 0x7523}}),
     {}},
    {"ModemManagerRunningAndNotToldToIgnoreThePort",
     linuxWith({adapter(0x0403, 0x6001, {"ttyUSB0"}, "ftdi_sio")}, {port("ttyUSB0")},
               {"ModemManager"}),
     {{Cause::ModemManagerProbes, "ttyUSB0", "FTDI FT232R (0403:6001)", kModemManagerProbes,
       kStopModemManager}}},
    {"ModemManagerToldToIgnoreThePortByItsOtherProperty",
     linuxWith({adapter(0x0403, 0x6001, {"ttyUSB0"}, "ftdi_sio")},
               {[] {
                   PortFacts p = port("ttyUSB0");
                   // This property alone must be enough: ID_MM_DEVICE_IGNORE is left unset, and
                   // ModemManager is running.
                   p.udev["ID_MM_PORT_IGNORE"] = "1";
                   return p;
               }()},
               {"ModemManager"}),
     {}},
    {"ModemManagerHoldingThePortIsSaidOnceAsItsHolder",
     linuxWith({adapter(0x0403, 0x6001, {"ttyUSB0"}, "ftdi_sio")},
               {heldBy(port("ttyUSB0"), 612, "ModemManager")}, {"ModemManager"}),
     {{Cause::Held, "ttyUSB0", "FTDI FT232R (0403:6001)", "Another program holds the port.",
       "ModemManager (process 612) holds the port; 'sudo systemctl stop ModemManager' makes it "
       "leave the port alone."}}},
    {"UserNotInTheDevicesGroup",
     linuxWith({adapter(0x067b, 0x2303, {"ttyUSB0"}, "pl2303")},
               {refused(ignoredByModemManager(port("ttyUSB0")),
                        DeviceAccess{"root", "dialout", true, false, "alice"})}),
     {{Cause::NoPermission, "ttyUSB0", "Prolific PL2303 (067b:2303)",
       "You may not open the port.",
       "The device belongs to the group dialout: join it with 'sudo usermod -aG dialout alice', "
       "then log out and in again."}}},
    {"UserJoinedTheGroupAfterTheSessionBegan",
     linuxWith({adapter(0x067b, 0x2303, {"ttyACM0"}, "cdc_acm")},
               {refused(ignoredByModemManager(port("ttyACM0")),
                        DeviceAccess{"root", "uucp", true, true, "bob"})}),
     {{Cause::NoPermission, "ttyACM0", "Prolific PL2303 (067b:2303)",
       "You may not open the port.",
       "You are in the group uucp, which may use the device, but this session started before "
       "you joined it: log out and in again."}}},
    {"PortHeldByAnotherProgram",
     linuxWith({adapter(0x1a86, 0x7523, {"ttyUSB0"}, "ch341")},
               {heldBy(ignoredByModemManager(port("ttyUSB0")), 4242, "minicom")}),
     {{Cause::Held, "ttyUSB0", "WCH CH340 (1a86:7523)", "Another program holds the port.",
       "The port is in use by minicom (process 4242); close it and try again."}}},
    {"PortOfNoUsbDeviceHeldByAnotherProgram",
     linuxWith({}, {heldBy(port("ttyS0", ""), 9, "gpsd")}, {"ModemManager"}),
     {{Cause::Held, "ttyS0", "", "Another program holds the port.",
       "The port is in use by gpsd (process 9); close it and try again."}}},
    {"AdapterWithoutDriverIsToldItsModule",
     linuxWith({adapter(0x1a86, 0x7523, {})}, {}),
     {{Cause::NoDriver, "", "WCH CH340 (1a86:7523)",
       "No driver has taken the adapter (WCH CH340 (1a86:7523)), so it has no port.",
       "Load its driver with 'sudo modprobe ch341', then unplug the cable and plug it in "
       "again."}}},
    {"AdapterWithoutDriverOfNoKnownModule",
     linuxWith({adapter(0x04e2, 0x1410, {})}, {}),
     {{Cause::NoDriver, "", "MaxLinear XR21V1410 (04e2:1410)",
       "No driver has taken the adapter (MaxLinear XR21V1410 (04e2:1410)), so it has no port.",
       "This system has no driver for it: use a cable with an FTDI, Silicon Labs CP210x or WCH "
       "CH340 chip."}}},
    {"UsbDeviceOfNoSerialChipIsNoConcern", linuxWith({adapter(0x046d, 0xc52b, {})}, {}), {}},
    {"LinuxFtdiWithErasedProductId",
     linuxWith({adapter(0x0403, 0x0000, {})}, {}),
     {{Cause::FtdiProductZero, "", "FTDI (0403:0000)",
       "The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no "
       "driver takes the chip.",
       "Write the product id 6001 back with FTDI's FT_Prog, or use another cable."}}},
    {"WindowsSoundCableFindsNothing",
     windowsWith({[] {
                     UsbDevice d = windowsAdapter(0x0403, 0x6001, {}, "FTDIBUS", "2.12.36.4");
                     // Without this entry the adapter would count as having no COM port, even
                     // though it reports no problem code.
                     d.ports = {"COM3"};
                     return d;
                 }()},
                 {port("COM3", "USB\\VID_0000&PID_0000\\1")}),
     {}},
    {"WindowsAdapterWithoutDriverHasNoComPort",
     windowsWith({windowsAdapter(0x1a86, 0x7523, 28, "", "")}),
     {{Cause::NoComPort, "", "WCH CH340 (1a86:7523)",
       "The adapter (WCH CH340 (1a86:7523)) has no COM port: Device Manager reports problem "
       "code 28 (driver: no driver).",
       kInstallDriver}}},
    {"WindowsAdapterWhoseDriverFailsNamesDriverAndVersion",
     windowsWith({windowsAdapter(0x10c4, 0xea60, 43, "silabser", "6.7.6.2130")}),
     {{Cause::NoComPort, "", "Silicon Labs CP210x (10c4:ea60)",
       "The adapter (Silicon Labs CP210x (10c4:ea60)) has no COM port: Device Manager reports "
       "problem code 43 (driver: silabser version 6.7.6.2130).",
       kInstallDriver}}},
    {"WindowsAdapterWithoutProblemCodeYetNoComPort",
     windowsWith({windowsAdapter(0x1a86, 0x7523, std::nullopt, "CH341SER_A64", "")}),
     {{Cause::NoComPort, "", "WCH CH340 (1a86:7523)",
       "The adapter (WCH CH340 (1a86:7523)) has no COM port (driver: CH341SER_A64).",
       kInstallDriver}}},
    {"ProlificChipRefusedByItsDriver",
     windowsWith({windowsAdapter(0x067b, 0x2303, 10, "Ser2pl", "3.9.6.2")}),
     {{Cause::ProlificRefused, "", "Prolific PL2303 (067b:2303)",
       "The Prolific driver (Ser2pl version 3.9.6.2) refuses this chip (problem code 10): it is "
       "a counterfeit or end-of-life PL2303.",
       "Use a cable with a genuine chip (FTDI, Silicon Labs CP210x or WCH CH340), or install an "
       "older Prolific driver that still takes this chip."}}},
    {"WindowsFtdiWithErasedProductId",
     windowsWith({windowsAdapter(0x0403, 0x0000, 28, "", "")}),
     {{Cause::FtdiProductZero, "", "FTDI (0403:0000)",
       "The adapter is an FTDI chip whose product id reads 0000: a driver has erased it, so no "
       "driver takes the chip.",
       "Write the product id 6001 back with FTDI's FT_Prog, or use another cable."}}},
    {"WindowsComPortHeldByAnotherProgram",
     windowsWith({[] {
                     UsbDevice d = windowsAdapter(0x0403, 0x6001, {}, "FTDIBUS", "2.12.36.4");
                     d.ports = {"COM3"};
                     return d;
                 }()},
                 {heldOnWindows("COM3")}),
     {{Cause::Held, "COM3", "FTDI FT232R (0403:6001)", "Another program holds the port.",
       "Another program is using the port; close it and try again."}}},
    {"WindowsNeverSuspectsLinuxServices",
     [] {
         SystemFacts f = windowsWith({[] {
             UsbDevice d = windowsAdapter(0x1a86, 0x7523, {}, "CH341SER_A64", "3.8");
             d.ports = {"COM4"};
             return d;
         }()},
                                     {port("COM4", "USB\\VID_0000&PID_0000\\1")});
         // On Linux a running ModemManager and a port not marked to be ignored would give
         // ModemManagerProbes.
         f.processes = {"ModemManager", "brltty"};
         // The claim matches the adapter's own ids, so on Linux it would give BrlttyMayClaim; here
         // the kind of system must rule it out.
         f.brlttyClaims = {{0x1a86, 0x7523}};
         return f;
     }(),
     {}},
};

class DoctorCauseTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(DoctorCauseTest, EachKnownTroubleIsFoundWithItsRemedy) {
    const std::vector<Finding> found = diagnose(GetParam().facts);
    // Stops the test on a different count, since the loop indexes both lists by the same i and
    // could otherwise read past the end of expected.
    ASSERT_EQ(found.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Expected& want = GetParam().expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].cause, want.cause);
        EXPECT_EQ(found[i].port, want.port);
        EXPECT_EQ(found[i].device, want.device);
        EXPECT_EQ(found[i].what.english(), want.what);
        EXPECT_EQ(found[i].advice.english(), want.advice);
        EXPECT_TRUE(found[i].what.translatable());
    }
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Causes, DoctorCauseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The facts give three findings: brltty holding 1-1, screen holding ttyUSB1 and gpsd holding
// ttyS0. Asking for one port must drop the other port's finding but keep brltty's, because an
// adapter without a port may be the very cable the user means.
TEST(DoctorFindingsFor, APortKeepsItsOwnFindingsAndThoseOfAdaptersWithoutAPort) {
    const SystemFacts facts = linuxWith(
        {adapter(0x1a86, 0x7523, {}, "usbfs"),
         [] {
             UsbDevice d = adapter(0x0403, 0x6001, {"ttyUSB1"}, "ftdi_sio");
             // The builder named this adapter 1-1 like the first; ttyUSB1 below says it belongs to
             // 1-2.
             d.device = "1-2";
             return d;
         }()},
        {heldBy(port("ttyUSB1", "1-2"), 5, "screen"), heldBy(port("ttyS0", ""), 6, "gpsd")});
    const std::vector<Finding> all = diagnose(facts);
    ASSERT_EQ(all.size(), 3u);
    const auto forUsb1 = findingsFor(all, facts, "/dev/ttyUSB1");
    ASSERT_EQ(forUsb1.size(), 2u);
    EXPECT_EQ(forUsb1[0].cause, Cause::BrlttyHolds);
    EXPECT_EQ(forUsb1[1].port, "ttyUSB1");
    // A bare name must work as well as the /dev/ path used above.
    const auto forS0 = findingsFor(all, facts, "ttyS0");
    ASSERT_EQ(forS0.size(), 2u);
    EXPECT_EQ(forS0[1].advice.english(),
              "The port is in use by gpsd (process 6); close it and try again.");
    // A port the system does not have says so first.
    const auto missing = findingsFor(all, facts, "/dev/ttyUSB7");
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].cause, Cause::NoSuchPort);
    // The port is repeated as it was asked for, with its /dev/, whereas findings on existing ports
    // carry the bare name.
    EXPECT_EQ(missing[0].port, "/dev/ttyUSB7");
    EXPECT_EQ(missing[0].what.english(), "There is no port /dev/ttyUSB7 on this computer.");
    EXPECT_EQ(missing[0].advice.english(),
              "Plug the cable in and name its port again; 'tarvel ports' lists the ports.");
    // The adapter without a port still follows, as it may explain why the port is missing; the two
    // Held findings are left out.
    EXPECT_EQ(missing[1].cause, Cause::BrlttyHolds);
}

} // namespace
} // namespace tarvel::doctor
