/*
 * Names the fields behind answers that the passes did not settle, and decodes frames into a
 * configuration. For a failure, unsettledAnswers() looks for contradicted positions first and
 * otherwise builds on unconfirmedAnswers(), which adds the texts that textsMissingChunks() finds
 * cut short. Fields come from the addresses in the frames by the same routes a read uses.
 * decodeAnswers() stands apart: it runs the frames through one ReadDecoder and follows from
 * outside which fields are written.
 */
#include "link/answer_fields.h"

#include "link/read_decoder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace tarvel {

std::vector<FieldId> textsMissingChunks(const PassAgreement& agreement) {
    // For each text: its first chunk's length, and the chunks confirmed.
    std::map<std::string, int> lengths;
    std::map<std::string, std::set<int>> chunks;
    for (std::size_t p = 1; p <= agreement.positions(); ++p) {
        const auto& frame = agreement.confirmedAt(p);
        if (!frame)
            continue;
        const ReadRoute route =
            readRoute(static_cast<std::uint16_t>((*frame)[0] << 8 | (*frame)[1]));
        if (route.kind != ReadRoute::Kind::Text)
            continue;
        chunks[route.field].insert(route.index);
        if (route.index == 0)
            lengths[route.field] = (*frame)[2];
    }
    std::vector<FieldId> missing;
    // Goes by the lengths, so a text whose first chunk is not confirmed is not named here: nothing
    // tells how many chunks it needs.
    for (const auto& [field, length] : lengths) {
        if (length <= 15)
            continue;
        // The first chunk carries 15 characters and each later one 16. A length of 31 gives 31 /
        // 16 = 1, so chunk 1 is the last needed; 32 needs chunk 2 as well, and 175 needs chunks 1
        // to 10.
        for (int c = 1; c <= length / 16; ++c)
            if (!chunks[field].count(c)) {
                missing.push_back(*catalogue::find(field));
                break;
            }
    }
    // The map ran in order of the field names; this puts the ids in their own order.
    std::sort(missing.begin(), missing.end());
    return missing;
}
Failure unconfirmedAnswers(const PassAgreement& agreement,
                           const std::vector<std::vector<std::uint16_t>>& begun) {
    std::vector<FieldId> fields;
    std::size_t withoutField = 0;
    for (std::size_t p : agreement.unconfirmed()) {
        std::vector<std::uint16_t> addresses;
        for (const AnswerFrame& copy : agreement.copiesAt(p))
            addresses.push_back(static_cast<std::uint16_t>(copy[0] << 8 | copy[1]));
        // Positions count from 1 and `begun` from 0, and `begun` may be shorter than the positions
        // or empty.
        if (p <= begun.size())
            addresses.insert(addresses.end(), begun[p - 1].begin(), begun[p - 1].end());
        bool named = false;
        for (std::uint16_t address : addresses) {
            const auto carried = fieldsReadAt(address);
            fields.insert(fields.end(), carried.begin(), carried.end());
            named = named || !carried.empty();
        }
        // Counts the positions that name no field, among them those where nothing arrived at all.
        if (!named)
            ++withoutField;
    }
    const std::vector<FieldId> cutShort = textsMissingChunks(agreement);
    fields.insert(fields.end(), cutShort.begin(), cutShort.end());
    // unique() drops only neighbours that are equal, so the sort must come first.
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return failures::answersUnconfirmed(agreement.passes(), std::move(fields), withoutField);
}

namespace {

std::uint16_t addressOf(const AnswerFrame& frame) {
    return static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
}

// True when every unconfirmed position's copies came whole, all alike, as a
// frame the dialer could not hold: the answers agree, the values cannot be read.
bool agreeOnUnreadableValues(const PassAgreement& agreement,
                             const std::vector<std::vector<std::uint16_t>>& begun) {
    const auto unconfirmed = agreement.unconfirmed();
    // With no unconfirmed position all_of() below would be true of nothing. A missing chunk is a
    // gap in the answers, not a value that cannot be read.
    if (unconfirmed.empty() || !textsMissingChunks(agreement).empty())
        return false;
    return std::all_of(unconfirmed.begin(), unconfirmed.end(), [&](std::size_t p) {
        // One copy from each pass is required, and this is tested before front() is called. The
        // caller asks only when there was more than one pass, so the copies cannot be empty by
        // then.
        const auto copies = agreement.copiesAt(p);
        return copies.size() == static_cast<std::size_t>(agreement.passes()) &&
               (p > begun.size() || begun[p - 1].empty()) && !plausibleFrame(copies.front()) &&
               std::all_of(copies.begin(), copies.end(),
                           [&](const AnswerFrame& c) { return c == copies.front(); });
    });
}

} // namespace

Failure unsettledAnswers(const PassAgreement& agreement,
                         const std::vector<std::vector<std::uint16_t>>& begun) {
    // A contradiction outranks positions that are merely unconfirmed: when there is one, only the
    // fields of contradicted positions are named.
    if (agreement.contradicted().empty()) {
        Failure unconfirmed = unconfirmedAnswers(agreement, begun);
        // A single pass has nothing to agree with, so it is never reported as unreadable.
        if (agreement.passes() > 1 && agreeOnUnreadableValues(agreement, begun))
            return failures::answersUnreadable(agreement.passes(), std::move(unconfirmed.fields));
        return unconfirmed;
    }
    std::vector<FieldId> fields;
    // Copies of one position may differ in their address too, so the fields of every copy are
    // gathered.
    for (std::size_t p : agreement.contradicted())
        for (const AnswerFrame& copy : agreement.copiesAt(p)) {
            const auto carried = fieldsReadAt(addressOf(copy));
            fields.insert(fields.end(), carried.begin(), carried.end());
        }
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return failures::answersChanged(agreement.passes(), std::move(fields));
}

bool addressesAgree(const PassAgreement& agreement) {
    for (std::size_t p = 1; p <= agreement.positions(); ++p) {
        const auto copies = agreement.copiesAt(p);
        // A position without copies skips this loop, so front() is not called on an empty list.
        for (const AnswerFrame& copy : copies)
            if (addressOf(copy) != addressOf(copies.front()))
                return false;
    }
    return true;
}

std::vector<ReadNote> decodeAnswers(const std::vector<AnswerFrame>& frames, Configuration& config) {
    ReadDecoder decoder;
    std::vector<ReadNote> notes;
    std::set<FieldId> written;
    std::optional<FieldId> open; // the text under assembly
    const auto wrote = [&](FieldId id) {
        if (!written.insert(id).second)
            notes.push_back({id, texts::kWrittenTwice});
    };
    // An assembly equal to a fresh TextAssembly means that no text is under way; a note is due
    // only when one was opened and is still partly built.
    const auto unfinished = [&] {
        if (open && !(decoder.assembly() == TextAssembly{}))
            notes.push_back({*open, texts::kTextUnfinished});
        open.reset();
    };
    for (const AnswerFrame& frame : frames) {
        const ReadRoute route = readRoute(addressOf(frame));
        const bool text = route.kind == ReadRoute::Kind::Text;
        // Must come before decode(), while the assembly is still that of the earlier text.
        if (text && route.index == 0)
            unfinished(); // a first chunk starts afresh
        // This and the count of notes are taken before decode() to be compared with the state
        // after it: they tell whether the frame ended a text and which notes are new.
        const bool assembling = !(decoder.assembly() == TextAssembly{});
        const std::size_t noted = decoder.notes().size();
        decoder.decode(frame, config, {});
        // The decoder gathers its notes over all frames; copying only the new ones keeps them in
        // frame order among those added here.
        notes.insert(notes.end(), decoder.notes().begin() + static_cast<std::ptrdiff_t>(noted),
                     decoder.notes().end());
        const bool assembled = decoder.assembly() == TextAssembly{};
        if (text) {
            const auto id = catalogue::find(route.field);
            if (!id)
                continue;
            // A first chunk that leaves an assembly behind opens a text. The field counts as
            // written when a first chunk is the whole text or a later chunk completes the
            // assembly. A later chunk that finds no assembly and leaves none writes nothing.
            if (route.index == 0 && !assembled)
                open = *id;
            else if (assembled && (route.index == 0 || assembling)) {
                wrote(*id);
                if (route.index != 0)
                    open.reset();
            }
            continue;
        }
        for (FieldId id : fieldsReadAt(addressOf(frame))) {
            // Input types past 15 leave the radio pairs as they were.
            if (route.kind == ReadRoute::Kind::Codes && frame[15] > 15 &&
                catalogue::spec(id).kind == FieldKind::RadioMember)
                continue;
            wrote(id);
        }
    }
    // The last text has no first chunk after it to reveal that it was left unfinished.
    unfinished();
    return notes;
}

} // namespace tarvel
