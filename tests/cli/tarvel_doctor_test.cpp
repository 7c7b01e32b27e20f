// The built `tarvel doctor` over recorded Linux trees: its exit status, its
// lines and its JSON, for the whole computer and for one port.
#include "tests/support/tarvel_process.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

// Each test lays out a small Linux tree under its own temporary directory, then runs the program
// with TARVEL_FAKE_SYSTEM naming that directory. The files must all be in place before doctor() is
// called, since the program reads them while it runs. gtest builds a new fixture for each test, so
// one test's tree does not reach the next.
class TarvelDoctorTest : public ::testing::Test {
protected:
    // The path is relative to dir. Its folders are made first because QFile does not create them
    // when it opens a file. A failed ASSERT_TRUE leaves just this helper: the test is marked
    // failed but goes on. The file is closed when put returns, so its bytes are there for the
    // process started later.
    void put(const QString& path, const QByteArray& text) {
        const QString full = dir.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A CH340 on 1-1 and an FTDI on 1-2 with its tty ttyUSB0.
    void twoAdapters(const QByteArray& ch340Driver) {
        put("sys/bus/usb/devices/1-1/idVendor", "1a86\n");
        put("sys/bus/usb/devices/1-1/idProduct", "7523\n");
        put("sys/bus/usb/devices/1-1:1.0/uevent", "DRIVER=" + ch340Driver + "\n");
        put("sys/bus/usb/devices/1-2/idVendor", "0403\n");
        put("sys/bus/usb/devices/1-2/idProduct", "6001\n");
        put("sys/bus/usb/devices/1-2:1.0/uevent", "DRIVER=ftdi_sio\n");
        // The tty numbers run against the USB addresses: 1-2 has ttyUSB0 and 1-1 has ttyUSB1. A
        // list in address order therefore differs from one in port order.
        put("sys/bus/usb/devices/1-2:1.0/ttyUSB0/tty/ttyUSB0/dev", "188:0\n");
        put("sys/bus/usb/devices/1-1:1.0/ttyUSB1/tty/ttyUSB1/dev", "188:1\n");
        // udev names a character device's record by its number, so c188:0 belongs to the tty whose
        // dev file says 188:0, here ttyUSB0. The property tells ModemManager to leave that port
        // alone.
        put("run/udev/data/c188:0", "E:ID_MM_DEVICE_IGNORE=1\n");
    }
    RunResult doctor(const QStringList& args) {
        RunSetup setup;
        setup.environment = {{"TARVEL_FAKE_SYSTEM", dir.path()}};
        return runTarvel(QStringList{"doctor"} + args, 20s, setup);
    }

    QTemporaryDir dir;
};

TEST_F(TarvelDoctorTest, SoundCablesExitZeroNamingWhatWasSeen) {
    twoAdapters("ch341");
    const RunResult run = doctor({});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The CH340 on 1-1 comes first although its port is ttyUSB1, so the whole text also pins the
    // order.
    EXPECT_EQ(run.out, "No trouble found: ttyUSB1 (WCH CH340 (1a86:7523)), ttyUSB0 (FTDI FT232R "
                       "(0403:6001)).\n");
    const RunResult json = doctor({"--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array().size(), 0);
}

TEST_F(TarvelDoctorTest, ACauseExitsOneWithItsRemedyInLinesAndJson) {
    // twoAdapters() would not do here: it gives the CH340 a tty and ttyUSB0 its ignore property.
    // This tree leaves out both and adds a running ModemManager, which makes one cause for each
    // adapter.
    put("sys/bus/usb/devices/1-1/idVendor", "1a86\n");
    put("sys/bus/usb/devices/1-1/idProduct", "7523\n");
    put("sys/bus/usb/devices/1-1:1.0/uevent", "DRIVER=usbfs\n");
    put("sys/bus/usb/devices/1-2/idVendor", "0403\n");
    put("sys/bus/usb/devices/1-2/idProduct", "6001\n");
    put("sys/bus/usb/devices/1-2:1.0/uevent", "DRIVER=ftdi_sio\n");
    put("sys/bus/usb/devices/1-2:1.0/ttyUSB0/tty/ttyUSB0/dev", "188:0\n");
    put("proc/4/comm", "ModemManager\n");
    const char* brltty = "brltty, the braille display service, has taken the adapter (WCH CH340 "
                         "(1a86:7523)), so it has no port.";
    const char* removeIt = "Unless a braille display is used, remove brltty with 'sudo apt "
                           "remove brltty', then unplug the cable and plug it in again.";

    const RunResult run = doctor({});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // rfind with position 0 can match just at the start, so a result of 0 means that the output
    // begins with this text. The rest of the ModemManager advice is left open.
    EXPECT_EQ(run.out.rfind(std::string("WCH CH340 (1a86:7523): ") + brltty + "\n  " + removeIt +
                                "\nttyUSB0, FTDI FT232R (0403:6001): ModemManager runs",
                            0),
              0u)
        << run.out;

    // Asking for ttyUSB0 still brings the CH340's cause, since an adapter without a port can't be
    // matched to a name. Hence two entries, the first with an empty port.
    const RunResult json = doctor({"--json", "--port", "ttyUSB0"});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const QJsonArray found = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(found.size(), 2) << json.out;
    EXPECT_EQ(found[0].toObject(), (QJsonObject{{"port", ""},
                                                {"device", "WCH CH340 (1a86:7523)"},
                                                {"cause", brltty},
                                                {"advice", removeIt}}));
    EXPECT_EQ(found[1].toObject()["port"], "ttyUSB0");
    // keys() returns the names sorted, so this list must be alphabetical.
    EXPECT_EQ(found[1].toObject().keys(), (QStringList{"advice", "cause", "device", "port"}));
}

TEST_F(TarvelDoctorTest, APortTheComputerDoesNotHaveIsACause) {
    twoAdapters("ch341");
    // The tree is the one that exits 0 in the first test, so the status 1 comes from the unknown
    // port alone.
    const RunResult run = doctor({"--port", "ttyUSB9"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "ttyUSB9: There is no port ttyUSB9 on this computer.\n  Plug the cable in "
                       "and name its port again; 'tarvel ports' lists the ports.\n");
}

TEST_F(TarvelDoctorTest, WrongUsageExitsTwo) {
    twoAdapters("ch341");
    // The cases are an option without its value, an empty value, an unknown option and a stray
    // argument. On this sound tree a run that ignored them would exit 0, and 1 is the status for a
    // cause found, so 2 can't be mistaken for either.
    for (const QStringList& args : {QStringList{"--port"}, QStringList{"--port", ""},
                                    QStringList{"--bogus"}, QStringList{"extra"}}) {
        const RunResult run = doctor(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString() << run.err;
    }
}

} // namespace
} // namespace tarvel::testing
