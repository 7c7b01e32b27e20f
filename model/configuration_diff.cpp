/*
 * Compares two configurations field by field, reducing code fields to a canonical hexadecimal text
 * first when their raw texts differ. The differences found carry the raw texts.
 */
#include "model/configuration_diff.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tarvel {
namespace {

bool isCode(FieldKind kind) {
    return kind == FieldKind::TwoDigitCode || kind == FieldKind::FourDigitCode;
}

// A hexadecimal text as its digits without leading zeros, in capitals ("0" for
// zero), so that equal numbers give equal texts whatever their length.
std::optional<std::string> canonicalHex(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::string digits;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // Only zeros before the first other digit are dropped: "0a" gives "A", "100" stays "100",
        // and "00" leaves no digits and becomes "0" below.
        if (digits.empty() && c == '0')
            continue;
        digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return digits.empty() ? std::string("0") : digits;
}

} // namespace

bool sameValue(FieldId field, std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    if (!isCode(catalogue::spec(field).kind))
        return false;
    const auto left = canonicalHex(a);
    // The test of left matters: two texts that are not hexadecimal both give an empty optional,
    // and those would compare equal.
    return left && left == canonicalHex(b);
}

std::vector<FieldDifference> differences(const Configuration& a, const Configuration& b) {
    std::vector<FieldDifference> found;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        if (!sameValue(id, a.text(id), b.text(id)))
            found.push_back({id, a.text(id), b.text(id)});
    }
    return found;
}

} // namespace tarvel
