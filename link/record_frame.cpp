/*
 * Turns a table record into the bytes that go over the line and judges the answer that comes back.
 * frameOf picks the layout and the echo length from the length code, and both tests compare
 * against that same expected part. SendTransfer asks confirmedBy first and lateEchoIn only when
 * that fails, to choose between resending at once and waiting for quiet.
 */
#include "link/record_frame.h"

#include <algorithm>

namespace tarvel {

RecordFrame frameOf(const TDeviceRecord& record) {
    RecordFrame frame;
    auto& b = frame.bytes;
    b[0] = record.AddrHi;
    b[1] = record.AddrLo;
    const std::int32_t code = record.LengthCode;
    const auto cells = [&](std::size_t first, std::size_t last) {
        // Frame byte 2 + (cell - 1) holds Text cell `cell`.
        for (std::size_t cell = first; cell <= last; ++cell)
            b[1 + cell] = record.Text[cell];
    };
    // The length byte takes frame byte 2, so the text starts one byte later and only 15 cells fit.
    // A 9-digit number compares 10 bytes, the length and its digits; a 40-character text stops at
    // 16.
    if (code >= 1) {
        b[2] = static_cast<std::uint8_t>(code % 256);
        for (std::size_t cell = 1; cell <= 15; ++cell)
            b[2 + cell] = record.Text[cell];
        frame.compareLength = static_cast<std::size_t>(std::min(code + 1, 16));
    } else if (code == length_code::kEmptyNumber) {
        b[2] = 0x0F;
        frame.compareLength = 16;
    } else if (code == length_code::kOneByte) {
        b[2] = record.Value;
        frame.compareLength = 1;
    } else if (code == length_code::kClockText) {
        cells(1, 14);
        frame.compareLength = 14;
    } else if (code == length_code::kDataBytes) {
        cells(1, 16);
        frame.compareLength = 16;
    } else {
        // kEmptySms, and any code the builder never makes: an empty text.
        b[2] = 0x00;
        frame.compareLength = 16;
    }
    return frame;
}

bool RecordFrame::confirmedBy(std::span<const std::uint8_t> answer) const {
    const auto expected = expectedEcho();
    return answer.size() >= expected.size() &&
           std::equal(expected.begin(), expected.end(), answer.begin());
}

bool RecordFrame::lateEchoIn(std::span<const std::uint8_t> answer) const {
    // Fewer bytes than this match by chance too often to tell.
    constexpr std::size_t kTelling = 4;
    const auto expected = expectedEcho();
    for (std::size_t shift = 1; shift <= 3 && shift < answer.size(); ++shift) {
        // Stray bytes push the end of the echo out of the answer: with 16 expected bytes and a
        // shift of 2, only 14 can be compared.
        const std::size_t compared = std::min(expected.size(), answer.size() - shift);
        if (compared >= kTelling &&
            std::equal(expected.begin(), expected.begin() + static_cast<long>(compared),
                       answer.begin() + static_cast<long>(shift)))
            return true;
    }
    return false;
}

} // namespace tarvel
