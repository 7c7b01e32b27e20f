// The transfer driver over a real pseudo-terminal, with the dialer emulator
// answering on the far side in this process.
#include "emulator/dialer_emulator.h"
#include "link/qt/transfer_driver.h"
#include "ports/qt/qt_serial_line.h"
#include "tests/support/fake_line.h"
#include "tests/support/pty_pair.h"

#include <QSocketNotifier>

#include <optional>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

using namespace std::chrono_literals;

// The far end: whatever the programmer writes goes to the emulator, whose
// answer goes straight back.
class PtyDialer {
public:
    // The notifier watches the master side, so the dialer answers from within the same event loop
    // that runs the driver. The PtyPair is held by reference and has to outlive this object.
    explicit PtyDialer(PtyPair& pty) : pty_(pty), notifier_(pty.masterFd(), QSocketNotifier::Read) {
        clock_.start();
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
            std::uint8_t buffer[256];
            const ssize_t n = ::read(pty_.masterFd(), buffer, sizeof buffer);
            // Nothing read or a failed read is ignored, since a negative count must not become the
            // size of the span below.
            if (n <= 0)
                return;
            // The emulator gets the time of arrival along with the bytes, measured from the
            // construction of this object.
            const auto answer = dialer.receive(std::span(buffer, static_cast<std::size_t>(n)),
                                               std::chrono::milliseconds(clock_.elapsed()));
            pty_.send(answer.bytes);
        });
    }
    // To be called before the master side is closed, so the notifier does not go on watching a
    // descriptor that is no longer open.
    void stop() { notifier_.setEnabled(false); }

    DialerEmulator dialer;

private:
    PtyPair& pty_;
    QSocketNotifier notifier_;
    QElapsedTimer clock_;
};

class TransferDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test starts
        // without its terminal.
        ASSERT_TRUE(pty.ok());
        QObject::connect(&driver, &TransferDriver::finished,
                         [this](const TransferResult& r) { results.push_back(r); });
        QObject::connect(&driver, &TransferDriver::progressChanged,
                         [this](int value, int maximum) { progress.emplace_back(value, maximum); });
        QObject::connect(&driver, &TransferDriver::cancelVisibleChanged,
                         [this](bool visible) { cancelShown.push_back(visible); });
    }
    // Returns at once when a result is already there. A test that runs a second transfer therefore
    // has to wait for the size of results to reach 2.
    bool waitForEnd(std::chrono::milliseconds limit = 20s) {
        return spinUntil([&] { return !results.empty(); }, limit);
    }

    PtyPair pty;
    QtSerialLine line{{0ms, QtSerialLine::kWriteTimeout}};
    // Declared after the line it refers to, so it is destroyed before it.
    TransferDriver driver{line};
    std::vector<TransferResult> results;
    std::vector<std::pair<int, int>> progress;
    std::vector<bool> cancelShown;
    const LocalTime clock{2008, 3, 7, 14, 5};
};

TEST_F(TransferDriverTest, SendThenReadCarryTheConfigurationThroughThePort) {
    PtyDialer far(pty);
    Configuration sent;
    sent.setText("editTCV1_1", "0905123456");
    sent.setText("memoSMSV1", "Alarm on input 1, the garage door is open");
    sent.setText("editPCO_3", "1A2B");
    sent.setText("spinCAS", "23");

    driver.startSend(pty.path(), sent, clock);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(results.at(0).outcome, Outcome::Done) << results.at(0).failure.text();
    // A finished send stays one step short of its maximum, 294 of 295, while the read below
    // reaches 336 of 336.
    EXPECT_EQ(progress.back(), std::make_pair(294, 295));
    EXPECT_EQ(cancelShown.front(), true) << "each part is signalled when the transfer starts";
    EXPECT_FALSE(line.isOpen()) << "the port closes when the transfer ends";
    EXPECT_TRUE(far.dialer.violations().empty()) << far.dialer.violations().front().text;

    Configuration read;
    driver.startRead(pty.path(), read);
    // The port was closed after the send, so the read has to open it again and wake the dialer
    // anew.
    ASSERT_TRUE(spinUntil([&] { return results.size() == 2; }, 20s));
    EXPECT_EQ(results.at(1).outcome, Outcome::Done) << results.at(1).failure.text();
    EXPECT_EQ(progress.back(), std::make_pair(336, 336));
    // The four fields use different encodings: a number, a text in several chunks, an object code
    // and a timing value.
    for (const char* field : {"editTCV1_1", "memoSMSV1", "editPCO_3", "spinCAS"})
        EXPECT_EQ(*read.text(field), *sent.text(field)) << field;
}

TEST_F(TransferDriverTest, CancelWhileWakingEndsCancelledAndClosesThePort) {
    // No PtyDialer is attached, so the wake-up byte stays unanswered and the transfer is still
    // waking when it is cancelled.
    driver.startSend(pty.path(), Configuration(), clock);
    EXPECT_TRUE(pty.receive(1, 2s) == Bytes{0xAA}) << "a wake-up byte";
    driver.cancel();
    ASSERT_TRUE(waitForEnd(2s));
    EXPECT_EQ(results.at(0).outcome, Outcome::Cancelled);
    EXPECT_FALSE(line.isOpen());
}

TEST_F(TransferDriverTest, FarEndGoneEndsFailedAsLineLost) {
    PtyDialer far(pty);
    QObject::connect(&driver, &TransferDriver::progressChanged, [&](int value, int) {
        // By step 20 records are being sent, so the loss hits a running transfer and not the
        // wake-up.
        if (value == 20) {
            far.stop();
            pty.closeMaster();
        }
    });
    driver.startSend(pty.path(), Configuration(), clock);
    ASSERT_TRUE(waitForEnd(5s));
    EXPECT_EQ(results.at(0).outcome, Outcome::Failed);
    EXPECT_EQ(results.at(0).failure.reason, FailureReason::LineLost);
}

TEST_F(TransferDriverTest, SilentDialerEndsWithNoAnswerAtTheWakeUpLimit) {
    Configuration read;
    // The short wake-up limit keeps the test quick; the 3 s of the wait below are just a margin.
    driver.startRead(pty.path(), read, TransferOptions{600ms});
    ASSERT_TRUE(waitForEnd(3s));
    EXPECT_EQ(results.at(0).outcome, Outcome::Failed);
    EXPECT_EQ(results.at(0).failure.reason, FailureReason::NoAnswer);
    EXPECT_EQ(results.at(0).failure.text(),
              "The dialer did not answer. Check the cable and that the dialer is powered.");
}

TEST_F(TransferDriverTest, PortThatDoesNotOpenStartsNothing) {
    // The failure to open comes back as an exception from the call itself, so the caller must not
    // expect a finished signal for it.
    EXPECT_THROW(driver.startSend("/dev/tarvel-no-such-port", Configuration(), clock), LinkError);
    EXPECT_FALSE(driver.running());
    // Runs the event loop for 50 ms, so a result that had been queued would arrive before the
    // check.
    spinUntil([] { return false; }, 50ms);
    EXPECT_TRUE(results.empty());
}

TEST(TransferDriverMessages, WritingNotCompletedIsSignalledOnceFromTheEventLoop) {
    FakeLine line; // takes nothing: every write reports 0 bytes written
    line.writeCount = [](std::span<const std::uint8_t>) { return std::size_t{0}; };
    TransferDriver driver(line);
    int shown = 0;
    QObject::connect(&driver, &TransferDriver::writingNotCompleted, [&] { ++shown; });
    // Inside write(): whether the signal came before the write, and, posted
    // from there, whether it came before the write's step was over (the event
    // loop runs what a step posts in the order it was posted).
    int writes = 0;
    bool signalledBeforeWrite = false;
    std::optional<bool> signalledDuringStep;
    // The receiver of the posted call. It exists just to give the call an object in this thread
    // whose event queue it goes through.
    QObject stepOver;
    line.onWrite = [&](const Bytes&) {
        ++writes;
        signalledBeforeWrite |= shown > 0;
        // Posted from inside the write, this call is queued before anything the driver posts later
        // in the same step. If the signal is already counted when it runs, it was raised directly
        // from the step.
        QMetaObject::invokeMethod(
            &stepOver,
            [&] {
                // Keeps the answer of the first write, so a later one could not overwrite it.
                if (!signalledDuringStep)
                    signalledDuringStep = shown > 0;
            },
            Qt::QueuedConnection);
    };
    Configuration config;
    driver.startSend("deaf", config, LocalTime{});
    spinUntil([&] { return shown > 0; }, 2s);
    spinUntil([] { return false; }, 600ms); // the ticks have stopped: no second box
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(signalledBeforeWrite);
    // Shows that the posted call did run; without it the next line would read an empty optional.
    ASSERT_TRUE(signalledDuringStep.has_value());
    EXPECT_FALSE(*signalledDuringStep) << "signalled during the step, not from the event loop";
    EXPECT_TRUE(driver.running()) << "the dialog stays open";
    // Ends the transfer while the counters and the QObject captured by the callbacks still exist.
    driver.cancel();
}

} // namespace
} // namespace tarvel::testing
