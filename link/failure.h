#pragma once
// Why a transfer or a command failed, worded for the installer: every message
// and its hint live here, so the window and the command line say the same.

#include "model/field_catalogue.h"
#include "text/message.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvel {

enum class FailureReason {
    None,
    NoAnswer,           // no handshake answer within the wake-up limit
    RecordNotConfirmed, // one record's echo kept failing
    AnswersStopped,     // a read fell silent or overflowed
    AnswersOutOfStep,   // a read's frames were counted off by a stray byte
    AnswersUnconfirmed, // a read's passes did not agree on every frame
    AnswersChanged,     // a read's copies differed more than the line's noise explains
    AnswersUnreadable,  // a read's copies agreed on values no answer of the dialer carries
    LineLost,           // the port went away during a transfer
};

struct Failure {
    FailureReason reason = FailureReason::None;
    std::string message; // what happened, one or two sentences
    std::string hint;    // one sentence on what to check; may be empty
    // The fields the failure leaves in doubt, in catalogue order (an unconfirmed read).
    std::vector<FieldId> fields;
    // The message as the window words it in its language; `message` is its
    // English. Empty for a failure put together from English alone.
    Message said;

    // The message followed by the hint, one blank between them.
    std::string text() const;
};

namespace failures {

// "The dialer did not answer." + "Check the cable and that the dialer is powered."
Failure noAnswer();
// "The dialer does not confirm record 57 of 294."
Failure recordNotConfirmed(int record, int total);
// "The dialer stopped answering at record 57 of 294." (a send)
Failure sendStopped(int record, int total);
// "The dialer stopped answering after 120 of 335 records, so nothing was read."
Failure answersStopped(int recordsRead, int total);
// "The dialer's answers came out of step after a stray byte on the line, so
// nothing was read. Read again."
Failure answersOutOfStep();
// "After 4 passes the dialer's answers for 3 fields still do not agree, so
// nothing was read." + hint on the cable; `fields` named. `withoutField` counts
// the unconfirmed answers of which no copy named a field.
Failure answersUnconfirmed(int passes, std::vector<FieldId> fields, std::size_t withoutField);
// "After 3 passes the dialer's answers for 8 fields changed between passes, so
// nothing was read." + hint; `fields` named.
Failure answersChanged(int passes, std::vector<FieldId> fields);
// "After 2 passes the dialer's answers for 1 field agree on a value a read
// cannot take, so nothing was read." + hint; `fields` named.
Failure answersUnreadable(int passes, std::vector<FieldId> fields);
// "The connection to the dialer was lost."
Failure lineLost();

} // namespace failures

namespace hints {
inline constexpr const char* kCableAndPower =
    TARVEL_MESSAGE("Check the cable and that the dialer is powered.");
inline constexpr const char* kCableAndPort =
    TARVEL_MESSAGE("Check that the cable is plugged in and that the right port is chosen.");
inline constexpr const char* kNumberField = TARVEL_MESSAGE("Correct the field and send again.");
inline constexpr const char* kAnswersChanged =
    TARVEL_MESSAGE("Make sure nothing changes the dialer's settings while it is read, and read "
                   "again; if the answers change again, check the cable.");
inline constexpr const char* kUnreadableValues =
    TARVEL_MESSAGE("Send the dialer a configuration the program has checked, then read again.");
inline constexpr const char* kCableOrConnector =
    TARVEL_MESSAGE("The cable or its connector is the likely cause: check them and read again.");
} // namespace hints

} // namespace tarvel
