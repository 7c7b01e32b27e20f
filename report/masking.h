#pragma once
// What a support report hides unless the installer includes the values: the
// phone numbers and SMS texts, wherever they stand. Digits become "#" and
// letters "x", one for one, so that lengths and the shape (a "+" in front, the
// spaces of a text) stay for whoever reads the report.

#include <string>
#include <string_view>

namespace tarvel::report {

// `text` (UTF-8) with every digit "#" and every letter "x"; a letter written
// in several bytes becomes one "x".
std::string maskedText(std::string_view text);

// A trace with the characters of every record frame that carries a phone
// number or a piece of an SMS text masked, in the frames written and in the
// answers read: the bytes that are digits become 23 ("#"), those that are
// letters (in ASCII, or at 0x80 and above as the code pages of texts put
// them) 78 ("x"). Addresses, lengths and every other frame stay as they are.
std::string maskedTrace(std::string_view trace);

} // namespace tarvel::report
