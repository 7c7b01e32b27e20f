#pragma once
// Key filters and number-field rules, as pure functions the form calls for
// every typed character. Pasted text and values set by commands are not filtered.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::rules {

// Phone numbers: control characters, "+" and digits pass; everything else is dropped.
std::optional<unsigned char> onlyNumbers(unsigned char typed);
// SMS texts: backspace and 32..127 pass; other control characters (Enter) and 128..255 drop.
std::optional<unsigned char> onlyText(unsigned char typed);
// SMS texts in the installer's code page: as onlyText, and 128..255 pass too
// (which of those bytes are letters is the code page's business).
std::optional<unsigned char> codePageText(unsigned char typed);
// Codes: control characters, digits and "A".."F" pass; "a".."f" become upper case.
std::optional<unsigned char> onlyHEX(unsigned char typed);

// Text that comes into a field otherwise than by typing (paste, drop): each
// character through the field's key filter as if typed, and control
// characters dropped, as they stand for keys there. With `lineBreaksAsBlanks`
// (SMS texts) each line break (CR LF, CR or LF) and tab first becomes one blank.
using KeyFilter = std::optional<unsigned char> (*)(unsigned char);
std::string admitInserted(KeyFilter filter, std::string_view text, bool lineBreaksAsBlanks);

// Number fields: digits and control characters other than Enter are accepted;
// everything else (Enter included) is refused with a beep.
enum class NumberKey { Accept, Beep };
NumberKey numberFieldKey(unsigned char typed);

// The value an empty or unreadable text counts as for stepping: 0.
long long numberValue(std::string_view text);

// Up (delta +1) or Down (-1): the current value plus delta, kept within 0..maximum,
// as plain decimal text.
std::string stepNumber(std::string_view text, int delta, int maximum);

// Leaving the field: a value above the maximum becomes the maximum; any other
// text (leading zeros, the empty text, text that is no number) stays as it is.
std::string clampOnLeave(std::string_view text, int maximum);

// The allowed value nearest to a number field's text: a whole number (with an
// optional sign) kept within 0..maximum; "0" for the empty text and any text
// that is no whole number.
std::string nearestAllowed(std::string_view text, int maximum);

// An object code is a four-digit number: a shorter code of hexadecimal digits
// gets leading zeros ("123" gives "0123"); the empty text and any other text
// stay as they are.
std::string completeObjectCode(std::string_view text);

} // namespace tarvel::rules
