/*
 * Judges one answer frame by itself. Its address picks the route, the route decides which value
 * checks apply, and the address is checked last. The first fault found is returned with the byte
 * it lies at.
 */
#include "link/answer_check.h"

#include "link/device_map.h"

#include <algorithm>
#include <bitset>

namespace tarvel {
namespace {

// One bit for each 16-bit address, set once on the first call, so that a test needs no search of
// the map.
const std::bitset<0x10000>& mapAddresses() {
    static const std::bitset<0x10000> addresses = [] {
        std::bitset<0x10000> all;
        for (const MapRecord& r : kDeviceMap)
            all.set(r.address);
        return all;
    }();
    return addresses;
}

} // namespace

std::optional<AnswerFault> answerFault(std::span<const std::uint8_t, kFrameSize> frame) {
    using Kind = AnswerFault::Kind;
    const auto address = static_cast<std::uint16_t>(frame[0] << 8 | frame[1]);
    const ReadRoute route = readRoute(address);
    const int length = frame[2];
    // Only the announced characters are checked: a length of 3 looks at bytes 3 to 5. Other
    // lengths pass here unchecked.
    if (route.kind == ReadRoute::Kind::Number && !route.field.empty() && length >= 1 &&
        length <= 14) {
        for (std::size_t i = 3; i < 3 + static_cast<std::size_t>(length); ++i)
            if (kPhoneCharacters.find(static_cast<char>(frame[i])) == std::string_view::npos)
                return AnswerFault{Kind::PhoneCharacter, i};
    }
    if (route.kind == ReadRoute::Kind::Text && route.index == 0) {
        if (length > kLongestAnnouncedText)
            return AnswerFault{Kind::TextTooLong, 2};
        // The first chunk has room for 15 characters, so a length of 40 still checks only bytes 3
        // to 17.
        for (std::size_t i = 3; i < 3 + static_cast<std::size_t>(std::min(length, 15)); ++i)
            if (frame[i] == 0)
                return AnswerFault{Kind::TextZero, i};
    }
    // The address last: a read takes the values of any address its route names.
    if ((address & 0xF) != 0)
        return AnswerFault{Kind::OffSlot, 1};
    // An address outside the map is a fault only if a read would write something from it.
    if (!mapAddresses().test(address) && !readWritesNothing(address))
        return AnswerFault{Kind::NoRecord, 0};
    return std::nullopt;
}

} // namespace tarvel
