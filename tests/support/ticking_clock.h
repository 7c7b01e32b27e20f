#pragma once
// A transfer log's clock for tests: from a given moment, one second later at
// each asking, so that every snapshot has its own time and id.

#include "history/transfer_log.h"

#include <chrono>

namespace tarvel::testing {

inline history::TransferLog::Clock tickingClock(std::chrono::sys_seconds start) {
    return [now = start]() mutable {
        now += std::chrono::seconds(1);
        return history::Moment{now, "local"};
    };
}

} // namespace tarvel::testing
