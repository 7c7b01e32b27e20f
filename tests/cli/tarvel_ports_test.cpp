// The built `tarvel` finding ports: the port list with the devices' identity,
// `--port auto` over port lists the test gives it, a port given as a path
// beside the user, and the connection test against `tarvel emulate`.
#include "tests/support/pty_pair.h"
#include "tests/support/tarvel_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

// TARVEL_TEST_DATA must expand to a string literal, because it is joined to the rest of the path
// at compile time.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

// The null vid, pid and serial describe a port with no USB identity, which `--port auto` must pass
// over.
QJsonObject builtInPort(const QString& name) {
    return {
        {"name", name},          {"path", "/dev/" + name}, {"description", "Communications port"},
        {"manufacturer", ""},    {"vid", QJsonValue()},    {"pid", QJsonValue()},
        {"serial", QJsonValue()}};
}

// The name serves as the path too, without /dev/ in front, so a test can pass the full path of an
// emulator's link and have the program open it. An empty serial becomes JSON null: "A5" stays a
// string, "" turns into null. The pointer is read at once, so it must not be null.
QJsonObject usbPort(const QString& name, const char* vid, const char* pid, const char* serial) {
    return {{"name", name},
            {"path", name},
            {"description", "USB serial"},
            {"manufacturer", "Maker"},
            {"vid", vid},
            {"pid", pid},
            {"serial", *serial ? QJsonValue(serial) : QJsonValue()}};
}

// The tests reach a port in two ways: runWith() gives the program a made-up port list, while a
// direct runTarvel() call names the port or needs none. The temporary directory holds the list,
// the configuration folder and the emulator's link, so they all go away with the test.
class TarvelPortsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(name); }
    QString link() const { return dir.filePath(portLinkName()); }

    // Runs tarvel with `ports` as the system's port list and nothing remembered.
    RunResult runWith(const QJsonArray& ports, const QStringList& args) {
        // WriteOnly empties an existing file, so a test can call runWith() several times and each
        // run sees just its own list.
        QFile file(path("ports.json"));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(ports).toJson());
        // QFile buffers what is written, and this object lives until the function returns. Without
        // the close, the program could start while the list is still empty on disk.
        file.close();
        RunSetup setup;
        // The configuration folder is new for each test but shared by the runs within one, so a
        // second run can find what the first one stored there.
        setup.environment = {{"TARVEL_FAKE_PORTS", path("ports.json")},
                             {"XDG_CONFIG_HOME", path("config")}};
        return runTarvel(args, 20s, setup);
    }

    QTemporaryDir dir;
};

TEST_F(TarvelPortsTest, JsonCarriesTheIdentityOfEveryPort) {
    const RunResult run = runWith({builtInPort("ttyS0"), usbPort("ttyUSB0", "0403", "6001", "A5"),
                                   usbPort("ttyACM0", "2341", "0043", "")},
                                  {"ports", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray ports = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
    // The loop below indexes three entries, so a wrong count has to stop the test here.
    ASSERT_EQ(ports.size(), 3);
    // The entries stand in the order of the list given. usb_serial_chip is not part of that list,
    // the program adds it: true for 0403:6001, false for 2341:0043 although that has USB ids, and
    // false for the port without ids.
    const QJsonObject expected[] = {
        {{"name", "ttyS0"},
         {"path", "/dev/ttyS0"},
         {"description", "Communications port"},
         {"manufacturer", ""},
         {"vid", QJsonValue()},
         {"pid", QJsonValue()},
         {"serial", QJsonValue()},
         {"usb_serial_chip", false}},
        {{"name", "ttyUSB0"},
         {"path", "ttyUSB0"},
         {"description", "USB serial"},
         {"manufacturer", "Maker"},
         {"vid", "0403"},
         {"pid", "6001"},
         {"serial", "A5"},
         {"usb_serial_chip", true}},
        {{"name", "ttyACM0"},
         {"path", "ttyACM0"},
         {"description", "USB serial"},
         {"manufacturer", "Maker"},
         {"vid", "2341"},
         {"pid", "0043"},
         {"serial", QJsonValue()},
         {"usb_serial_chip", false}},
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ports[i].toObject(), expected[i]) << i;
}

TEST_F(TarvelPortsTest, PlainListKeepsNameTabDescriptionWithTheIdentityAfterIt) {
    QJsonObject bare = builtInPort("ttyS5");
    // With no description and no ids nothing is left after the name, yet the tab stays, so a
    // reader that splits lines at the tab still gets two fields.
    bare["description"] = "";
    const RunResult run =
        runWith({builtInPort("ttyS0"), usbPort("ttyUSB0", "1a86", "7523", ""), bare}, {"ports"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ttyS0\tCommunications port\n"
                       "ttyUSB0\tUSB serial; USB 1a86:7523 (WCH CH340), Maker\n"
                       "ttyS5\t\n");
}

TEST_F(TarvelPortsTest, AutoWithoutAnAdapterNamesNone) {
    // The list is not empty, but its one port has no USB ids and so does not count as an adapter.
    const RunResult run = runWith({builtInPort("ttyS0")}, {"check", "--port", "auto"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel check: --port auto: no USB serial adapter is plugged in. Plug the "
                       "cable in, or name the port with --port; 'tarvel doctor' says why a "
                       "cable that is plugged in gives no port.\n");
}

TEST_F(TarvelPortsTest, AutoWithTwoAdaptersNamesBoth) {
    const RunResult run =
        runWith({usbPort("ttyUSB0", "1a86", "7523", ""), usbPort("ttyUSB1", "0403", "6001", "A5")},
                {"send", kRich, "--port", "auto"});
    // With two candidates the command refuses instead of picking one. The serial is printed just
    // for ttyUSB1, because the other adapter has none to tell it by.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel send: --port auto: 2 USB serial adapters are plugged in: ttyUSB0 "
                       "(WCH CH340), ttyUSB1 (FTDI FT232R, serial A5). Name the dialer's port "
                       "with --port; 'tarvel ports' lists them.\n");
}

TEST_F(TarvelPortsTest, AutoWithOneAdapterTestsThenSendsThroughIt) {
    // The emulator has to be ready before the first command and stay alive until the last, as both
    // runs below talk to it through the same link.
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    // The link is listed as a USB adapter next to a built-in port, which leaves exactly one
    // candidate for auto.
    const QJsonArray ports = {builtInPort("ttyS0"), usbPort(link(), "067b", "2303", "")};

    const RunResult check = runWith(ports, {"check", "--port", "auto"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The temporary folder and the time differ from run to run, so the pattern leaves them open.
    // The link's name is escaped so that characters such as a dot match only themselves.
    EXPECT_TRUE(QRegularExpression("^The dialer answered on .*/" +
                                   QRegularExpression::escape(portLinkName()) +
                                   " in \\d+ ms\\.\\n$")
                    .match(QString::fromStdString(check.out))
                    .hasMatch())
        << check.out;
    const RunResult send = runWith(ports, {"send", kRich, "--port", "auto"});
    EXPECT_EQ(send.exitCode, 0) << send.err;
    EXPECT_EQ(send.out, "Configuration sent to the dialer.\n");
}

TEST_F(TarvelPortsTest, PortGivenAsAPathBesideTheUserIsThatPath) {
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    RunSetup setup;
    setup.folder = dir.path();
    // Just the bare link name is passed, with dir as the run's folder. The "./" in the expected
    // answer shows that it was taken as a path there and not as the name of a system port.
    const RunResult check = runTarvel({"check", "--port", portLinkName()}, 20s, setup);
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(
        check.out.rfind("The dialer answered on ./" + portLinkName().toStdString() + " in ", 0), 0u)
        << check.out;
}

TEST_F(TarvelPortsTest, CheckOfAPortWhereNoDialerAnswersFailsWithTheReason) {
    PtyPair pty; // nobody answers on the far side
    ASSERT_TRUE(pty.ok());
    const RunResult run =
        runTarvel({"check", "--port", QString::fromStdString(pty.path()), "--wait", "1"}, 10s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel check: The dialer did not answer. Check the cable and that the "
                       "dialer is powered.\n");
    // The failure belongs on standard error alone, so a script reading standard output gets no
    // text it could take for a result.
    EXPECT_EQ(run.out, "");
}

// Errors say which command failed and why, in the system's words.
TEST_F(TarvelPortsTest, FileAndOutputErrorsNameTheSystemsReason) {
    RunResult run = runTarvel({"show", path("missing.tvl")}, 10s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel show: Unable to open " + path("missing.tvl").toStdString() +
                           " (No such file or directory).\n");
    // In the user's language too: the command line stays English.
    RunSetup slovak;
    slovak.environment = {{"LANGUAGE", "sk:cs"}, {"LANG", "C.UTF-8"}};
    // The expected text is the same as in the run above, system reason included, although the
    // environment now asks for Slovak first.
    run = runTarvel({"show", path("missing.tvl")}, 10s, slovak);
    EXPECT_EQ(run.err, "tarvel show: Unable to open " + path("missing.tvl").toStdString() +
                           " (No such file or directory).\n");
    // A directory does exist, so the reason differs from the missing file's: the text in brackets
    // must follow the actual error.
    run = runTarvel({"records", dir.path()}, 10s);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel records: Unable to open " + dir.path().toStdString() +
                           " (Is a directory).\n");

    RunSetup full;
    // On Linux /dev/full opens normally and fails each write with "No space left on device". The
    // command therefore meets the error only when its output is written out, and must still turn
    // it into a failing status.
    full.standardOutput = "/dev/full";
    run = runTarvel({"show", kRich}, 10s, full);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tarvel show: Can't write to standard output (No space left on device).\n");
    // Even output as short as the version has to report the failed write in its status.
    run = runTarvel({"--version"}, 10s, full);
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(TarvelPortsTest, ReadToStandardOutputWritesTheFileThere) {
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    // The configuration is sent first so that the emulator holds something known to read back.
    const RunResult sent = runTarvel({"send", kRich, "--port", link()});
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    const RunResult read = runTarvel({"read", "--port", link(), "--output", "-"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // "-" stands for standard output here, so no file of that name may appear in the test's own
    // working folder.
    EXPECT_FALSE(QFile::exists("-"));
    // Standard output must be the file and nothing else: it begins with the bracket of a section,
    // contains a known key, and has no "saved to" message mixed in.
    EXPECT_EQ(read.out.rfind("[", 0), 0u) << read.out.substr(0, 80);
    EXPECT_NE(read.out.find("editPCO_1="), std::string::npos);
    EXPECT_EQ(read.out.find("saved to"), std::string::npos);
}

} // namespace
} // namespace tarvel::testing
