// Linux's facts read from recorded trees (sysfs, udev's data, /proc, udev
// rules), as a troubled computer shows them, and what the doctor finds there.
#include "doctor/diagnosis.h"
#include "doctor/linux_facts.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarvel::doctor {
namespace {

namespace fs = std::filesystem;

// Writes small trees of files into a temporary folder, lets linuxFacts read that folder as the
// root of a system, and checks both the facts and the causes diagnose draws from them. A tree is
// put together from parts, some shared between cases, written in order. Questions about a port's
// users go to callbacks in the test, so no real device is asked. The remaining tests give
// usbIdsInRules a short text and then the package's own udev rule.
struct TreeFile {
    // Must not begin with a slash: it is joined to the temporary root with operator/, and an
    // absolute path would replace that root.
    const char* path;
    const char* text;
};

// An adapter on 1-1 with one interface 1-1:1.0.
constexpr TreeFile kCh340[] = {
    {"sys/bus/usb/devices/1-1/idVendor", "1a86\n"},
    {"sys/bus/usb/devices/1-1/idProduct", "7523\n"},
    {"sys/bus/usb/devices/1-1/product", "USB Serial\n"},
    {"sys/bus/usb/devices/1-1:1.0/bInterfaceClass", "ff\n"},
};
// The number in dev leads to udev's data on the port: 188:0 here belongs to run/udev/data/c188:0
// in the trees that have it.
constexpr TreeFile kCh340Bound[] = {
    {"sys/bus/usb/devices/1-1:1.0/uevent", "DEVTYPE=usb_interface\nDRIVER=ch341\n"},
    {"sys/bus/usb/devices/1-1:1.0/ttyUSB0/tty/ttyUSB0/dev", "188:0\n"},
};
constexpr TreeFile kModemManager[] = {{"proc/812/comm", "ModemManager\n"}};
// Ids are gathered line by line, so the two strings of the ACTION rule must join without a newline
// between them; split, neither half would name both ids.
constexpr TreeFile kBrlttyRule[] = {
    {"usr/lib/udev/rules.d/85-brltty.rules",
     "# Device: 1A86:7523\n"
     "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", GOTO=\"brltty_usb_run\"\n"
     "ACTION==\"add\", SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"1a86\", "
     "ATTRS{idProduct}==\"7523\", RUN+=\"brltty\"\n"
     "# ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\" (commented out)\n"}};

struct TreeCase {
    const char* name;
    std::vector<std::vector<TreeFile>> parts;
    std::vector<Cause> causes;
    std::vector<std::string> ports; // the adapter's ports as read
};

void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns a shared array into a vector, so that a case can list it beside parts written out in
// place.
template <std::size_t N> std::vector<TreeFile> files(const TreeFile (&f)[N]) {
    return {std::begin(f), std::end(f)};
}

// Two layouts of the tty folder occur: ttyUSB0/tty/ttyUSB0 and, for cdc_acm, tty/ttyACM0 directly
// under the interface. An empty file in etc hides the whole file of the same name in usr/lib,
// which is why that case expects no cause.
const TreeCase kTrees[] = {
    {"BoundAdapterWithModemManagerToldToIgnoreIt",
     {files(kCh340),
      files(kCh340Bound),
      files(kModemManager),
      {{"run/udev/data/c188:0", "I:123\nE:ID_MM_DEVICE_IGNORE=1\nE:ID_VENDOR_ID=1a86\n"}}},
     {},
     {"ttyUSB0"}},
    {"BoundAdapterModemManagerWasNotTold",
     {files(kCh340),
      files(kCh340Bound),
      files(kModemManager),
      {{"run/udev/data/c188:0", "E:ID_VENDOR_ID=1a86\n"}}},
     {Cause::ModemManagerProbes},
     {"ttyUSB0"}},
    {"BrlttyTookItThroughUsbfs",
     {files(kCh340),
      files(kBrlttyRule),
      {{"sys/bus/usb/devices/1-1:1.0/uevent", "DRIVER=usbfs\n"}, {"proc/77/comm", "brltty\n"}}},
     {Cause::BrlttyHolds},
     {}},
    {"BrlttyRuleStillClaimsABoundAdapter",
     {files(kCh340), files(kCh340Bound), files(kBrlttyRule)},
     {Cause::BrlttyMayClaim},
     {"ttyUSB0"}},
    {"BrlttyRuleSwitchedOffByAnEmptyFileInEtc",
     {files(kCh340),
      files(kCh340Bound),
      files(kBrlttyRule),
      {{"etc/udev/rules.d/85-brltty.rules", ""}}},
     {},
     {"ttyUSB0"}},
    {"NoDriverBound", {files(kCh340)}, {Cause::NoDriver}, {}},
    {"CdcAcmTtyFolderIsFound",
     {files(kCh340),
      {{"sys/bus/usb/devices/1-1:1.0/uevent", "DRIVER=cdc_acm\n"},
       {"sys/bus/usb/devices/1-1:1.0/tty/ttyACM0/dev", "166:0\n"}}},
     {},
     {"ttyACM0"}},
};

class LinuxTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(LinuxTreeTest, ARecordedTreeGivesTheAdapterItsPortsAndCauses) {
    // Within tarvel, plain testing means tarvel::testing; GoogleTest's own names therefore need
    // the leading colons.
    testing::TemporaryFolder root;
    for (const auto& part : GetParam().parts)
        for (const TreeFile& file : part) {
            const fs::path path = root.path() / file.path;
            fs::create_directories(path.parent_path());
            // The unnamed stream closes at the end of the statement, so the text is on disk before
            // linuxFacts reads it. An empty text still creates its file, which the etc case
            // depends on.
            std::ofstream(path, std::ios::binary) << file.text;
        }
    std::vector<std::string> looked;
    const PortUsers users{[&](const std::string& path) {
                              looked.push_back(path);
                              // No holders are reported in any case, so differing causes come from
                              // the tree alone.
                              return HolderReport{{}, true, false};
                          },
                          [](const std::string&) { return std::optional<DeviceAccess>(); },
                          [](const std::string&) { return true; }};
    const SystemFacts facts = linuxFacts(root.path(), users);
    // The interface 1-1:1.0 lies in the same folder as 1-1 but must not count as a device of its
    // own.
    ASSERT_EQ(facts.devices.size(), 1u);
    EXPECT_EQ(facts.devices[0].usb.vendorId, 0x1a86);
    EXPECT_EQ(facts.devices[0].product, "USB Serial");
    EXPECT_EQ(facts.devices[0].ports, GetParam().ports);
    std::vector<std::string> paths;
    for (const std::string& p : GetParam().ports)
        paths.push_back("/dev/" + p);
    // Holders are asked for once per port, by its /dev/ path and in order; an adapter without
    // ports leads to no question.
    EXPECT_EQ(looked, paths);

    std::vector<Cause> causes;
    for (const Finding& f : diagnose(facts))
        causes.push_back(f.cause);
    EXPECT_EQ(causes, GetParam().causes);
}

INSTANTIATE_TEST_SUITE_P(Trees, LinuxTreeTest, ::testing::ValuesIn(kTrees),
                         [](const auto& info) { return std::string(info.param.name); });

// The accepted lines also cover capital hex digits, ATTR in place of ATTRS, and the product named
// before the vendor. An indented comment and a line with only a vendor give nothing.
TEST(UsbIdsInRules, EveryLineWithBothIdsCountsAndCommentsDoNot) {
    const std::vector<UsbIds> ids =
        usbIdsInRules("ATTRS{idVendor}==\"10c4\", ATTRS{idProduct}==\"EA60\", RUN+=\"x\"\n"
                      "  # ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\"\n"
                      "ATTRS{idVendor}==\"0403\", GOTO=\"end\"\n"
                      "SUBSYSTEM==\"usb\", ATTR{idProduct}==\"6001\", ATTR{idVendor}==\"0403\"\n");
    EXPECT_EQ(ids, (std::vector<UsbIds>{{0x10c4, 0xea60}, {0x0403, 0x6001}}));
}

} // namespace
} // namespace tarvel::doctor

namespace tarvel::doctor {
namespace {

// The package's udev rule tells ModemManager to leave the cables alone: every
// adapter it names is a known USB serial chip, and it names those brltty takes.
TEST(CableRule, NamesKnownChipsIncludingThoseBrlttyTakes) {
    std::ifstream in(TARVEL_TEST_DATA "/../../packaging/linux/70-tarvel-cable.rules");
    ASSERT_TRUE(in) << "the rule is missing";
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<UsbIds> ids = usbIdsInRules(text);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ids.empty());
    // Text beginning with "USB " is taken as the mark of an id for which deviceText has no chip
    // name.
    for (const UsbIds& id : ids)
        EXPECT_NE(deviceText(id).substr(0, 4), "USB ") << deviceText(id);
    for (const UsbIds want : {UsbIds{0x1a86, 0x7523}, UsbIds{0x10c4, 0xea60},
                              UsbIds{0x0403, 0x6001}, UsbIds{0x067b, 0x2303}})
        EXPECT_NE(std::find(ids.begin(), ids.end(), want), ids.end()) << deviceText(want);
    std::istringstream lines(text);
    // The property must stand on the same line as the id. Comment lines are not skipped, so one
    // that mentions idVendor would have to carry it too.
    for (std::string line; std::getline(lines, line);)
        if (line.find("idVendor") != std::string::npos)
            EXPECT_NE(line.find("ENV{ID_MM_DEVICE_IGNORE}=\"1\""), std::string::npos) << line;
}

} // namespace
} // namespace tarvel::doctor
