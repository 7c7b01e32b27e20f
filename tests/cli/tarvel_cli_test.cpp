// The built `tarvel` from outside: its exit codes, its output, and whole
// transfers over real pseudo-terminals with `tarvel emulate` at the far end.
#include "tests/support/pty_pair.h"
#include "tests/support/tarvel_process.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvel::testing {
namespace {

// The data directory comes in as a macro that must expand to a string literal, since it is joined
// to the file name at compile time. Several tests hold numbers counted from this file (140
// entries, 294 records, frames worked out by hand), so an edit to rich.tvl means working those out
// again.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

// The key=value lines of a configuration file written in file order, as `show`
// must print them: the file read by hand, not by the code under test.
std::string entriesOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    std::string entries;
    // Splitting at the line feed leaves the carriage return of a CRLF line in place, so it is cut
    // off here; files with plain line feeds give the same result.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray entry = line.endsWith('\r') ? line.chopped(1) : line;
        // Section headers drop out because they hold no equals sign. A line starting with a
        // semicolon drops out even when it holds one.
        if (entry.contains('=') && !entry.startsWith(';'))
            entries += entry.toStdString() + "\n";
    }
    return entries;
}

// Blanks the values of the named keys but keeps the keys, as a configuration prints a field that
// is empty. The newline in front of the key stops a match on the tail of a longer key; it also
// means that the very first entry cannot be blanked. A key that is not found is skipped without
// complaint.
std::string withEmpty(std::string entries, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const std::string start = std::string("\n") + key + "=";
        const auto at = entries.find(start);
        // For "\nk=abc\n" the match is at 0 and start is 3 long. The search from at + 1 steps over
        // the leading newline and finds the closing one at 6, so 6 - 0 - 3 = 3 characters go and
        // "\nk=\n" stays.
        if (at != std::string::npos)
            entries.erase(at + start.size(), entries.find('\n', at + 1) - at - start.size());
    }
    return entries;
}

// The search moves on by one character after a match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Gives each test a temporary directory of its own, which goes with the fixture. Emulators and
// processes are locals of the test body, so they are gone before the directory that holds their
// link and memory file is removed.
class TarvelTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }
    // The emulator is told to put its terminal here, and the same path is then handed to `tarvel`
    // as --port.
    QString link() const { return dir.filePath(portLinkName()); }

    QTemporaryDir dir;
};

// One command line with the exit code it must give. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits.
struct UsageCase {
    const char* name;
    QStringList args;
    int exitCode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class ExitCodeTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ExitCodeTest, ExitsWithTheCodeOfTheCase) {
    const RunResult run = runTarvel(GetParam().args, 10s);
    // The exit code means something only once the process has ended, hence the assertion before
    // the comparison.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    // Only wrong usage has to point at the help. A command that was called properly and failed,
    // such as `show` of a missing file, exits with 1 and is left out of this check.
    if (GetParam().exitCode == 2) {
        EXPECT_NE(run.err.find("--help"), std::string::npos) << "says where help is: " << run.err;
    }
}

// The codes separate three outcomes: 0 for success, 1 for a proper command that failed, 2 for a
// command line that is wrong. The wrong ones include values outside their range, options that
// exclude each other, and a clock that is either misshapen or well shaped with a day the calendar
// lacks. Cases with ttyS0 expect 2, not 1, so the arguments must be judged before the port
// matters.
const UsageCase kUsageCases[] = {
    {"VersionSucceeds", {"--version"}, 0},
    {"HelpSucceeds", {"--help"}, 0},
    {"CommandHelpSucceeds", {"send", "--help"}, 0},
    {"NoCommandIsWrongUsage", {}, 2},
    {"UnknownCommandIsWrongUsage", {"flash"}, 2},
    {"UnknownOptionIsWrongUsage", {"show", "--colour", "x.tvl"}, 2},
    {"ShowWithoutFileIsWrongUsage", {"show"}, 2},
    {"ShowWithTwoFilesIsWrongUsage", {"show", "a.tvl", "b.tvl"}, 2},
    {"SendWithoutPortIsWrongUsage", {"send", "x.tvl"}, 2},
    {"SendWithZeroWaitIsWrongUsage", {"send", "x.tvl", "--port", "ttyS0", "--wait", "0"}, 2},
    {"ReadWithoutOutputIsWrongUsage", {"read", "--port", "ttyS0"}, 2},
    {"ReadWithOnePassIsWrongUsage",
     {"read", "--port", "ttyS0", "--output", "x.tvl", "--passes", "1"},
     2},
    {"ReadWithSeventeenPassesIsWrongUsage",
     {"read", "--port", "ttyS0", "--output", "x.tvl", "--passes", "17"},
     2},
    {"ReadWithPassesAndSingleIsWrongUsage",
     {"read", "--port", "ttyS0", "--output", "x.tvl", "--passes", "3", "--single"},
     2},
    {"RecordsWithMisshapenClockIsWrongUsage", {"records", "x.tvl", "--clock", "2008-3-7 14:05"}, 2},
    {"RecordsWithImpossibleClockIsWrongUsage",
     {"records", "x.tvl", "--clock", "2008-02-30T10:00"},
     2},
    {"EmulateWithoutPlaceIsWrongUsage", {"emulate"}, 2},
    {"EmulateWithBothPlacesIsWrongUsage", {"emulate", "--pty", "/tmp/x", "--port", "ttyS0"}, 2},
    {"EmulateWithCorruptAboveOneIsWrongUsage", {"emulate", "--pty", "/tmp/x", "--corrupt", "2"}, 2},
    {"ShowOfMissingFileFails", {"show", "/nonexistent/config.tvl"}, 1},
    {"PortsSucceeds", {"ports"}, 0},
};

// The lambda replaces the running number in the test's name, so a failure reads
// Cases/ExitCodeTest.ExitsWithTheCodeOfTheCase/NoCommandIsWrongUsage.
INSTANTIATE_TEST_SUITE_P(Cases, ExitCodeTest, ::testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TarvelPorts, PrintsOneNamePerLineWithTheDescriptionAfterATab) {
    const RunResult run = runTarvel({"ports"}, 10s);
    ASSERT_EQ(run.exitCode, 0);
    // One tab exactly, with a name in front of it; the description after it may be empty. A
    // machine without ports prints no lines and passes, since the loop then has nothing to check.
    const QRegularExpression shape("^[^\\t\\n]+\\t[^\\t\\n]*$");
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(shape.match(QString::fromStdString(line)).hasMatch()) << line;
}

// Help names the program as the installer types it, not the path it was started by.
TEST(TarvelHelp, UsageLineNamesTheProgram) {
    // `--help` succeeds while an empty command line is wrong usage, so the text may come on either
    // stream; joining both lets one check serve the two runs.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{}}) {
        const RunResult run = runTarvel(args, 10s);
        const std::string help = run.out + run.err;
        // rfind from position 0 can match only at the very start, so this tests a prefix: the
        // result is 0 or npos.
        EXPECT_EQ(help.rfind("Usage: tarvel [options] command", 0), 0u) << help;
        EXPECT_EQ(help.find(TARVEL_PROGRAM), std::string::npos) << help;
    }
}

// Each command's options leave their descriptions half the line at least: an
// option whose value lists its choices pushes every description to the right.
TEST(TarvelHelp, EveryCommandsOptionsLeaveTheirDescriptionsRoom) {
    // This list is kept by hand: a new command is not covered until its name is added here.
    const char* commands[] = {"ports", "show",   "check-file", "records", "send",    "read",
                              "check", "doctor", "report",     "emulate", "history", "diff",
                              "sheet", "sites",  "apply",      "export"};
    for (const char* command : commands) {
        const RunResult run = runTarvel({command, "--help"}, 10s);
        ASSERT_EQ(run.exitCode, 0) << command;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            // Option lines start with two blanks and a dash. The usage line, headings and wrapped
            // descriptions do not, and are passed over.
            if (!line.starts_with("  -"))
                continue;
            // Starting at 2 skips the indent, so the first double blank found is the gap after the
            // option. In "  -h, --help  Shows" the gap is at 12 and the description at 14. A line
            // with no gap gives npos for both, which is over 40, so an option that pushes its
            // description to the next line fails as well.
            const std::size_t gap = line.find("  ", 2);
            const std::size_t description = line.find_first_not_of(' ', gap);
            EXPECT_LE(description, 40u) << command << ": " << line;
        }
    }
}

TEST(TarvelShow, PrintsTheFieldsInFileOrderWithRadioMembersAsDigits) {
    const RunResult run = runTarvel({"show", kRich}, 10s);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, entriesOf(kRich));
    // Comparing two texts would also pass if both lost the same lines; the fixed count guards
    // against that.
    EXPECT_EQ(count(run.out, "\n"), 140);
    EXPECT_NE(run.out.find("\nrbVST2_2=1\n"), std::string::npos);
}

// The file has the right extension and the section and key=value shape, so only its unknown
// content can give it away. Standard output must stay empty, so that nothing reading it takes a
// partial listing for a configuration.
TEST_F(TarvelTest, ShowOfAFileThatIsNoConfigurationFails) {
    QFile other(path("notes.tvl"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Shopping]\r\nmilk=1\r\n");
    // Closing flushes the text to disk; the other process would otherwise find the file empty.
    other.close();
    const RunResult run = runTarvel({"show", path("notes.tvl")}, 10s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("notes.tvl"), std::string::npos) << run.err;
}

TEST(TarvelRecords, PrintsEveryRecordFrameWithItsCompareLength) {
    // The clock is fixed because the last record carries the time: without the option its frame
    // would differ from run to run.
    const RunResult run = runTarvel({"records", kRich, "--clock", "2008-03-07T14:05"}, 10s);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line per record: its number, the frame as two address bytes and sixteen data bytes, and
    // the compare length. In record 291 the length byte 0D and the 13 characters of the number
    // make 14, so the two zero bytes after them are not compared. The lines below are looked for
    // with a newline in front, or "3 ..." could match the end of "113 ...".
    EXPECT_EQ(count(run.out, "\n"), 294);
    // Worked out by hand from the file's values.
    for (const char* line : {
             "3 20200F000000000000000000000000000000 16\n",   // editPZS1_3 empty
             "113 3FC003040506030600000802020304050000 16\n", // the lists' counts
             "114 600018416C61726D3A20696E707574203120 16\n", // "Alarm: input 1 activated"
             "115 601061637469766174656400000000000000 16\n", // ... its second chunk
             "290 730000051E00000000000000000000000807 16\n", // credit 5, relay 30 s, 8 h, 7 days
             "291 10000D2B3432313930353131313232320000 14\n", // +421905111222
             "293 10202B1A11121C0F21222A2F31323E0A4142 16\n", // codes, inputs 2 and 4 close
             "294 800030382F30332F30372C31343A30350000 14\n", // 08/03/07,14:05
         })
        EXPECT_NE(run.out.find(std::string("\n") + line), std::string::npos) << line;
    // The first line has no newline before it and so needs a check of its own.
    EXPECT_EQ(run.out.rfind("1 ", 0), 0u) << "starts with record 1";
}

// The field expects a number, and the text found there has to appear in the message, so the user
// can tell which value to correct.
TEST_F(TarvelTest, RecordsOfANumberFieldThatIsNoNumberFailsWithTheFieldsMessage) {
    QFile file(path("bad.tvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CAS]\r\nspinCAS=noon\r\n");
    file.close();
    const RunResult run = runTarvel({"records", path("bad.tvl")}, 10s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("'noon' is not a valid integer value"), std::string::npos) << run.err;
}

TEST_F(TarvelTest, SendThenReadGivesTheConfigurationBack) {
    // With --memory the emulator keeps its contents in a file. Tests that need a transfer to last
    // leave out `--baud 0` or give a real rate.
    PtyEmulator dialer(link(), {"--baud", "0", "--memory", path("memory.txt")});
    ASSERT_TRUE(dialer.ready()) << dialer.err();

    const RunResult send = runTarvel({"send", kRich, "--port", link()});
    ASSERT_EQ(send.exitCode, 0) << send.err;
    // The emulator is still running here, so the image must be written when a send completes and
    // not only on exit.
    EXPECT_TRUE(QFile::exists(path("memory.txt"))) << "saved after the completed send";

    const RunResult read = runTarvel({"read", "--port", link(), "--output", path("copy.tvl")});
    ASSERT_EQ(read.exitCode, 0) << read.err;

    // The copy is compared through `show`, which judges the entries and leaves the layout of the
    // written file out of it.
    const RunResult shown = runTarvel({"show", path("copy.tvl")}, 10s);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // A read never carries the four hidden texts: the copy has them empty.
    EXPECT_EQ(shown.out, withEmpty(entriesOf(kRich),
                                   {"memoSMSZAP3", "memoSMSZAP4", "memoSMSVYP3", "memoSMSVYP4"}));
    // The exit codes give only one side's view; the emulator's own log must also show that no
    // exchange broke the protocol.
    EXPECT_EQ(dialer.err().find("protocol fault"), std::string::npos) << dialer.err();
}

TEST_F(TarvelTest, MemoryImageOutlivesTheEmulator) {
    {
        // The inner scope ends this emulator before the second one starts on the same link and
        // memory file.
        PtyEmulator dialer(link(), {"--baud", "0", "--memory", path("memory.txt")});
        ASSERT_TRUE(dialer.ready());
        ASSERT_EQ(runTarvel({"send", kRich, "--port", link()}).exitCode, 0);
    }
    // isSymLink also sees a link whose target is gone. An existence check follows the link and
    // would miss one left dangling.
    EXPECT_FALSE(QFileInfo(link()).isSymLink()) << "the link goes with the emulator";
    // Nothing is sent to this second emulator, so what the read returns can only come from the
    // memory file.
    PtyEmulator again(link(), {"--baud", "0", "--memory", path("memory.txt")});
    ASSERT_TRUE(again.ready());
    ASSERT_EQ(runTarvel({"read", "--port", link(), "--output", path("copy.tvl")}).exitCode, 0);
    EXPECT_EQ(
        runTarvel({"show", path("copy.tvl")}).out,
        withEmpty(entriesOf(kRich), {"memoSMSZAP3", "memoSMSZAP4", "memoSMSVYP3", "memoSMSVYP4"}));
}

TEST_F(TarvelTest, VerifyPassesWhenTheDialerHoldsWhatWasSent) {
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready());
    const RunResult send = runTarvel({"send", kRich, "--port", link(), "--verify"});
    EXPECT_EQ(send.exitCode, 0) << send.err;
    EXPECT_NE(send.out.find("Read back: the dialer holds what was sent."), std::string::npos);
    // The emulator's log may arrive after `tarvel` has ended, so this waits for the line instead
    // of looking once.
    EXPECT_TRUE(dialer.waitForErr("read completed")) << "the verify read ran";
}

TEST_F(TarvelTest, VerifyWhoseReadBackConfirmsNothingSaysTheSendWentThroughAndExitsThree) {
    // Answer 291 (editPCO_1) loses a byte in every exchange: the send resends
    // it, the read-back never gets it whole.
    PtyEmulator dialer(link(), {"--baud", "0", "--lose-byte", "291"});
    ASSERT_TRUE(dialer.ready());
    const RunResult send = runTarvel({"send", kRich, "--port", link(), "--verify"});
    // Code 3 stands apart from 1: the send itself succeeded and only the confirmation is missing.
    // A read-back that shows a different value gives 1, as the next test expects.
    EXPECT_EQ(send.exitCode, 3) << send.err;
    EXPECT_EQ(send.out, "Configuration sent to the dialer.\n");
    // The start and the end of the message are checked separately, which leaves the number of
    // passes between them open.
    EXPECT_TRUE(send.err.starts_with("tarvel send: The configuration was sent, but reading it "
                                     "back did not confirm what the dialer holds. After "))
        << send.err;
    EXPECT_NE(send.err.find("Read the dialer back again before relying on it.\neditPCO_1\n"),
              std::string::npos)
        << send.err;
}

TEST_F(TarvelTest, VerifyFailsListingTheFieldsThatCameBackDifferent) {
    // Open applies no typing limits: a 17-digit number goes out cut to 15 and
    // reads back empty.
    QFile file(path("long.tvl"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TCV]\r\neditTCV1_1=09051234567890123\r\n");
    file.close();
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready());
    // Without --allow-cut the send would be refused before anything went out, and there would be
    // no read-back to compare.
    const RunResult send =
        runTarvel({"send", path("long.tvl"), "--port", link(), "--verify", "--allow-cut"});
    EXPECT_EQ(send.exitCode, 1);
    EXPECT_NE(send.err.find("1 field"), std::string::npos) << send.err;
    EXPECT_NE(send.err.find("editTCV1_1: sent \"09051234567890123\", read \"\""), std::string::npos)
        << send.err;
}

// "A1 B2 ..." as the trace prints bytes, from "A1B2...".
std::string spacedHex(const std::string& hex) {
    // Takes two digits at a time, so "2380" becomes "23 80". A lone digit at the end would be
    // dropped, because i + 1 must still lie inside the text.
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        text += (text.empty() ? "" : " ") + hex.substr(i, 2);
    return text;
}

// Replaces the whole file and closes it on return, so the next process sees the full text. The
// assertion ends only this helper, not the calling test, and needs it to return void. The write
// stops at the first zero byte, so the contents cannot hold one.
void writeFile(const QString& path, const char* bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(TarvelTest, SendOfWhatTheDialerCannotTakeWholeIsRefusedBeforeWakingIt) {
    writeFile(path("long.tvl"), "[TCV]\r\neditTCV1_1=09051234567890123456\r\n"
                                "[AKT]\r\neditAKT_1=1234\r\n[PCO]\r\neditPCO_3=12G\r\n");
    PtyPair pty; // the far side sees whether anything was written
    ASSERT_TRUE(pty.ok());
    const RunResult send =
        runTarvel({"send", path("long.tvl"), "--port", QString::fromStdString(pty.path())}, 10s);
    EXPECT_EQ(send.exitCode, 1);
    // The full text is compared, order included. The fields do not come in the order of the file:
    // editPCO_3 is listed before editAKT_1 although the [AKT] section is written first.
    EXPECT_EQ(send.err, "tarvel send: The dialer cannot take 3 fields whole:\n"
                        "  editTCV1_1: 20 characters; the dialer takes 14\n"
                        "  editPCO_3: \"12G\" is not hexadecimal; the dialer would get 0 for it\n"
                        "  editAKT_1: 4 characters; the dialer takes 2\n"
                        "Correct the file, or give --allow-cut to send the records 'tarvel "
                        "records' prints.\n");
    // Silence can only be shown by waiting: one byte is asked for and 300 ms must pass without it.
    EXPECT_TRUE(pty.receive(1, 300ms).empty()) << "no wake-up byte";
}

// A phone number with letters would leave the dialer unreadable: no option sends it.
TEST_F(TarvelTest, SendOfAValueNoReadCouldGiveBackIsRefusedBeforeWakingTheDialer) {
    // editAKT_1 is too long as well, but that alone could be cut. The expected message names only
    // the phone number, so the refusal no option lifts comes first and leaves the cut fields out.
    writeFile(path("letters.tvl"), "[TCV]\r\neditTCV1_1=09AB12\r\n[AKT]\r\neditAKT_1=1234\r\n");
    for (const bool allowCut : {false, true}) {
        // A new pair for each round, so that no byte from the first can be taken for one of the
        // second.
        PtyPair pty;
        ASSERT_TRUE(pty.ok());
        QStringList args{"send", path("letters.tvl"), "--port", QString::fromStdString(pty.path())};
        if (allowCut)
            args << "--allow-cut";
        const RunResult send = runTarvel(args, 10s);
        EXPECT_EQ(send.exitCode, 1) << allowCut;
        // Only the first bad character is named: the B after the A is not mentioned.
        EXPECT_EQ(send.err, "tarvel send: 1 field holds a value the dialer could not give back:\n"
                            "  editTCV1_1: \"A\" is not a phone number's character (0-9, +, *, "
                            "#): no read of the dialer could be confirmed\n"
                            "Correct the file; no option sends these.\n")
            << allowCut;
        EXPECT_TRUE(pty.receive(1, 300ms).empty()) << "no wake-up byte";
    }
}

TEST_F(TarvelTest, CheckFileNamesWhatASendRefusesAndWhatItCuts) {
    // The second case mixes both kinds of trouble. A blank in a phone number is shown as 0x20
    // because it would be invisible in quotes, the tab in "a\tb" is character 2 counted from one,
    // and 25 lies outside 0 to 23. The G in editAKT_1 is merely turned into 0, so it belongs to
    // the second list.
    const struct {
        const char* name;
        const char* file;
        int exitCode;
        std::string out;
    } cases[] = {
        {"fine", "[TCV]\r\neditTCV1_1=+421905111222\r\n", 0,
         "Every value can be sent and read back as it stands.\n"},
        {"refused and cut",
         "[TCV]\r\neditTCV1_1=0905 11\r\n[SMSV]\r\nmemoSMSV1=a\tb\r\n"
         "[AKT]\r\neditAKT_1=G\r\n[CAS]\r\nspinCAS=25\r\n",
         1,
         "Refused by every send:\n"
         "  editTCV1_1: 0x20 is not a phone number's character (0-9, +, *, #): no read of the "
         "dialer could be confirmed\n"
         "  memoSMSV1: character 2 is the control character 0x09, which a text cannot hold\n"
         "  spinCAS: '25' is out of range for \"Time\" (0 to 23)\n"
         "Sent only cut (send --allow-cut):\n"
         "  editAKT_1: \"G\" is not hexadecimal; the dialer would get 0 for it\n"},
    };
    for (const auto& c : cases) {
        // Both cases use the same name; opening for writing empties the file, so nothing of the
        // earlier case remains.
        writeFile(path("checked.tvl"), c.file);
        const RunResult run = runTarvel({"check-file", path("checked.tvl")}, 10s);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << run.err;
        EXPECT_EQ(run.out, c.out) << c.name;
    }
}

TEST_F(TarvelTest, SendWithAllowCutSendsTheFramesRecordsPrints) {
    writeFile(path("long.tvl"), "[TCV]\r\neditTCV1_1=09051234567890123456\r\n"
                                "[SMSV]\r\nmemoSMSV1="
                                "0123456789012345678901234567890123456789"
                                "0123456789012345678901234567890123456789"
                                "0123456789012345678901234567890123456789"
                                "0123456789012345678901234567890123456789"
                                "0123456789\r\n"); // 170: a read gives back 160
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready());
    const RunResult send =
        runTarvel({"send", path("long.tvl"), "--port", link(), "--allow-cut", "--trace"});
    ASSERT_EQ(send.exitCode, 0) << send.err;
    // `records` runs on the same file in a second process, so the frames it prints are checked
    // against what the trace shows as really sent.
    const RunResult records = runTarvel({"records", path("long.tvl")}, 10s);
    ASSERT_EQ(records.exitCode, 0) << records.err;
    std::istringstream lines(records.out);
    int index = 0;
    std::string frame;
    int compared = 0;
    // Reads the number, frame and compare length of one record per round; line ends count as
    // blanks. The text "] > " marks an outgoing frame in the trace, and the newline after the
    // bytes makes the whole frame match. Each of the sixteen equal records finds all sixteen
    // copies, hence 16 and not 1 for them.
    while (lines >> index >> frame >> compared) {
        if (index == 294)
            continue; // the clock record carries the minute of each run
        // Records 81 to 96 go out as sixteen equal frames.
        EXPECT_EQ(count(send.err, "] > " + spacedHex(frame) + "\n"),
                  index >= 81 && index <= 96 ? 16 : 1)
            << index;
    }
    // At the end of the output the extraction fails before a number is parsed, so index still
    // holds the last record's number. This proves the loop went through all the records and did
    // not stop early at a line it could not read.
    EXPECT_EQ(index, 294);
}

TEST_F(TarvelTest, ReadIntoAFileThatCannotBeWrittenFailsBeforeWakingTheDialer) {
    QDir(dir.path()).mkdir("folder");
    QFile readOnly(path("read-only.tvl"));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    readOnly.setPermissions(QFileDevice::ReadOwner);
    // Three ways in which the output cannot be written, each with its own reason in the message.
    // All must be found before the port is used, or the user would wait for a whole read and then
    // lose it.
    const struct {
        QString output;
        std::string reason;
    } cases[] = {
        {path("missing/copy.tvl"),
         "the folder " + path("missing").toStdString() + " does not exist"},
        {path("folder"), "it is a folder"},
        {path("read-only.tvl"), "the file is read-only"},
    };
    for (const auto& c : cases) {
        PtyPair pty;
        ASSERT_TRUE(pty.ok());
        const RunResult read = runTarvel(
            {"read", "--port", QString::fromStdString(pty.path()), "--output", c.output}, 10s);
        EXPECT_EQ(read.exitCode, 1);
        EXPECT_EQ(read.err, "tarvel read: Unable to write to " + c.output.toStdString() + ": " +
                                c.reason + ".\n");
        EXPECT_TRUE(pty.receive(1, 300ms).empty()) << "no wake-up byte";
    }
    // Checking for a writable place must leave no trace: no missing folder created and no trial
    // file left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              (QStringList{"folder", "read-only.tvl"}));
}

TEST_F(TarvelTest, ReadWhoseFileTurnsUnwritableKeepsTheConfigurationBesideIt) {
    // The file is writable at first, so the check made before the read passes and the failure can
    // come only at the end.
    writeFile(path("copy.tvl"), "; notes\r\n");
    PtyEmulator dialer(link(), {"--baud", "57600"}); // paced: the read takes a while
    ASSERT_TRUE(dialer.ready());
    Background read({"read", "--port", link(), "--output", path("copy.tvl")});
    ASSERT_TRUE(dialer.waitForErr("read started")) << dialer.err();
    // The permission may change only after "read started". Any earlier, and the command could stop
    // at its first check, as in the test above, without reading anything.
    QFile(path("copy.tvl")).setPermissions(QFileDevice::ReadOwner);
    ASSERT_TRUE(read.process().waitForFinished(20000));
    EXPECT_EQ(read.process().exitCode(), 1);
    EXPECT_EQ(read.err(), "tarvel read: Unable to write to " + path("copy.tvl").toStdString() +
                              ". The configuration read is kept in " +
                              path("copy-read-1.tvl").toStdString() + ".\n");
    // The kept file must be a complete configuration that loads, not just a file with the right
    // name.
    const RunResult shown = runTarvel({"show", path("copy-read-1.tvl")}, 10s);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    QFile original(path("copy.tvl"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), "; notes\r\n");
}

TEST_F(TarvelTest, ReadNamesEveryValueTheFileCannotKeepExactly) {
    // memoSMSV1 "Fire\r\nDoor"; editTCV1_1 with the length byte 20.
    writeFile(path("memory.txt"), "6000 0A466972650D0A446F6F720000000000\n"
                                  "2200 14303930353132333435363738393031\n");
    // The emulator starts from this image, so no send is needed. The first byte of each text is
    // its length: 0A covers the ten bytes of "Fire\r\nDoor", whose line break becomes one blank,
    // while 14 claims 20 characters where only 15 bytes follow.
    PtyEmulator dialer(link(), {"--baud", "0", "--memory", path("memory.txt")});
    ASSERT_TRUE(dialer.ready());
    const RunResult read = runTarvel({"read", "--port", link(), "--output", path("copy.tvl")});
    // Values that had to be changed are reported, but the read still counts as a success.
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.err, "The dialer holds 2 values the configuration cannot keep exactly:\n"
                        "  editTCV1_1: the dialer gave a number of 20 characters, more than it "
                        "can hold; the field is left empty\n"
                        "  memoSMSV1: a line break became a blank\n");
    const RunResult shown = runTarvel({"show", path("copy.tvl")}, 10s);
    EXPECT_NE(shown.out.find("\nmemoSMSV1=Fire Door\n"), std::string::npos) << shown.out;
    // This is the first line printed, with no newline before it, so it is checked as a prefix.
    EXPECT_EQ(shown.out.rfind("editTCV1_1=\n", 0), 0u) << shown.out;
}

TEST_F(TarvelTest, DamagedEchoIsRecoveredByResendingTheRecord) {
    PtyEmulator dialer(link(), {"--baud", "0", "--damage-echo", "57"});
    ASSERT_TRUE(dialer.ready());
    const RunResult send = runTarvel({"send", kRich, "--port", link(), "--trace"});
    ASSERT_EQ(send.exitCode, 0) << send.err;
    // Record 57 lives at 0x2380 (editTCV4_1); its frame went out twice, the others once.
    EXPECT_EQ(count(send.err, "] > 23 80 "), 2) << send.err;
    // 0x2390 is sixteen bytes on from the damaged record's address. A single frame there shows
    // that only the damaged record was repeated, not the ones after it.
    EXPECT_EQ(count(send.err, "] > 23 90 "), 1);
}

TEST_F(TarvelTest, EmulatorKilledDuringASendEndsItWithinSeconds) {
    PtyEmulator dialer(link(), {}); // paced at 9600 baud: a send takes seconds
    ASSERT_TRUE(dialer.ready());
    Background send({"send", kRich, "--port", link()});
    ASSERT_TRUE(dialer.waitForErr("send started"));
    // Serves as a pause: the emulator is not expected to end by itself, so this waits the full 800
    // ms. Killing it sooner might catch the send before any record was out, and the message about
    // a mixed configuration would not fit.
    dialer.process().waitForFinished(800); // some records out
    dialer.kill();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(send.process().waitForFinished(5000)) << "hangs after the far end went";
    EXPECT_EQ(send.process().exitCode(), 1);
    EXPECT_EQ(send.err(), "tarvel send: The connection to the dialer was lost. The dialer now "
                          "holds part of "
                          "the old and part of the new configuration and must be sent again. "
                          "Check that the cable is plugged in and that the right port is "
                          "chosen.\n");
}

TEST_F(TarvelTest, SignalDuringASendReleasesThePortAndExitsAsShellsExpect) {
    struct Case {
        const char* name;
        int signal;
        int exitCode;
    };
    // Shells report a process ended by a signal as 128 plus its number: 128 + 2 = 130 for SIGINT,
    // 128 + 15 = 143 for SIGTERM.
    for (const Case c : {Case{"sigint", SIGINT, 130}, Case{"sigterm", SIGTERM, 143}}) {
        SCOPED_TRACE(c.name);
        PtyEmulator dialer(link(), {}); // paced at 9600 baud: a send takes seconds
        ASSERT_TRUE(dialer.ready());
        Background send({"send", kRich, "--port", link()});
        ASSERT_TRUE(dialer.waitForErr("send started"));
        dialer.process().waitForFinished(500); // some records out
        ::kill(static_cast<pid_t>(send.process().processId()), c.signal);
        ASSERT_TRUE(send.process().waitForFinished(5000));
        // A process killed by the signal's default action would be reported as crashed. A normal
        // exit shows that `tarvel` caught the signal, cleaned up and chose the code itself.
        EXPECT_EQ(send.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(send.process().exitCode(), c.exitCode);
        EXPECT_EQ(send.err(),
                  "tarvel send: Cancelled. The dialer now holds part of the old and part of the "
                  "new configuration and must be sent again.\n");
        EXPECT_TRUE(dialer.waitForErr("programmer disconnected")) << "the port was released";
    }
}

TEST_F(TarvelTest, ReadThatStopsHalfWayFailsAndWritesNoFile) {
    PtyEmulator dialer(link(), {"--baud", "0", "--silent-after", "100"});
    ASSERT_TRUE(dialer.ready());
    const RunResult read = runTarvel({"read", "--port", link(), "--output", path("copy.tvl")});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_NE(read.err.find("The dialer stopped answering"), std::string::npos) << read.err;
    // The output file may appear only after a complete read; half a configuration must not look
    // like a whole one.
    EXPECT_FALSE(QFile::exists(path("copy.tvl")));
    EXPECT_LT(read.took, 10s);
}

TEST_F(TarvelTest, ReadLosingAByteOfOneAnswerInEveryPassFailsListingItsKeys) {
    // Answer 291 carries editPCO_1 (address 0x1000).
    PtyEmulator dialer(link(), {"--baud", "0", "--lose-byte", "291"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    {
        QFile old(path("copy.tvl"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[PCO]\r\neditPCO_1=123\r\n");
    }
    // With the same byte missing in every pass, no repetition can fill the gap, so all three
    // passes are used up. The file from before then has to survive unchanged.
    const RunResult read =
        runTarvel({"read", "--port", link(), "--output", path("copy.tvl"), "--passes", "3"});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(read.err,
              "tarvel read: After 3 passes the dialer's answers for 1 field still do not agree, so "
              "nothing was read. Read again with --passes 16; should that fail too, the cable or "
              "its connector is the likely cause.\neditPCO_1\n");
    EXPECT_EQ(read.out, "");
    QFile kept(path("copy.tvl"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "[PCO]\r\neditPCO_1=123\r\n") << "the file is not replaced";
    // The emulator's log can lag behind the end of `tarvel`, so this polls up to 40 times 50 ms,
    // two seconds at most, for the third completion before counting.
    for (int i = 0; i < 40 && count(dialer.err(), "read completed") < 3; ++i)
        dialer.process().waitForReadyRead(50);
    EXPECT_EQ(count(dialer.err(), "read started"), 3) << "woken once per pass";
}

TEST_F(TarvelTest, SingleReadSavesWhatCameAndSaysItIsUnverified) {
    PtyEmulator dialer(link(), {"--baud", "0", "--memory", path("memory.txt")});
    ASSERT_TRUE(dialer.ready());
    ASSERT_EQ(runTarvel({"send", kRich, "--port", link()}).exitCode, 0);
    const RunResult read =
        runTarvel({"read", "--port", link(), "--output", path("copy.tvl"), "--single"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.err.find("unverified"), std::string::npos) << read.err;
    EXPECT_TRUE(QFile::exists(path("copy.tvl")));
    EXPECT_TRUE(dialer.waitForErr("read completed"));
    // One more short wait gives a second read the chance to show up in the log; counting at once
    // could miss it.
    dialer.process().waitForReadyRead(200);
    EXPECT_EQ(count(dialer.err(), "read started"), 1);
}

TEST_F(TarvelTest, PortThatDoesNotExistFailsAndSaysWhereToLook) {
    const QString missing = path("no-such-port");
    // The three commands share one message and differ only in the name at its start, which is
    // taken from the first argument.
    for (const QStringList& args :
         {QStringList{"send", kRich, "--port", missing},
          QStringList{"read", "--port", missing, "--output", path("copy.tvl")},
          QStringList{"check", "--port", missing}}) {
        const RunResult run = runTarvel(args, 10s);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "tarvel " + args.first().toStdString() +
                               ": Specified device not found (" + missing.toStdString() +
                               "). The cable was unplugged, or the port has gone: plug the "
                               "cable in and choose its port again. Run 'tarvel doctor' to learn "
                               "why the cable gives no usable port.\n");
    }
}

// The emulator holds the terminal; so does this test, which made it. Another
// tarvel is no ModemManager, and the hint says so by naming it.
TEST_F(TarvelTest, PortHeldByAnotherProcessFailsNamingTheHolder) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    Background holder({"emulate", "--port", QString::fromStdString(pty.path()), "--baud", "0"});
    // The send may start only once the emulator has the port open, or it could get the port
    // itself.
    ASSERT_TRUE(holder.waitForErr("serving a dialer")) << holder.err();
    const RunResult send =
        runTarvel({"send", kRich, "--port", QString::fromStdString(pty.path())}, 10s);
    EXPECT_EQ(send.exitCode, 1);
    // Error 16 is EBUSY on Linux. Only the start is fixed, because the holders named after it
    // depend on the processes running.
    const std::string start = "tarvel send: Can't open specified device " + pty.path() +
                              " (Error 16, Device or resource busy). The port is in use by ";
    EXPECT_EQ(send.err.substr(0, start.size()), start) << send.err;
    EXPECT_NE(
        send.err.find("tarvel (process " + std::to_string(holder.process().processId()) + ")"),
        std::string::npos)
        << send.err;
    EXPECT_TRUE(send.err.ends_with("; close it and try again.\n")) << send.err;
    EXPECT_EQ(send.err.find("ModemManager"), std::string::npos) << send.err;
}

TEST_F(TarvelTest, DialerThatNeverAnswersFailsAfterTheWait) {
    PtyPair pty; // nobody answers on the far side
    ASSERT_TRUE(pty.ok());
    const RunResult send = runTarvel(
        {"send", kRich, "--port", QString::fromStdString(pty.path()), "--wait", "1"}, 10s);
    EXPECT_EQ(send.exitCode, 1);
    EXPECT_EQ(send.err, "tarvel send: The dialer did not answer. Check the cable and that the "
                        "dialer is powered.\n");
    // The limit leaves room for starting the process on top of the one second of --wait, yet still
    // fails if the option is ignored in favour of a long wait.
    EXPECT_LT(send.took, 5s);
}

TEST_F(TarvelTest, EmulatorRemovesItsLinkWhenStopped) {
    PtyEmulator dialer(link(), {});
    ASSERT_TRUE(dialer.ready());
    // A regular stop, unlike kill() in the test of the lost connection: the emulator must end with
    // 0 and take its link away itself.
    EXPECT_EQ(dialer.stop(), 0);
    EXPECT_FALSE(QFileInfo(link()).isSymLink());
}

} // namespace
} // namespace tarvel::testing
