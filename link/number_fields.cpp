/*
 * Checks the texts of the timing record's fields before they are sent. Each text is parsed
 * strictly as a whole number and held against its field's maximum, and the faults are gathered in
 * record order; checkNumberFields reports just the first.
 */
#include "link/number_fields.h"

#include "link/device_map.h"
#include "model/field_catalogue.h"

#include <cctype>
#include <string_view>

namespace tarvel {
namespace {

// An optional sign and one or more decimal digits, nothing else; the value
// saturates far above any field's maximum.
std::optional<long long> wholeNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Catches both an empty text and a lone sign.
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        // Capping at every digit keeps the next multiplication far from overflow, however long the
        // text is.
        value = std::min(value * 10 + (text[i] - '0'), 1'000'000'000'000LL);
    }
    return negative ? -value : value;
}

} // namespace

std::vector<NumberFieldFault> numberFieldFaults(const Configuration& config) {
    std::vector<NumberFieldFault> faults;
    for (const DataField& field : kTimingRecord) {
        // Dereferenced unchecked: every field named in kTimingRecord must exist in the catalogue.
        const FieldId id = *catalogue::find(field.field);
        const FieldSpec& spec = catalogue::spec(id);
        const std::string& text = config.text(id);
        const auto value = wholeNumber(text);
        // "-5" parses and so is out of range, while "5 " fails to parse and is no integer.
        if (!value)
            faults.push_back({id, "'" + text + "' is not a valid integer value", text, false});
        else if (*value < 0 || *value > spec.maximum)
            faults.push_back({id,
                              "'" + text + "' is out of range for \"" + spec.label + "\" (0 to " +
                                  std::to_string(spec.maximum) + ")",
                              text, true});
    }
    return faults;
}

std::optional<std::string> checkNumberFields(const Configuration& config) {
    const auto faults = numberFieldFaults(config);
    if (faults.empty())
        return std::nullopt;
    return faults.front().message;
}

} // namespace tarvel
