#pragma once
// The failure that names the fields of the answers a read could not confirm:
// the fields the read itself routes from those answers' addresses.

#include "link/device_map.h"
#include "link/failure.h"
#include "link/pass_agreement.h"
#include "model/field_catalogue.h"

#include <cstdint>
#include <vector>

namespace tarvel {

// answersUnconfirmed() for the agreement's unconfirmed positions: the fields
// a read routes from the addresses of every copy that came to them, and from
// the addresses that frames cut short began with (`begun`, by position from 1).
// It also names the texts of textsMissingChunks(): their missing chunk may
// stand at a position whose every copy came with a damaged address.
Failure unconfirmedAnswers(const PassAgreement& agreement,
                           const std::vector<std::vector<std::uint16_t>>& begun = {});

// The texts whose confirmed first chunk calls, by its length, for a chunk no
// confirmed frame holds, in catalogue order. A read is not done while any is.
std::vector<FieldId> textsMissingChunks(const PassAgreement& agreement);

} // namespace tarvel
