/*
 * Goes through the whole catalogue and hands each field's text to fault(), which picks the check
 * by the field's kind and returns the reason in words, or nothing. The configuration is only read,
 * and a field gets at most one reason, from the first check it fails.
 */
#include "link/record_fit.h"

#include <algorithm>
#include <optional>

namespace tarvel {
namespace {

bool isHexDigit(char c) {
    // Capital and small letters both count, and the plain ranges make the answer independent of
    // the locale.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

Message number(std::size_t n) {
    return Message(std::to_string(n));
}

// "20 characters; the dialer takes 14": a text of `count` characters where
// the dialer takes `most`.
Message overLimit(std::size_t count, std::size_t most) {
    return Message::counted(count, "%n character; the dialer takes %1",
                            TARVEL_COUNTED("%n characters; the dialer takes %1"), {number(most)});
}

// The reason a code of up to `digits` hexadecimal digits does not go out as
// it stands, or nothing.
std::optional<Message> codeFault(const std::string& text, std::size_t digits) {
    // Length comes first, so "12G" in a two-digit field is reported as too long, not as
    // non-hexadecimal. Empty text passes both checks.
    if (text.size() > digits)
        return overLimit(text.size(), digits);
    if (!std::all_of(text.begin(), text.end(), isHexDigit))
        return Message(TARVEL_MESSAGE("%1 is not hexadecimal; the dialer would get 0 for it"),
                       {Message("\"" + text + "\"")});
    return std::nullopt;
}

std::optional<Message> fault(const FieldSpec& spec, const std::string& text) {
    switch (spec.kind) {
    case FieldKind::PhoneNumber:
        if (text.size() > kLongestNumber)
            return overLimit(text.size(), kLongestNumber);
        return std::nullopt;
    case FieldKind::SmsText:
        // The higher limit has to be tested first, since a text over 175 is over 160 as well: 180
        // characters get the reason with both limits, 170 the one that names only 160.
        if (text.size() > kSmsTextCarried)
            return Message::counted(
                text.size(), "%n character; the dialer's records carry %1 and a read gives back %2",
                TARVEL_COUNTED("%n characters; the dialer's records carry %1 and a read gives "
                               "back %2"),
                {number(kSmsTextCarried), number(kLongestSmsText)});
        if (text.size() > kLongestSmsText)
            return Message::counted(text.size(), "%n character; a read gives back %1",
                                    TARVEL_COUNTED("%n characters; a read gives back %1"),
                                    {number(kLongestSmsText)});
        return std::nullopt;
    case FieldKind::TwoDigitCode:
        return codeFault(text, 2);
    case FieldKind::FourDigitCode:
        return codeFault(text, 4);
    case FieldKind::Number:
    case FieldKind::RadioMember:
        return std::nullopt;
    }
    // Reached only by a value that is none of the kinds above.
    return std::nullopt;
}

} // namespace

std::vector<FieldNotSentWhole> fieldsNotSentWhole(const Configuration& config) {
    std::vector<FieldNotSentWhole> found;
    // Ids ascend from 0, which puts the result in catalogue order.
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (auto reason = fault(catalogue::spec(id), config.text(id)))
            found.push_back({id, std::move(*reason)});
    return found;
}

} // namespace tarvel
