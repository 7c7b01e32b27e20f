#pragma once
// Which fields two configurations hold differently: one comparison for the
// command line's diff, the window's compare marks and the check after a send.

#include "model/configuration.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

struct FieldDifference {
    FieldId field = 0;
    std::string a; // the field's text in the first configuration
    std::string b; // and in the second
    friend bool operator==(const FieldDifference&, const FieldDifference&) = default;
};

// Whether two texts of one field mean the same value. Event and object codes
// are hexadecimal numbers, so "A" and "0a", "123" and "0123" are one code; a
// code that is empty or not hexadecimal only equals the same text. Every other
// field compares byte for byte.
bool sameValue(FieldId field, std::string_view a, std::string_view b);

// The fields whose values differ, in catalogue order.
std::vector<FieldDifference> differences(const Configuration& a, const Configuration& b);

} // namespace tarvel
