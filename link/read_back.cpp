/*
 * Checks a send by reading back into a configuration filled with marker values. What still holds
 * its marker after the read was not written by any frame, and the rest is compared with what was
 * sent. The read itself runs with the sent table's frames as trusted copies.
 */
#include "link/read_back.h"

#include "link/device_map.h"
#include "link/read_decoder.h"
#include "link/record_frame.h"

#include <algorithm>

namespace tarvel {
namespace {

// Longer than any frame carries.
const std::string kUnread(200, '\x01');

bool carried(const Configuration& readBack, FieldId id) {
    const FieldSpec& spec = catalogue::spec(id);
    // A pair starts with both members unchecked, so either one being checked shows that a read
    // wrote it. Each radio member needs a partner here.
    if (spec.kind == FieldKind::RadioMember)
        return readBack.isChecked(id) || readBack.isChecked(*spec.partner);
    return readBack.text(id) != kUnread;
}

// A field no read route writes (the hidden texts).
bool neverRead(FieldId id) {
    const auto& carried = fieldsReadCarries();
    // The binary search needs fieldsReadCarries() in ascending order of id.
    return !std::binary_search(carried.begin(), carried.end(), id);
}

} // namespace

const char* historyWord(ReadBackOutcome outcome) {
    switch (outcome) {
    case ReadBackOutcome::Holds:
        return "passed";
    case ReadBackOutcome::Differs:
        return "differs";
    case ReadBackOutcome::NotConfirmed:
        // Leaves the switch for the shared return, so a value outside the enum also reads "not
        // confirmed".
        break;
    }
    return "not confirmed";
}

Configuration unreadConfiguration() {
    Configuration config;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        if (catalogue::spec(id).kind == FieldKind::RadioMember)
            config.setChecked(id, false);
        else
            config.setText(id, kUnread);
    }
    return config;
}

bool carriesEveryReadField(const Configuration& readBack) {
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (!neverRead(id) && !carried(readBack, id))
            return false;
    return true;
}

std::vector<FieldDifference> readBackDifferences(const Configuration& sent,
                                                 const Configuration& readBack) {
    std::vector<FieldDifference> found;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& spec = catalogue::spec(id);
        if (neverRead(id) || (spec.kind == FieldKind::RadioMember && !spec.name.ends_with("_2")))
            continue;
        // A line break goes to the dialer as it is and comes back as a blank.
        std::string asRead = sent.text(id);
        // Only the copy is blanked; a difference that is reported shows the sent text with its
        // line breaks.
        if (spec.kind == FieldKind::SmsText)
            blankLineBreaks(asRead);
        // Asked before the values are compared, so that the marker never appears as the dialer's
        // value.
        if (!carried(readBack, id)) {
            found.push_back({id, sent.text(id), kNotReadBack});
        } else if (!sameValue(id, asRead, readBack.text(id))) {
            found.push_back({id, sent.text(id), readBack.text(id)});
        }
    }
    return found;
}

ReadOptions readBackOptions(const Configuration&, const RecordTable& table, int passes) {
    ReadOptions options;
    options.passes = passes;
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        // Zero-filled first, so bytes the record does not supply are defined; the record must not
        // be longer than an answer frame.
        AnswerFrame frame{};
        const RecordFrame record = frameOf(table[k]);
        std::copy(record.bytes.begin(), record.bytes.end(), frame.begin());
        options.trusted.push_back(frame);
    }
    return options;
}

} // namespace tarvel
