#include "link/number_fields.h"

#include "model/field_catalogue.h"

#include <array>
#include <cctype>
#include <string_view>

namespace tarvel {
namespace {

// The timing record's number fields, in the order the build reads them.
constexpr std::array<std::string_view, 4> kNumberFields{"spinKREDIT", "spinCASRELE1", "spinCAS",
                                                        "spinINTERVAL"};

// An optional sign and one or more decimal digits, nothing else; the value
// saturates far above any field's maximum.
std::optional<long long> wholeNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        value = std::min(value * 10 + (text[i] - '0'), 1'000'000'000'000LL);
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::string> checkNumberFields(const Configuration& config) {
    for (std::string_view name : kNumberFields) {
        const FieldSpec& spec = catalogue::spec(*catalogue::find(name));
        const std::string& text = *config.text(name);
        const auto value = wholeNumber(text);
        if (!value)
            return "'" + text + "' is not a valid integer value";
        if (*value < 0 || *value > spec.maximum)
            return "'" + text + "' is out of range for \"" + spec.label + "\" (0 to " +
                   std::to_string(spec.maximum) + ")";
    }
    return std::nullopt;
}

} // namespace tarvel
