#include "link/read_transfer.h"

#include "fake_line.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::Bytes;
using testing::bytesOf;

const Bytes kWakeUp = bytesOf({0x60});
const Bytes kAck = bytesOf({0x1F});

Bytes handshake() {
    Bytes b(16, 0x11);
    for (std::size_t p = 10; p <= 14; ++p)
        b[p - 1] = 0x60;
    return b;
}

// An answer frame: address, length byte, characters from position 4.
Bytes answer(std::uint16_t address, const std::string& number) {
    Bytes f(18, 0);
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    f[2] = static_cast<std::uint8_t>(number.size());
    std::copy(number.begin(), number.end(), f.begin() + 3);
    return f;
}

const Bytes kIgnored = answer(0x8000, "");

class ReadTransferTest : public ::testing::Test {
protected:
    void start(TransferOptions options = {}) { rig.session.startRead("COM4", config, options); }
    void handshakeAfterFirstTick() {
        rig.advanceBy(250ms);
        ASSERT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
        rig.line.deliver(handshake());
        ASSERT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kAck});
    }
    int acks() const {
        return static_cast<int>(std::count(rig.line.writes.begin(), rig.line.writes.end(), kAck));
    }

    testing::SessionRig rig;
    Configuration config;
};

TEST_F(ReadTransferTest, WakesEvery250msUntilHandshake) {
    start();
    EXPECT_EQ(rig.line.deviceName(), "COM4");
    EXPECT_EQ(rig.listener.view(), (TransferView{"Waiting for answer...", 0, 336, true}));
    rig.advanceBy(249ms);
    EXPECT_TRUE(rig.line.writes.empty());
    rig.advanceBy(751ms);
    EXPECT_EQ(rig.line.writes, (std::vector<Bytes>(4, kWakeUp)));
}

TEST_F(ReadTransferTest, HandshakeIsAcknowledgedAtOnce) {
    start();
    handshakeAfterFirstTick();
    EXPECT_EQ(rig.listener.view(), (TransferView{"Reading data from dialer... ", 1, 336, true}));
    rig.advanceBy(1s);
    EXPECT_TRUE(rig.line.writes.empty()) << "no more wake-up bytes";
}

TEST_F(ReadTransferTest, HandshakeInPiecesIsCheckedAtTheSixteenthByte) {
    start();
    rig.advanceBy(250ms);
    rig.line.takeWrites();
    const Bytes h = handshake();
    rig.line.deliver(Bytes(h.begin(), h.begin() + 10));
    EXPECT_TRUE(rig.line.writes.empty());
    rig.line.deliver(Bytes(h.begin() + 10, h.end()));
    EXPECT_EQ(rig.line.writes, std::vector<Bytes>{kAck});
}

TEST_F(ReadTransferTest, TickBetweenPiecesLosesTheFirstPiece) {
    start();
    rig.advanceBy(250ms);
    const Bytes h = handshake();
    rig.line.deliver(Bytes(h.begin(), h.begin() + 10));
    rig.advanceBy(250ms);
    rig.line.deliver(Bytes(h.begin() + 10, h.end()));
    EXPECT_EQ(acks(), 0);
}

TEST_F(ReadTransferTest, HandshakeWithWrongByteIsDropped) {
    start();
    rig.advanceBy(250ms);
    Bytes wrong = handshake();
    wrong[11] = 0x61; // position 12
    rig.line.deliver(wrong);
    EXPECT_EQ(acks(), 0);
    // The buffer was emptied at once: a good answer right after counts.
    rig.line.deliver(handshake());
    EXPECT_EQ(acks(), 1);
}

TEST_F(ReadTransferTest, FrameInPiecesIsDecodedAtTheEighteenthByte) {
    start();
    handshakeAfterFirstTick();
    const Bytes f = answer(0x1000, "0905123456");
    rig.line.deliver(Bytes(f.begin(), f.begin() + 5));
    rig.line.deliver(Bytes(f.begin() + 5, f.begin() + 10));
    EXPECT_EQ(acks(), 0);
    EXPECT_EQ(*config.text("editPCO_1"), "");
    rig.line.deliver(Bytes(f.begin() + 10, f.end()));
    EXPECT_EQ(acks(), 1);
    EXPECT_EQ(*config.text("editPCO_1"), "0905123456");
    EXPECT_EQ(rig.listener.view().progress, 2);
}

TEST_F(ReadTransferTest, EndsAfterThe336thAcknowledgement) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(answer(0x2200, "0905111222"));
    for (int i = 2; i < 335; ++i)
        rig.line.deliver(kIgnored);
    EXPECT_TRUE(rig.session.running());
    EXPECT_EQ(rig.listener.view().progress, 335);
    rig.line.deliver(answer(0x1010, "112"));
    EXPECT_EQ(*config.text("editPCO_2"), "112");
    EXPECT_EQ(acks(), 335);
    // Done once the line stayed quiet after the last acknowledgement.
    rig.advanceBy(ReadTransfer::kSettleTime - 1ms);
    EXPECT_FALSE(rig.listener.result);
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.finishCount, 1);
    EXPECT_EQ(acks(), 335);
    EXPECT_EQ(rig.listener.view().progress, 336);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(*config.text("editTCV1_1"), "0905111222");
    // More bytes change nothing now.
    rig.line.deliver(answer(0x1000, "999"));
    EXPECT_EQ(*config.text("editPCO_1"), "");
}

TEST_F(ReadTransferTest, CancelBeforeHandshakeLeavesTheFormUnchanged) {
    start();
    rig.advanceBy(500ms);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(config, Configuration{});
}

TEST_F(ReadTransferTest, CancelStaysVisibleAndWorksWhileReading) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(answer(0x1000, "12"));
    EXPECT_TRUE(rig.listener.view().cancelVisible);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(*config.text("editPCO_1"), "12") << "nothing is rolled back";
}

TEST_F(ReadTransferTest, SilenceOfTwoSecondsFailsAndKeepsWhatWasRead) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(answer(0x1000, "12"));
    for (int i = 1; i < 120; ++i)
        rig.line.deliver(kIgnored);
    rig.advanceBy(1999ms);
    EXPECT_TRUE(rig.session.running());
    // A byte restarts the wait.
    rig.line.deliver(bytesOf({0x80}));
    rig.advanceBy(1999ms);
    EXPECT_TRUE(rig.session.running());
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersStopped);
    EXPECT_EQ(rig.listener.result->failure.message,
              "The dialer stopped answering after 120 of 335 records. The form holds the "
              "records read so far.");
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(*config.text("editPCO_1"), "12");
}

TEST_F(ReadTransferTest, MoreThanEighteenBytesFails) {
    start();
    handshakeAfterFirstTick();
    Bytes two = kIgnored;
    two.push_back(0x80);
    rig.line.deliver(two);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.message,
              "The dialer stopped answering after 0 of 335 records. The form holds the records "
              "read so far.");
    EXPECT_EQ(acks(), 0);
}

TEST_F(ReadTransferTest, LineLostEndsTheTransferAtOnce) {
    start();
    handshakeAfterFirstTick();
    rig.line.loseLine();
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::LineLost);
    EXPECT_EQ(rig.listener.result->failure.message, "The connection to the dialer was lost.");
    EXPECT_FALSE(rig.session.running());
}

TEST_F(ReadTransferTest, ShortWakeUpWriteStopsTicksButHandshakeStillCounts) {
    rig.line.writeCount = [](std::span<const std::uint8_t>) { return std::size_t{0}; };
    start();
    rig.advanceBy(250ms);
    EXPECT_EQ(rig.listener.notCompleted, 1);
    rig.advanceBy(5s);
    EXPECT_EQ(rig.line.writes.size(), 1u);
    rig.line.deliver(handshake());
    EXPECT_EQ(acks(), 1) << "the acknowledgement's count is not looked at";
    EXPECT_EQ(rig.listener.view().progress, 1);
}

TEST_F(ReadTransferTest, RefusedAcknowledgementDoesNotAdvance) {
    start();
    handshakeAfterFirstTick();
    rig.line.writeRefusal = "Write error (22), The device does not recognize the command";
    rig.line.deliver(answer(0x1000, "12"));
    ASSERT_EQ(rig.listener.refusals.size(), 1u);
    EXPECT_EQ(rig.listener.view().progress, 1);
    EXPECT_EQ(*config.text("editPCO_1"), "") << "a number is written after its acknowledgement";
    rig.advanceBy(2s);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersStopped);
}

TEST_F(ReadTransferTest, RefusedHandshakeAcknowledgementKeepsWaking) {
    start();
    rig.advanceBy(250ms);
    rig.line.writeRefusal = "Write error (5), Input/output error";
    rig.line.deliver(handshake());
    EXPECT_EQ(rig.listener.refusals.size(), 1u);
    EXPECT_EQ(rig.listener.view().progress, 0);
    rig.line.writeRefusal.reset();
    rig.line.takeWrites();
    rig.advanceBy(250ms);
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
    rig.line.deliver(handshake());
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kAck});
}

TEST_F(ReadTransferTest, StrayByteThatPutFramesOutOfStepFailsAtTheEnd) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(kIgnored); // frame 1
    // A stray byte, then frames 2 to 335 byte by byte, as a line delivers them:
    // each frame is counted one byte early, and the last byte is left over.
    Bytes stream = bytesOf({0x5A});
    for (int i = 2; i <= 335; ++i) {
        const Bytes frame = i == 200 ? answer(0x1000, "0905123456") : kIgnored;
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    for (std::size_t at = 0; at < stream.size() && rig.session.running(); ++at)
        rig.line.deliver(Bytes{stream[at]});
    EXPECT_EQ(acks(), 335) << "every frame acknowledged after the handshake's";
    EXPECT_EQ(*config.text("editPCO_1"), "") << "the out-of-step frame names another address";
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersOutOfStep);
    EXPECT_FALSE(rig.line.isOpen());
}

TEST_F(ReadTransferTest, WakeUpLimitEndsWithNoAnswer) {
    start({.wakeUpLimit = 2s});
    rig.advanceBy(2s);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.text(),
              "The dialer did not answer. Check the cable and that the dialer is powered.");
    EXPECT_EQ(rig.line.writes.size(), 7u) << "ticks at 250 ms to 1750 ms";
}

TEST_F(ReadTransferTest, DialerAnsweringInsideTheWriteIsReadFrameByFrame) {
    int sent = 0;
    rig.line.onWrite = [&](const Bytes& written) {
        if (written == kWakeUp)
            rig.line.deliver(handshake());
        else if (sent < ReadTransfer::kFrameCount)
            rig.line.deliver(sent++ == 0 ? answer(0x2680, "0900") : kIgnored);
    };
    start();
    rig.advanceBy(250ms + ReadTransfer::kSettleTime);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(acks(), 336);
    EXPECT_EQ(*config.text("editTCPO_1"), "0900");
}

TEST_F(ReadTransferTest, EachReadStartsWithAnEmptyTextAssembly) {
    start();
    handshakeAfterFirstTick();
    Bytes first = answer(0x6000, "");
    first[2] = 40; // a text of 40 characters whose other chunks never come
    rig.line.deliver(first);
    rig.session.cancel();
    start();
    const auto* transfer = dynamic_cast<const ReadTransfer*>(rig.session.transfer());
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->decoder().assembly(), TextAssembly{});
}

} // namespace
} // namespace tarvel
