#pragma once
// What the record table cannot carry whole. Open keeps any value a file holds,
// but a send puts each field into fixed records; this names every field whose
// text would reach the dialer cut or changed, before anything is sent.

#include "model/configuration.h"
#include "text/message.h"

#include <string>
#include <vector>

namespace tarvel {

// The most characters a phone number can have and still read back: the length
// byte 15 is the dialer's empty number.
inline constexpr std::size_t kLongestNumber = 14;
// The most characters of an SMS text a read gives back; the records carry 175.
inline constexpr std::size_t kLongestSmsText = 160;
inline constexpr std::size_t kSmsTextCarried = 175;

struct FieldNotSentWhole {
    FieldId field = 0;
    Message reason; // "20 characters; the dialer takes 14"
    friend bool operator==(const FieldNotSentWhole&, const FieldNotSentWhole&) = default;
};

// In catalogue order: phone numbers over 14 characters, SMS texts over 160,
// event and service codes over 2 and the object code over 4 characters, and
// codes that are not hexadecimal (the dialer would get 0 for them). Number
// fields are checked by checkNumberFields; radio pairs always fit.
std::vector<FieldNotSentWhole> fieldsNotSentWhole(const Configuration& config);

} // namespace tarvel
