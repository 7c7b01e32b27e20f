/*
 * Checks how the result of a transfer becomes the message shown at its end. ended() builds a
 * TransferResult by hand, transferEnd() turns it into an optional end, and the tests read that
 * end's text, hint, field keys and failed flag. A completed transfer gives no end at all, so the
 * other tests assert the optional before they read through it.
 */
#include "link/transfer_end.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TransferResult ended(Outcome outcome, bool partlySent) {
    TransferResult result;
    result.outcome = outcome;
    result.partlySent = partlySent;
    // Only a failure gets failure details. The ids {0, 2} are the fields whose names fieldKeys()
    // must later give back, each followed by a newline.
    if (outcome == Outcome::Failed)
        result.failure = {
            FailureReason::LineLost, "The line was lost.", "Check the cable.", {0, 2}};
    return result;
}

TEST(TransferEndTest, ACompletedTransferTellsNothing) {
    EXPECT_FALSE(transferEnd(ended(Outcome::Done, false)));
}

// Each side parts the paragraphs its own way; the words and their order are shared.
TEST(TransferEndTest, TextIsTheReasonThenTheFieldsThenTheHalfWrittenDialer) {
    const std::string partly = texts::kPartlySent;
    struct Case {
        Outcome outcome;
        bool partlySent;
        std::string fieldList;
        std::string text;
    } const cases[] = {
        {Outcome::Cancelled, false, "", "Cancelled."},
        {Outcome::Cancelled, true, "", "Cancelled.|" + partly},
        {Outcome::Failed, false, "", "The line was lost."},
        {Outcome::Failed, false, "A\nB", "The line was lost.|A\nB"},
        {Outcome::Failed, true, "A\nB", "The line was lost.|A\nB|" + partly},
    };
    for (const Case& c : cases) {
        const auto end = transferEnd(ended(c.outcome, c.partlySent));
        ASSERT_TRUE(end);
        // Empty parts bring no separator: a partly sent cancel without fields has one "|", not
        // two.
        EXPECT_EQ(end->text("|", c.fieldList), c.text) << c.text;
        EXPECT_EQ(end->failed, c.outcome == Outcome::Failed);
    }
}

TEST(TransferEndTest, AFailureCarriesItsHintAndFieldsACancelNeither) {
    const auto failed = transferEnd(ended(Outcome::Failed, false));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->hint, "Check the cable.");
    EXPECT_EQ(failed->fieldKeys(), catalogue::spec(0).name + "\n" + catalogue::spec(2).name + "\n");

    const TransferEnd cancelled = cancelledEnd(true);
    EXPECT_EQ(cancelled.text(" "), "Cancelled. " + std::string(texts::kPartlySent));
    EXPECT_EQ(cancelled.hint, "");
    EXPECT_EQ(cancelled.fieldKeys(), "");
}

} // namespace
} // namespace tarvel
