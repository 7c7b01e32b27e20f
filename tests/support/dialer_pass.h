#pragma once
// A dialer's answers to one read pass, as the dialer holding `held` gives
// them: record k at position k (the clock's records empty), then the frames
// below 0x1000 that make up the count.

#include "link/pass_agreement.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "model/configuration.h"

#include <algorithm>
#include <cstdint>

namespace tarvel::testing {

inline AnswerFrame addressedFrame(std::uint16_t address, AnswerFrame f = {}) {
    f[0] = static_cast<std::uint8_t>(address >> 8);
    f[1] = static_cast<std::uint8_t>(address & 0xFF);
    return f;
}

inline PassFrames dialerAnswers(const Configuration& held) {
    const RecordTable table = fill(held, LocalTime{});
    PassFrames pass;
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        AnswerFrame f{};
        if (k < 81 || k > 96)
            std::copy_n(frameOf(table[k]).bytes.begin(), kFrameSize, f.begin());
        pass.push_back(addressedFrame(uConst::addressOf(static_cast<std::size_t>(k)), f));
    }
    while (pass.size() < 335)
        pass.push_back(addressedFrame(static_cast<std::uint16_t>(0x10 * (pass.size() - 294))));
    return pass;
}

} // namespace tarvel::testing
