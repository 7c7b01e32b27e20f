// The Qt serial adapter over real pseudo-terminals.
#include "ports/port_problems.h"
#include "ports/qt/open_errors.h"
#include "ports/qt/qt_serial_line.h"
#include "tests/support/pty_pair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel::testing {
namespace {

using namespace std::chrono_literals;

// No close pause: these tests reopen nothing.
constexpr QtSerialLine::Timing kQuick{0ms, QtSerialLine::kWriteTimeout};

Bytes everyByteValue() {
    Bytes all;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int v = 0; v < 256; ++v)
        all.push_back(static_cast<std::uint8_t>(v));
    return all;
}

// Each test starts with the line open on one end of a pseudo-terminal and plays the device at the
// other end through pty.
class QtSerialLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open line.
        ASSERT_TRUE(pty.ok());
        line.setDeviceName(pty.path());
        line.open();
        ASSERT_TRUE(line.isOpen());
    }

    // Reads what the line reports, event by event, until `count` bytes came.
    Bytes collect(std::size_t count) {
        Bytes got;
        // The callback captures locals of this function by reference, which is why it has to be
        // cleared before the return.
        line.onBytesArrived = [&](std::size_t waiting) {
            EXPECT_LE(waiting, static_cast<std::size_t>(QtSerialLine::kInputQueue));
            Bytes piece(waiting);
            piece.resize(line.read(piece));
            // The reported count must be exactly what a read then delivers; a shorter read would
            // shrink piece and fail here.
            EXPECT_EQ(piece.size(), waiting);
            got.insert(got.end(), piece.begin(), piece.end());
        };
        // The bytes may come in several pieces, so the total is compared with >=. The outcome is
        // not checked here: too few bytes show up when the caller compares what it got.
        spinUntil([&] { return got.size() >= count; });
        line.onBytesArrived = nullptr;
        return got;
    }

    // Declared before the line, so it is destroyed after it and the line closes while its terminal
    // still exists.
    PtyPair pty;
    QtSerialLine line{kQuick};
};

TEST_F(QtSerialLineTest, OpensWithTheDialerLineSettings) {
    termios t{};
    // Terminal settings belong to the device and not to a descriptor, so the test's own slave
    // descriptor shows what the line has set.
    ASSERT_EQ(::tcgetattr(pty.slave(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), B9600);
    EXPECT_EQ(::cfgetispeed(&t), B9600);
    // CSIZE masks a field of several bits, so the masked value is compared with CS8; the checks
    // that follow test single flags for zero.
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & PARENB, 0u) << "parity";
    EXPECT_EQ(t.c_cflag & CSTOPB, 0u) << "two stop bits";
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u) << "hardware flow control";
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u) << "XON/XOFF flow control";
    // Raw: the frames carry CR, LF, XON and XOFF as data.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    // ICRNL would turn a received 0x0D into 0x0A, INLCR would do the reverse and IGNCR would drop
    // 0x0D; OPOST below would allow similar changes on the way out.
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
}

TEST_F(QtSerialLineTest, EveryByteValueGoesOutUnchanged) {
    const Bytes all = everyByteValue();
    EXPECT_EQ(line.write(all), all.size());
    EXPECT_EQ(pty.receive(all.size()), all);
}

TEST_F(QtSerialLineTest, EveryByteValueComesInUnchangedWithItsCount) {
    const Bytes all = everyByteValue();
    pty.send(all);
    EXPECT_EQ(collect(all.size()), all);
}

TEST_F(QtSerialLineTest, BytesArrivingDuringAWriteAreReportedAfterIt) {
    bool writing = false;
    bool reportedInsideWrite = false;
    std::size_t reported = 0;
    line.onBytesArrived = [&](std::size_t waiting) {
        // The flag is true only while line.write runs, so a report made from inside it is caught,
        // and |= keeps that finding through later reports.
        reportedInsideWrite |= writing;
        Bytes piece(waiting);
        reported += line.read(piece);
    };
    // The short sleep lets the bytes reach the terminal without running the event loop, so their
    // report is still outstanding when the write begins.
    pty.send(Bytes(16, 0x06)); // waiting before the write starts
    ::usleep(20000);
    writing = true;
    EXPECT_EQ(line.write(Bytes(18, 0x20)), 18u);
    writing = false;
    // Only now may the report come. All 16 bytes must still be there, so holding the report back
    // has not lost any.
    EXPECT_TRUE(spinUntil([&] { return reported == 16; }));
    EXPECT_FALSE(reportedInsideWrite);
}

TEST_F(QtSerialLineTest, LineLostOnceWhenTheFarEndGoesAway) {
    int lost = 0;
    line.onLineLost = [&] { ++lost; };
    // Closing the master hangs up the slave side, much as an adapter does when it is unplugged.
    pty.closeMaster();
    EXPECT_TRUE(spinUntil([&] { return lost > 0; }));
    // The condition is never true, so this spends the full 100 ms giving a repeated report the
    // chance to appear.
    spinUntil([] { return false; }, 100ms); // no second report
    EXPECT_EQ(lost, 1);
    // The line closes itself on the loss; the write below then returns 0, as on a line that was
    // never opened.
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(line.write(Bytes{0xAA}), 0u);
}

TEST_F(QtSerialLineTest, BytesLeftWaitingFromBeforeTheOpenAreDropped) {
    // SetUp has opened the line already. It is closed so that the next bytes gather in the
    // terminal with no reader.
    line.close();
    pty.send(Bytes{0x06, 0x06, 0x15}); // answers nobody read
    ::usleep(20000);
    line.open();
    // This byte marks the boundary: it is sent after the open, so it must be the first to arrive.
    // Had the old bytes survived, 0x06 would come first.
    pty.send(Bytes{0x54});
    const Bytes first = collect(1);
    spinUntil([] { return false; }, 100ms); // room for anything more to come
    Bytes more(16);
    // collect has removed its callback, so anything that came later is fetched directly; a read of
    // 0 bytes shrinks the buffer to nothing.
    more.resize(line.read(more));
    EXPECT_EQ(first, Bytes{0x54}) << "bytes from before the open came in first";
    EXPECT_EQ(more, Bytes{});
}

TEST_F(QtSerialLineTest, ReopensAfterClose) {
    line.close();
    EXPECT_FALSE(line.isOpen());
    // The device name set before the close is kept, so it need not be given again.
    line.open();
    EXPECT_EQ(line.write(Bytes{0x60}), 1u);
    EXPECT_EQ(pty.receive(1), Bytes{0x60});
}

TEST(QtSerialLineWrite, TimesOutWithZeroWhenTheDeviceTakesNothing) {
    PtyPair pty; // nobody reads the master: the terminal's buffers fill
    ASSERT_TRUE(pty.ok());
    // A write timeout of 100 ms replaces the usual one to keep the test short.
    QtSerialLine line({0ms, 100ms});
    line.setDeviceName(pty.path());
    line.open();
    // 1 << 20 is 1,048,576 bytes, far more than the terminal buffers. Some of them may be taken,
    // yet a write that times out reports 0 and not a partial count.
    EXPECT_EQ(line.write(Bytes(1 << 20, 0x55)), 0u);
}

TEST(QtSerialLineWrite, ClosedLineWritesAndReadsNothing) {
    QtSerialLine line(kQuick);
    // The buffer has room for four bytes, so the 0 from read comes from the closed line and not
    // from an empty buffer.
    Bytes buffer(4);
    EXPECT_EQ(line.write(Bytes{0xAA}), 0u);
    EXPECT_EQ(line.read(buffer), 0u);
}

// Something that holds the port while the test tries to open it.
struct Holder {
    // A case fills only the members it needs. They are owned here so that the port stays held
    // after setUp returns, until the open has been tried.
    std::unique_ptr<QtSerialLine> line;
    std::unique_ptr<QProcess> process;
    QString lockFile;
    ~Holder() {
        if (process) {
            // The kill is followed by a bounded wait, so the process has normally ended before its
            // lock file is removed and its QProcess destroyed.
            process->kill();
            process->waitForFinished(2000);
        }
        if (!lockFile.isEmpty())
            QFile::remove(lockFile);
    }
};

// Starts `program args` and waits (bounded) until it prints its first line.
std::unique_ptr<QProcess> startAndWaitForLine(const QString& program, const QStringList& args) {
    auto process = std::make_unique<QProcess>();
    process->start(program, args);
    if (!process->waitForStarted(3000))
        return nullptr;
    QElapsedTimer clock;
    clock.start();
    // canReadLine needs a whole line, so the loop waits in steps of up to 100 ms until one is
    // there or about 3 seconds have passed. A timeout is recorded as a failure, but the process is
    // still returned for the caller to own.
    while (!process->canReadLine() && clock.elapsed() < 3000)
        process->waitForReadyRead(100);
    EXPECT_TRUE(process->canReadLine()) << program.toStdString() << " did not start holding";
    return process;
}

// The texts are functions because the terminal's path and the holder's process id are known only
// once setUp has run.
struct OpenFailureCase {
    const char* name;
    std::function<std::string(const PtyPair&, Holder&)> setUp; // the name to open
    std::function<std::string(const std::string&)> message;
    std::function<std::string(const Holder&)> hint; // how the hint starts; empty: no hint
};

const std::string kBusy = " (Error 16, Device or resource busy)";
const auto portGone = [](const Holder&) { return std::string(hints::kPortGone); };

// The name returned by setUp is both opened and passed to message, so messages must repeat it as
// given: ttyTARVEL9 appears without a /dev/ in front.
const OpenFailureCase kOpenFailures[] = {
    {"MissingDeviceIsNotFound",
     [](const PtyPair&, Holder&) { return std::string("/dev/tarvel-no-such-port"); },
     [](const std::string& n) { return "Specified device not found (" + n + ")."; }, portGone},
    {"MissingBareNameIsNotFound", [](const PtyPair&, Holder&) { return std::string("ttyTARVEL9"); },
     [](const std::string& n) { return "Specified device not found (" + n + ")."; }, portGone},
    {"EmptyNameIsNotFound", [](const PtyPair&, Holder&) { return std::string(); },
     [](const std::string&) { return std::string("Specified device not found ()."); }, portGone},
    {"DeviceThatIsNoTerminalSaysWhyInTheSystemsWords",
     [](const PtyPair&, Holder&) { return std::string("/dev/null"); },
     [](const std::string& n) {
         // /dev/null exists and can be opened, but it refuses terminal calls, hence the system's
         // error 25 and no hint.
         return "Can't open specified device " + n + " (Error 25, Inappropriate ioctl for device)";
     },
     [](const Holder&) { return std::string(); }},
    {"SecondOpenerInThisProcessIsRefused",
     [](const PtyPair& pty, Holder& holder) {
         // The expected hint stops after "using the port", where the sentences with and without
         // ModemManager part, so the row holds whether or not that service runs on the test
         // machine.
         holder.line = std::make_unique<QtSerialLine>(kQuick);
         holder.line->setDeviceName(pty.path());
         holder.line->open();
         return pty.path();
     },
     [](const std::string& n) { return "Can't open specified device " + n + kBusy; },
     [](const Holder&) { return std::string("Another program is using the port"); }},
    {"DeviceLockedByAnotherProcessIsRefusedEvenForRoot",
     [](const PtyPair& pty, Holder& holder) {
         // flock runs the command only once it has the lock, so the line "held" proves that the
         // device is locked; the sleep then keeps it locked while the test tries to open it.
         holder.process =
             startAndWaitForLine("flock", {"--exclusive", QString::fromStdString(pty.path()), "-c",
                                           "echo held; sleep 30"});
         return pty.path();
     },
     [](const std::string& n) { return "Can't open specified device " + n + kBusy; },
     [](const Holder& holder) {
         return "The port is in use by flock (process " +
                std::to_string(holder.process->processId()) + ")";
     }},
    {"LockFileOfAnotherQtProgramIsHonoured",
     [](const PtyPair& pty, Holder& holder) {
         // Qt's lock file for /dev/pts/N, owned by a live process.
         holder.process = startAndWaitForLine("sh", {"-c", "echo started; exec sleep 30"});
         // The port's holder is named by its program: wait until it is sleep.
         const QString commandLine =
             "/proc/" + QString::number(holder.process->processId()) + "/cmdline";
         QElapsedTimer clock;
         clock.start();
         // The echo comes before the exec, so the first line does not prove that the shell has
         // become sleep. The process id stays the same across exec, and the command line is polled
         // every 5 ms, for up to 3 seconds, until it starts with the new program.
         for (QFile file(commandLine); clock.elapsed() < 3000; QThread::msleep(5)) {
             file.open(QIODevice::ReadOnly);
             const bool exec = file.readAll().startsWith("sleep");
             file.close();
             if (exec)
                 break;
         }
         // For /dev/pts/7, mid(5) drops "/dev/" and leaves pts/7, the slash becomes an underscore,
         // and the lock file is /var/lock/LCK..pts_7.
         const QString device = QString::fromStdString(pty.path()).mid(5).replace('/', '_');
         holder.lockFile = "/var/lock/LCK.." + device;
         QFile file(holder.lockFile);
         // The content follows QLockFile: process id, program name and host name, one per line. A
         // living owner on this host keeps the lock from being taken for a stale one.
         if (file.open(QIODevice::WriteOnly))
             file.write(QByteArray::number(holder.process->processId()) + "\nsleep\n" +
                        QSysInfo::machineHostName().toUtf8() + "\n");
         return pty.path();
     },
     [](const std::string& n) { return "Can't open specified device " + n + kBusy; },
     [](const Holder& holder) {
         // The lock file's owner was started by this test and inherited its
         // end of the terminal.
         return "The port is in use by sleep (process " +
                std::to_string(holder.process->processId()) + ")";
     }},
};

void PrintTo(const OpenFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class QtSerialLineOpenFailure : public ::testing::TestWithParam<OpenFailureCase> {};

TEST_P(QtSerialLineOpenFailure, SaysWhyAndWhatToDo) {
    const OpenFailureCase& c = GetParam();
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // Declared after pty, so the holder is released before the terminal goes away, also when the
    // test ends early.
    Holder holder;
    const std::string name = c.setUp(pty, holder);
    QtSerialLine line(kQuick);
    line.setDeviceName(name);
    try {
        line.open();
        FAIL() << "opened " << name;
    } catch (const LinkError& e) {
        EXPECT_EQ(e.what(), c.message(name));
        const std::string hint = c.hint(holder);
        // An empty expectation needs its own check, because a prefix of length 0 would match any
        // hint.
        if (hint.empty())
            EXPECT_EQ(e.hint(), "");
        else
            EXPECT_EQ(e.hint().substr(0, hint.size()), hint) << e.hint();
    }
    // A refused open must leave the line closed, so that the same object can be tried again.
    EXPECT_FALSE(line.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, QtSerialLineOpenFailure, ::testing::ValuesIn(kOpenFailures),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel::testing

namespace tarvel::testing {
namespace {

// Builds the errors directly, with no device involved, so codes and system texts of other
// platforms can be checked too.
TEST(SerialLineTexts, RefusalsCarryTheSystemsCodeAndTheirHelp) {
    const LinkError denied = cannotOpen("/dev/tarvel-no-such-device", 13, "Permission denied",
                                        OpenRefusal::PermissionDenied);
    EXPECT_STREQ(denied.what(),
                 "Can't open specified device /dev/tarvel-no-such-device (Error 13, Permission "
                 "denied)");
    // Permission advice depends on the device's owner and group, which cannot be looked up for a
    // path that does not exist, so the hint stays empty.
    EXPECT_EQ(denied.hint(), "") << "nothing known of a device that is not there";
    EXPECT_EQ(cannotOpen("COM3", 31, "A device attached to the system is not functioning.",
                         OpenRefusal::Other)
                  .hint(),
              "");
    EXPECT_STREQ(writeError(5, "Input/output error").what(), "Write error (5), Input/output error");
}

} // namespace
} // namespace tarvel::testing
