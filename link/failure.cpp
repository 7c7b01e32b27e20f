/*
 * Builds the Failure values that transfers report, each with a reason, a message and a hint. The
 * shared helper takes the English text and the translatable message from one source, so the two
 * agree. Numbers go in as arguments and counted nouns through Message::counted, which leaves word
 * order and plural forms to each language. Where fields are in doubt, they are counted for the
 * sentence first and then moved into the result.
 */
#include "link/failure.h"

namespace tarvel {

// Without a hint the message stands alone, with no trailing blank.
std::string Failure::text() const {
    return hint.empty() ? message : message + " " + hint;
}

namespace failures {
namespace {

// The English text is taken before `said` is moved into the result; the other order would read a
// moved-from message. `fields` starts empty, and the functions that name fields fill it in
// afterwards.
Failure failure(FailureReason reason, Message said, const char* hint) {
    Failure f{reason, said.english(), hint, {}, {}};
    f.said = std::move(said);
    return f;
}

// Message arguments are themselves messages, so a plain number is wrapped as its decimal digits.
Message number(int n) {
    return Message(std::to_string(n));
}

} // namespace

Failure noAnswer() {
    return failure(FailureReason::NoAnswer, Message(TARVEL_MESSAGE("The dialer did not answer.")),
                   hints::kCableAndPower);
}

// The link still works here as far as the reason tells: one record's echo kept failing, which is
// why this has its own reason, apart from the silence sendStopped reports.
Failure recordNotConfirmed(int record, int total) {
    return failure(FailureReason::RecordNotConfirmed,
                   Message(TARVEL_MESSAGE("The dialer does not confirm record %1 of %2."),
                           {number(record), number(total)}),
                   hints::kCableAndPower);
}

// Shares its reason with answersStopped, so code that looks at the reason alone cannot tell a send
// from a read; the message does. `record` is the one the send was at, not a count of records done.
Failure sendStopped(int record, int total) {
    return failure(FailureReason::AnswersStopped,
                   Message(TARVEL_MESSAGE("The dialer stopped answering at record %1 of %2."),
                           {number(record), number(total)}),
                   hints::kCableAndPower);
}

// `recordsRead` is a count of records, so 0 is a meaningful value, worded as "after 0 of 335
// records".
Failure answersStopped(int recordsRead, int total) {
    return failure(FailureReason::AnswersStopped,
                   Message(TARVEL_MESSAGE("The dialer stopped answering after %1 of %2 records, "
                                          "so nothing was read."),
                           {number(recordsRead), number(total)}),
                   hints::kCableAndPower);
}

// Carries no counts, since frames counted off by a stray byte give no reliable record number. The
// advice to read again is part of the message itself, and the hint adds the cable.
Failure answersOutOfStep() {
    return failure(FailureReason::AnswersOutOfStep,
                   Message(TARVEL_MESSAGE("The dialer's answers came out of step after a stray "
                                          "byte on the line, so nothing was read. Read again.")),
                   hints::kCableAndPower);
}

// One sentence for each shape, so that every language words the whole: one
// unverified pass or several, fields named, answers that named none, or both.
Failure answersUnconfirmed(int passes, std::vector<FieldId> fields, std::size_t withoutField) {
    // A single pass has no other to compare with, so its sentences say the answers did not come
    // whole, while those for several passes say they do not agree.
    const bool one = passes == 1;
    // A sentence has one %n, so when fields and nameless answers are both counted, the second
    // count is worded as a message of its own and passed in as an argument.
    const Message answers =
        Message::counted(withoutField, "%n answer", TARVEL_COUNTED("%n answers"));
    // The order of the branches matters: cases without fields go first, then those without
    // nameless answers, so the last two can count on having both. With 4 passes, 3 fields and 2
    // nameless answers the last branch gives "After 4 passes the dialer's answers for 3 fields and
    // 2 answers that named no field still do not agree, so nothing was read." There `answers` is
    // %2; in the one-pass sentence, which spells out its pass count, it is %1.
    Message said;
    if (fields.empty() && one)
        said = Message::counted(withoutField,
                                "After one unverified pass %n answer of the dialer that named no "
                                "field did not come whole, so nothing was read.",
                                TARVEL_COUNTED("After one unverified pass %n answers of the dialer "
                                               "that named no field did not come whole, so "
                                               "nothing was read."));
    else if (fields.empty())
        said = Message::counted(withoutField,
                                "After %1 passes %n answer of the dialer that named no field "
                                "still does not agree, so nothing was read.",
                                TARVEL_COUNTED("After %1 passes %n answers of the dialer that "
                                               "named no field still do not agree, so nothing "
                                               "was read."),
                                {number(passes)});
    else if (withoutField == 0 && one)
        said = Message::counted(fields.size(),
                                "After one unverified pass the dialer's answers for %n field did "
                                "not come whole, so nothing was read.",
                                TARVEL_COUNTED("After one unverified pass the dialer's answers "
                                               "for %n fields did not come whole, so nothing was "
                                               "read."));
    else if (withoutField == 0)
        said = Message::counted(fields.size(),
                                "After %1 passes the dialer's answers for %n field still do not "
                                "agree, so nothing was read.",
                                TARVEL_COUNTED("After %1 passes the dialer's answers for %n "
                                               "fields still do not agree, so nothing was read."),
                                {number(passes)});
    else if (one)
        said = Message::counted(fields.size(),
                                "After one unverified pass the dialer's answers for %n field and "
                                "%1 that named no field did not come whole, so nothing was read.",
                                TARVEL_COUNTED("After one unverified pass the dialer's answers "
                                               "for %n fields and %1 that named no field did not "
                                               "come whole, so nothing was read."),
                                {answers});
    else
        said = Message::counted(fields.size(),
                                "After %1 passes the dialer's answers for %n field and %2 that "
                                "named no field still do not agree, so nothing was read.",
                                TARVEL_COUNTED("After %1 passes the dialer's answers for %n "
                                               "fields and %2 that named no field still do not "
                                               "agree, so nothing was read."),
                                {number(passes), answers});
    Failure f =
        failure(FailureReason::AnswersUnconfirmed, std::move(said), hints::kCableOrConnector);
    // Moved last, because the sentences above still needed the size of the list.
    f.fields = std::move(fields);
    return f;
}

Failure answersChanged(int passes, std::vector<FieldId> fields) {
    // Without fields there is nothing to count, so a plain sentence about the answers as a whole
    // is used instead of one speaking of 0 fields.
    Message said =
        fields.empty()
            ? Message(TARVEL_MESSAGE("After %1 passes the dialer's answers changed between "
                                     "passes, so nothing was read."),
                      {number(passes)})
            : Message::counted(fields.size(),
                               "After %1 passes the dialer's answers for %n field changed "
                               "between passes, so nothing was read.",
                               TARVEL_COUNTED("After %1 passes the dialer's answers for %n "
                                              "fields changed between passes, so nothing was "
                                              "read."),
                               {number(passes)});
    // This hint puts a change of settings during the read before the cable, since copies that
    // differ beyond the line's noise point to the dialer's own values.
    Failure f = failure(FailureReason::AnswersChanged, std::move(said), hints::kAnswersChanged);
    f.fields = std::move(fields);
    return f;
}

// The sentence counts the fields and has no form for an empty list, so the caller is expected to
// name at least one. The hint speaks of sending a checked configuration rather than of the cable,
// because the copies agreed and the values themselves are the trouble.
Failure answersUnreadable(int passes, std::vector<FieldId> fields) {
    Message said = Message::counted(
        fields.size(),
        "After %1 passes the dialer's answers for %n field agree on a value a read cannot take, "
        "so nothing was read.",
        TARVEL_COUNTED("After %1 passes the dialer's answers for %n fields agree on values a "
                       "read cannot take, so nothing was read."),
        {number(passes)});
    Failure f =
        failure(FailureReason::AnswersUnreadable, std::move(said), hints::kUnreadableValues);
    f.fields = std::move(fields);
    return f;
}

// The port went away, so the hint asks about the plug and the chosen port instead of the dialer's
// power. It serves sends, reads and connection tests alike and therefore says nothing of what was
// or was not read.
Failure lineLost() {
    return failure(FailureReason::LineLost,
                   Message(TARVEL_MESSAGE("The connection to the dialer was lost.")),
                   hints::kCableAndPort);
}

} // namespace failures
} // namespace tarvel
