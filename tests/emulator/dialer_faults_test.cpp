// The scripted faults: each shows up exactly where and as often as scripted.

#include "tests/support/emulator_harness.h"

#include <string>

namespace tarvel::testing {
namespace {

using State = DialerEmulator::State;

// Scripts a fault into a DialerEmulator, drives it through the Programmer harness and checks that
// answers, state, memory and events depart from a normal exchange only where the script says.
// Faults are set before the first byte is sent. Places are counted by answer within a send or a
// read: 0 is the handshake and k the answer to record or frame k. The corruption test instead
// compares whole reads with a clean one.
TEST(DialerFaults, DamagedEchoComesBackWithItsFirstByteInvertedAsOftenAsScripted) {
    Programmer p;
    p.dialer.setFaults({.damagedEchoes = {{.record = 5, .times = 2}}});
    p.wakeForSend();
    p.sendRecords(1, 4);
    Bytes damaged = bytesOf(dataOf(5));
    damaged[0] ^= 0xFF;
    EXPECT_EQ(p.put(recordFrame(5)).bytes, damaged);
    EXPECT_EQ(p.put(recordFrame(5)).bytes, damaged);
    // Begins with record 5 again: both scripted damages are used up, so this third copy gets a
    // true echo and the send can run to its end.
    p.sendRecords(5, 294);
    EXPECT_EQ(p.dialer.state(), State::SendComplete);
    // 294 records and the two repeats of record 5.
    EXPECT_EQ(p.dialer.sendFrames(), 296);
    // Records lie 16 bytes apart from 0x2000, so record 5 is at 0x2000 + 4 * 16 = 0x2040.
    EXPECT_EQ(p.dialer.memory().at(0x2040), dataOf(5));
    EXPECT_TRUE(p.dialer.violations().empty());
}

TEST(DialerFaults, BlankRecordsAreCountedRightAcrossDamagedEchoesAndResends) {
    // Record 85's echo is damaged twice, so the programmer sends it three times;
    // record 88's echo comes with a stray byte that the programmer shrugs off.
    Programmer p;
    p.dialer.setFaults(
        {.damagedEchoes = {{.record = 85, .times = 2}}, .strayBytes = {{Exchange::Send, 88}}});
    p.wakeForSend();
    p.sendRecords(1, 84);
    p.put(recordFrame(85));
    p.put(recordFrame(85));
    p.sendRecords(85, 87);
    // The 16 echoed bytes and the stray one.
    EXPECT_EQ(p.put(recordFrame(88)).bytes.size(), 17u);
    p.sendRecords(89, 294);
    EXPECT_EQ(p.dialer.state(), State::SendComplete);
    EXPECT_TRUE(p.dialer.violations().empty());
}

// Collects six answers for each place: the handshake at index 0, records or frames 1 to 4, and one
// more exchange at index 5. For the read handshake, that last one asks for answer 0 again and must
// come back without a stray byte, which shows that the fault fires once.
TEST(DialerFaults, AStrayByteFollowsTheScriptedAnswerOnce) {
    struct Case {
        const char* name;
        AnswerPoint point;
    };
    const Case cases[] = {
        {"send-handshake", {Exchange::Send, 0}},
        {"echo-of-record-3", {Exchange::Send, 3}},
        {"read-handshake", {Exchange::Read, 0}},
        {"answer-frame-3", {Exchange::Read, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programmer p;
        p.dialer.setFaults({.strayBytes = {c.point}});
        const bool send = c.point.exchange == Exchange::Send;
        std::vector<Bytes> answers;
        answers.push_back(p.say({send ? std::uint8_t{0xAA} : std::uint8_t{0x60}}));
        for (int k = 1; k <= 4; ++k)
            answers.push_back(send ? p.put(recordFrame(k)).bytes : p.acknowledge(1).front());
        // The same answer once more: a resend, or a fresh read.
        answers.push_back(send ? p.put(recordFrame(4)).bytes : p.say({0x60}));
        for (std::size_t k = 0; k < answers.size(); ++k) {
            const bool stray = static_cast<int>(k) == c.point.record;
            // Handshakes and echoes have 16 bytes; a read frame has 18, its two address bytes and
            // 16 of data. Index 5 is an echo or a new handshake, so it is 16 in both exchanges.
            const std::size_t size = k == 0 || k == 5 ? 16 : (send ? 16 : 18);
            ASSERT_EQ(answers[k].size(), size + (stray ? 1 : 0)) << "answer " << k;
            if (stray) {
                EXPECT_EQ(answers[k].back(), FaultScript::kStrayByte);
            }
        }
    }
}

TEST(DialerFaults, ALostByteLeavesAnswerKOneByteShortAndTheExchangeGoesOn) {
    Programmer p;
    p.dialer.setFaults({.lostBytes = {{Exchange::Read, 2}}});
    p.say({0x60});
    const Bytes first = p.acknowledge(1).front();
    const Bytes second = p.acknowledge(1).front();
    const Bytes third = p.acknowledge(1).front();
    EXPECT_EQ(first.size(), 18u);
    // Stops here on a wrong size, because the next lines index into the answer.
    ASSERT_EQ(second.size(), 17u);
    EXPECT_EQ(second[0], 0x20) << "the address survives; byte 9 is the one lost";
    EXPECT_EQ(second[1], 0x10);
    EXPECT_EQ(third.size(), 18u) << "the next acknowledgement brings the next answer";
    EXPECT_EQ(third[1], 0x20);
    EXPECT_TRUE(p.dialer.violations().empty());
}

TEST(DialerFaults, SilentFromRecordKAnswersNothingUntilTheLineIsOpenedAgain) {
    struct Case {
        const char* name;
        AnswerPoint from;
    };
    const Case cases[] = {
        {"send-from-the-handshake", {Exchange::Send, 0}},
        {"send-from-record-50", {Exchange::Send, 50}},
        {"read-from-the-handshake", {Exchange::Read, 0}},
        {"read-from-frame-200", {Exchange::Read, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programmer p;
        p.dialer.setFaults({.silentFrom = c.from});
        const bool send = c.from.exchange == Exchange::Send;
        // Starting at -1 lets the check after the loop hold for silence from the handshake too:
        // nothing was answered, and 0 - 1 is -1.
        int answered = -1; // the handshake is answer 0
        // The limit only ends the loop if the silence fails to come; with the cases above, the
        // empty answer breaks out at 200 or earlier.
        for (int k = 0; k <= 300; ++k) {
            Bytes answer;
            if (k == 0)
                answer = p.say({send ? std::uint8_t{0xAA} : std::uint8_t{0x60}});
            else
                answer = send ? p.put(recordFrame(std::min(k, 294))).bytes : p.say({0x1F});
            if (answer.empty())
                break;
            answered = k;
        }
        // Silence from record 50 means that 49 was the last one answered.
        EXPECT_EQ(answered, c.from.record - 1);
        EXPECT_EQ(p.dialer.state(), State::Silent);
        // Deaf as well as mute: not even a wake-up is answered.
        EXPECT_TRUE(p.say({0xAA}).empty());
        // The record that met the silence must not have been stored either. The handshake carries
        // no record, so there is no address to look up for it.
        if (send && c.from.record > 0) {
            EXPECT_FALSE(p.dialer.memory().holds(DialerEmulator::sendAddress(c.from.record)));
        }
        // Still the last event although 0xAA was sent after it: a silent dialer logs nothing more.
        EXPECT_EQ(p.dialer.events().back().kind, EmulatorEvent::WentSilent);

        // Reopening the line ends the silence; the fault has fired.
        p.dialer.reset();
        send ? p.wakeForSend() : p.wakeForRead();
        EXPECT_TRUE(p.dialer.violations().empty());
    }
}

TEST(DialerFaults, DroppedLineTakesThePlaceOfTheScriptedAnswer) {
    struct Case {
        const char* name;
        AnswerPoint at;
    };
    const Case cases[] = {
        {"send-record-10", {Exchange::Send, 10}},
        {"read-frame-3", {Exchange::Read, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Programmer p;
        p.dialer.setFaults({.dropLineAt = c.at});
        const bool send = c.at.exchange == Exchange::Send;
        send ? p.wakeForSend() : p.wakeForRead();
        // Passes the answers before the scripted one, each with the line still up; for frame 3,
        // two acknowledgements go through and the third meets the drop.
        for (int k = 1; k < c.at.record; ++k)
            ASSERT_FALSE((send ? p.put(recordFrame(k)) : p.put({0x1F})).lineDropped);
        const EmulatorAnswer dropped = send ? p.put(recordFrame(c.at.record)) : p.put({0x1F});
        EXPECT_TRUE(dropped.lineDropped);
        EXPECT_TRUE(dropped.bytes.empty());
        EXPECT_EQ(p.dialer.state(), State::Dropped);
        EXPECT_EQ(p.dialer.events().back().kind, EmulatorEvent::LineDropped);
        EXPECT_TRUE(p.say({0xAA}).empty());
        if (send) {
            // A record whose answer was replaced by the drop is not kept in memory.
            EXPECT_FALSE(p.dialer.memory().holds(DialerEmulator::sendAddress(c.at.record)));
        }
    }
}

TEST(DialerFaults, DroppingTheLineStopsAtTheBytesAlreadyAnswered) {
    // Two frames in one write: the first is answered, then the line goes.
    Programmer p;
    p.dialer.setFaults({.dropLineAt = AnswerPoint{Exchange::Send, 2}});
    p.wakeForSend();
    Bytes both = recordFrame(1);
    const Bytes second = recordFrame(2);
    both.insert(both.end(), second.begin(), second.end());
    // Both frames must go in a single call, since one answer then has to carry the first echo and
    // the dropped line together.
    const EmulatorAnswer answer = p.put(both);
    EXPECT_EQ(answer.bytes, bytesOf(dataOf(1)));
    EXPECT_TRUE(answer.lineDropped);
}

// Every answer byte of a whole read, handshake included.
Bytes readEverything(const FaultScript& faults) {
    Programmer p;
    p.dialer.setFaults(faults);
    // Fills the memory first, so that the read has known data to send and runs with different
    // faults can be compared byte by byte.
    for (int k = 1; k <= 294; ++k)
        p.dialer.memory().store(DialerEmulator::readAddress(k), dataOf(k));
    Bytes all = p.say({0x60});
    // A clean read gives 335 frames for these 336 acknowledgements; one of them brings no bytes.
    for (const Bytes& answer : p.acknowledge(336))
        all.insert(all.end(), answer.begin(), answer.end());
    return all;
}

TEST(DialerFaults, CorruptsTheScriptedFractionOfAnswerBytesReproducibly) {
    const Bytes clean = readEverything({});
    ASSERT_EQ(clean.size(), 16u + 335u * 18u);
    const auto changed = [&](const Bytes& bytes) {
        // EXPECT rather than ASSERT, which cannot be used in a lambda that returns a value.
        // Corruption must change bytes in place, so the length stays the same.
        EXPECT_EQ(bytes.size(), clean.size());
        std::size_t count = 0;
        for (std::size_t i = 0; i < clean.size(); ++i)
            count += bytes[i] != clean[i];
        return count;
    };

    const Bytes first = readEverything({.corruptedFraction = 0.05, .randomStart = 7});
    const std::size_t count = changed(first);
    // Of 6046 bytes about 302 should change; the bounds, 181 and 423 after integer division, leave
    // room for chance.
    EXPECT_GT(count, clean.size() * 3 / 100);
    EXPECT_LT(count, clean.size() * 7 / 100);
    // The same start must repeat the same damage, and another start must give a different one.
    EXPECT_EQ(readEverything({.corruptedFraction = 0.05, .randomStart = 7}), first);
    EXPECT_NE(readEverything({.corruptedFraction = 0.05, .randomStart = 8}), first);
    // At a fraction of 1.0 every byte must differ, so corrupting a byte may not give back its old
    // value.
    EXPECT_EQ(changed(readEverything({.corruptedFraction = 1.0})), clean.size());
}

} // namespace
} // namespace tarvel::testing
