#include "link/answer_fields.h"
#include "link/pass_agreement.h"
#include "link/read_decoder.h"

#include "model/field_catalogue.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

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

TEST(PassAgreement, PositionNeedsTwoIdenticalCopiesFromDifferentPasses) {
    PassAgreement agreement(2);
    agreement.add({kA, kB});
    EXPECT_FALSE(agreement.complete()) << "one pass confirms nothing";
    agreement.add({kDamagedA, std::nullopt});
    EXPECT_EQ(agreement.unconfirmed(), (std::vector<std::size_t>{1, 2}));
    agreement.add({kA, kB});
    EXPECT_TRUE(agreement.complete()) << "passes 1 and 3 agree on both";
    EXPECT_EQ(agreement.agreed(), (std::vector<AnswerFrame>{kA, kB}));
    EXPECT_EQ(agreement.copiesAt(2).size(), 2u) << "the missing copy is left out";
}

TEST(PassAgreement, ConfirmedFrameIsKeptWhateverLaterPassesBring) {
    PassAgreement agreement(1);
    agreement.add({kA});
    agreement.add({kA});
    agreement.add({kDamagedA});
    agreement.add({kDamagedA});
    EXPECT_EQ(agreement.confirmedAt(1), kA);
}

TEST(PassAgreement, TrustedCopyConfirmsByItselfOthersStillNeedTwo) {
    PassAgreement agreement(2, {kB});
    agreement.add({kA, kB});
    EXPECT_EQ(agreement.unconfirmed(), std::vector<std::size_t>{1});
    EXPECT_EQ(agreement.confirmedAt(2), kB);
}

TEST(PassAgreement, ShortPassCountsTheRestAsMissing) {
    PassAgreement agreement(3);
    agreement.add({kA});
    agreement.add({kA, kB, kB});
    EXPECT_EQ(agreement.unconfirmed(), (std::vector<std::size_t>{2, 3}));
}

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
    for (int a = 0; a <= 0xFFFF; ++a) {
        if (!readWritesNothing(static_cast<std::uint16_t>(a)))
            continue;
        ++nothing;
        for (std::uint8_t length : {std::uint8_t{5}, std::uint8_t{0}}) {
            AnswerFrame f = frame(static_cast<std::uint16_t>(a), '7');
            f[2] = length;
            Configuration config;
            ReadDecoder decoder;
            decoder.decode(f, config, {});
            ASSERT_EQ(config, Configuration{}) << std::hex << a;
            ASSERT_EQ(decoder.assembly(), TextAssembly{}) << std::hex << a;
        }
    }
    EXPECT_GT(nothing, 0x8000);
    for (std::uint16_t some :
         {0x1000, 0x1010, 0x1020, 0x1FF1, 0x2000, 0x25F1, 0x26FF, 0x6000, 0x6A10, 0x6DFF, 0x7300})
        EXPECT_FALSE(readWritesNothing(some)) << std::hex << some;
}

TEST(AnswerFields, UnconfirmedAnswersNameEachFieldOnceInCatalogueOrder) {
    PassAgreement agreement(3);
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
}

} // namespace
} // namespace tarvel
