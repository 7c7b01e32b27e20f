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

Failure sendStopped(int record, int total) {
    return {FailureReason::AnswersStopped,
            "The dialer stopped answering at record " + std::to_string(record) + " of " +
                std::to_string(total) + ".",
            hints::kCableAndPower};
}

Failure answersStopped(int recordsRead, int total) {
    return {FailureReason::AnswersStopped,
            "The dialer stopped answering after " + std::to_string(recordsRead) + " of " +
                std::to_string(total) + " records, so nothing was read.",
            hints::kCableAndPower};
}

Failure answersOutOfStep() {
    return {FailureReason::AnswersOutOfStep,
            "The dialer's answers came out of step after a stray byte on the line, so nothing "
            "was read. Read again.",
            hints::kCableAndPower};
}

Failure answersUnconfirmed(int passes, std::vector<FieldId> fields, std::size_t withoutField) {
    const auto count = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    const std::string after =
        passes == 1 ? "After one unverified pass" : "After " + std::to_string(passes) + " passes";
    std::string subject;
    bool many = true;
    if (!fields.empty()) {
        subject = "the dialer's answers for " + count(fields.size(), "field", "fields");
        if (withoutField > 0)
            subject += " and " + count(withoutField, "answer", "answers") + " that named no field";
    } else {
        subject = count(withoutField, "answer", "answers") + " of the dialer that named no field";
        many = withoutField != 1;
    }
    const char* verb = passes == 1 ? (many ? " did not come whole" : " did not come whole")
                                   : (many ? " still do not agree" : " still does not agree");
    Failure failure{FailureReason::AnswersUnconfirmed,
                    after + " " + subject + verb + ", so nothing was read.",
                    hints::kCableOrConnector};
    failure.fields = std::move(fields);
    return failure;
}

Failure lineLost() {
    return {FailureReason::LineLost, "The connection to the dialer was lost.",
            hints::kCableAndPort};
}

} // namespace failures
} // namespace tarvel
