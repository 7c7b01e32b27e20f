/*
 * Reduces a TransferResult to what is told about a transfer that ended early: transferEnd() picks
 * the case, cancelledEnd() builds the cancelled one, and text() and fieldKeys() turn the value
 * into strings.
 */
#include "link/transfer_end.h"

namespace tarvel {

std::string TransferEnd::text(std::string_view paragraph, std::string_view fieldList) const {
    std::string out = reason;
    // Each optional part brings its separator in front, so a reason alone has nothing trailing.
    if (!fieldList.empty())
        out.append(paragraph).append(fieldList);
    if (partlySent)
        out.append(paragraph).append(texts::kPartlySent);
    return out;
}

std::string TransferEnd::fieldKeys() const {
    std::string keys;
    for (FieldId id : fields)
        keys += catalogue::spec(id).name + "\n";
    return keys;
}

std::optional<TransferEnd> transferEnd(const TransferResult& result) {
    switch (result.outcome) {
    case Outcome::Done:
        return std::nullopt;
    case Outcome::Failed:
        // The values are positional and must follow the member order of TransferEnd. A failure
        // without its own wording gets a sentence made from its message.
        return TransferEnd{true,
                           result.failure.message,
                           result.failure.hint,
                           result.failure.fields,
                           result.partlySent,
                           result.failure.said.empty() ? Message::sentence(result.failure.message)
                                                       : result.failure.said};
    case Outcome::Cancelled:
        break;
    }
    return cancelledEnd(result.partlySent);
}

TransferEnd cancelledEnd(bool partlySent) {
    return TransferEnd{false, texts::kCancelled, {}, {}, partlySent, Message(texts::kCancelled)};
}

} // namespace tarvel
