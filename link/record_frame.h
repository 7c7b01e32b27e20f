#pragma once
// The 18-byte frame that carries one record to the dialer, and how much of the
// dialer's 16-byte echo answer must repeat it.

#include "link/record_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tarvel {

constexpr std::size_t kFrameSize = 18;
constexpr std::size_t kEchoSize = 16;

struct RecordFrame {
    // Address high, address low, then the data area by the length code. Bytes the
    // length code leaves unset are 0.
    std::array<std::uint8_t, kFrameSize> bytes{};
    // The echo must repeat this many frame bytes from byte 2 on (1..16).
    std::size_t compareLength = 0;

    std::span<const std::uint8_t> expectedEcho() const {
        return std::span(bytes).subspan(2, compareLength);
    }
    // True when the first compareLength bytes of a 16-byte answer repeat the frame.
    bool confirmedBy(std::span<const std::uint8_t> answer) const;
    // True when a 16-byte answer is this frame's echo behind one to three stray
    // bytes: the echo's last bytes are still to come.
    bool lateEchoIn(std::span<const std::uint8_t> answer) const;
};

RecordFrame frameOf(const TDeviceRecord& record);

} // namespace tarvel
