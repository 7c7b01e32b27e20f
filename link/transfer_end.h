#pragma once
// How a transfer that did not complete tells its end, in the same words in the
// window and on the command line: the reason ("Cancelled." or the failure's
// message), the fields left in doubt, and whether the dialer was left half
// written. Each side only chooses how paragraphs are parted and how fields are
// named.

#include "link/transfer.h"
#include "model/field_catalogue.h"
#include "text/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

namespace texts {
inline constexpr const char* kCancelled = TARVEL_MESSAGE("Cancelled.");
} // namespace texts

struct TransferEnd {
    bool failed = false;         // else cancelled
    std::string reason;          // the failure's message, or texts::kCancelled
    std::string hint;            // the failure's hint; none for a cancel
    std::vector<FieldId> fields; // a failure's fields left in doubt
    bool partlySent = false;     // texts::kPartlySent applies
    Message said;                // the reason as the window words it in its language

    // The reason, then each after `paragraph`: `fieldList` unless it is empty,
    // and texts::kPartlySent when the dialer was left half written.
    std::string text(std::string_view paragraph, std::string_view fieldList = {}) const;
    // The fields' keys, each on a line of its own.
    std::string fieldKeys() const;
};

// How `result` ended; nothing when it completed.
std::optional<TransferEnd> transferEnd(const TransferResult& result);
// A cancel, whatever the transfer ended with; `partlySent` as the transfer left it.
TransferEnd cancelledEnd(bool partlySent);

} // namespace tarvel
