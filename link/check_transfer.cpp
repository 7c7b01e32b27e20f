/*
 * Tests the connection without a transfer: it sends wake-ups until the dialer answers, lets the
 * line settle and reports the result. The host drives it by start(), bytesReceived() and
 * advance(), the last when nextDeadline() falls due; the time is handed in with these calls. Each
 * ending, good or bad, goes through finish().
 */
#include "link/check_transfer.h"

#include <algorithm>

namespace tarvel {

CheckTransfer::CheckTransfer(TransferHost& host, TransferOptions options)
    : host_(host), options_(options) {
    view_.maximum = kProgressMaximum;
}

void CheckTransfer::start(TimePoint now) {
    stage_ = Stage::Waking;
    buffer_.clear();
    firstWakeUp_.reset();
    settledAt_.reset();
    show({texts::kWaiting, 0, kProgressMaximum, true});
    wakeUp_.start(now, options_.wakeUpLimit);
    wakeUpTick(now);
}

std::optional<TimePoint> CheckTransfer::nextDeadline() const {
    return WakeUp::earliest(wakeUp_.nextDeadline(), settledAt_);
}

void CheckTransfer::advance(TimePoint now) {
    // Goes round until nothing more is due at `now`. The settled line is looked at first, so an
    // answer already received wins over the wake-up limit.
    while (running()) {
        if (settledAt_ && *settledAt_ <= now) {
            TransferResult done{Outcome::Done, {}};
            done.handshakeTime = handshakeTime_;
            finish(done);
        } else if (wakeUp_.limitReached(now)) {
            finish({Outcome::Failed, failures::noAnswer()});
        } else if (wakeUp_.tickDue(now)) {
            wakeUpTick(now);
        } else {
            return;
        }
    }
}

void CheckTransfer::wakeUpTick(TimePoint now) {
    // Bytes that came before this wake-up do not count towards an answer to it.
    buffer_.clear();
    const WakeUp::Tick tick = wakeUp_.tick(now, host_);
    // Only the first wake-up written sets the time from which the handshake is measured.
    if (tick == WakeUp::Tick::Written && !firstWakeUp_)
        firstWakeUp_ = now;
    if (tick == WakeUp::Tick::NotCompleted && stage_ == Stage::Waking)
        stage_ = Stage::WakingStopped;
}

void CheckTransfer::bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) {
    if (!running() || bytes.empty())
        return;
    if (stage_ == Stage::Settling) {
        // Each further arrival puts the end off, but never past settleLimit_, so a line that does
        // not fall quiet cannot hold the test open.
        settledAt_ = std::min(now + kSettleTime, settleLimit_);
        return;
    }
    buffer_.append(bytes);
    if (buffer_.size() < 16)
        return;
    // One byte that differs at these places discards all that was gathered, and another 16 bytes
    // must come before the next look.
    for (std::size_t p = 10; p <= 14; ++p) {
        if (buffer_.at(p) != kWakeUpByte) {
            buffer_.clear();
            return;
        }
    }
    wakeUp_.stop();
    stage_ = Stage::Settling;
    buffer_.clear();
    // Zero when no wake-up is known to have been written.
    handshakeTime_ = now - firstWakeUp_.value_or(now);
    settleLimit_ = now + kSettleLimit;
    settledAt_ = now + kSettleTime;
    show({"The dialer answered.", 1, kProgressMaximum, true});
}

void CheckTransfer::cancel() {
    if (running())
        finish({Outcome::Cancelled, {}});
}

void CheckTransfer::lineLost() {
    if (running())
        finish({Outcome::Failed, failures::lineLost()});
}

void CheckTransfer::finish(TransferResult result) {
    // Everything is reset before the host is told, so that it finds the test ended if it calls
    // back from finished().
    stage_ = Stage::Idle;
    wakeUp_.stop();
    settledAt_.reset();
    buffer_.clear();
    host_.finished(result);
}

void CheckTransfer::show(TransferView view) {
    // The host hears only of a view that differs from the last one shown.
    if (view == view_)
        return;
    view_ = std::move(view);
    host_.viewChanged(view_);
}

} // namespace tarvel
