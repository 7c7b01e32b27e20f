#pragma once
// The failure that names the fields of the answers a read could not confirm:
// the fields the read itself routes from those answers' addresses.

#include "link/device_map.h"
#include "link/failure.h"
#include "link/pass_agreement.h"
#include "link/read_note.h"
#include "model/configuration.h"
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

// The failure of a read whose passes left positions unconfirmed: the
// answers changed between passes when some position's copies differ more
// than the noise explains (naming the fields of those positions), else
// unconfirmedAnswers().
Failure unsettledAnswers(const PassAgreement& agreement,
                         const std::vector<std::vector<std::uint16_t>>& begun = {});

// True when every copy of each position came with the same address.
bool addressesAgree(const PassAgreement& agreement);

// Decodes the frames in order into `config` as a read does and returns its
// notes in order: the decoder's, and one for each field the frames write
// again (the later value stands) and for each text whose last chunk never
// came (the field keeps the value it had).
std::vector<ReadNote> decodeAnswers(const std::vector<AnswerFrame>& frames, Configuration& config);

namespace texts {
inline constexpr const char* kWrittenTwice =
    TARVEL_MESSAGE("the dialer's answers gave this field twice; the form holds the later value");
inline constexpr const char* kTextUnfinished =
    TARVEL_MESSAGE("the dialer's text ended before its last part came; the field keeps the "
                   "value it had");
} // namespace texts

// The texts whose confirmed first chunk calls, by its length, for a chunk no
// confirmed frame holds, in catalogue order. A read is not done while any is.
std::vector<FieldId> textsMissingChunks(const PassAgreement& agreement);

} // namespace tarvel
