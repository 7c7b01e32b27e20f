// The support report's entries: report.txt with every part the installer's
// helper needs, each transfer's trace, the latest crash record; phone numbers
// and SMS texts of the form masked unless included.
#include "report/support_report.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvel::report {
namespace {

// Builds one filled-in set of report inputs and checks what reportEntries and reportPreview make
// of it: names and order of the entries, the wording of report.txt, masking and the preview. Most
// tests share this sample, whose argument becomes includeValues, and pick entries by position: 0
// is report.txt, 1 and 2 are the traces, 3 is the crash record. Adding or moving a transfer here
// therefore shifts the indexes used below. The last test starts from bare inputs instead, to read
// the wording of the empty parts.
ReportInputs sample(bool includeValues) {
    ReportInputs in;
    in.made = "2027-01-03T11:20:05";
    in.program = {"tarvel 1.0.0", "Qt 6.4.2 (built with 6.4.2)", "Debian GNU/Linux 12"};
    in.description = "The dialer at the warehouse does not answer.";
    in.facts.system = doctor::SystemKind::Linux;
    doctor::UsbDevice ftdi;
    ftdi.device = "1-2";
    ftdi.usb = {0x0403, 0x6001, {}};
    ftdi.driver = "ftdi_sio";
    ftdi.ports = {"ttyUSB0"};
    in.facts.devices = {ftdi};
    doctor::PortFacts port;
    port.name = "ttyUSB0";
    // The same id as the adapter's device above, so that the report can describe port and adapter
    // together.
    port.device = "1-2";
    // Process 42 holding the port is what yields the expected advice, "in use by minicom (process
    // 42)".
    port.holders = {{{42, "minicom"}}, true, false};
    port.udev["ID_MM_DEVICE_IGNORE"] = "1";
    in.facts.ports = {port};
    in.ports = {
        {"ttyUSB0", "FT232R USB UART", UsbIdentity{0x0403, 0x6001, "A5"}, "FTDI", "/dev/ttyUSB0"}};
    in.settings = {{"history folder", "/home/i/.local/share/tarvel-programmer/history"},
                   {"window/language", "sk"}};
    history::SnapshotInfo sent;
    sent.id = "20270103T101500Z";
    sent.time = {{}, "2027-01-03 11:15:00"};
    sent.direction = history::Direction::Sent;
    sent.port = "/dev/ttyUSB0";
    sent.sourceFile = "/home/i/site.tvl";
    sent.verified = true;
    sent.verifyResult = "failed";
    // The first transfer has no snapshot, the second has one. They stand newest first, 10:17
    // before 10:15, and their traces are expected in this order.
    in.transfers = {{"20270103T101700Z", std::nullopt, "[   0.000] open ttyUSB0\n"},
                    {sent.id, sent,
                     "[   0.512] > 20 00 02 34 35 00 00 00 00 00 00 00 00 00 00 "
                     "00 00 00\n"}};
    // One phone number, one SMS text and one plain number, each with two unlike values, which
    // gives "3 fields differ from the file". Masking must touch the first two rows and leave the
    // third.
    in.form = OpenForm{"/home/i/site.tvl",
                       {{*catalogue::find("editTCV1_1"), "0905123456", "0905765432"},
                        {*catalogue::find("memoSMSV1"), "Fire", "Smoke 2"},
                        {*catalogue::find("spinCAS"), "12", "13"}}};
    in.crash = CrashRecord{"20270102T080000Z.txt", "backtrace\n"};
    in.includeValues = includeValues;
    return in;
}

TEST(SupportReport, HoldsEveryPartAndEachTraceAndTheCrashRecord) {
    const std::vector<ReportEntry> entries = reportEntries(sample(false));
    std::vector<std::string> names;
    for (const ReportEntry& e : entries)
        names.push_back(e.name);
    // The whole list is compared, so an extra entry or another order fails too; the indexes used
    // in these tests rest on that.
    EXPECT_EQ(names, (std::vector<std::string>{"report.txt", "traces/20270103T101700Z.trace",
                                               "traces/20270103T101500Z.trace",
                                               "crash/20270102T080000Z.txt"}));
    const std::string& text = entries[0].bytes;
    // The snapshot's file as the system writes paths.
    const std::string sentLine =
        "20270103T101500Z  2027-01-03 11:15:00  sent  /dev/ttyUSB0  " +
        std::filesystem::path("/home/i/site.tvl").make_preferred().string() +
        "  verified: failed  trace: traces/20270103T101500Z.trace\n";
    // Each part is searched for on its own: a failure names the part, but neither the order of the
    // parts nor the text between them is checked.
    for (const char* part :
         {"Made: 2027-01-03T11:20:05\n", "tarvel 1.0.0\nQt 6.4.2 (built with 6.4.2)\n",
          "== Installer's description\nThe dialer at the warehouse does not answer.\n",
          "ttyUSB0, FTDI FT232R (0403:6001): Another program holds the port.\n  The port is in "
          "use by minicom (process 42); close it and try again.\n",
          "ttyUSB0  /dev/ttyUSB0  FT232R USB UART; USB 0403:6001 (FTDI FT232R), FTDI, serial A5; "
          "driver ftdi_sio\n",
          "window/language: sk\n", "File: /home/i/site.tvl\n3 fields differ from the file",
          "  spinCAS: \"12\", \"13\"\n",
          "20270103T101700Z  no snapshot (a transfer that failed, or a connection test)  trace: "
          "traces/20270103T101700Z.trace\n",
          sentLine.c_str(), "== Crash record\ncrash/20270102T080000Z.txt (the latest)\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin:\n" << text;
    EXPECT_EQ(entries[3].bytes, "backtrace\n");
}

TEST(SupportReport, ATransfersFileIsNamedWithTheSystemsSeparators) {
    ReportInputs in = sample(false);
    // Index 1 is the transfer with a snapshot; the optional of index 0 is empty and must not be
    // dereferenced.
    in.transfers[1].snapshot->sourceFile = "C:/Zákazníci/ústredňa č.4.tvl";
    const bool windows = std::filesystem::path::preferred_separator == '\\';
    const std::string shown =
        windows ? R"(C:\Zákazníci\ústredňa č.4.tvl)" : "C:/Zákazníci/ústredňa č.4.tvl";
    const std::string text = reportEntries(in)[0].bytes;
    // The port before the path and the word after it are part of the search, so the path must
    // match from end to end, accented letters included.
    EXPECT_NE(text.find("  /dev/ttyUSB0  " + shown + "  verified: "), std::string::npos) << text;
}

// Masking keeps length, blanks and the kind of character: a digit becomes # and a letter x, so
// "Smoke 2" reads "xxxxx #" and a number of ten digits reads as ten #. In the trace, the bytes 34
// 35 (the digits 4 and 5 in ASCII) become 23 23, the code of #.
TEST(SupportReport, PhoneNumbersAndTextsAreMaskedUnlessIncluded) {
    const struct {
        bool include;
        const char* number;
        const char* text;
        const char* frame;
    } cases[] = {
        {false, "  editTCV1_1: \"##########\", \"##########\"\n",
         "  memoSMSV1: \"xxxx\", \"xxxxx #\"\n", "20 00 02 23 23 00"},
        {true, "  editTCV1_1: \"0905123456\", \"0905765432\"\n",
         "  memoSMSV1: \"Fire\", \"Smoke 2\"\n", "20 00 02 34 35 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.include);
        const std::vector<ReportEntry> entries = reportEntries(sample(c.include));
        EXPECT_NE(entries[0].bytes.find(c.number), std::string::npos) << entries[0].bytes;
        EXPECT_NE(entries[0].bytes.find(c.text), std::string::npos);
        EXPECT_NE(entries[2].bytes.find(c.frame), std::string::npos) << entries[2].bytes;
        EXPECT_NE(entries[0].bytes.find("  spinCAS: \"12\", \"13\"\n"), std::string::npos);
        // Both sides are truth values: the number's start must be absent from the whole of
        // report.txt exactly when values are not included, wherever in the text it might turn up.
        EXPECT_EQ(entries[0].bytes.find("0905") == std::string::npos, !c.include);
    }
}

TEST(SupportReport, PreviewShowsTheReportAndEveryFileAsItGoesIn) {
    const std::vector<ReportEntry> entries = reportEntries(sample(false));
    const std::string preview = reportPreview(entries);
    // A search backwards from position 0 can match only there, so this says that the preview
    // begins with report.txt's text.
    EXPECT_EQ(preview.rfind(entries[0].bytes, 0), 0u);
    EXPECT_NE(preview.find("== Files in the report\nreport.txt  (" +
                           std::to_string(entries[0].bytes.size()) + " bytes)\n"),
              std::string::npos);
    // Ten bytes are the nine letters of "backtrace" and its line end.
    EXPECT_NE(preview.find("crash/20270102T080000Z.txt  (10 bytes)\n"), std::string::npos);
    // Each entry as it goes in, masked as it is written.
    EXPECT_NE(preview.find("\n== traces/20270103T101500Z.trace\n" + entries[2].bytes),
              std::string::npos);
    EXPECT_NE(preview.find("\n== crash/20270102T080000Z.txt\nbacktrace\n"), std::string::npos);
}

TEST(SupportReport, WithoutWindowOrTransfersItSaysSo) {
    ReportInputs in;
    in.made = "now";
    const std::string text = reportEntries(in)[0].bytes;
    for (const char* part :
         {"(none given)", "(no window: the command line has no form)",
          "== Last transfers, newest first\n(none kept)\n", "== Crash record\n(none)\n",
          "No trouble found; no USB serial adapter is plugged in.\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

} // namespace
} // namespace tarvel::report
