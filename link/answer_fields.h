#pragma once
// Which configuration fields an answer frame carries, by the device address
// map of the record table, and the failure that names the fields of the
// answers a read could not confirm.

#include "link/failure.h"
#include "link/pass_agreement.h"
#include "model/field_catalogue.h"

#include <cstdint>
#include <vector>

namespace tarvel {

// The fields that feed the record at `address` (any address of its 16-address
// slot), in catalogue order; none for the counts, clock and unused records
// and for addresses outside the map.
std::vector<FieldId> fieldsAtAddress(std::uint16_t address);

// True when a read writes nothing for a frame at `address`, whatever it
// carries: the decoder ignores the address, or its slot names no field. A
// text chunk is never such a frame: it changes the text under assembly.
bool readWritesNothing(std::uint16_t address);

// answersUnconfirmed() for the agreement's unconfirmed positions: the fields
// named by the addresses of every copy that came to them, and by the
// addresses that frames cut short began with (`begun`, by position from 1).
Failure unconfirmedAnswers(const PassAgreement& agreement,
                           const std::vector<std::vector<std::uint16_t>>& begun = {});

} // namespace tarvel
