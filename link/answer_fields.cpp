#include "link/answer_fields.h"

#include <algorithm>
#include <map>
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
    for (const auto& [field, length] : lengths) {
        if (length <= 15)
            continue;
        for (int c = 1; c <= length / 16; ++c)
            if (!chunks[field].count(c)) {
                missing.push_back(*catalogue::find(field));
                break;
            }
    }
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
        if (p <= begun.size())
            addresses.insert(addresses.end(), begun[p - 1].begin(), begun[p - 1].end());
        bool named = false;
        for (std::uint16_t address : addresses) {
            const auto carried = fieldsReadAt(address);
            fields.insert(fields.end(), carried.begin(), carried.end());
            named = named || !carried.empty();
        }
        if (!named)
            ++withoutField;
    }
    const std::vector<FieldId> cutShort = textsMissingChunks(agreement);
    fields.insert(fields.end(), cutShort.begin(), cutShort.end());
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return failures::answersUnconfirmed(agreement.passes(), std::move(fields), withoutField);
}

} // namespace tarvel
