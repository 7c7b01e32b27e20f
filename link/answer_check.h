#pragma once
// Whether the dialer could hold an answer frame as it stands: the rule by
// which a read takes a copy for damage, and by which a send refuses a value
// whose records the dialer would answer with such a frame (a read of that
// dialer could then never be confirmed).

#include "link/record_frame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvel {

// The characters a phone number's answer may carry.
inline constexpr std::string_view kPhoneCharacters = "0123456789+*#";
// The most characters a text's first chunk may announce: what eleven chunks carry.
inline constexpr int kLongestAnnouncedText = 175;

// What makes a frame one the dialer could not hold.
struct AnswerFault {
    enum class Kind {
        OffSlot,        // an address off a record's slot
        NoRecord,       // an address no record has that the read would take
        PhoneCharacter, // a phone number with a character that is no digit, "+", "*" or "#"
        TextTooLong,    // a first chunk announcing more characters than the chunks carry
        TextZero,       // a zero character in a text's first chunk
    };
    Kind kind = Kind::OffSlot;
    std::size_t at = 0; // the frame's byte (from 0) at fault
    friend bool operator==(const AnswerFault&, const AnswerFault&) = default;
};

// The first fault of `frame`, looking at the values a read takes from it and
// then at its address, not at other frames; nothing when the dialer could hold
// it. A read takes a frame whose only fault is its address as its route says.
// A phone number's length past 15 is no fault: the dialer may hold it, the
// form cannot, and the read says so.
std::optional<AnswerFault> answerFault(std::span<const std::uint8_t, kFrameSize> frame);

} // namespace tarvel
