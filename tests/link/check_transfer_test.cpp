/*
 * Plays a line check against a fake serial line whose clock moves only when a test advances it, so
 * limits can be tested to the millisecond. A check sends wake-up bytes until a read handshake
 * arrives, then stays silent and finishes once the line has been quiet for 100 ms. Tests deliver
 * bytes, advance time and look at what was written and what the listener was told.
 */
#include "link/check_transfer.h"

#include "tests/support/dialer_bytes.h"
#include "tests/support/fake_line.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::Bytes;
using testing::bytesOf;
using testing::readHandshake;

const Bytes kWakeUp = bytesOf({0x60});

class CheckTransferTest : public ::testing::Test {
protected:
    void start(TransferOptions options = {}) { rig.session.startCheck("ttyUSB0", options); }

    testing::SessionRig rig;
};

TEST_F(CheckTransferTest, WakesAtOnceAndEvery250msWithTheReadWakeUp) {
    start();
    EXPECT_EQ(rig.line.deviceName(), "ttyUSB0");
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
    // Wake-ups fall due at 250 and 500 ms; the next would go out at 750, one millisecond later.
    // The one sent at the start was already taken above.
    rig.advanceBy(749ms);
    EXPECT_EQ(rig.line.takeWrites(), (std::vector<Bytes>(2, kWakeUp)));
    EXPECT_EQ(rig.listener.view(), (TransferView{"Waiting for answer...", 0, 1, true}));
}

TEST_F(CheckTransferTest, HandshakeIsNotAcknowledgedAndEndsDoneOnceTheLineIsQuiet) {
    start();
    rig.advanceBy(300ms); // the second wake-up byte went out at 250 ms
    // Empties the record of writes, so that any byte found at the end must have been sent after
    // the handshake.
    rig.line.takeWrites();
    rig.line.deliver(readHandshake());
    EXPECT_EQ(rig.listener.finishCount, 0);
    rig.advanceBy(99ms);
    EXPECT_EQ(rig.listener.finishCount, 0) << "waits for the line to be quiet";
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    // Counts from the start to the handshake and leaves out the 100 ms of quiet that followed.
    EXPECT_EQ(rig.listener.result->handshakeTime, 300ms);
    EXPECT_TRUE(rig.line.writes.empty()) << "neither acknowledgement nor more wake-up bytes";
    EXPECT_FALSE(rig.line.isOpen());
}

TEST_F(CheckTransferTest, ASecondHandshakeIsLetPassBeforeTheEnd) {
    start();
    rig.line.deliver(readHandshake());
    rig.advanceBy(60ms);
    rig.line.deliver(readHandshake()); // answering a wake-up byte that crossed the first
    // Now at 120 ms, past the 100 ms counted from the first handshake. The second one, at 60 ms,
    // started the wait again, so the end comes at 160 ms.
    rig.advanceBy(60ms);
    EXPECT_EQ(rig.listener.finishCount, 0);
    rig.advanceBy(40ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    // The first handshake sets the time, not the repeated one.
    EXPECT_EQ(rig.listener.result->handshakeTime, 0ms);
}

TEST_F(CheckTransferTest, ASendHandshakeOrNoiseIsNoAnswer) {
    // The limit of two seconds lets the test reach the failure in two steps, with the first
    // showing that the wrong handshake did not end the check early.
    start({2s});
    Bytes sendHandshake(16, 0x20);
    sendHandshake[14] = sendHandshake[15] = 0x06;
    rig.line.deliver(sendHandshake);
    rig.advanceBy(1s);
    EXPECT_EQ(rig.listener.finishCount, 0);
    rig.advanceBy(1s);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::NoAnswer);
}

TEST_F(CheckTransferTest, LineLostAndCancelEndIt) {
    start();
    rig.line.loseLine();
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::LineLost);

    // The same session can start again after a lost line.
    start();
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
}

} // namespace
} // namespace tarvel
