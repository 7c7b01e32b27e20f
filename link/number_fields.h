#pragma once
// The check of the four number fields that Send runs before any byte goes out.

#include "model/configuration.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// The first fault among spinKREDIT, spinCASRELE1, spinCAS, spinINTERVAL (the
// order of the timing record), as the message the installer sees:
//   "'%s' is not a valid integer value" for text that is no whole number;
//   "'300' is out of range for \"Send every\" (0 to 180)" for a value outside
//   0..the field's maximum (its own label and maximum).
// Nothing when all four are fine.
std::optional<std::string> checkNumberFields(const Configuration& config);

struct NumberFieldFault {
    FieldId field = 0;
    std::string message;     // as checkNumberFields gives it
    std::string text;        // the field's text
    bool outOfRange = false; // a whole number outside 0..the field's maximum; else no number
};

// Every fault of the four, in the same order.
std::vector<NumberFieldFault> numberFieldFaults(const Configuration& config);

} // namespace tarvel
