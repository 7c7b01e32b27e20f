// The whole link against the emulator, in process and in virtual time: a
// configuration sent through the send transfer and read back through the read
// transfer comes back as it went, also when the dialer's answers go wrong.

#include "emulator/emulator_line.h"
#include "link/read_back.h"
#include "link/session.h"
#include "tests/support/event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>

namespace tarvel::testing {
namespace {

using namespace std::chrono_literals;

const char* const kPort = "Demo dialer";
// Month, day and minute have one digit, so the zero padding in "08/03/07,14:05" is tested too.
const LocalTime kSendTime{.year = 2008, .month = 3, .day = 7, .hour = 14, .minute = 5};

// The fields a read never writes: the hidden SMS texts.
bool neverRead(const FieldSpec& spec) {
    return spec.hidden && spec.kind == FieldKind::SmsText;
}

// Takes the low eight bits only and always gives two digits: 38 is 0x26 and gives "26".
std::string hexByte(unsigned value) {
    const char* digits = "0123456789ABCDEF";
    return {digits[value >> 4 & 0xF], digits[value & 0xF]};
}

// Every field away from its start-up value where a read can carry it: lists
// of 0 to 8 numbers of 1 to 14 characters, texts of 0 to 160 characters with
// line breaks and 8-bit characters, codes, input types and timing.
Configuration richConfiguration() {
    Configuration config;
    const auto lists = catalogue::numberLists();
    for (std::size_t l = 0; l < lists.size(); ++l) {
        // Gives 8, 4, 0, 5, 1, 6, 2, 7, 3 for the first nine lists, so nine lists in a row cover
        // every fill from empty to full.
        const std::size_t filled = (l * 5 + 8) % 9;
        for (std::size_t j = 0; j < filled; ++j) {
            // List 0 gets "+", "12" and "+34" as its first three entries: lengths 1, 2 and 3, with
            // a plus sign on every other one. The digits depend on list, entry and position, so
            // swapped entries show up as differences.
            const std::size_t length = (l * 8 + j) % 14 + 1;
            std::string number = j % 2 == 0 ? "+" : "";
            while (number.size() < length)
                number += static_cast<char>('0' + (l + j + number.size()) % 10);
            config.setText(lists[l].entries[j], number);
        }
    }
    // The twelve texts a read carries; the hidden ones get their longest, 160.
    const std::size_t textLengths[] = {0, 1, 15, 16, 17, 31, 32, 47, 48, 99, 157, 158};
    // Advances for the texts that aren't hidden only, because the conditional below evaluates just
    // the chosen side. The first such text therefore gets length 0, which a later test relies on
    // for memoSMSV1.
    std::size_t text = 0;
    unsigned code = 0;
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        const FieldSpec& spec = catalogue::spec(f);
        switch (spec.kind) {
        case FieldKind::SmsText: {
            const std::size_t length = spec.hidden ? 160 : textLengths[text++ % 12];
            std::string value;
            // A line break adds two characters at once, so the loop can overshoot by one and the
            // resize below cuts it back. At length 47 the second break fills positions 46 and 47,
            // so the text ends in a lone CR, a case asRead() has to handle.
            for (std::size_t i = 0; value.size() < length; ++i) {
                if (i % 23 == 22)
                    value += "\r\n";
                else
                    value += static_cast<char>(i % 31 == 30 ? 0xE4 : 'A' + (i + f) % 26);
            }
            value.resize(length);
            config.setText(f, value);
            break;
        }
        case FieldKind::TwoDigitCode:
            // Stays within 1 to 255, so no code is "00": the first is 37 + 1 = 38, "26", the
            // second 74 + 1 = 75, "4B". As 37 and 255 share no factor, values repeat only after
            // 255 codes.
            config.setText(f, hexByte(++code * 37 % 255 + 1));
            break;
        case FieldKind::FourDigitCode:
            config.setText(f, "1A2B");
            break;
        default:
            break;
        }
    }
    // Fourteen characters with the plus sign, the longest number used in this configuration.
    config.setText("editPCO_1", "+4219051234567");
    config.setText("editPCO_2", "0907");
    config.setText("spinKREDIT", "7");
    config.setText("spinCASRELE1", "255");
    config.setText("spinCAS", "23");
    config.setText("spinINTERVAL", "180");
    // Pairs 2 and 3 change while 1 and 4 stay as a new Configuration has them, so a read that
    // mixes up pairs is noticed.
    config.setChecked("rbVST2_2", true);
    config.setChecked("rbVST3_2", true);
    return config;
}

// What a read into a start-up configuration gives back: each line break of a
// text as one blank, which a file line can hold.
Configuration asRead(const Configuration& sent) {
    // Holds for a read into a configuration whose hidden texts are still at their start-up values,
    // because the read leaves those alone.
    Configuration expected = sent;
    const Configuration startUp;
    for (FieldId f = 0; f < catalogue::kFieldCount; ++f) {
        if (neverRead(catalogue::spec(f))) {
            expected.setText(f, startUp.text(f));
        } else if (catalogue::spec(f).kind == FieldKind::SmsText) {
            std::string text = sent.text(f);
            // Pairs have to go before single characters: "A\r\nB" must become "A B", and replacing
            // CR and LF one by one would give two blanks.
            for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
                text.replace(at, 2, " ");
            std::replace(text.begin(), text.end(), '\r', ' '); // one cut off its LF
            std::replace(text.begin(), text.end(), '\n', ' ');
            expected.setText(f, text);
        }
    }
    return expected;
}

// Drives one Session against the emulator in a single thread. The fixture is itself the session's
// listener: callbacks store the deadline, view and result, and runToEnd() acts on them. send(),
// read() and check() return after the transfer has ended, so a caller's local Configuration
// outlives the transfer that uses it. One fixture can run several transfers in a row, and the
// dialer keeps its memory between them.
class RoundTrip : public ::testing::Test, public SessionListener {
protected:
    void deadlineChanged(std::optional<TimePoint> next) override { deadline = next; }
    void viewChanged(const TransferView& view) override { lastView = view; }
    // None of the scripted faults may lead to an unfinished or refused write, so either callback
    // fails the test at once.
    void writeNotCompleted() override { ADD_FAILURE() << "write not completed"; }
    void writeRefused(const LinkError& e) override { ADD_FAILURE() << e.what(); }
    void finished(const TransferResult& r) override { result = r; }

    // Runs the event loop and the transfer's deadlines until it finishes.
    TransferResult runToEnd() {
        // Clears the result of the transfer before, which would otherwise pass for this one's.
        result.reset();
        // The bound turns a transfer that never ends into a failed expectation below instead of a
        // hanging test.
        for (int step = 0; step < 1'000'000 && session.running(); ++step) {
            // Queued work goes before deadlines, so virtual time stands still while bytes are
            // under way and a timeout comes only when nothing is queued. Tasks run singly because
            // each may end the session or move the deadline.
            if (!loop.tasks.empty()) {
                loop.run(1);
            } else if (deadline) {
                // A deadline may already have passed; the maximum keeps the clock from running
                // backwards.
                loop.now = std::max(loop.now, *deadline);
                session.advance();
            } else {
                ADD_FAILURE() << "the transfer waits for nothing";
                break;
            }
        }
        // Also leaves the queue empty, so no task of this transfer runs during the next.
        loop.run(); // what is still on its way finds the line closed
        EXPECT_FALSE(session.running());
        EXPECT_TRUE(result.has_value());
        // The fallback lets the test go on and report after the expectation above has failed,
        // rather than read an empty optional.
        return result.value_or(TransferResult{Outcome::Cancelled, {}});
    }

    TransferResult send(const Configuration& config) {
        session.startSend(kPort, config, kSendTime);
        return runToEnd();
    }
    TransferResult read(Configuration& config, ReadOptions options = {}) {
        session.startRead(kPort, config, {}, std::move(options));
        return runToEnd();
    }
    TransferResult check() {
        session.startCheck(kPort);
        return runToEnd();
    }

    // The names of the fields whose values differ, for a readable failure.
    static std::string differences(const Configuration& a, const Configuration& b) {
        std::string names;
        for (FieldId f = 0; f < catalogue::kFieldCount; ++f)
            if (a.text(f) != b.text(f))
                names += catalogue::spec(f).name + " ";
        return names;
    }

    // One text of all recorded violations, so that comparing it with "" prints them when a test
    // fails.
    std::string violations() const {
        std::string text;
        for (const Violation& v : dialer.violations())
            text += v.text + "\n";
        return text;
    }

    // Order matters. The functions from post() and clock() hold a pointer to the loop, and the
    // session uses the line, so members are declared before their users and destroyed after them.
    // The loop must not be moved. The fields the callbacks write come after the session and are
    // initialised after it, so nothing reported from its constructor would last.
    EventLoop loop;
    DialerEmulator dialer;
    EmulatorLine line{dialer, loop.post(), loop.clock()};
    Session session{line, *this, loop.clock()};
    std::optional<TimePoint> deadline;
    std::optional<TransferResult> result;
    TransferView lastView;
};

// Guards asRead(), which excuses whatever neverRead() names: another hidden text in the catalogue
// fails here instead of silently dropping out of the comparison.
TEST_F(RoundTrip, TheNeverReadFieldsAreTheFourHiddenTexts) {
    std::set<std::string> names;
    for (const FieldSpec& spec : catalogue::fields())
        if (neverRead(spec))
            names.insert(spec.name);
    EXPECT_EQ(names,
              (std::set<std::string>{"memoSMSZAP3", "memoSMSZAP4", "memoSMSVYP3", "memoSMSVYP4"}));
}

TEST_F(RoundTrip, ARichConfigurationComesBackAsItWent) {
    const Configuration sent = richConfiguration();
    // Without a difference from the start-up state, a read that carried nothing would pass too.
    ASSERT_NE(differences(sent, Configuration()), "");

    EXPECT_EQ(send(sent).outcome, Outcome::Done);
    // A send without faults ends at 294 records, the same count that the resend test adds its
    // repeats to.
    EXPECT_EQ(lastView.progress, 294);
    // The time of sending takes the first 14 of the 16 bytes at this address.
    const RecordData clock = dialer.memory().at(0x8000);
    EXPECT_EQ(std::string(clock.begin(), clock.begin() + 14), "08/03/07,14:05");

    Configuration received;
    EXPECT_EQ(read(received).outcome, Outcome::Done);
    EXPECT_EQ(lastView.progress, 336);
    const Configuration expected = asRead(sent);
    EXPECT_EQ(received, expected) << differences(received, expected);

    // An ordinary read makes two passes even on a clean line, because it has no expected values to
    // compare the first one with. A read-back has them and can finish in one.
    std::vector<EmulatorEvent::Kind> kinds;
    for (const EmulatorEvent& e : dialer.events())
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<EmulatorEvent::Kind>{
                         EmulatorEvent::SendStarted, EmulatorEvent::SendCompleted,
                         EmulatorEvent::ReadStarted, EmulatorEvent::ReadCompleted,
                         EmulatorEvent::ReadStarted, EmulatorEvent::ReadCompleted}))
        << "two passes, the dialer woken for each";
    EXPECT_EQ(violations(), "");
}

TEST_F(RoundTrip, ADamagedReadIsEitherRightOrFailsNamingFields) {
    const Configuration sent = richConfiguration();
    ASSERT_EQ(send(sent).outcome, Outcome::Done);
    const Configuration expected = asRead(sent);
    struct Case {
        const char* name;
        double damage;
        int passes;
        bool done;
    };
    // The expected outcome holds for all three random starts of a case. These are fixed, so a
    // failure repeats exactly.
    const Case cases[] = {
        {"one-in-a-thousand-bytes-twelve-passes", 0.001, 12, true},
        {"one-in-a-hundred-bytes-sixteen-passes", 0.01, 16, true},
        {"one-in-twenty-bytes-four-passes", 0.05, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t start = 1; start <= 3; ++start) {
            dialer.setFaults({.corruptedFraction = c.damage, .randomStart = start});
            Configuration received;
            // A value no read can bring: success must overwrite it and failure must leave it
            // standing.
            received.setText("editPCO_1", "untouched");
            const Configuration before = received;
            const TransferResult r = read(received, {.passes = c.passes});
            // Correct values or an untouched configuration are checked first, then whether the
            // case should have succeeded at all. A read that reports Done with a wrong value thus
            // shows the differing fields.
            if (r.outcome == Outcome::Done) {
                EXPECT_EQ(received, expected) << differences(received, expected);
            } else {
                EXPECT_EQ(r.failure.reason, FailureReason::AnswersUnconfirmed);
                EXPECT_FALSE(r.failure.fields.empty());
                EXPECT_EQ(received, before);
            }
            EXPECT_EQ(r.outcome == Outcome::Done, c.done) << r.failure.text();
        }
    }
}

TEST_F(RoundTrip, AReadBackDamagedOnTheWayBackOnlyFindsWhatWasSent) {
    const Configuration sent = richConfiguration();
    ASSERT_EQ(send(sent).outcome, Outcome::Done);
    // Answer 119 is chunk 6 of memoSMSV1, which is empty: with one bit of its
    // address flipped it equals chunk 8 as it was sent. A number comes with a
    // digit damaged in the first pass too.
    ASSERT_EQ(dialer.memory().at(0x6050), dialer.memory().at(0x6070));
    FaultScript faults;
    faults.damagedAnswers = {{{Exchange::Read, 119}, 1, 0x20}, {{Exchange::Read, 40}, 6, 0x01}};
    dialer.setFaults(faults);
    Configuration readBack = unreadConfiguration();
    const TransferResult r = read(readBack, readBackOptions(sent, fill(sent, kSendTime)));
    ASSERT_EQ(r.outcome, Outcome::Done) << r.failure.text();
    EXPECT_EQ(readBackDifferences(sent, readBack), std::vector<FieldDifference>{});
    EXPECT_EQ(r.passes, 3) << "the sent frames count as one copy: two right copies more";
}

TEST_F(RoundTrip, AnAnswerThatCarriesNoFieldDoesNotHoldUpTheRead) {
    const Configuration sent = richConfiguration();
    ASSERT_EQ(send(sent).outcome, Outcome::Done);
    // Answer 300 (address 0x0050, which no field lives at) loses a byte in
    // every pass; answer 291 (editPCO_1) in the first only.
    FaultScript faults;
    // Four entries outlast the three passes expected below, so answer 300 is still damaged when
    // the read finishes. Answer 291 is lost in pass 1 and agrees in passes 2 and 3, which makes
    // three.
    faults.lostBytes.assign(4, AnswerPoint{Exchange::Read, 300});
    faults.lostBytes.push_back({Exchange::Read, 291});
    dialer.setFaults(faults);
    Configuration received;
    const TransferResult r = read(received);
    EXPECT_EQ(r.outcome, Outcome::Done) << r.failure.text();
    EXPECT_EQ(r.passes, 3);
    EXPECT_EQ(received, asRead(sent)) << differences(received, asRead(sent));
}

TEST_F(RoundTrip, ReadBackAfterASendReportsOnlyWhatTheDialerReallyHolds) {
    const Configuration sent = richConfiguration();
    ASSERT_EQ(send(sent).outcome, Outcome::Done);
    const RecordTable table = fill(sent, kSendTime);
    const auto readBack = [&](int& passes) {
        Configuration back = unreadConfiguration();
        const TransferResult r = read(back, readBackOptions(sent, table));
        passes = r.passes;
        EXPECT_EQ(r.outcome, Outcome::Done) << r.failure.text();
        return readBackDifferences(sent, back);
    };
    int passes = 0;

    // A clean line: nothing differs. The sent frames count as one copy, and
    // the answers the dialer adds to make up the count (no frame was sent for
    // them) take two.
    EXPECT_TRUE(readBack(passes).empty());
    EXPECT_EQ(passes, 2);

    // Damage on the way back only: never reported as a difference.
    for (std::uint32_t start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        dialer.setFaults({.corruptedFraction = 0.01, .randomStart = start});
        EXPECT_EQ(readBack(passes), std::vector<FieldDifference>{});
        EXPECT_GE(passes, 2);
    }

    // The dialer really holds another number: reported once the copies read
    // back outweigh the sent frame, by three passes.
    dialer.setFaults({});
    RecordData other{};
    other[0] = 3;
    other[1] = '1';
    other[2] = '2';
    other[3] = '3';
    dialer.memory().store(0x1000, other);
    const auto found = readBack(passes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(catalogue::spec(found[0].field).name, "editPCO_1");
    EXPECT_EQ(found[0].a, sent.text(found[0].field));
    EXPECT_EQ(found[0].b, "123");
    EXPECT_EQ(passes, 3);
}

// A dialer that stores a value one bit off from what was sent, whose first
// read-back copy of that record comes with the same bit flipped back: the
// copies that follow show what it holds, and one copy equal to the sent frame
// never outweighs them.
struct FlipBack {
    const char* field;
    std::uint16_t address;
    int answer;       // its place in a read
    std::size_t byte; // of the frame, a byte the read takes
};

TEST_F(RoundTrip, ACopyFlippedBackNeverHidesWhatTheDialerHolds) {
    const Configuration sent = richConfiguration();
    const RecordTable table = fill(sent, kSendTime);
    for (const FlipBack& c :
         {FlipBack{"editPCO_1", 0x1000, 291, 3}, FlipBack{"memoSMSV2", 0x6100, 125, 3},
          FlipBack{"spinKREDIT", 0x7300, 290, 3}}) {
        SCOPED_TRACE(c.field);
        ASSERT_EQ(send(sent).outcome, Outcome::Done);
        RecordData held = dialer.memory().at(c.address);
        held[c.byte - 2] ^= 0x01;
        dialer.memory().store(c.address, held);
        FaultScript faults;
        faults.damagedAnswers = {{{Exchange::Read, c.answer}, c.byte, 0x01}};
        dialer.setFaults(faults);
        Configuration readBack = unreadConfiguration();
        const TransferResult r = read(readBack, readBackOptions(sent, table));
        // Not confirmed (the passes stop helping before the copies outweigh
        // the sent frame) or the difference, never "holds what was sent".
        if (r.outcome == Outcome::Done) {
            const auto found = readBackDifferences(sent, readBack);
            ASSERT_EQ(found.size(), 1u) << "the dialer holds what was sent, said wrongly";
            EXPECT_EQ(catalogue::spec(found[0].field).name, c.field);
        } else {
            ASSERT_EQ(r.outcome, Outcome::Failed);
            const auto& named = r.failure.fields;
            EXPECT_NE(std::find(named.begin(), named.end(), *catalogue::find(c.field)),
                      named.end());
        }
        dialer.setFaults({});
    }
}

TEST_F(RoundTrip, AnswersInSmallPiecesMakeNoDifference) {
    // Five bytes are fewer than one record's data, so answers arrive split and have to be put
    // together from several deliveries.
    line.setPieceSize(5);
    const Configuration sent = richConfiguration();
    EXPECT_EQ(send(sent).outcome, Outcome::Done);
    Configuration received;
    EXPECT_EQ(read(received).outcome, Outcome::Done);
    EXPECT_EQ(received, asRead(sent)) << differences(received, asRead(sent));
    EXPECT_EQ(violations(), "");
}

TEST_F(RoundTrip, DamagedEchoesAreResentAndTheSendStillCompletes) {
    // Covers the first and the last record, 1 and 294, and a run of ten bad echoes for one record.
    // The damaged echoes add up to 1 + 3 + 10 + 2 = 16 and the stray bytes to 2, the two numbers
    // added to 294 below.
    dialer.setFaults({.damagedEchoes = {{.record = 1, .times = 1},
                                        {.record = 85, .times = 3},
                                        {.record = 200, .times = 10},
                                        {.record = 294, .times = 2}},
                      .strayBytes = {{Exchange::Send, 150}, {Exchange::Send, 90}}});
    const Configuration sent = richConfiguration();
    EXPECT_EQ(send(sent).outcome, Outcome::Done);
    // One resend per damaged echo, and one per echo with a stray byte after it.
    EXPECT_EQ(dialer.sendFrames(), 294 + 16 + 2);

    Configuration received;
    EXPECT_EQ(read(received).outcome, Outcome::Done);
    EXPECT_EQ(received, asRead(sent)) << differences(received, asRead(sent));
    EXPECT_EQ(violations(), "");
}

TEST_F(RoundTrip, ADialerThatStopsConfirmingEndsTheTransferWithItsReason) {
    struct Case {
        const char* name;
        FaultScript faults;
        bool isSend;
        FailureReason reason;
    };
    // Ten bad echoes in a row are survived in the test above; 31 are not. Silence and a dropped
    // line are tried in both directions, as they must be told apart by their reasons.
    const Case cases[] = {
        {"echo-damaged-thirty-one-times",
         {.damagedEchoes = {{.record = 200, .times = 31}}},
         true,
         FailureReason::RecordNotConfirmed},
        {"silent-from-record-120",
         {.silentFrom = AnswerPoint{Exchange::Send, 120}},
         true,
         FailureReason::AnswersStopped},
        {"line-dropped-at-record-10",
         {.dropLineAt = AnswerPoint{Exchange::Send, 10}},
         true,
         FailureReason::LineLost},
        {"silent-from-answer-frame-100",
         {.silentFrom = AnswerPoint{Exchange::Read, 100}},
         false,
         FailureReason::AnswersStopped},
        {"line-dropped-at-answer-frame-3",
         {.dropLineAt = AnswerPoint{Exchange::Read, 3}},
         false,
         FailureReason::LineLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults, reports and plug are set anew because all cases share one dialer and one line.
        // What earlier sends left in the dialer doesn't matter, as no case gets as far as
        // comparing values.
        dialer.setFaults(c.faults);
        dialer.clearReports();
        line.setPlugged(true);
        Configuration config = richConfiguration();
        const TransferResult r = c.isSend ? send(config) : read(config);
        EXPECT_EQ(r.outcome, Outcome::Failed);
        EXPECT_EQ(r.failure.reason, c.reason) << r.failure.text();
        EXPECT_FALSE(line.isOpen());
        EXPECT_EQ(violations(), "");
    }
}

// A dialer on a real cable sees nothing of the port closing after a test, so
// it is still in the test's exchange when the next command wakes it.
TEST_F(RoundTrip, SendAndReadWorkAtOnceAfterAConnectionTest) {
    // Must come before the first check(): the dialer then stays in ReadWoken after the port
    // closes, which is the state the next command has to cope with.
    line.setDialerSeesOpenAndClose(false);
    const Configuration sent = richConfiguration();

    const TransferResult tested = check();
    EXPECT_EQ(tested.outcome, Outcome::Done);
    EXPECT_TRUE(tested.handshakeTime.has_value());
    EXPECT_EQ(dialer.state(), DialerEmulator::State::ReadWoken);
    EXPECT_EQ(send(sent).outcome, Outcome::Done) << violations();

    EXPECT_EQ(check().outcome, Outcome::Done);
    Configuration received;
    EXPECT_EQ(read(received).outcome, Outcome::Done) << violations();
    EXPECT_EQ(received, asRead(sent)) << differences(received, asRead(sent));

    // Two tests in a row, so the second wakes a dialer still busy with the first.
    EXPECT_EQ(check().outcome, Outcome::Done);
    EXPECT_EQ(check().outcome, Outcome::Done);
    EXPECT_EQ(read(received).outcome, Outcome::Done) << violations();
    EXPECT_EQ(violations(), "");
}

} // namespace
} // namespace tarvel::testing
