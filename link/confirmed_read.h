#pragma once
// A read that failed, taken as far as its passes confirmed: the fields whose
// every frame is confirmed get the dialer's values, the rest stay in doubt.
//
// A field counts as confirmed only when nothing unconfirmed can touch it: no
// copy at an unconfirmed position routes to it (the fields the failure
// names), the confirmed frames write it, and, for a text, they hold each
// chunk its first chunk's length calls for. The last two catch an
// unconfirmed position whose every copy came with a damaged address, which
// would otherwise name some other field, or none.

#include "link/pass_agreement.h"
#include "link/read_note.h"
#include "link/read_transfer.h"
#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <cstdint>
#include <vector>

namespace tarvel {

struct ConfirmedRead {
    // `form` with every confirmed field as the dialer holds it.
    Configuration config;
    // The fields a read carries, in catalogue order, split in two.
    std::vector<FieldId> confirmed;
    std::vector<FieldId> doubtful;
    // What the confirmed fields could not take exactly as the dialer holds them.
    std::vector<ReadNote> notes;
};

// `begun`: by position from 1, the addresses that frames cut short began with.
ConfirmedRead asFarAsConfirmed(const PassAgreement& agreement,
                               const std::vector<std::vector<std::uint16_t>>& begun,
                               const Configuration& form);
// The same for the passes of `read`, which has ended.
ConfirmedRead asFarAsConfirmed(const ReadTransfer& read, const Configuration& form);

} // namespace tarvel
