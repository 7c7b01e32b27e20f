/*
 * Feeds made-up passes of dialer answers into a PassAgreement and checks which positions it
 * confirms, then checks which fields an answer's address stands for. The PassAgreement tests start
 * from the right answers of dialerPass, damage chosen bits with withFlip or noisy, add the passes
 * one by one and ask what is confirmed. The order of adding matters, because a later copy can take
 * a confirmation back. Positions count from 1 while a PassFrames is indexed from 0. The
 * AnswerFields tests tie addresses to fields, check that ignored addresses change nothing, and
 * check the wording of the failure.
 */
#include "link/answer_fields.h"
#include "link/pass_agreement.h"
#include "link/read_decoder.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "tests/support/dialer_pass.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// An answer with the address in its first two bytes, high byte first, and the same fill in the
// rest. Byte 2 is the length, so it takes the fill as well unless the caller overwrites it.
AnswerFrame frame(std::uint16_t address, std::uint8_t fill) {
    AnswerFrame f{};
    f.fill(fill);
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    return f;
}

const AnswerFrame kA = frame(0x2000, 1);
const AnswerFrame kB = frame(0x2010, 2);
const AnswerFrame kDamagedA = frame(0x2000, 9);

// A dialer's answers to one pass: the records of a filled configuration at
// the addresses of the list, then the frames below 0x1000 that make up the count.
PassFrames dialerPass() {
    Configuration config;
    config.setText("editTCV1_1", "0987654321");
    config.setText("editPZS1_1", "+421900123456");
    config.setText("editTCZSSMS_1", "0933777777");
    config.setText("editPCO_1", "0220123456");
    // At 58 characters this text needs several chunks, since a frame has 15 bytes left after its
    // address and length.
    config.setText("memoSMSV1", "Alarm on input one: the window of the back room was opened");
    config.setText("memoSMSNV2", "Input two is quiet again");
    return testing::dialerAnswers(config);
}

// Position 33 holds editTCV1_1, "0987654321": byte 12 is its last digit.
constexpr std::size_t kNumber = 33;

// Works on its own copy of the pass, so the caller's frames stay right. The position counts from 1
// and the byte from 0: flipping mask 0x01 in byte 12 at position 33 turns the last digit 1 (0x31)
// into 0 (0x30), still a valid digit. Mask 0x40 would make it the letter q (0x71). The position
// must hold a frame, as the optional is dereferenced unchecked.
PassFrames withFlip(PassFrames pass, std::size_t position, std::size_t byte, std::uint8_t mask) {
    (*pass.at(position - 1))[byte] ^= mask;
    return pass;
}

// Damage here and there, as a noisy line does: a bit of ten other frames,
// other ones in each pass.
PassFrames noisy(PassFrames pass, std::size_t seed) {
    // The seed moves the whole pattern by 7 places: 3 becomes index 10 for seed 1 and index 17 for
    // seed 2. With the seeds 1 to 16 used here no index comes out as 32, so position 33, which the
    // tests watch, is left alone by the noise.
    for (std::size_t p : {3u, 50u, 120u, 121u, 200u, 230u, 260u, 291u, 300u, 310u})
        (*pass[(p + 7 * seed) % 330])[5] ^= 0x40;
    return pass;
}

TEST(PassAgreement, CleanLineIsConfirmedByTwoPasses) {
    // 335 is the number of answers in one pass; the agreement keeps a separate set of copies for
    // each position.
    PassAgreement agreement(335);
    agreement.add(dialerPass());
    EXPECT_FALSE(agreement.complete()) << "one pass confirms nothing";
    agreement.add(dialerPass());
    EXPECT_TRUE(agreement.complete());
    // The agreed frames must come out one for each position and in the order of the pass, so they
    // are compared with the unwrapped frames of a fresh one.
    EXPECT_EQ(agreement.agreed(), [] {
        std::vector<AnswerFrame> frames;
        for (const auto& f : dialerPass())
            frames.push_back(*f);
        return frames;
    }());
    // Complete and below the accepted risk must go together, or a read could end on weaker
    // evidence than its limit allows.
    EXPECT_LT(agreement.risk(), PassAgreement::kReadRisk);
}

// The noise matters here: on a line without other damage two equal passes would be confirmed, as
// in the test above. Damage seen at other positions makes two equal copies weaker evidence for
// this one.
TEST(PassAgreement, IdenticalDamageInTwoPassesIsOutvotedByTheCopiesThatFollow) {
    // The last digit 1 comes as 0 in passes 1 and 2 alike, on a line that shows
    // damage elsewhere; pass 3 brings the right copy.
    const PassFrames right = dialerPass();
    PassAgreement agreement(335);
    agreement.add(noisy(withFlip(right, kNumber, 12, 0x01), 1));
    agreement.add(noisy(withFlip(right, kNumber, 12, 0x01), 2));
    EXPECT_FALSE(agreement.confirmedAt(kNumber)) << "two alike copies on a noisy line";
    agreement.add(right);
    EXPECT_FALSE(agreement.confirmedAt(kNumber)) << "a contradicting copy needs more agreement";
    // Stops as soon as each position is confirmed, with 16 passes as the limit so that a failure
    // to agree ends the loop.
    for (int pass = 4; !agreement.complete() && pass <= 16; ++pass) {
        agreement.add(right);
        // Checked after each pass and not just at the end, so a wrong value confirmed for a while
        // on the way would fail the test.
        if (const auto& f = agreement.confirmedAt(kNumber))
            ASSERT_EQ(*f, *right[kNumber - 1]) << "pass " << pass;
    }
    ASSERT_TRUE(agreement.complete());
    EXPECT_EQ(agreement.confirmedAt(kNumber), right[kNumber - 1]);
}

// After the first two passes the agreement has seen two equal copies, just as on a clean line. The
// two right copies that follow contradict them, and the noise in those passes raises the damage
// seen, so the position has to become open again.
TEST(PassAgreement, AConfirmationIsTakenBackWhenLaterCopiesContradictIt) {
    const PassFrames right = dialerPass();
    const PassFrames wrong = withFlip(right, kNumber, 12, 0x01);
    PassAgreement agreement(335);
    agreement.add(wrong);
    agreement.add(wrong);
    agreement.add(noisy(right, 3));
    agreement.add(noisy(right, 4));
    EXPECT_FALSE(agreement.confirmedAt(kNumber)) << "two against two";
}

TEST(PassAgreement, CopiesTheDialerCouldNotHoldGetNoVote) {
    // A letter in a phone number: damaged for sure.
    const PassFrames right = dialerPass();
    PassAgreement agreement(335);
    // Mask 0x40 turns the digit 1 into q. The two copies are identical, so if they had a vote they
    // would look like an agreement.
    agreement.add(withFlip(right, kNumber, 12, 0x40));
    agreement.add(withFlip(right, kNumber, 12, 0x40));
    EXPECT_FALSE(agreement.confirmedAt(kNumber));
    // This time the digit 2 in byte 11 is hit and becomes r, which makes a second, different
    // impossible copy.
    agreement.add(withFlip(right, kNumber, 11, 0x40));
    agreement.add(right);
    agreement.add(right);
    // Three copies without a vote stand against two right ones, and the two are enough, as on a
    // clean line.
    EXPECT_EQ(agreement.confirmedAt(kNumber), right[kNumber - 1]);
    EXPECT_EQ(agreement.leaderAt(kNumber), right[kNumber - 1]) << "two votes, none against";
    // The bound is 3 damaged bytes among all those received, 5 passes of 335 frames with 18 bytes
    // each: 3 / 30150, or about 0.0001.
    EXPECT_GT(agreement.damageRate(), 3.0 / (5 * 335 * 18)) << "the three count as damage";
}

TEST(PassAgreement, TrustedFrameConfirmsOnlyThePositionThatHoldsItsAddress) {
    // An empty text chunk whose address is damaged in one bit equals another
    // chunk that was sent: it confirms neither position.
    const PassFrames right = dialerPass();
    std::vector<AnswerFrame> sent;
    for (const auto& f : right)
        sent.push_back(*f);
    const std::size_t chunk = 130, other = 132; // chunks 6 and 8 of memoSMSV2, empty
    // The two addresses must differ in just this bit, otherwise the flip below would not turn one
    // chunk into the other.
    ASSERT_EQ((*right[chunk - 1])[1] ^ 0x20, (*right[other - 1])[1]);
    // The second argument holds the frames a send wrote, by position; they serve as additional
    // evidence for the copies that come back.
    PassAgreement agreement(335, sent);
    // The damaged copy now equals the frame sent for the other position. If sent frames were
    // looked up by content alone, it would count as trusted here.
    agreement.add(withFlip(right, chunk, 1, 0x20));
    agreement.add(right);
    EXPECT_FALSE(agreement.confirmedAt(chunk)) << "one copy names another chunk's address";
    EXPECT_TRUE(agreement.confirmedAt(other));
    agreement.add(right);
    EXPECT_TRUE(agreement.complete());
    // The third pass brings a second right copy, which together with the sent frame outweighs the
    // one with the wrong address.
    EXPECT_EQ(agreement.agreed()[chunk - 1], *right[chunk - 1]);
}

// What a send wrote counts as one copy, never more: a read-back whose copies
// show another stored value is never outweighed by one copy equal to the sent
// frame. The dialer holds editTCV1_1 with its last digit one bit off.
TEST(PassAgreement, ASentFrameAndOneCopyLikeItNeverOutweighWhatTheOtherCopiesShow) {
    const PassFrames sentPass = dialerPass();
    std::vector<AnswerFrame> sent;
    for (const auto& f : sentPass)
        sent.push_back(*f);
    // What the dialer really stores: the same as was sent, apart from the last digit, 0 instead of
    // 1.
    const PassFrames held = withFlip(sentPass, kNumber, 12, 0x01);
    // The one copy that looks like the sent frame is tried as the first, second and third pass,
    // since its weight depends on how many other copies are already there.
    for (std::size_t flippedBackIn : {1u, 2u, 3u}) {
        SCOPED_TRACE(flippedBackIn);
        PassAgreement agreement(335, sent);
        for (std::size_t pass = 1; pass <= 16; ++pass) {
            // The pass number is also the seed of the noise, so each pass is damaged at other
            // positions.
            agreement.add(noisy(pass == flippedBackIn ? sentPass : held, pass));
            // Nothing is asserted until a pass after the flipped one. From then on the position
            // may be open or hold the stored value, and an empty result passes ASSERT_NE as well.
            if (pass > flippedBackIn)
                ASSERT_NE(agreement.confirmedAt(kNumber), sentPass[kNumber - 1]) << pass;
        }
        // After 16 passes, 15 copies show the stored value against one copy and the sent frame, so
        // it has to be confirmed.
        EXPECT_EQ(agreement.confirmedAt(kNumber), held[kNumber - 1]);
    }
}

TEST(PassAgreement, ShortPassCountsTheRestAsMissing) {
    PassFrames pass = dialerPass();
    PassAgreement agreement(335);
    // A pass with its first frame alone. Positions 2 to 335 have no copy from it.
    agreement.add(PassFrames(pass.begin(), pass.begin() + 1));
    agreement.add(pass);
    EXPECT_EQ(agreement.copiesAt(2).size(), 1u);
    // Position 1 has two equal copies and may be confirmed or not, so the bound is the 334
    // positions that have one.
    EXPECT_GE(agreement.unconfirmed().size(), 334u) << "one copy confirms nothing";
    // 334 of the 670 frames expected in two passes did not come, so the rate must lie far above
    // this bound.
    EXPECT_GT(agreement.damageRate(), 0.01) << "334 frames missing are damage seen";
}

// One byte of one copy damaged: position, byte (from 0), the bits flipped.
struct Flip {
    std::size_t position;
    std::size_t byte;
    std::uint8_t mask;
};

// A list of passes, each with the flips applied to it; an empty inner list is a pass that came
// through undamaged.
struct EvidenceCase {
    const char* what;
    std::vector<std::vector<Flip>> passes; // the damage of each pass
    std::size_t position;
    bool confirmed; // after the last pass
};

void PrintTo(const EvidenceCase& c, std::ostream* os) {
    *os << c.what;
}

// Position 34 holds editTCV1_2, an empty number.
constexpr std::size_t kEmptyNumber = 34;

class Evidence : public ::testing::TestWithParam<EvidenceCase> {};

TEST_P(Evidence, WeighsEachByteTheReadTakesByAllItsCopies) {
    const EvidenceCase& c = GetParam();
    const PassFrames right = dialerPass();
    PassAgreement agreement(335);
    for (const auto& damage : c.passes) {
        // Each pass starts from the right answers again, so damage does not carry over from one
        // pass to the next.
        PassFrames pass = right;
        for (const Flip& flip : damage)
            pass = withFlip(pass, flip.position, flip.byte, flip.mask);
        agreement.add(pass);
    }
    const auto& confirmed = agreement.confirmedAt(c.position);
    // When the expectation fails, the risk is printed to show how far the evidence was from the
    // limit.
    EXPECT_EQ(confirmed.has_value(), c.confirmed) << "risk " << agreement.risk();
    if (confirmed) {
        // Whatever the copies' other bytes, what the read takes is the dialer's.
        ReadDecoder got, sent;
        // The confirmed frame and the right one go through separate decoders into separate
        // configurations, because a decoder keeps text state between frames. Comparing the results
        // lets bytes differ that the read does not use.
        Configuration fromAgreement, fromDialer;
        got.decode(*confirmed, fromAgreement, {});
        sent.decode(*right[c.position - 1], fromDialer, {});
        EXPECT_EQ(fromAgreement, fromDialer);
    }
}

// In frames with a 10-digit number the characters fill bytes 3 to 12, so a flip in byte 15 touches
// nothing the read takes, while one in byte 9 changes a digit. In the case of five damaged copies
// each flip hits another byte, so each byte has four votes against one. Mask 0x10 adds 16 to a
// length: 15 becomes 31 and the number is still empty, but a filled number is lost.
INSTANTIATE_TEST_SUITE_P(
    PassAgreement, Evidence,
    ::testing::Values(
        EvidenceCase{"damage past a number's length holds nothing back",
                     {{}, {}, {{kNumber, 15, 0x04}}},
                     kNumber,
                     true},
        EvidenceCase{"a digit damaged in one of three copies needs more copies",
                     {{}, {}, {{kNumber, 9, 0x01}}},
                     kNumber,
                     false},
        EvidenceCase{"no copy came whole, but four of five agree in every byte",
                     {{{kNumber, 3, 0x01}},
                      {{kNumber, 4, 0x01}},
                      {{kNumber, 5, 0x02}},
                      {{kNumber, 6, 0x01}},
                      {{kNumber, 7, 0x04}}},
                     kNumber,
                     true},
        EvidenceCase{"an empty number's length 15 and 31 both give no number",
                     {{}, {}, {{kEmptyNumber, 2, 0x10}}},
                     kEmptyNumber,
                     true},
        EvidenceCase{"a number's length damaged past 15 empties it: a contradiction",
                     {{}, {}, {{kNumber, 2, 0x10}}},
                     kNumber,
                     false},
        EvidenceCase{"three copies at an address the read ignores against two at the number's "
                     "own, which no position holds",
                     {{{kNumber, 0, 0x08}}, {{kNumber, 0, 0x08}}, {{kNumber, 0, 0x08}}, {}, {}},
                     kNumber,
                     false}),
    [](const ::testing::TestParamInfo<EvidenceCase>& info) {
        // Test names may hold letters, digits and underscores, so the index is used and the
        // sentence is left to PrintTo.
        return "case" + std::to_string(info.index);
    });

std::vector<std::string> fieldNames(std::uint16_t address) {
    std::vector<std::string> names;
    for (FieldId id : fieldsReadAt(address))
        names.push_back(catalogue::spec(id).name);
    return names;
}

TEST(AnswerFields, AnAddressNamesTheFieldsTheReadRoutesFromIt) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(fieldNames(0x2000), Names{"editPZS1_1"});
    EXPECT_EQ(fieldNames(0x200B), Names{"editPZS1_1"}) << "any address of the slot";
    EXPECT_EQ(fieldNames(0x2670), Names{"editTCZSSMS_8"});
    // The eighth field is at 0x2670, so the first starts seven slots of 16 earlier, at 0x2600.
    // 0x25F5 lies 11 below it, and -11 / 16 is cut to 0, the first slot. 0x25F0 lies a full 16
    // below, gives -1 and names no field, as the last list of this test shows.
    EXPECT_EQ(fieldNames(0x25F5), Names{"editTCZSSMS_1"}) << "counted toward zero";
    EXPECT_EQ(fieldNames(0x26F0), Names{"editTCPO_8"});
    EXPECT_EQ(fieldNames(0x1010), Names{"editPCO_2"});
    EXPECT_EQ(fieldNames(0x6A30), Names{"memoSMSVYP1"}) << "counted below memoSMSVYP1";
    EXPECT_EQ(fieldNames(0x60B0), Names{"memoSMSV1"}) << "a chunk past the text's eleventh";
    EXPECT_EQ(fieldNames(0x6FA0), Names{}) << "a hidden text, which a read never sets";
    EXPECT_EQ(fieldNames(0x7300), (Names{"spinINTERVAL", "spinCAS", "spinKREDIT", "spinCASRELE1"}))
        << "catalogue order";
    EXPECT_EQ(fieldNames(0x1020).size(), 22u);
    for (std::uint16_t none : {0x2500, 0x25F0, 0x3FC0, 0x8000, 0x0010, 0x6E00, 0xFFFF})
        EXPECT_EQ(fieldNames(none), Names{}) << std::hex << none;
}

TEST(AnswerFields, AFrameTheReadWritesNothingForChangesNothingWhateverItCarries) {
    // Every address said to write nothing, with a number and with an empty
    // text, into a start-up configuration: nothing changes.
    int nothing = 0;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // not end.
    for (int a = 0; a <= 0xFFFF; ++a) {
        if (!readWritesNothing(static_cast<std::uint16_t>(a)))
            continue;
        ++nothing;
        for (std::uint8_t length : {std::uint8_t{5}, std::uint8_t{0}}) {
            // Filled with the digit 7, which is valid in a number and in a text alike, so the
            // content gives the decoder no reason to refuse the frame.
            AnswerFrame f = frame(static_cast<std::uint16_t>(a), '7');
            f[2] = length;
            // A new configuration and decoder for each frame, so a failure points at one address
            // and not at what an earlier one left behind.
            Configuration config;
            ReadDecoder decoder;
            decoder.decode(f, config, {});
            ASSERT_EQ(config, Configuration{}) << std::hex << a;
            // A chunk of a text could leave the fields alone and still wait in the assembly, to be
            // written by a later frame. That would not be nothing, so the assembly is compared
            // too.
            ASSERT_EQ(decoder.assembly(), TextAssembly{}) << std::hex << a;
        }
    }
    // More than half of the 65536 addresses must have been tried; without this the loop could pass
    // by skipping them all.
    EXPECT_GT(nothing, 0x8000);
    // The opposite direction: these addresses do write something, among them the edges just above
    // 0x25F0 and at 0x6DFF.
    for (std::uint16_t some :
         {0x1000, 0x1010, 0x1020, 0x1FF1, 0x2000, 0x25F1, 0x26FF, 0x6000, 0x6A10, 0x6DFF, 0x7300})
        EXPECT_FALSE(readWritesNothing(some)) << std::hex << some;
}

TEST(AnswerFields, UnconfirmedAnswersNameEachFieldOnceInCatalogueOrder) {
    PassAgreement agreement(3);
    // Position 1 disagrees on the content at one address and adds one field. Position 2 has copies
    // at 0x1000 and 0x2000 and adds the field of each. Position 3 disagrees at 0x0010, which names
    // no field. That makes the 3 fields and 1 answer of the message.
    agreement.add({frame(0x2010, 1), frame(0x1000, 1), frame(0x0010, 0)});
    agreement.add({frame(0x2010, 2), frame(0x2000, 2), frame(0x0010, 1)});
    const Failure f = unconfirmedAnswers(agreement);
    std::vector<std::string> names;
    for (FieldId id : f.fields)
        names.push_back(catalogue::spec(id).name);
    EXPECT_EQ(f.reason, FailureReason::AnswersUnconfirmed);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(f.message, "After 2 passes the dialer's answers for 3 fields and 1 answer that "
                         "named no field still do not agree, so nothing was read.");
    // With no fields the sentence speaks of the answers alone, and one answer takes the singular
    // verb; the next check has two and takes the plural.
    EXPECT_EQ(failures::answersUnconfirmed(5, {}, 1).message,
              "After 5 passes 1 answer of the dialer that named no field still does not agree, "
              "so nothing was read.");
    EXPECT_EQ(failures::answersUnconfirmed(5, {}, 2).message,
              "After 5 passes 2 answers of the dialer that named no field still do not agree, "
              "so nothing was read.");
}

} // namespace
} // namespace tarvel
