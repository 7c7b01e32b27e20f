/*
 * Decodes the frames the passes confirmed into an otherwise unread configuration, then sorts the
 * fields a read carries into confirmed and doubtful. The decoded copy is compared with an
 * untouched one to see which fields the frames wrote. Confirmed values are laid over a copy of the
 * form, so a doubtful field keeps what the form held.
 */
#include "link/confirmed_read.h"

#include "link/answer_fields.h"
#include "link/device_map.h"
#include "link/read_back.h"
#include "link/read_decoder.h"

#include <algorithm>
#include <set>
#include <string>

namespace tarvel {
namespace {

// The address comes high byte first: 0x60 then 0x10 gives 0x6010.
std::uint16_t addressOf(const AnswerFrame& frame) {
    return static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
}

// A radio pair counts as written once either member is checked. For the other kinds, a value that
// decodes to exactly its unread text counts as not written and so stays in doubt.
bool written(const Configuration& decoded, const Configuration& unread, FieldId id) {
    const FieldSpec& spec = catalogue::spec(id);
    if (spec.kind == FieldKind::RadioMember)
        return decoded.isChecked(id) || decoded.isChecked(*spec.partner);
    return decoded.text(id) != unread.text(id);
}

} // namespace

ConfirmedRead asFarAsConfirmed(const PassAgreement& agreement,
                               const std::vector<std::vector<std::uint16_t>>& begun,
                               const Configuration& form) {
    const Configuration unread = unreadConfiguration();
    Configuration decoded = unread;
    std::vector<AnswerFrame> frames;
    std::set<std::string> firstChunks; // texts whose first chunk is confirmed
    for (std::size_t p = 1; p <= agreement.positions(); ++p) {
        const auto& frame = agreement.confirmedAt(p);
        if (!frame)
            continue;
        frames.push_back(*frame);
        const ReadRoute route = readRoute(addressOf(*frame));
        if (route.kind == ReadRoute::Kind::Text && route.index == 0)
            firstChunks.insert(route.field);
    }
    const std::vector<ReadNote> notes = decodeAnswers(frames, decoded);
    // Named: also the texts a confirmed first chunk says are longer than the
    // chunks confirmed.
    const std::vector<FieldId> named = unconfirmedAnswers(agreement, begun).fields;

    ConfirmedRead read{form, {}, {}, {}};
    for (FieldId id : fieldsReadCarries()) {
        const FieldSpec& spec = catalogue::spec(id);
        // The binary search needs `named` in ascending FieldId order, which is catalogue order.
        bool sure =
            !std::binary_search(named.begin(), named.end(), id) && written(decoded, unread, id);
        // A later chunk alone can change the text, but the first one carries its length, so
        // without it the text stays in doubt.
        if (sure && spec.kind == FieldKind::SmsText)
            sure = firstChunks.count(spec.name) > 0;
        (sure ? read.confirmed : read.doubtful).push_back(id);
    }
    // Radio members that are not chosen follow from their chosen partners.
    for (FieldId id : read.confirmed) {
        if (catalogue::spec(id).kind != FieldKind::RadioMember)
            read.config.setText(id, decoded.text(id));
        else if (decoded.isChecked(id))
            read.config.setChecked(id, true);
    }
    // Searching `confirmed` works because it was filled in the sorted order of fieldsReadCarries.
    for (const ReadNote& note : notes)
        if (std::binary_search(read.confirmed.begin(), read.confirmed.end(), note.field))
            read.notes.push_back(note);
    return read;
}

ConfirmedRead asFarAsConfirmed(const ReadTransfer& read, const Configuration& form) {
    return asFarAsConfirmed(read.agreement(), read.begun(), form);
}

} // namespace tarvel
