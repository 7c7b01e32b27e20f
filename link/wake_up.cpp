/*
 * Keeps two optional deadlines, the next tick and the limit, where empty means off, so that stop()
 * leaves nextDeadline() empty.
 */
#include "link/wake_up.h"

namespace tarvel {

void WakeUp::start(TimePoint now, std::optional<std::chrono::milliseconds> limit) {
    nextTick_ = now + interval_;
    limit_.reset();
    if (limit)
        limit_ = now + *limit;
}

void WakeUp::startAtOnce(TimePoint now, std::optional<std::chrono::milliseconds> limit) {
    start(now, limit);
    nextTick_ = now;
}

void WakeUp::stop() {
    nextTick_.reset();
    limit_.reset();
}

WakeUp::Tick WakeUp::tick(TimePoint now, TransferHost& host) {
    // Set before the write, so that after a refused one the next try is due an interval from now;
    // a short write clears it again below.
    nextTick_ = now + interval_;
    const std::uint8_t wakeUp[] = {byte_};
    std::size_t written = 0;
    try {
        written = host.write(wakeUp);
    } catch (const LinkError& error) {
        host.writeRefused(error);
        return Tick::Refused;
    }
    if (written != 1) {
        nextTick_.reset();
        host.writeNotCompleted();
        return Tick::NotCompleted;
    }
    return Tick::Written;
}

} // namespace tarvel
