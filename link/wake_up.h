#pragma once
// The wake-up phase both transfers share: one wake-up byte every interval until
// the handshake answer stops it, an optional limit on the whole phase, and the
// stop of the ticks after a wake-up byte that was not written whole.

#include "link/transfer.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace tarvel {

class WakeUp {
public:
    enum class Tick { Written, Refused, NotCompleted };

    WakeUp(std::uint8_t byte, std::chrono::milliseconds interval)
        : byte_(byte), interval_(interval) {}

    // The dialog is shown: the first tick comes one interval later.
    void start(TimePoint now, std::optional<std::chrono::milliseconds> limit);
    // The same with the first tick due at once (a dialer woken again).
    void startAtOnce(TimePoint now, std::optional<std::chrono::milliseconds> limit);
    // The handshake was taken, or the transfer ended.
    void stop();

    bool limitReached(TimePoint now) const { return limit_ && *limit_ <= now; }
    bool tickDue(TimePoint now) const { return nextTick_ && *nextTick_ <= now; }

    // Writes the wake-up byte. One tick however late it comes: a burst of wake-up
    // bytes helps nobody. A refused write ends this tick and reports the error;
    // a short one stops the ticks (the limit keeps running) and reports it.
    Tick tick(TimePoint now, TransferHost& host);

    // The earlier of the next tick and the limit.
    std::optional<TimePoint> nextDeadline() const { return earliest(nextTick_, limit_); }

    static std::optional<TimePoint> earliest(std::optional<TimePoint> a,
                                             std::optional<TimePoint> b) {
        if (!a || (b && *b < *a))
            return b;
        return a;
    }

private:
    std::uint8_t byte_;
    std::chrono::milliseconds interval_;
    std::optional<TimePoint> nextTick_;
    std::optional<TimePoint> limit_;
};

} // namespace tarvel
