/*
 * Runs read transfers on a fake line with a simulated clock and checks what is acknowledged,
 * shown, reported and written into the configuration. A pass goes from the wake-up byte 0x60 to
 * the dialer's handshake, whose acknowledgement 0x1F brings the first answer; each further 0x1F
 * brings the next, 335 in all. Tests either deliver the bytes by hand after start and
 * handshakeAfterFirstTick, or let ScriptedDialer answer inside the writes, with shape damaging
 * chosen frames, and call readToTheEnd. A read that does not end as Done must leave the
 * configuration as it was.
 */
#include "link/read_transfer.h"

#include "link/answer_fields.h"
#include "link/device_map.h"
#include "tests/support/dialer_bytes.h"
#include "tests/support/dialer_pass.h"
#include "tests/support/fake_line.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using namespace std::chrono_literals;
using testing::Bytes;
using testing::bytesOf;
using testing::readHandshake;

// These two bytes are how the scripted dialer tells the start of a new pass from the request for
// the next frame.
const Bytes kWakeUp = bytesOf({0x60});
const Bytes kAck = bytesOf({0x1F});

// An answer frame: address, length byte, characters from position 4.
Bytes answer(std::uint16_t address, const std::string& number) {
    // 18 bytes with 3 taken by address and length, so the text may have at most 15 characters; a
    // longer one would be copied past the end. What it does not fill stays 0.
    Bytes f(18, 0);
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    f[2] = static_cast<std::uint8_t>(number.size());
    std::copy(number.begin(), number.end(), f.begin() + 3);
    return f;
}

// A read writes nothing for 0x8000, so frames like this fill the positions a test does not care
// about without adding fields to confirm.
const Bytes kIgnored = answer(0x8000, "");

// Every field a read carries, all still to confirm before the second pass.
const int kReadFields = static_cast<int>(fieldsReadCarries().size());

// The dialer's 335 answers: a few numbers among ignored frames.
std::vector<Bytes> dialerMemory() {
    std::vector<Bytes> frames(ReadTransfer::kFrameCount, kIgnored);
    // The index is one less than the position: frames[290] is what shape sees as position 291.
    frames[0] = answer(0x2000, "0905111222");   // editPZS1_1
    frames[40] = answer(0x2280, "0905333444");  // editTCV2_1
    frames[290] = answer(0x1000, "0905123456"); // editPCO_1
    frames[291] = answer(0x1010, "112");        // editPCO_2
    return frames;
}

// A dialer on the line that answers inside the write: the handshake to a
// wake-up byte, the next frame to each acknowledgement, each frame shaped by
// `shape` (pass from 1, position from 1): changed, cut short or grown.
struct ScriptedDialer {
    std::vector<Bytes> memory = dialerMemory();
    // Gets the number of the pass and of the position, both from 1, and a copy of the frame, so
    // memory stays intact for the next pass. An empty result means that the frame is not delivered
    // at all.
    std::function<Bytes(int pass, int position, Bytes frame)> shape;
    int pass = 0;
    int sent = 0; // frames of this pass

    // The callback keeps a pointer to this object and a reference to the line, so both have to
    // live as long as the line is written to.
    void attach(testing::FakeLine& line) {
        line.onWrite = [this, &line](const Bytes& written) {
            // Each wake-up byte begins a new pass, which is why tests that repeat a read set pass
            // back to 0. The answer is delivered inside the write, so the transfer must cope with
            // bytes arriving before its own write has returned.
            if (written == kWakeUp) {
                ++pass;
                sent = 0;
                line.deliver(readHandshake());
            } else if (written == kAck && sent < ReadTransfer::kFrameCount) {
                // The acknowledgement of the handshake brings frame 1 and that of frame 334 brings
                // frame 335. The one after frame 335 fails the condition above and gets no answer,
                // which ends the pass.
                ++sent;
                Bytes frame = memory[static_cast<std::size_t>(sent - 1)];
                if (shape)
                    frame = shape(pass, sent, frame);
                if (!frame.empty())
                    line.deliver(frame);
            }
        };
    }
};

class ReadTransferTest : public ::testing::Test {
protected:
    void start(TransferOptions options = {}, ReadOptions read = {}) {
        rig.session.startRead("COM4", config, options, std::move(read));
    }
    // Runs the transfer to its end against the scripted dialer.
    void readToTheEnd(ReadOptions read = {}) {
        dialer.attach(rig.line);
        start({}, std::move(read));
        // Jumps from one deadline to the next instead of waiting. The limit of 10000 turns a
        // transfer that does not end into a failed check below.
        for (int i = 0; i < 10000 && rig.session.running(); ++i)
            rig.runNextDeadline();
        ASSERT_FALSE(rig.session.running());
        ASSERT_TRUE(rig.listener.result);
    }
    // For tests that feed the line by hand: it leaves the transfer just after the handshake, with
    // the list of writes emptied, so acks() then counts the answers alone.
    void handshakeAfterFirstTick() {
        rig.advanceBy(250ms);
        ASSERT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
        rig.line.deliver(readHandshake());
        ASSERT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kAck});
    }
    int acks() const {
        return static_cast<int>(std::count(rig.line.writes.begin(), rig.line.writes.end(), kAck));
    }

    testing::SessionRig rig;
    Configuration config;
    ScriptedDialer dialer;
};

std::vector<std::string> names(const std::vector<FieldId>& fields) {
    std::vector<std::string> out;
    for (FieldId id : fields)
        out.push_back(catalogue::spec(id).name);
    return out;
}

TEST_F(ReadTransferTest, WakesEvery250msUntilHandshake) {
    start();
    EXPECT_EQ(rig.line.deviceName(), "COM4");
    // The maximum of 336 is one step for the handshake and one for each of the 335 answers.
    EXPECT_EQ(rig.listener.view(),
              (TransferView{"Waiting for answer...", 0, 336, true, 1, 12, kReadFields}));
    rig.advanceBy(249ms);
    EXPECT_TRUE(rig.line.writes.empty());
    // 249 + 751 makes 1000 ms, so the ticks at 250, 500, 750 and 1000 ms have each written one
    // byte.
    rig.advanceBy(751ms);
    EXPECT_EQ(rig.line.writes, (std::vector<Bytes>(4, kWakeUp)));
}

TEST_F(ReadTransferTest, HandshakeIsAcknowledgedAtOnce) {
    start();
    handshakeAfterFirstTick();
    EXPECT_EQ(rig.listener.view(),
              (TransferView{"Reading data from dialer... ", 1, 336, true, 1, 12, kReadFields}));
    rig.advanceBy(1s);
    EXPECT_TRUE(rig.line.writes.empty()) << "no more wake-up bytes";
}

TEST_F(ReadTransferTest, HandshakeInPiecesIsCheckedAtTheSixteenthByte) {
    start();
    rig.advanceBy(250ms);
    rig.line.takeWrites();
    const Bytes h = readHandshake();
    // 10 of the 16 bytes: too few to check, so nothing may be written yet.
    rig.line.deliver(Bytes(h.begin(), h.begin() + 10));
    EXPECT_TRUE(rig.line.writes.empty());
    rig.line.deliver(Bytes(h.begin() + 10, h.end()));
    EXPECT_EQ(rig.line.writes, std::vector<Bytes>{kAck});
}

TEST_F(ReadTransferTest, TickBetweenPiecesLosesTheFirstPiece) {
    start();
    rig.advanceBy(250ms);
    const Bytes h = readHandshake();
    rig.line.deliver(Bytes(h.begin(), h.begin() + 10));
    // The tick sends another wake-up byte and drops the 10 bytes collected so far, so the
    // remaining 6 do not make a handshake.
    rig.advanceBy(250ms);
    rig.line.deliver(Bytes(h.begin() + 10, h.end()));
    EXPECT_EQ(acks(), 0);
}

TEST_F(ReadTransferTest, HandshakeWithWrongByteIsDropped) {
    start();
    rig.advanceBy(250ms);
    Bytes wrong = readHandshake();
    wrong[11] = 0x61; // position 12
    rig.line.deliver(wrong);
    EXPECT_EQ(acks(), 0);
    // The buffer was emptied at once: a good answer right after counts.
    rig.line.deliver(readHandshake());
    // If the wrong 16 bytes were kept, the good handshake would be appended to them and missed.
    EXPECT_EQ(acks(), 1);
}

TEST_F(ReadTransferTest, FrameInPiecesIsAcknowledgedAtTheEighteenthByte) {
    start();
    handshakeAfterFirstTick();
    const Bytes f = answer(0x1000, "0905123456");
    // The frame comes as 5, 5 and 8 bytes; the acknowledgement has to wait for the sum of 18 and
    // not for a number of events.
    rig.line.deliver(Bytes(f.begin(), f.begin() + 5));
    rig.line.deliver(Bytes(f.begin() + 5, f.begin() + 10));
    EXPECT_EQ(acks(), 0);
    rig.line.deliver(Bytes(f.begin() + 10, f.end()));
    EXPECT_EQ(acks(), 1);
    // The handshake was step 1, so the first whole answer shows as 2.
    EXPECT_EQ(rig.listener.view().progress, 2);
    EXPECT_EQ(*config.text("editPCO_1"), "") << "nothing is decoded before the passes agree";
}

TEST_F(ReadTransferTest, CleanLineIsConfirmedByTwoPasses) {
    readToTheEnd();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.result->passes, 2);
    EXPECT_EQ(dialer.pass, 2) << "woken again for the second pass";
    // Each pass takes 336 acknowledgements, one for the handshake and 335 for the answers.
    EXPECT_EQ(acks(), 2 * 336);
    EXPECT_EQ(*config.text("editPZS1_1"), "0905111222");
    EXPECT_EQ(*config.text("editTCV2_1"), "0905333444");
    EXPECT_EQ(*config.text("editPCO_1"), "0905123456");
    EXPECT_EQ(*config.text("editPCO_2"), "112");
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(rig.listener.finishCount, 1);
}

TEST_F(ReadTransferTest, EachPassIsWokenAsAtTheStartAndShowsItsNumber) {
    readToTheEnd();
    std::vector<int> passesShown;
    // The waiting status with progress 0 marks the start of a pass, so the list has one entry for
    // each time the dialer was woken.
    for (const TransferView& v : rig.listener.views)
        if (v.status == texts::kWaiting && v.progress == 0)
            passesShown.push_back(v.pass);
    EXPECT_EQ(passesShown, (std::vector<int>{1, 2}));
    const TransferView last = rig.listener.view();
    EXPECT_EQ(last, (TransferView{"Reading data from dialer... ", 336, 336, true, 2, 12, 4}))
        << "after the first pass, the four numbers of the dialer's memory are still to confirm";
}

TEST_F(ReadTransferTest, FramesDamagedInSomePassesAreTakenFromTheAgreeingOnes) {
    // Frame 1 is damaged in pass 1 only: passes 2 to 4 outvote it by two. Frame
    // 291 is damaged differently in passes 1 and 2: passes 3 to 5 outvote them.
    dialer.shape = [](int pass, int position, Bytes frame) {
        // Byte 5 is the third character, so 0905111222 becomes 0915111222: a valid number that has
        // to be outvoted, not one that can be ruled out.
        if (position == 1 && pass == 1)
            frame[5] ^= 0x01;
        // The second character becomes 1 in pass 1 and 2 in pass 2, so the number reads 0105123456
        // and then 0205123456. Two wrong copies that differ from each other stand against the
        // right one from pass 3 on.
        if (position == 291 && pass <= 2)
            frame[4] = static_cast<std::uint8_t>('0' + pass);
        return frame;
    };
    readToTheEnd();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    // The slower of the two positions decides: 291 needs passes 3, 4 and 5.
    EXPECT_EQ(rig.listener.result->passes, 5);
    EXPECT_EQ(*config.text("editPZS1_1"), "0905111222");
    EXPECT_EQ(*config.text("editPCO_1"), "0905123456");
    EXPECT_EQ(*config.text("editTCV2_1"), "0905333444");
}

TEST_F(ReadTransferTest, FrameDamagedInEveryPassFailsNamingItsFieldsAndChangesNothing) {
    // A value in the form beforehand, so that a field emptied by the failed read would be noticed
    // as well as one filled wrongly.
    config.setText("editPCO_1", "555");
    const Configuration before = config;
    dialer.shape = [](int pass, int position, Bytes frame) {
        if (position == 291)
            frame[5] = static_cast<std::uint8_t>('A' + pass);
        return frame;
    };
    readToTheEnd();
    const TransferResult& r = *rig.listener.result;
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.failure.reason, FailureReason::AnswersUnconfirmed);
    // The read above went on to a fifth pass with the same options, so this one gives up before
    // its limit is reached, when more passes bring no agreement.
    EXPECT_EQ(r.passes, 4);
    EXPECT_EQ(names(r.failure.fields), std::vector<std::string>{"editPCO_1"});
    EXPECT_EQ(r.failure.text(),
              "After 4 passes the dialer's answers for 1 field still do not agree, so nothing "
              "was read. The cable or its connector is the likely cause: check them and read "
              "again.");
    EXPECT_EQ(config, before) << "nothing is written unless verified";
}

TEST_F(ReadTransferTest, DamagedAddressNamesTheFieldsOfEveryCopy) {
    // The codes frame comes back at another address in every pass.
    dialer.memory[292] = answer(0x1020, "");
    dialer.shape = [](int pass, int position, Bytes frame) {
        // Pass 1 leaves the address at 0x1020 and pass 2 changes it to 0x1023. The position then
        // has one copy at each, and the fields must be named from the first even though the last
        // one carries another address.
        if (position == 293)
            frame[1] = static_cast<std::uint8_t>(pass == 1 ? 0x20 : 0x21 + pass);
        return frame;
    };
    // With two passes allowed, the read ends with exactly the two contradicting copies.
    readToTheEnd({.passes = 2});
    const Failure& f = rig.listener.result->failure;
    ASSERT_EQ(f.reason, FailureReason::AnswersUnconfirmed);
    const auto got = names(f.fields);
    EXPECT_NE(std::find(got.begin(), got.end(), "editPCO_3"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "rbVST4_2"), got.end());
    EXPECT_EQ(got.size(), 22u) << "the codes record's 22 fields";
}

TEST_F(ReadTransferTest, FrameCutShortIsAcknowledgedAfter100msAndMissingInItsPass) {
    dialer.memory.assign(ReadTransfer::kFrameCount, kIgnored);
    dialer.memory[9] = answer(0x1000, "0905123456");
    dialer.shape = [](int pass, int position, Bytes frame) {
        // 17 of the 18 bytes arrive, so the frame does not complete by count and the transfer
        // depends on its timer.
        if (pass == 1 && position == 10)
            frame.pop_back(); // a byte lost on the line
        return frame;
    };
    dialer.attach(rig.line);
    start();
    rig.advanceBy(250ms); // wake-up, handshake and frames 1 to 10 at once
    // The handshake and frames 1 to 9 make 10 steps.
    EXPECT_EQ(rig.listener.view().progress, 10) << "frame 10 waits for its 18th byte";
    // Stops 1 ms before the timeout to show that the frame is not given up early; the next
    // millisecond releases it.
    rig.advanceBy(ReadTransfer::kFrameTimeout - 1ms);
    EXPECT_EQ(rig.listener.view().progress, 10);
    rig.advanceBy(1ms);
    EXPECT_GT(rig.listener.view().progress, 10) << "acknowledged anyway; the pass goes on";
    for (int i = 0; i < 10000 && rig.session.running(); ++i)
        rig.runNextDeadline();
    ASSERT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.result->passes, 3) << "frame 10 confirmed by passes 2 and 3";
    EXPECT_EQ(*config.text("editPCO_1"), "0905123456");
}

TEST_F(ReadTransferTest, MoreThanEighteenBytesIsADamagedFrameNotAHang) {
    dialer.shape = [](int pass, int position, Bytes frame) {
        // 19 bytes in one event. The count passes 18 without the buffer ever holding exactly 18,
        // so a check for equality would wait for ever.
        if (pass == 1 && position == 5)
            frame.push_back(0x80); // a byte too many, in the same event
        return frame;
    };
    readToTheEnd();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.result->passes, 3);
    // Each frame is acknowledged once in each pass, so the byte too many was dropped and did not
    // begin a frame of its own.
    EXPECT_EQ(acks(), 3 * 336);
}

TEST_F(ReadTransferTest, StrayByteThatPutAPassOutOfStepDiscardsThatPass) {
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
    // One event for each byte, so the transfer completes a frame at 18 bytes and cannot notice the
    // extra one by an overlong event.
    for (std::size_t at = 0; at < stream.size(); ++at)
        rig.line.deliver(Bytes{stream[at]});
    // The stream has 1 + 334 x 18 = 6013 bytes: 334 frames by count and one byte left. With frame
    // 1 that makes 335 acknowledgements.
    EXPECT_EQ(acks(), 335) << "every frame acknowledged after the handshake's";
    EXPECT_TRUE(rig.session.running()) << "a next pass follows";
    const auto* read = dynamic_cast<const ReadTransfer*>(rig.session.transfer());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pass(), 2);
    EXPECT_EQ(read->agreement().passes(), 1);
    // The pass is counted but left no copy even at position 2: each frame after the stray byte is
    // shifted by one, so its bytes cannot be used as votes.
    EXPECT_EQ(read->agreement().copiesAt(2).size(), 0u) << "the whole pass was discarded";
    EXPECT_EQ(*config.text("editPCO_1"), "");
}

TEST_F(ReadTransferTest, SilenceOfTwoSecondsFailsAndChangesNothing) {
    start();
    handshakeAfterFirstTick();
    rig.line.deliver(answer(0x1000, "12"));
    // 119 more frames after the first make 120 whole answers.
    for (int i = 1; i < 120; ++i)
        rig.line.deliver(kIgnored);
    rig.advanceBy(1999ms);
    EXPECT_TRUE(rig.session.running());
    // A byte restarts the wait; the frame it begins counts as missing at 100 ms.
    rig.line.deliver(bytesOf({0x80}));
    // The lone byte is given up after the frame timeout and acknowledged as a missing frame. The 2
    // s of silence are then counted from this point, as the next two steps show.
    rig.advanceBy(ReadTransfer::kFrameTimeout);
    rig.advanceBy(1999ms);
    EXPECT_TRUE(rig.session.running());
    rig.advanceBy(1ms);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Failed);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersStopped);
    // The 121 are the 120 whole answers and the one that was cut off after its first byte.
    EXPECT_EQ(rig.listener.result->failure.message,
              "The dialer stopped answering after 121 of 335 records, so nothing was read.");
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(config, Configuration{});
}

TEST_F(ReadTransferTest, SinglePassTakesTheFramesAsTheyCame) {
    dialer.shape = [](int, int position, Bytes frame) {
        // The third character becomes X. With more passes this copy would have no vote, but a
        // single pass has nothing to compare it with and takes it as it came.
        if (position == 291)
            frame[5] = 'X';
        return frame;
    };
    readToTheEnd({.passes = 1});
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Done);
    EXPECT_EQ(rig.listener.result->passes, 1);
    EXPECT_EQ(*config.text("editPCO_1"), "09X5123456") << "unverified";
}

TEST_F(ReadTransferTest, SinglePassWithAFrameCutShortFailsNamingIt) {
    dialer.shape = [](int, int position, Bytes frame) {
        if (position == 1)
            frame.resize(10);
        return frame;
    };
    readToTheEnd({.passes = 1});
    ASSERT_EQ(rig.listener.result->outcome, Outcome::Failed);
    // A missing frame fails even an unverified read, and the field it would have carried is still
    // named.
    EXPECT_EQ(names(rig.listener.result->failure.fields), std::vector<std::string>{"editPZS1_1"});
    EXPECT_EQ(config, Configuration{});
}

TEST_F(ReadTransferTest, CancelBeforeHandshakeLeavesTheFormUnchanged) {
    start();
    rig.advanceBy(500ms);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(config, Configuration{});
}

TEST_F(ReadTransferTest, CancelInTheSecondPassChangesNothing) {
    dialer.attach(rig.line);
    start();
    // Wakes the dialer, and since it answers inside the writes, the whole first pass takes place
    // within this step.
    rig.advanceBy(250ms);
    rig.advanceBy(ReadTransfer::kSettleTime); // pass 1 settles, pass 2 is woken at once
    const auto* read = dynamic_cast<const ReadTransfer*>(rig.session.transfer());
    ASSERT_EQ(read->pass(), 2);
    EXPECT_TRUE(rig.listener.view().cancelVisible);
    rig.session.cancel();
    EXPECT_EQ(rig.listener.result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(rig.line.isOpen());
    EXPECT_EQ(config, Configuration{});
}

TEST_F(ReadTransferTest, LineLostEndsTheTransferAtOnce) {
    start();
    handshakeAfterFirstTick();
    // The loss must end the transfer directly, without waiting for the 2 s of silence.
    rig.line.loseLine();
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::LineLost);
    EXPECT_EQ(rig.listener.result->failure.message, "The connection to the dialer was lost.");
    EXPECT_FALSE(rig.session.running());
}

TEST_F(ReadTransferTest, ShortWakeUpWriteStopsTicksButHandshakeStillCounts) {
    // The write reports 0 bytes written. For the wake-up byte this stops the ticks and tells the
    // listener once.
    rig.line.writeCount = [](std::span<const std::uint8_t>) { return std::size_t{0}; };
    start();
    rig.advanceBy(250ms);
    EXPECT_EQ(rig.listener.notCompleted, 1);
    rig.advanceBy(5s);
    // 5 s would be 20 more ticks; the single write left in the list shows that they stopped.
    EXPECT_EQ(rig.line.writes.size(), 1u);
    rig.line.deliver(readHandshake());
    EXPECT_EQ(acks(), 1) << "the acknowledgement's count is not looked at";
    EXPECT_EQ(rig.listener.view().progress, 1);
}

TEST_F(ReadTransferTest, RefusedAcknowledgementDoesNotAdvance) {
    start();
    handshakeAfterFirstTick();
    rig.line.writeRefusal = "Write error (22), The device does not recognize the command";
    rig.line.deliver(answer(0x1000, "12"));
    ASSERT_EQ(rig.listener.refusals.size(), 1u);
    // The answer came whole, but its acknowledgement did not go out, so the step is not counted.
    // The dialer then sends nothing more, and the 2 s of silence end the read.
    EXPECT_EQ(rig.listener.view().progress, 1);
    rig.advanceBy(2s);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.reason, FailureReason::AnswersStopped);
}

TEST_F(ReadTransferTest, RefusedHandshakeAcknowledgementKeepsWaking) {
    start();
    rig.advanceBy(250ms);
    rig.line.writeRefusal = "Write error (5), Input/output error";
    rig.line.deliver(readHandshake());
    EXPECT_EQ(rig.listener.refusals.size(), 1u);
    EXPECT_EQ(rig.listener.view().progress, 0);
    // Lets writes through again. The next tick must still come, because a handshake whose
    // acknowledgement was refused does not count as received.
    rig.line.writeRefusal.reset();
    rig.line.takeWrites();
    rig.advanceBy(250ms);
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kWakeUp});
    rig.line.deliver(readHandshake());
    EXPECT_EQ(rig.line.takeWrites(), std::vector<Bytes>{kAck});
}

TEST_F(ReadTransferTest, WakeUpLimitEndsWithNoAnswer) {
    start({.wakeUpLimit = 2s});
    rig.advanceBy(2s);
    ASSERT_TRUE(rig.listener.result);
    EXPECT_EQ(rig.listener.result->failure.text(),
              "The dialer did not answer. Check the cable and that the dialer is powered.");
    // The limit falls on the same moment as the eighth tick, at 2000 ms, and wins: no wake-up byte
    // is written then.
    EXPECT_EQ(rig.line.writes.size(), 7u) << "ticks at 250 ms to 1750 ms";
}

namespace {

// A dialer that holds a whole configuration: record k at position k, then the
// frames below 0x1000 that make up the count.
std::vector<Bytes> wholeMemory(const Configuration& held) {
    std::vector<Bytes> frames;
    for (const auto& frame : testing::dialerAnswers(held))
        frames.emplace_back(frame->begin(), frame->end());
    return frames;
}

} // namespace

TEST_F(ReadTransferTest, TextChunkWhoseAddressIsDamagedInEveryPassIsNeverTakenAsRead) {
    // Answer 115 is memoSMSV1's second chunk. Its address comes damaged in
    // every pass, each time into one a read writes nothing for: no copy names
    // the text, yet its first chunk says the second belongs to it.
    Configuration held;
    held.setText("memoSMSV1", "Alarm on input one: the window of the back room was opened");
    held.setText("editPCO_1", "0220123456");
    dialer.memory = wholeMemory(held);
    // The form holds another text than the dialer, so a partly read or emptied text would differ
    // from both.
    config.setText("memoSMSV1", "Form's own text");
    const Configuration before = config;
    dialer.shape = [](int pass, int position, Bytes frame) {
        // The high byte 0x60 becomes 0xE0 in odd passes and 0x70 in even ones.
        if (position == 115)
            frame[0] ^= pass % 2 ? 0x80 : 0x10;
        return frame;
    };
    readToTheEnd();
    const TransferResult& r = *rig.listener.result;
    ASSERT_EQ(r.outcome, Outcome::Failed)
        << "done with memoSMSV1 as " << *config.text("memoSMSV1") << " after " << r.passes;
    // No copy of the damaged chunk names the text, so its name has to come from the first chunk,
    // which announces more characters than arrived.
    EXPECT_NE(
        std::find(r.failure.fields.begin(), r.failure.fields.end(), *catalogue::find("memoSMSV1")),
        r.failure.fields.end())
        << "the text whose chunk never came is named";
    EXPECT_EQ(config, before);
}

// Answers a dialer may lawfully give, every pass alike: the read takes them
// as one pass decodes them, verified or not.
struct LawfulCase {
    const char* what;
    std::function<void(std::vector<Bytes>&)> answers;
    const char* field;    // the field the note names
    const char* note;     // what the note says
    std::string expected; // the field's value after the read
};

void PrintTo(const LawfulCase& c, std::ostream* os) {
    *os << c.what;
}

// Joins the fixture, with its rig and dialer, to a parameter, so the cases run on the same set-up
// as the plain tests.
class LawfulAnswers : public ReadTransferTest, public ::testing::WithParamInterface<LawfulCase> {};

TEST_P(LawfulAnswers, ReadOnACleanLineAsOnePassDecodesThem) {
    const LawfulCase& c = GetParam();
    c.answers(dialer.memory);
    // The same answers are read once unverified and once with agreement; the value and the note
    // must not depend on it.
    for (int passes : {1, ReadOptions::kDefaultPasses}) {
        SCOPED_TRACE(passes);
        config = Configuration{};
        config.setText("memoSMSV1", "Form's own text");
        // The fixture is shared by both rounds, so the old result has to go before readToTheEnd
        // checks for a new one.
        rig.listener.result.reset();
        dialer.pass = 0;
        readToTheEnd({.passes = passes});
        const TransferResult& r = *rig.listener.result;
        ASSERT_EQ(r.outcome, Outcome::Done) << r.failure.text();
        EXPECT_EQ(r.passes, passes == 1 ? 1 : 2);
        EXPECT_EQ(*config.text(c.field), c.expected);
        const ReadNote note{*catalogue::find(c.field), c.note};
        EXPECT_NE(std::find(r.notes.begin(), r.notes.end(), note), r.notes.end());
    }
}

// The first chunk of memoSMSV1 (0x6000) saying 40 characters, none after it.
Bytes unfinishedText() {
    Bytes f = answer(0x6000, "Alarm on input ");
    // The length says 40 while the frame holds 15 characters, so the decoder must expect two more
    // chunks, with 15 and 10.
    f[2] = 40;
    return f;
}

// In the first two cases the later position wins: 301 overwrites what position 1 wrote, and 311
// what 293 wrote. The codes bytes 0x34 and 0x12 are stored low byte first and read back as 1234.
// The unfinished text is not written at all, so the form's own text stays.
INSTANTIATE_TEST_SUITE_P(
    ReadTransferTest, LawfulAnswers,
    ::testing::Values(LawfulCase{"a number slot's alias address writes its field again",
                                 [](std::vector<Bytes>& m) { m[300] = answer(0x200B, "0911"); },
                                 "editPZS1_1", texts::kWrittenTwice, "0911"},
                      LawfulCase{"a second codes record",
                                 [](std::vector<Bytes>& m) {
                                     m[292] = answer(0x1020, "");
                                     Bytes codes = answer(0x1020, "");
                                     codes[2] = 0x34;
                                     codes[3] = 0x12;
                                     m[310] = codes;
                                 },
                                 "editPCO_3", texts::kWrittenTwice, "1234"},
                      LawfulCase{"a text whose last chunk never comes",
                                 [](std::vector<Bytes>& m) { m[100] = unfinishedText(); },
                                 "memoSMSV1", texts::kTextUnfinished, "Form's own text"}),
    [](const ::testing::TestParamInfo<LawfulCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST_F(ReadTransferTest, AnotherPositionsFrameInTheFirstPassesNeverEndsDone) {
    // Position 1 answers with position 41's frame in passes 1 and 2, with its
    // own after; an ignored frame's address damaged in pass 1 keeps the read
    // from settling before pass 3.
    const std::vector<Bytes> memory = dialerMemory();
    dialer.shape = [&memory](int pass, int position, Bytes frame) {
        // Position 41's frame is whole and valid, so nothing but the later passes can show that it
        // does not belong here.
        if (position == 1 && pass <= 2)
            return memory[40];
        // The high byte 0x80 becomes 0x90. Without this contradiction the two equal first passes
        // would settle the read before position 1 ever gave its own frame.
        if (position == 100 && pass == 1)
            frame[0] ^= 0x10;
        return frame;
    };
    // More passes would let the later copies outvote the first two by number, so the most passes
    // allowed are tried as well as the default.
    for (int passes : {ReadOptions::kDefaultPasses, ReadOptions::kMostPasses}) {
        SCOPED_TRACE(passes);
        rig.listener.result.reset();
        dialer.pass = 0;
        readToTheEnd({.passes = passes});
        const TransferResult& r = *rig.listener.result;
        ASSERT_EQ(r.outcome, Outcome::Failed);
        EXPECT_EQ(r.failure.reason, FailureReason::AnswersChanged);
        // Both sides of the change are named: the field whose frame came first and the one that
        // came later.
        EXPECT_EQ(names(r.failure.fields), (std::vector<std::string>{"editTCV2_1", "editPZS1_1"}));
        EXPECT_NE(r.failure.message.find("changed between passes"), std::string::npos)
            << r.failure.message;
        EXPECT_EQ(config, Configuration{});
    }
}

// The failure says "do not agree" only when copies disagree.
struct WordingCase {
    const char* what;
    std::function<Bytes(int pass, Bytes frame)> editPCO_1; // position 291's copy in a pass
    FailureReason reason;
    const char* says;
};

void PrintTo(const WordingCase& c, std::ostream* os) {
    *os << c.what;
}

class FailureWording : public ReadTransferTest,
                       public ::testing::WithParamInterface<WordingCase> {};

TEST_P(FailureWording, SaysWhatTheCopiesShow) {
    const WordingCase& c = GetParam();
    // The case is captured by reference, which holds because GoogleTest keeps the parameter for
    // the whole test.
    dialer.shape = [&c](int pass, int position, Bytes frame) {
        return position == 291 ? c.editPCO_1(pass, frame) : frame;
    };
    readToTheEnd();
    const TransferResult& r = *rig.listener.result;
    ASSERT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.failure.reason, c.reason);
    EXPECT_EQ(names(r.failure.fields), std::vector<std::string>{"editPCO_1"});
    EXPECT_NE(r.failure.message.find(c.says), std::string::npos) << r.failure.message;
    EXPECT_EQ(config, Configuration{});
}

// An A in each pass gives copies that agree but cannot be a number, so saying they disagree would
// be wrong. With B, C and so on the copies do differ, and the message must say so.
INSTANTIATE_TEST_SUITE_P(ReadTransferTest, FailureWording,
                         ::testing::Values(WordingCase{"the same letter in a number in every pass",
                                                       [](int, Bytes frame) {
                                                           frame[5] = 'A';
                                                           return frame;
                                                       },
                                                       FailureReason::AnswersUnreadable,
                                                       "agree on a value a read cannot take"},
                                           WordingCase{"another letter in each pass",
                                                       [](int pass, Bytes frame) {
                                                           frame[5] = static_cast<std::uint8_t>(
                                                               'A' + pass);
                                                           return frame;
                                                       },
                                                       FailureReason::AnswersUnconfirmed,
                                                       "still do not agree"}),
                         [](const ::testing::TestParamInfo<WordingCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

} // namespace
} // namespace tarvel
