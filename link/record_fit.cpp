/*
 * Finds the fields whose value would not reach the dialer, or come back in a read, as it stands.
 * Each field's text is checked by the rule for its kind, and the first rule broken gives the
 * reason shown to the user; the configuration is not changed.
 */
#include "link/record_fit.h"

#include <algorithm>
#include <optional>

namespace tarvel {
namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string characters(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

// The reason a code of up to `digits` hexadecimal digits does not go out as
// it stands, or nothing.
std::optional<std::string> codeFault(const std::string& text, std::size_t digits) {
    // Length is tested first, so a text both too long and not hexadecimal is reported for its
    // length. An empty text passes both tests; with 4 digits "12G" fails the second.
    if (text.size() > digits)
        return characters(text.size()) + "; the dialer takes " + std::to_string(digits);
    if (!std::all_of(text.begin(), text.end(), isHexDigit))
        return "\"" + text + "\" is not hexadecimal; the dialer would get 0 for it";
    return std::nullopt;
}

std::optional<std::string> fault(const FieldSpec& spec, const std::string& text) {
    switch (spec.kind) {
    case FieldKind::PhoneNumber:
        if (text.size() > kLongestNumber)
            return characters(text.size()) + "; the dialer takes " + std::to_string(kLongestNumber);
        return std::nullopt;
    case FieldKind::SmsText:
        // Tested before the shorter message below, so that a text over both limits is told of
        // both.
        if (text.size() > kSmsTextCarried)
            return characters(text.size()) + "; the dialer's records carry " +
                   std::to_string(kSmsTextCarried) + " and a read gives back " +
                   std::to_string(kLongestSmsText);
        if (text.size() > kLongestSmsText)
            return characters(text.size()) + "; a read gives back " +
                   std::to_string(kLongestSmsText);
        return std::nullopt;
    case FieldKind::TwoDigitCode:
        return codeFault(text, 2);
    case FieldKind::FourDigitCode:
        return codeFault(text, 4);
    // These kinds are never reported here, whatever their text.
    case FieldKind::Number:
    case FieldKind::RadioMember:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// At most one entry per field, in the order of the ids; empty when everything fits.
std::vector<FieldNotSentWhole> fieldsNotSentWhole(const Configuration& config) {
    std::vector<FieldNotSentWhole> found;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (auto reason = fault(catalogue::spec(id), config.text(id)))
            found.push_back({id, std::move(*reason)});
    return found;
}

} // namespace tarvel
