#include "link/failure.h"

namespace tarvel {

std::string Failure::text() const {
    return hint.empty() ? message : message + " " + hint;
}

namespace failures {

Failure noAnswer() {
    return {FailureReason::NoAnswer, "The dialer did not answer.", hints::kCableAndPower};
}

Failure recordNotConfirmed(int record, int total) {
    return {FailureReason::RecordNotConfirmed,
            "The dialer does not confirm record " + std::to_string(record) + " of " +
                std::to_string(total) + ".",
            hints::kCableAndPower};
}

Failure answersStopped(int recordsRead, int total) {
    return {FailureReason::AnswersStopped,
            "The dialer stopped answering after " + std::to_string(recordsRead) + " of " +
                std::to_string(total) + " records. The form holds the records read so far.",
            hints::kCableAndPower};
}

Failure answersOutOfStep() {
    return {FailureReason::AnswersOutOfStep,
            "The dialer's answers came out of step after a stray byte on the line, so the form "
            "may hold damaged values. Read again.",
            hints::kCableAndPower};
}

Failure lineLost() {
    return {FailureReason::LineLost, "The connection to the dialer was lost.",
            hints::kCableAndPort};
}

} // namespace failures
} // namespace tarvel
