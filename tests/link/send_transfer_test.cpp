#include "link/send_transfer.h"

#include "tests/support/fake_line.h"
#include "tests/support/hex.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::Bytes;
using testing::bytesOf;
using testing::hex;

// Given to startSend() and used again for fill() in the whole-exchange test, so that both tables
// hold the same clock record.
const LocalTime kMarch7th{2008, 3, 7, 14, 5};
const Bytes kWakeUp = bytesOf({0xAA});

// Fourteen bytes of 0x55 and then two of 0x06. Both closing bytes must be right, as the test with
// a wrong byte 14 shows.
Bytes handshake() {
    Bytes b(16, 0x55);
    b[14] = 0x06;
    b[15] = 0x06;
    return b;
}

// The first two bytes of a frame are the record's address and are not echoed, so 18 bytes written
// give 16 bytes of answer.
Bytes echoOf(const Bytes& frame) {
    return Bytes(frame.begin() + 2, frame.end());
}

// Shared setup for the tests: a rig with session, line, listener and clock, plus helpers that take
// the transfer to a given point. GoogleTest makes a new fixture for each test, so no state passes
// from one to another.
class SendTransferTest : public ::testing::Test {
protected:
    // Sets a single number, so record 1 carries ten digits while record 2 is an empty number. The
    // two frames are easy to tell apart, and their echoes are compared over different contents.
    void SetUp() override { config.setText("editPZS1_1", "0905123456"); }

    void start(TransferOptions options = {}) {
        rig.session.startSend("COM3", config, kMarch7th, options);
    }
    // Wakes the dialer once and answers the handshake; record 1 is then out.
    void handshakeAfterFirstTick() {
        // takeWrites() also empties the list of writes, so tests using this helper find record 1
        // at writes[0]. A failed ASSERT leaves only this helper, not the calling test.
        rig.advanceBy(500ms);
        ASSERT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
        rig.line.deliver(handshake());
    }
    // Needs at least one write. The reference may become invalid when the next frame is added, so
    // answers are built with echoOf(), which copies the bytes before they are delivered.
    const Bytes& lastWrite() const { return rig.line.writes.back(); }
    // Answers the last frame with its echo.
    void answerLast() { rig.line.deliver(echoOf(lastWrite())); }
    // A damaged answer, then the quiet after which the record goes out again.
    void deliverDamaged(const Bytes& answer) {
        // Serves both kinds of damage: where the record is sent again at once, the wait changes
        // nothing, and otherwise it is what lets the record go out.
        rig.line.deliver(answer);
        rig.advanceBy(SendTransfer::kResyncQuiet);
    }
    // Echoes every frame until the transfer ends; bounded.
    void echoAll() {
        // A full exchange needs 294 answers. The limit of 2000 only keeps a transfer that never
        // ends from hanging the test.
        for (int i = 0; i < 2000 && rig.session.running(); ++i)
            answerLast();
    }
    int framesWritten() const {
        // Wake-ups are one byte long and frames 18, so the size is enough to tell them apart.
        // Resends are counted too.
        return static_cast<int>(std::count_if(rig.line.writes.begin(), rig.line.writes.end(),
                                              [](const Bytes& b) { return b.size() == 18; }));
    }

    testing::SessionRig rig;
    Configuration config;
};

TEST_F(SendTransferTest, WakesEvery500msUntilHandshake) {
    start();
    EXPECT_TRUE(rig.line.isOpen());
    EXPECT_EQ(rig.line.deviceName(), "COM3");
    EXPECT_EQ(rig.listener.view(), (TransferView{"Waiting for answer...", 0, 295, true}));
    EXPECT_EQ(rig.listener.deadline, TimePoint{500ms});
    rig.advanceBy(499ms);
    EXPECT_TRUE(rig.line.writes.empty());
    // Brings the clock to 2000 ms. Ticks fall at 500, 1000, 1500 and 2000 ms, which makes four
    // wake-ups; nothing is written at the start itself.
    rig.advanceBy(1501ms);
    EXPECT_EQ(rig.line.writes, (std::vector<Bytes>(4, kWakeUp)));
}

TEST_F(SendTransferTest, HandshakeSendsRecordOneAtOnce) {
    start();
    handshakeAfterFirstTick();
    ASSERT_EQ(rig.line.writes.size(), 1u);
    // Address 0x2000, then the length 0x0A, the ten digits as ASCII and five zeros to fill the 18
    // bytes.
    EXPECT_EQ(hex(lastWrite()), "20 00 0A 30 39 30 35 31 32 33 34 35 36 00 00 00 00 00");
    EXPECT_EQ(rig.listener.view(), (TransferView{"Sending data to dialer...", 1, 295, true}));
    // No more wake-up bytes; the echo time-out is what comes next.
    EXPECT_EQ(rig.session.nextDeadline(), TimePoint{500ms + SendTransfer::kEchoTimeout});
}

TEST_F(SendTransferTest, HandshakeInPiecesIsCheckedAtTheSixteenthByte) {
    start();
    rig.advanceBy(500ms);
    rig.line.takeWrites();
    const Bytes h = handshake();
    // Ten bytes decide nothing; they stay in the buffer and are joined with the six that follow.
    rig.line.deliver(Bytes(h.begin(), h.begin() + 10));
    EXPECT_TRUE(rig.line.writes.empty());
    rig.line.deliver(Bytes(h.begin() + 10, h.end()));
    ASSERT_EQ(rig.line.writes.size(), 1u);
    EXPECT_EQ(lastWrite()[0], 0x20);
}

TEST_F(SendTransferTest, HandshakeWithWrongByteWaitsForTheNextTick) {
    start();
    rig.advanceBy(500ms);
    rig.line.takeWrites();
    Bytes wrong = handshake();
    wrong[14] = 0x05; // 0x06 at position 16 only
    rig.line.deliver(wrong);
    // A wrong handshake neither ends the transfer nor starts the sending; waking simply goes on at
    // the next tick.
    EXPECT_TRUE(rig.line.writes.empty());
    rig.advanceBy(500ms);
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
    // The tick emptied the buffer, so a good answer now counts.
    rig.line.deliver(handshake());
    ASSERT_EQ(rig.line.writes.size(), 1u);
    EXPECT_EQ(lastWrite().size(), 18u);
}

TEST_F(SendTransferTest, EchoMismatchResendsSameRecordThenMatchMovesOn) {
    start();
    handshakeAfterFirstTick();
    Bytes damaged = echoOf(lastWrite());
    // The compare covers the length byte and the ten digits of record 1, thus indexes 0 to 10.
    // Index 11 is the first one that may differ.
    damaged[10] ^= 0x01; // the last compared byte of an 11-byte compare
    deliverDamaged(damaged);
    ASSERT_EQ(rig.line.writes.size(), 2u);
    EXPECT_EQ(rig.line.writes[1], rig.line.writes[0]);
    EXPECT_EQ(rig.listener.view().progress, 1);

    Bytes tail = echoOf(lastWrite());
    tail[11] = 0xEE; // past the compare length: not looked at
    rig.line.deliver(tail);
    ASSERT_EQ(rig.line.writes.size(), 3u);
    EXPECT_EQ(hex(lastWrite()), "20 10 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(rig.listener.view().progress, 2);
}

TEST_F(SendTransferTest, WholeExchangeEndsAfterRecord294WithoutMessage) {
    start();
    handshakeAfterFirstTick();
    echoAll();
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::None);
    EXPECT_EQ(rig.listener.finishCount, 1);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(rig.listener.view().progress, 294);
    EXPECT_EQ(rig.listener.view().maximum, 295);
    EXPECT_FALSE(rig.session.nextDeadline());

    // Building the table again from the same configuration and time gives the expected frames. The
    // wake-up was already taken out of the list, so record k is at index k - 1, and a total of 294
    // writes rules out resends.
    const RecordTable table = fill(config, kMarch7th);
    ASSERT_EQ(rig.line.writes.size(), 294u);
    for (int k = 1; k <= 294; ++k) {
        const auto& expected = frameOf(table[k]).bytes;
        EXPECT_EQ(rig.line.writes[static_cast<std::size_t>(k - 1)],
                  Bytes(expected.begin(), expected.end()))
            << "record " << k;
    }
}

TEST_F(SendTransferTest, CancelWhileWakingClosesThePortAfterWakeUpsOnly) {
    start();
    rig.advanceBy(1000ms);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_TRUE(rig.listener.result->failure.message.empty());
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(rig.line.writes, (std::vector<Bytes>(2, kWakeUp)));
    // Time running on after the cancel must not bring another tick: the two wake-ups from 500 and
    // 1000 ms stay the only writes.
    rig.advanceBy(5000ms);
    EXPECT_EQ(rig.line.writes.size(), 2u);
}

TEST_F(SendTransferTest, CancelStaysVisibleAndWorksWhileSending) {
    start();
    handshakeAfterFirstTick();
    for (int i = 0; i < 10; ++i)
        answerLast();
    EXPECT_TRUE(rig.listener.view().cancelVisible);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
    // Record 1 went out on the handshake and each of the ten echoes released one more, so record
    // 11 was waiting for its echo when the cancel came.
    EXPECT_EQ(framesWritten(), 11);
}

TEST_F(SendTransferTest, MissingEchoResendsAfterOneSecond) {
    start();
    handshakeAfterFirstTick();
    rig.advanceBy(999ms);
    EXPECT_EQ(framesWritten(), 1);
    rig.advanceBy(1ms);
    EXPECT_EQ(framesWritten(), 2);
    EXPECT_EQ(rig.line.writes[1], rig.line.writes[0]);
}

TEST_F(SendTransferTest, OverlongBufferEmptiesAndResends) {
    start();
    handshakeAfterFirstTick();
    Bytes tooMany = echoOf(lastWrite());
    // The first 16 bytes are a perfect echo, but 17 bytes in one delivery do not count as a
    // confirmation.
    tooMany.push_back(0x00);
    deliverDamaged(tooMany);
    ASSERT_EQ(framesWritten(), 2);
    EXPECT_EQ(lastWrite()[1], 0x00) << "record 1 again";
    // The buffer was emptied: a good echo now confirms.
    answerLast();
    EXPECT_EQ(lastWrite()[1], 0x10);
}

TEST_F(SendTransferTest, DamagedEchoResendsAsSoonAsItsSixteenBytesAreIn) {
    start();
    handshakeAfterFirstTick();
    Bytes damaged = echoOf(lastWrite());
    damaged[0] ^= 0xFF;
    // Nine bytes include the damaged one, yet nothing is judged before the sixteenth byte is in.
    // Resending earlier would mix the rest of this echo with the next one.
    rig.line.deliver(Bytes(damaged.begin(), damaged.begin() + 9));
    EXPECT_EQ(framesWritten(), 1);
    rig.line.deliver(Bytes(damaged.begin() + 9, damaged.end()));
    ASSERT_EQ(framesWritten(), 2) << "no wait for quiet";
    EXPECT_EQ(rig.line.writes[1], rig.line.writes[0]);
    answerLast();
    EXPECT_EQ(rig.listener.view().progress, 2);
}

TEST_F(SendTransferTest, BytesBeyondTheEchoResendOnlyOnceTheLineIsQuiet) {
    start();
    handshakeAfterFirstTick();
    Bytes damaged = echoOf(lastWrite());
    damaged.push_back(0x11); // more is arriving
    rig.line.deliver(damaged);
    EXPECT_EQ(framesWritten(), 1);
    // The rest of the damaged answer keeps coming: dropped, and the wait starts again.
    rig.advanceBy(20ms);
    rig.line.deliver(Bytes(3, 0x11));
    // The wait is counted from the last byte received, here 20 ms after the damaged answer. One
    // millisecond before its end the record must still be held back.
    rig.advanceBy(SendTransfer::kResyncQuiet - 1ms);
    EXPECT_EQ(framesWritten(), 1);
    rig.advanceBy(1ms);
    ASSERT_EQ(framesWritten(), 2);
    EXPECT_EQ(rig.line.writes[1], rig.line.writes[0]);
    answerLast();
    EXPECT_EQ(rig.listener.view().progress, 2);
}

TEST_F(SendTransferTest, StrayByteBetweenEchoesCostsOneResend) {
    start();
    handshakeAfterFirstTick();
    answerLast(); // record 1 confirmed, record 2 out
    rig.line.deliver(bytesOf({0x5A}));
    // Record 2's echo now comes one byte out of step: its first 15 bytes fill the
    // buffer behind the stray byte. Resent at once, its last byte would lead
    // the next echo out of step too: the line must go quiet first.
    const Bytes echo = echoOf(lastWrite());
    // The stray byte and these 15 make 16 bytes, so the buffer is full, but 0x5A stands where the
    // length code 0x0F belongs. No frame goes out yet, because the echo's last byte is still on
    // its way.
    rig.line.deliver(Bytes(echo.begin(), echo.begin() + 15));
    EXPECT_EQ(framesWritten(), 2);
    rig.line.deliver(Bytes(echo.begin() + 15, echo.end()));
    rig.advanceBy(SendTransfer::kResyncQuiet);
    ASSERT_EQ(framesWritten(), 3);
    EXPECT_EQ(rig.line.writes[2], rig.line.writes[1]) << "record 2 again";
    answerLast();
    EXPECT_EQ(rig.listener.view().progress, 3);
}

// Damage is far more often a changed byte than a stray one: such echoes are
// resent at once, and only a long run of them waits for quiet.
TEST_F(SendTransferTest, DamagedEchoesInARowResendAtOnceUntilALongRunWaitsForQuiet) {
    start();
    handshakeAfterFirstTick();
    const auto deliverDamagedEcho = [&] {
        Bytes damaged = echoOf(lastWrite());
        damaged[2] ^= 0xFF;
        rig.line.deliver(damaged);
    };
    for (int damagedSoFar = 0; damagedSoFar < SendTransfer::kResendsAtOnce; ++damagedSoFar) {
        deliverDamagedEcho();
        // One frame from the handshake plus one resend for each damaged echo so far, hence + 2
        // with a counter that starts at 0.
        ASSERT_EQ(framesWritten(), damagedSoFar + 2) << "resent at once";
    }
    // One damaged echo more than kResendsAtOnce: this time the frame count stays as it is until
    // the line has been quiet for kResyncQuiet.
    deliverDamagedEcho();
    EXPECT_EQ(framesWritten(), SendTransfer::kResendsAtOnce + 1);
    rig.advanceBy(SendTransfer::kResyncQuiet);
    ASSERT_EQ(framesWritten(), SendTransfer::kResendsAtOnce + 2);
    answerLast();
    EXPECT_EQ(rig.listener.view().progress, 2);
}

TEST_F(SendTransferTest, StrayByteOnALineThatDeliversByteByByteIsOvercome) {
    start();
    handshakeAfterFirstTick();
    answerLast(); // record 1 confirmed, record 2 out
    rig.line.deliver(bytesOf({0x5A}));
    // Every echo now comes a byte at a time, as a paced line hands them over.
    for (int i = 0; i < 10 && rig.listener.view().progress == 2; ++i) {
        // echoOf() returns a copy that lives as long as the loop. A resend in the middle of it
        // therefore does not change the bytes still to be delivered.
        for (std::uint8_t b : echoOf(lastWrite())) {
            rig.line.deliver(Bytes{b});
            rig.advanceBy(1ms);
        }
        rig.advanceBy(SendTransfer::kResyncQuiet);
    }
    EXPECT_EQ(rig.listener.view().progress, 3) << "back in step";
    // Record 1, the first sending of record 2 and record 3 are three of these frames, which leaves
    // at most two resends for getting back in step.
    EXPECT_LE(framesWritten(), 5);
    EXPECT_TRUE(rig.session.running());
}

TEST_F(SendTransferTest, ALineThatNeverGoesQuietResendsWithinOneSecond) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(Bytes(16, 0xEE));
    // A byte every 10 ms keeps starting the quiet wait again, so only the echo time-out can bring
    // the resend. The loop covers at most 100 * 10 ms = 1 s.
    for (int i = 0; i < 100 && framesWritten() == 1; ++i) {
        rig.advanceBy(10ms);
        rig.line.deliver(bytesOf({0xEE}));
    }
    EXPECT_EQ(framesWritten(), 2);
    EXPECT_LE(rig.time.now, 500ms + SendTransfer::kEchoTimeout + 10ms);
}

TEST_F(SendTransferTest, ThirtyResendsInARowFailNamingTheRecordAndThePartialSend) {
    start();
    handshakeAfterFirstTick();
    // 56 echoes confirm records 1 to 56, which leaves record 57 waiting for its own.
    for (int k = 1; k < 57; ++k)
        answerLast();
    ASSERT_EQ(rig.listener.view().progress, 57);
    for (int i = 0; i < 30; ++i) {
        deliverDamaged(Bytes(16, 0xEE));
        ASSERT_TRUE(rig.session.running()) << "resend " << i + 1;
    }
    // The thirtieth resend is still allowed; it is the damaged answer to it that ends the
    // transfer, at once and without waiting for quiet.
    rig.line.deliver(Bytes(16, 0xEE));
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::RecordNotConfirmed);
    EXPECT_EQ(rig.listener.result->failure.message,
              "The dialer does not confirm record 57 of 294.");
    EXPECT_TRUE(rig.listener.result->partlySent);
    // One frame for each of the 56 confirmed records, then record 57 once plus its 30 resends.
    EXPECT_EQ(framesWritten(), 56 + 31);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(rig.listener.finishCount, 1);
}

TEST_F(SendTransferTest, SilentDialerFailsAtTheSilenceLimitResendingEachSecond) {
    start();
    handshakeAfterFirstTick();
    answerLast();
    rig.advanceBy(SendTransfer::kSilenceLimit - 1ms);
    EXPECT_TRUE(rig.session.running()) << "timed-out echoes are no damage";
    // Records 1 and 2 once each, then four resends of record 2 after missed echoes. These do not
    // lead to RecordNotConfirmed; silence ends with a reason of its own.
    EXPECT_EQ(framesWritten(), 2 + 4);
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersStopped);
    EXPECT_EQ(rig.listener.result->failure.message,
              "The dialer stopped answering at record 2 of 294.");
    EXPECT_TRUE(rig.listener.result->partlySent);
}

TEST_F(SendTransferTest, OnlyAnEndAfterTheFirstRecordIsAPartialSend) {
    struct Case {
        const char* name;
        // Number of echoes delivered before the cancel. With 0, record 1 is already written though
        // not confirmed, and that alone makes the send partial.
        int confirmed; // -1: cancelled while waking
        bool partlySent;
    };
    for (const Case c :
         {Case{"cancel-while-waking", -1, false}, Case{"cancel-at-record-1", 0, true},
          Case{"cancel-at-record-200", 199, true}, Case{"completed", 294, false}}) {
        SCOPED_TRACE(c.name);
        testing::SessionRig fresh;
        fresh.session.startSend("COM3", config, kMarch7th);
        fresh.advanceBy(500ms);
        if (c.confirmed >= 0)
            fresh.line.deliver(handshake());
        for (int k = 0; k < c.confirmed; ++k)
            fresh.line.deliver(echoOf(fresh.line.writes.back()));
        // In the last case the transfer has already ended with record 294, and this late cancel
        // leaves its result as it was.
        fresh.session.cancel();
        ASSERT_TRUE(fresh.listener.result);
        EXPECT_EQ(fresh.listener.result->partlySent, c.partlySent);
    }
}

TEST_F(SendTransferTest, ResendCountStartsAgainForEachRecord) {
    start();
    handshakeAfterFirstTick();
    for (int k = 1; k <= 3; ++k) {
        for (int i = 0; i < 10; ++i)
            deliverDamaged(Bytes(16, 0xEE));
        answerLast();
    }
    EXPECT_TRUE(rig.session.running());
    EXPECT_EQ(rig.listener.view().progress, 4);
}

TEST_F(SendTransferTest, LineLostEndsTheTransferAtOnce) {
    start();
    handshakeAfterFirstTick();
    // The result is there without moving the clock, so a lost line does not wait for the echo
    // time-out or the silence limit.
    rig.line.loseLine();
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.message, "The connection to the dialer was lost.");
    EXPECT_FALSE(rig.session.running());
    EXPECT_FALSE(rig.session.nextDeadline());
}

TEST_F(SendTransferTest, ShortWakeUpWriteStopsTicksButHandshakeStillCounts) {
    // Accepts the write but reports zero bytes as written. The fake line still lists the attempt,
    // so writes holds one entry even though nothing went out in full.
    rig.line.writeCount = [](std::span<const std::uint8_t>) { return std::size_t{0}; };
    start();
    rig.advanceBy(500ms);
    EXPECT_EQ(rig.listener.notCompleted, 1);
    // No tick is planned any more, yet the session keeps running and listening. Only a handshake,
    // a cancel or the like can take it further.
    EXPECT_FALSE(rig.session.nextDeadline());
    rig.advanceBy(5s);
    EXPECT_EQ(rig.line.writes.size(), 1u);
    EXPECT_TRUE(rig.session.running());
    rig.line.writeCount = nullptr;
    rig.line.deliver(handshake());
    EXPECT_EQ(lastWrite().size(), 18u);
}

TEST_F(SendTransferTest, RefusedWakeUpWriteIsReportedAndTicksGoOn) {
    start();
    // Unlike a short write, a refused one is not listed in writes and does not stop the ticks. The
    // wake-up at 1000 ms is therefore the only one found at the end.
    rig.line.writeRefusal = "Write error (5), Access is denied";
    rig.advanceBy(500ms);
    ASSERT_EQ(rig.listener.refusals.size(), 1u);
    EXPECT_EQ(rig.listener.refusals[0], "Write error (5), Access is denied");
    rig.line.writeRefusal.reset();
    rig.advanceBy(500ms);
    EXPECT_EQ(rig.line.writes, std::vector<Bytes>{kWakeUp});
    EXPECT_TRUE(rig.session.running());
}

TEST_F(SendTransferTest, WakeUpLimitEndsWithNoAnswer) {
    // The limit counts from the start of the transfer: at 2999 ms it still runs, and at 3000 ms it
    // fails and closes the port.
    start({.wakeUpLimit = 3s});
    rig.advanceBy(2999ms);
    EXPECT_TRUE(rig.session.running());
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::NoAnswer);
    EXPECT_EQ(rig.listener.result->failure.text(),
              "The dialer did not answer. Check the cable and that the dialer is powered.");
    EXPECT_FALSE(rig.line.isOpen());
}

TEST_F(SendTransferTest, WakeUpLimitDoesNotBoundTheSending) {
    start({.wakeUpLimit = 600ms});
    handshakeAfterFirstTick();
    // Moves the clock from 500 to 1400 ms, well past the 600 ms limit. The echo time-out would
    // come at 1500 ms, so nothing else happens in between.
    rig.advanceBy(900ms);
    EXPECT_TRUE(rig.session.running());
}

TEST_F(SendTransferTest, WithoutLimitWakingGoesOn) {
    start();
    rig.advanceBy(60s);
    EXPECT_TRUE(rig.session.running());
    // One wake-up every 500 ms for 60 s makes 120.
    EXPECT_EQ(rig.line.writes.size(), 120u);
}

TEST_F(SendTransferTest, InvalidNumberFieldSendsNothingAndClosesThePort) {
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {{"spinCAS", "", "'' is not a valid integer value"},
                 {"spinINTERVAL", "300", "'300' is out of range for \"Send every\" (0 to 180)"}};
    for (const auto& c : cases) {
        // A copy, so the fixture's configuration stays valid and each case has just one bad field.
        Configuration bad = config;
        bad.setText(c.field, c.text);
        try {
            // The error comes out of startSend() itself and not through the listener, so the
            // caller has to catch it. No wake-up may follow, even after 2 s.
            rig.session.startSend("COM3", bad, kMarch7th);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const LinkError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(rig.line.isOpen());
        EXPECT_FALSE(rig.session.running());
        rig.advanceBy(2s);
        EXPECT_TRUE(rig.line.writes.empty());
    }
}

TEST_F(SendTransferTest, PortThatDoesNotOpenStartsNothing) {
    rig.line.openError = "Specified device not found (COM9).";
    // The exception passes through the helper to the caller, and the session is left idle with no
    // deadline set.
    EXPECT_THROW(start(), LinkError);
    EXPECT_FALSE(rig.session.running());
    EXPECT_FALSE(rig.session.nextDeadline());
}

TEST_F(SendTransferTest, StrayHandshakeOutsideATransferIsReadAndDropped) {
    // Opens the line without starting a transfer, so the handshake arrives while no one is waiting
    // for it.
    rig.line.open();
    rig.line.deliver(handshake());
    EXPECT_TRUE(rig.line.writes.empty());
    start();
    // What arrived before the start is gone: nothing goes out without a new answer.
    rig.line.deliver({});
    rig.advanceBy(500ms);
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
}

TEST_F(SendTransferTest, DialerAnsweringInsideTheWriteStillGetsOneFrameAtATime) {
    // An in-process dialer that answers from inside write().
    rig.line.onWrite = [this](const Bytes& written) {
        if (written == kWakeUp)
            rig.line.deliver(handshake());
        else
            rig.line.deliver(echoOf(written));
    };
    start();
    // This one tick is enough for the whole exchange: the wake-up brings the handshake, and every
    // frame brings its own echo without the clock moving on.
    rig.advanceBy(500ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(framesWritten(), 294);
}

} // namespace
} // namespace tarvel
