// The emulator's side of both exchanges: handshakes, echo and store, the read
// order and count, and the reports of frames that break the protocol.

#include "tests/support/emulator_harness.h"

#include <functional>
#include <set>
#include <string>

namespace tarvel::testing {
namespace {

using State = DialerEmulator::State;

// The programmer's first byte picks the exchange: 0xAA leads to Sending, 0x60 to ReadWoken. Both
// handshakes are 16 bytes long, and each case also says which mark must be absent, so the two
// kinds cannot be mixed up.
TEST(DialerHandshake, EachWakeUpByteGetsItsOwnHandshake) {
    struct Case {
        const char* name;
        std::uint8_t wakeUp;
        bool sendMark; // positions 15 and 16 are 0x06
        bool readMark; // positions 10 to 14 are 0x60
        State after;
    };
    const Case cases[] = {
        {"send-wake-up", 0xAA, true, false, State::Sending},
        {"read-wake-up", 0x60, false, true, State::ReadWoken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programmer p;
        const Bytes answer = p.say({c.wakeUp});
        ASSERT_EQ(answer.size(), 16u);
        EXPECT_EQ(answer[14] == 0x06 && answer[15] == 0x06, c.sendMark);
        bool readMark = true;
        for (std::size_t position = 10; position <= 14; ++position)
            readMark = readMark && answer[position - 1] == 0x60;
        EXPECT_EQ(readMark, c.readMark);
        EXPECT_EQ(p.dialer.state(), c.after);
        EXPECT_TRUE(p.dialer.violations().empty());
    }
}

TEST(DialerHandshake, WakeUpAgainBeforeTheExchangeStartsRepeatsTheHandshake) {
    // The programmer wakes again when it did not take the handshake (damaged on
    // the line, or cut by its own tick): the dialer answers every wake-up.
    Programmer send;
    send.wakeForSend();
    send.wakeForSend();
    send.sendRecords(1, 2);

    Programmer read;
    read.wakeForRead();
    read.wakeForRead();
    EXPECT_EQ(read.acknowledge(1).front().size(), 18u);

    EXPECT_TRUE(send.dialer.violations().empty());
    EXPECT_TRUE(read.dialer.violations().empty());
}

TEST(DialerHandshake, AWakeUpInTheMiddleStartsAFreshExchange) {
    Programmer p;
    p.wakeForSend();
    p.sendRecords(1, 5);
    p.wakeForSend();
    // The wake-up puts the record count back to 0, so record 1 is due again. Had the dialer kept
    // its place after record 5, the full send that follows would be reported as WrongRecord.
    EXPECT_EQ(p.dialer.sendRecord(), 0);
    p.sendRecords(1, 294);
    p.wakeForRead();
    p.acknowledge(10);
    p.wakeForRead(); // a read starts over at its first frame
    EXPECT_EQ(p.acknowledge(1).front()[0], 0x20);
    p.wakeForSend();
    EXPECT_TRUE(p.dialer.violations().empty());
}

TEST(DialerAddresses, RecordsAndAnswerFramesCarryTheirAddresses) {
    struct Case {
        int record;
        std::uint16_t send;
        std::uint16_t read;
    };
    // The rows sit on both sides of each jump in the addresses. Inside a run the address grows by
    // 0x10 per record: record 80 is 0x2000 + 79 * 0x10 = 0x24F0. Rows 81 and 96 show where the two
    // directions differ: a send addresses the blank records to 0x0000, a read answers them at
    // their list addresses.
    const Case cases[] = {
        {1, 0x2000, 0x2000},   {80, 0x24F0, 0x24F0},  {81, 0x0000, 0x2500},  {96, 0x0000, 0x25F0},
        {97, 0x2600, 0x2600},  {112, 0x26F0, 0x26F0}, {113, 0x3FC0, 0x3FC0}, {114, 0x6000, 0x6000},
        {124, 0x60A0, 0x60A0}, {125, 0x6100, 0x6100}, {289, 0x6FA0, 0x6FA0}, {290, 0x7300, 0x7300},
        {291, 0x1000, 0x1000}, {292, 0x1010, 0x1010}, {293, 0x1020, 0x1020}, {294, 0x8000, 0x8000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialerEmulator::sendAddress(c.record), c.send) << "record " << c.record;
        EXPECT_EQ(DialerEmulator::readAddress(c.record), c.read) << "frame " << c.record;
    }
    // The frames after the records lie below 0x1000, where nothing is decoded.
    std::set<std::uint16_t> fillers;
    for (int frame = 295; frame <= 335; ++frame) {
        EXPECT_LT(DialerEmulator::readAddress(frame), 0x1000) << "frame " << frame;
        fillers.insert(DialerEmulator::readAddress(frame));
    }
    // 295 to 335 is 41 frames, and a set drops duplicates, so 41 entries mean that no two filler
    // frames share an address.
    EXPECT_EQ(fillers.size(), 41u);
}

TEST(DialerSend, EchoesAndStoresEveryRecordOfACompleteSend) {
    Programmer p;
    p.wakeForSend();
    p.sendRecords(1, 293);
    EXPECT_EQ(p.dialer.state(), State::Sending);
    p.sendRecords(294, 294);
    EXPECT_EQ(p.dialer.state(), State::SendComplete);

    const std::vector<EmulatorEvent> events{{EmulatorEvent::SendStarted, 10ms},
                                            {EmulatorEvent::SendCompleted, p.now}};
    EXPECT_EQ(p.dialer.events(), events);
    EXPECT_TRUE(p.dialer.violations().empty());
    // 294 records less the 16 blank ones, which are not stored.
    EXPECT_EQ(p.dialer.memory().size(), 278u);
    EXPECT_FALSE(p.dialer.memory().holds(0x0000));
    EXPECT_FALSE(p.dialer.memory().holds(0x2500));
    EXPECT_EQ(p.dialer.memory().at(0x2000), dataOf(1));
    EXPECT_EQ(p.dialer.memory().at(0x3FC0), dataOf(113));
    EXPECT_EQ(p.dialer.memory().at(0x8000), dataOf(294));

    // The last record may come again; the send stays complete.
    p.sendRecords(294, 294);
    EXPECT_EQ(p.dialer.events().size(), 2u);
}

// The pieces are 5, 5 and 8 bytes, 150 ms apart. The last comes 300 ms after the first, longer
// than the 200 ms limit on a pause, so the limit has to count from the latest byte and not from
// the start of the frame.
TEST(DialerSend, AFrameInPiecesIsAnsweredWhenItsLastByteComes) {
    Programmer p;
    p.wakeForSend();
    const Bytes frame = recordFrame(1);
    EXPECT_TRUE(p.put({frame.begin(), frame.begin() + 5}, 150ms).bytes.empty());
    EXPECT_TRUE(p.put({frame.begin() + 5, frame.begin() + 10}, 150ms).bytes.empty());
    EXPECT_EQ(p.put({frame.begin() + 10, frame.end()}, 150ms).bytes, bytesOf(dataOf(1)));
    EXPECT_TRUE(p.dialer.violations().empty());
}

// During a send the dialer takes the next record or the one it took last. Here record 1 comes
// twice, and the count goes 1, 1, 2, 3.
TEST(DialerSend, AResentRecordIsEchoedAgainAndTheSendGoesOn) {
    Programmer p;
    p.wakeForSend();
    p.sendRecords(1, 1);
    p.sendRecords(1, 1);
    p.sendRecords(2, 3);
    EXPECT_EQ(p.dialer.sendRecord(), 3);
    EXPECT_TRUE(p.dialer.violations().empty());
}

TEST(DialerSend, APartialFrameFollowedByAPauseIsDiscarded) {
    Programmer p;
    p.wakeForSend();
    const Bytes frame = recordFrame(1);
    p.put({frame.begin(), frame.begin() + 7});
    // This moves the dialer's time but not p.now: one millisecond short of the limit the seven
    // bytes are still kept.
    p.dialer.advanceTo(p.now + 199ms);
    EXPECT_TRUE(p.dialer.violations().empty());
    // The frame sent again whole after the pause is taken as it is.
    EXPECT_EQ(p.put(frame, 200ms).bytes, bytesOf(dataOf(1)));
    // The pause is noticed before the new bytes are taken. Otherwise the 7 old bytes and the first
    // 11 new ones would have made up one frame of 18.
    ASSERT_EQ(p.dialer.violations().size(), 1u);
    EXPECT_EQ(p.dialer.violations()[0].kind, ViolationKind::PartialFrame);
    EXPECT_EQ(p.dialer.violations()[0].text,
              "record frame of 7 bytes discarded (18 expected): its next byte did not come");
    EXPECT_EQ(p.dialer.sendRecord(), 1);
}

// Each act breaks one rule on a fresh dialer, so exactly one report is due. The WrongRecord texts
// name both the address that came and the record that was due.
TEST(DialerStrictness, FramesAndBytesOutOfPlaceAreReported) {
    struct Case {
        const char* name;
        std::function<void(Programmer&)> act;
        ViolationKind kind;
        std::string text;
    };
    const Case cases[] = {
        {"skipped-record",
         [](Programmer& p) {
             p.wakeForSend();
             p.sendRecords(1, 1);
             p.put(recordFrame(3));
         },
         ViolationKind::WrongRecord,
         "record frame for address 2020 where record 2 (address 2010) was expected"},
        {"record-2-first",
         [](Programmer& p) {
             p.wakeForSend();
             p.put(recordFrame(2));
         },
         ViolationKind::WrongRecord,
         "record frame for address 2010 where record 1 (address 2000) was expected"},
        {"blank-record-to-its-list-address",
         [](Programmer& p) {
             // Record 81 is blank and has to be addressed to 0x0000 in a send. Its list address
             // 0x2500 is refused here, although a read answers the same record there.
             p.wakeForSend();
             p.sendRecords(1, 80);
             p.put(frameOf(0x2500, emptyNumber()));
         },
         ViolationKind::WrongRecord,
         "record frame for address 2500 where record 81 (address 0000) was expected"},
        {"blank-record-with-data",
         [](Programmer& p) {
             // The address fits record 85, so the check goes on to the data, where a blank record
             // has to start with 0x0F. A wrong address would give WrongRecord instead.
             p.wakeForSend();
             p.sendRecords(1, 84);
             p.put(frameOf(0x0000, {0x00}));
         },
         ViolationKind::WrongData, "record 85 is not the empty-number frame 0F 00 ... 00"},
        {"fifteen-blank-records",
         [](Programmer& p) {
             // Records 81 to 95 are fifteen of the sixteen blanks. They share address 0x0000, so
             // only the running count tells the dialer that one more is due before record 97.
             p.wakeForSend();
             p.sendRecords(1, 95);
             p.put(recordFrame(97));
         },
         ViolationKind::WrongRecord,
         "record frame for address 2600 where record 96 (address 0000) was expected"},
        {"blank-record-after-record-97",
         [](Programmer& p) {
             p.wakeForSend();
             p.sendRecords(1, 97);
             p.put(frameOf(0x0000, emptyNumber()));
         },
         ViolationKind::WrongRecord,
         "record frame for address 0000 where record 98 (address 2610) was expected"},
        {"record-after-the-last",
         [](Programmer& p) {
             // No record follows 294, so the report names 294 itself, which may still be repeated.
             p.wakeForSend();
             p.sendRecords(1, 294);
             p.put(recordFrame(293));
         },
         ViolationKind::WrongRecord,
         "record frame for address 1020 where record 294 (address 8000) was expected"},
        {"frame-one-byte-too-long",
         [](Programmer& p) {
             // The first 18 of the 19 bytes are taken as record 1. The extra byte begins a new
             // frame, which is reported as 1 byte long once the pause is over.
             p.wakeForSend();
             Bytes frame = recordFrame(1);
             frame.push_back(0x00);
             p.put(frame);
             // p.now moves along with the dialer because the report is stamped with the time the
             // dialer is told, here a full second on, not with the moment the limit ran out.
             p.now += 1s;
             p.dialer.advanceTo(p.now);
         },
         ViolationKind::PartialFrame,
         "record frame of 1 bytes discarded (18 expected): its next byte did not come"},
        {"frame-cut-by-closing-the-line",
         [](Programmer& p) {
             // No time passes here: reset() itself reports the 10 waiting bytes, and it keeps the
             // list of violations, which is read afterwards.
             p.wakeForSend();
             p.put(Bytes(10, 0x20));
             p.dialer.reset();
         },
         ViolationKind::PartialFrame,
         "record frame of 10 bytes discarded (18 expected): the line was closed"},
        {"acknowledgement-while-idle", [](Programmer& p) { p.say({0x1F}); },
         ViolationKind::UnexpectedByte, "byte 0x1F while waiting for a wake-up byte"},
        {"acknowledgement-after-the-read",
         [](Programmer& p) {
             // Acknowledgements 1 to 335 each bring a frame, the 336th ends the read, and the
             // 337th finds the dialer idle.
             p.wakeForRead();
             p.acknowledge(337);
         },
         ViolationKind::UnexpectedByte, "byte 0x1F while waiting for a wake-up byte"},
        {"other-byte-instead-of-the-handshake-acknowledgement",
         [](Programmer& p) {
             p.wakeForRead();
             p.say({0x06});
         },
         ViolationKind::UnexpectedByte,
         "byte 0x06 while waiting for the handshake's acknowledgement"},
        {"other-byte-instead-of-an-acknowledgement",
         [](Programmer& p) {
             p.wakeForRead();
             p.acknowledge(3);
             p.say({0x20});
         },
         ViolationKind::UnexpectedByte, "byte 0x20 while waiting for an acknowledgement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programmer p;
        c.act(p);
        ASSERT_EQ(p.dialer.violations().size(), 1u);
        EXPECT_EQ(p.dialer.violations()[0].kind, c.kind);
        EXPECT_EQ(p.dialer.violations()[0].text, c.text);
        EXPECT_EQ(p.dialer.violations()[0].at, p.now);
    }
}

TEST(DialerRead, AnswersTheRecordsInListOrderThenFramesUpTo335) {
    Programmer p;
    // Storing at the read addresses also fills 0x2500 to 0x25F0, which a send leaves empty, so the
    // records that are blank in a send are checked with data too.
    for (int k = 1; k <= 294; ++k)
        p.dialer.memory().store(DialerEmulator::readAddress(k), dataOf(k));
    p.dialer.memory().store(0x0010, dataOf(7)); // shows in the filler frames too
    p.wakeForRead();

    const std::vector<Bytes> answers = p.acknowledge(336);
    for (int frame = 1; frame <= 335; ++frame) {
        const std::uint16_t address = DialerEmulator::readAddress(frame);
        EXPECT_EQ(answers[frame - 1], frameOf(address, p.dialer.memory().at(address)))
            << "frame " << frame;
    }
    EXPECT_EQ(answers[293], frameOf(0x8000, dataOf(294)));
    EXPECT_EQ(answers[295], frameOf(0x0010, dataOf(7)));
    // The 336th acknowledgement ends the read without an answer.
    EXPECT_TRUE(answers[335].empty());
    EXPECT_EQ(p.dialer.state(), State::Idle);
    // The frame count stays at 335 after the read has ended; the last acknowledgement does not add
    // to it.
    EXPECT_EQ(p.dialer.readFrame(), 335);
    ASSERT_EQ(p.dialer.events().size(), 2u);
    EXPECT_EQ(p.dialer.events()[1].kind, EmulatorEvent::ReadCompleted);
    EXPECT_TRUE(p.dialer.violations().empty());
}

TEST(DialerRead, ReadsBackWhatASendStored) {
    Programmer p;
    p.wakeForSend();
    p.sendRecords(1, 294);
    p.wakeForRead();
    const std::vector<Bytes> answers = p.acknowledge(336);
    // These records lie at edges of the address blocks. The blank ones are left out because they
    // come back as zeros, not as they were sent.
    for (int k : {1, 80, 97, 113, 114, 289, 290, 293, 294})
        EXPECT_EQ(answers[k - 1], frameOf(DialerEmulator::readAddress(k), dataOf(k))) << k;
    // The blank records went to 0x0000, so their list addresses read as zeros.
    EXPECT_EQ(answers[80], frameOf(0x2500, {}));
}

} // namespace
} // namespace tarvel::testing
