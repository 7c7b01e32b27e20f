#pragma once
// A dialer's memory as a send of a configuration leaves it: every record at
// its own address, the unused ones too.

#include "emulator/dialer_emulator.h"
#include "link/address_list.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "model/configuration.h"

#include <algorithm>

namespace tarvel::testing {

// The dialer holds `config`, as after a send of it.
inline void holdInDialer(DialerEmulator& dialer, const Configuration& config) {
    const RecordTable table = fill(config, LocalTime{});
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const RecordFrame frame = frameOf(table[k]);
        RecordData data{};
        std::copy_n(frame.bytes.begin() + 2, data.size(), data.begin());
        dialer.memory().store(uConst::addressOf(static_cast<std::size_t>(k)), data);
    }
}

} // namespace tarvel::testing
