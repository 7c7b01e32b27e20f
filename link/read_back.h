#pragma once
// The read after a send that checks what the dialer now holds. The read-back
// starts from a configuration in which every field holds what no read can
// write, so that a field the dialer did not send back shows as such.
//
// The frame sent to an address counts as one more copy of the frame read back
// there, never more: the copies read back are weighed with it as a read's are,
// so the dialer holds what was sent only when a different stored value is as
// unlikely as a wrong field of a read, and a copy read back that differs from
// the sent frame is evidence against it that one copy equal to it does not
// cancel. Damage on the way back is never reported as a wrong dialer either:
// a difference is reported only when the copies agree on it.

#include "link/read_transfer.h"
#include "link/record_table.h"
#include "model/configuration.h"
#include "model/configuration_diff.h"

#include <vector>

namespace tarvel {

// What stands in a field of the read-back configuration that no frame wrote.
inline constexpr const char* kNotReadBack = "(not read back)";

// How a read-back after a send ended. Differs only when the copies agree on
// the difference as a read's do; NotConfirmed when the read-back failed or was
// cancelled: the send went through, what the dialer holds is not known.
enum class ReadBackOutcome { Holds, Differs, NotConfirmed };

// The word the history keeps for it: "passed", "differs", "not confirmed".
const char* historyWord(ReadBackOutcome outcome);

namespace texts {
inline constexpr const char* kHoldsWhatWasSent = "Read back: the dialer holds what was sent.";
inline constexpr const char* kSentNotConfirmed = TARVEL_MESSAGE(
    "The configuration was sent, but reading it back did not confirm what the dialer holds.");
inline constexpr const char* kReadBackAgain =
    TARVEL_MESSAGE("Read the dialer back again before relying on it.");
} // namespace texts

// The configuration a read-back decodes into.
Configuration unreadConfiguration();

// True when every field a read carries was written into `readBack`, which
// started as unreadConfiguration().
bool carriesEveryReadField(const Configuration& readBack);

// The read options of a read-back after `sent` went out as `table` (the
// frames of the table are what counts).
ReadOptions readBackOptions(const Configuration& sent, const RecordTable& table,
                            int passes = ReadOptions::kDefaultPasses);

// The fields a read carries whose value in `readBack` differs from `sent`
// (a = sent, b = dialer; kNotReadBack for a field no frame wrote), in
// catalogue order. The four hidden texts are left out (a read never carries
// them) and so are the Normal Open members of the radio pairs: the dialer
// keeps one bit per input, which the Normal Close member shows. A text that
// differs only where a line break came back as a blank is no difference.
std::vector<FieldDifference> readBackDifferences(const Configuration& sent,
                                                 const Configuration& readBack);

} // namespace tarvel
