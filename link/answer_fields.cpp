#include "link/answer_fields.h"

#include <algorithm>

namespace tarvel {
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
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return failures::answersUnconfirmed(agreement.passes(), std::move(fields), withoutField);
}

} // namespace tarvel
