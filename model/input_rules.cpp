/*
 * Decides character by character what a field takes in, and turns number and code texts into their
 * permitted form. The single-key filters return the byte to insert, possibly changed, or nothing
 * to drop it; admitInserted runs a whole text through one of them. The number functions share
 * decimal(), which tells "no number" apart from 0. No state is kept between calls.
 */
#include "model/input_rules.h"

#include <algorithm>

namespace tarvel::rules {
namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEnter = 13;

bool isControl(unsigned char c) {
    return c <= 31;
}
bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Decimal digits only, nothing else; value saturates instead of overflowing.
std::optional<long long> decimal(std::string_view text) {
    // The empty check is needed because all_of is true for an empty range.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c); }))
        return std::nullopt;
    constexpr long long kCap = 1'000'000'000;
    long long value = 0;
    // Capping at each digit keeps the product far below overflow however long the text is:
    // "99999999999" gives 1000000000.
    for (char c : text)
        value = std::min(kCap, value * 10 + (c - '0'));
    return value;
}

} // namespace

std::optional<unsigned char> onlyNumbers(unsigned char typed) {
    if (isControl(typed) || typed == '+' || isDigit(typed))
        return typed;
    return std::nullopt;
}

std::optional<unsigned char> onlyText(unsigned char typed) {
    if (typed == kBackspace || (typed >= 32 && typed <= 127))
        return typed;
    return std::nullopt;
}

std::optional<unsigned char> codePageText(unsigned char typed) {
    if (typed >= 128)
        return typed;
    return onlyText(typed);
}

std::optional<unsigned char> onlyHEX(unsigned char typed) {
    if (isControl(typed) || isDigit(typed) || (typed >= 'A' && typed <= 'F'))
        return typed;
    if (typed >= 'a' && typed <= 'f')
        return static_cast<unsigned char>(typed - 'a' + 'A');
    return std::nullopt;
}

std::string admitInserted(KeyFilter filter, std::string_view text, bool lineBreaksAsBlanks) {
    std::string admitted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (lineBreaksAsBlanks && (c == '\r' || c == '\n' || c == '\t')) {
            // Skips the LF of a CR LF pair, so "A\r\nB" becomes "A B" with one blank, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            c = ' ';
        }
        // Must follow the blank conversion, or tabs and line breaks would vanish here instead of
        // becoming blanks.
        if (isControl(c))
            continue;
        if (const auto kept = filter(c))
            admitted.push_back(static_cast<char>(*kept));
    }
    return admitted;
}

NumberKey numberFieldKey(unsigned char typed) {
    if (isDigit(typed) || (isControl(typed) && typed != kEnter))
        return NumberKey::Accept;
    return NumberKey::Beep;
}

long long numberValue(std::string_view text) {
    return decimal(text).value_or(0);
}

// Unreadable text counts as 0, so "" with delta -1 gives "0"; "007" with +1 gives "8", losing its
// zeros. The clamp needs a maximum of at least 0.
std::string stepNumber(std::string_view text, int delta, int maximum) {
    const long long next = numberValue(text) + delta;
    return std::to_string(std::clamp<long long>(next, 0, maximum));
}

// With maximum 255, "0300" becomes "255" while "007" keeps its zeros.
std::string clampOnLeave(std::string_view text, int maximum) {
    if (const auto value = decimal(text); value && *value > maximum)
        return std::to_string(maximum);
    return std::string(text);
}

std::string nearestAllowed(std::string_view text, int maximum) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only one sign was removed, so "+-5" is still no number here and ends as "0".
    const auto value = decimal(text);
    if (!value || negative)
        return "0";
    return std::to_string(std::min<long long>(*value, maximum));
}

std::string completeObjectCode(std::string_view text) {
    constexpr std::size_t kDigits = 4;
    const bool hex = std::all_of(text.begin(), text.end(), [](char c) {
        return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
    // The length test also keeps the unsigned subtraction below from wrapping around.
    if (text.empty() || text.size() >= kDigits || !hex)
        return std::string(text);
    return std::string(kDigits - text.size(), '0') + std::string(text);
}

} // namespace tarvel::rules
