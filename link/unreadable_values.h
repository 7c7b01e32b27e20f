#pragma once
// The values of a configuration that the dialer's answers could not carry
// back as valid values, named before anything is sent. Judged by the read's
// own rules: the records a send would write, taken as the dialer answers them
// in a read, go through the answer check every read applies (answer_check.h)
// and through the decoder, whose result is compared with the configuration.
//
// Two kinds. Refused: a value that would leave the dialer unreadable (its
// answer is one a read takes for damage, so no read of that dialer could be
// confirmed), or that is none the field holds (a number field outside its
// range or no whole number; a control character in a text, a line break
// apart, which comes back as a blank). No send takes these. Cut: a value the
// dialer holds and a read gives back otherwise (too long, a code that is not
// hexadecimal); sent only when the installer accepts that.

#include "model/configuration.h"
#include "text/message.h"

#include <vector>

namespace tarvel {

struct UnreadableValue {
    FieldId field = 0;
    Message reason; // "\"A\" is not a phone number's character (0-9, +, *, #); ..."
    bool refused = true;
    friend bool operator==(const UnreadableValue&, const UnreadableValue&) = default;
};

// One per field, with its first reason, in catalogue order. The four texts a
// read never carries are checked for what the records cannot carry only.
std::vector<UnreadableValue> unreadableValues(const Configuration& config);

// Only the refused ones.
std::vector<UnreadableValue> refusedValues(const Configuration& config);

} // namespace tarvel
