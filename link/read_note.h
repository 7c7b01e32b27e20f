#pragma once
// What a read could not put into the form exactly as the dialer holds it: the
// field and what became of its value. A read reports these; nothing is cut
// without one.

#include "model/field_catalogue.h"

#include <string>

namespace tarvel {

struct ReadNote {
    FieldId field = 0;
    std::string what; // "a line break became a blank"
    friend bool operator==(const ReadNote&, const ReadNote&) = default;
};

} // namespace tarvel
