#include "link/send_transfer.h"

#include <algorithm>

namespace tarvel {

SendTransfer::SendTransfer(RecordTable table, TransferHost& host, TransferOptions options)
    : table_(std::move(table)), host_(host), options_(options) {
    view_.maximum = kProgressMaximum;
}

void SendTransfer::start(TimePoint now) {
    stage_ = Stage::Waking;
    wakeUp_.start(now, options_.wakeUpLimit);
    echoDeadline_.reset();
    silenceDeadline_.reset();
    resendAt_.reset();
    buffer_.clear();
    counter_ = 0;
    resends_ = 0;
    show({texts::kWaiting, 0, kProgressMaximum, true});
}

std::optional<TimePoint> SendTransfer::nextDeadline() const {
    return WakeUp::earliest(
        WakeUp::earliest(WakeUp::earliest(wakeUp_.nextDeadline(), echoDeadline_), resendAt_),
        silenceDeadline_);
}

void SendTransfer::advance(TimePoint now) {
    // Each step moves its own deadline past `now` or ends the transfer.
    while (running()) {
        if (wakeUp_.limitReached(now))
            finish({Outcome::Failed, failures::noAnswer()});
        else if (wakeUp_.tickDue(now))
            wakeUpTick(now);
        else if (silenceDeadline_ && *silenceDeadline_ <= now)
            finish({Outcome::Failed, failures::sendStopped(counter_, RecordTable::kLast)});
        else if (resendAt_ && *resendAt_ <= now)
            resend(now);
        else if (echoDeadline_ && *echoDeadline_ <= now)
            echoTimedOut(now);
        else
            return;
    }
}

void SendTransfer::wakeUpTick(TimePoint now) {
    counter_ = 0;
    buffer_.clear();
    show({texts::kWaiting, view_.progress, kProgressMaximum, true});
    if (wakeUp_.tick(now, host_) == WakeUp::Tick::NotCompleted)
        stage_ = Stage::WakingStopped;
}

void SendTransfer::bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) {
    if (!running())
        return;
    if (stage_ == Stage::Sending && !bytes.empty())
        silenceDeadline_ = now + kSilenceLimit;
    if (resendAt_) {
        // Still the damaged answer: drop it and wait for the line to go quiet.
        if (!bytes.empty())
            resendAt_ = std::min(now + kResyncQuiet, drainLimit_);
        return;
    }
    buffer_.append(bytes);
    const std::size_t n = buffer_.size();
    if (counter_ == 0) {
        // Until the next tick empties it, a reply without the mark just waits.
        if (n >= kEchoSize && buffer_.at(15) == kHandshakeMark &&
            buffer_.at(16) == kHandshakeMark) {
            wakeUp_.stop();
            stage_ = Stage::Sending;
            counter_ = 1;
            buffer_.clear();
            silenceDeadline_ = now + kSilenceLimit;
            sendRecord(1, now);
        }
        return;
    }
    if (n == kEchoSize) {
        if (frame_.confirmedBy(buffer_.bytes())) {
            ++counter_;
            resends_ = 0;
            buffer_.clear();
            sendRecord(counter_, now);
        } else {
            damagedAnswer(now, !frame_.lateEchoIn(buffer_.bytes()));
        }
    } else if (n > kEchoSize) {
        damagedAnswer(now, false);
    }
}

void SendTransfer::echoTimedOut(TimePoint now) {
    echoDeadline_.reset();
    if (buffer_.size() == 0) {
        // Nothing heard since the frame went out: no damage, and the line is
        // quiet already. The silence limit ends a dialer that stays away.
        resend(now);
        return;
    }
    damagedAnswer(now, false);
}

void SendTransfer::damagedAnswer(TimePoint now, bool whole) {
    buffer_.clear();
    echoDeadline_.reset();
    if (resends_ == kMaxResends) {
        finish({Outcome::Failed, failures::recordNotConfirmed(counter_, RecordTable::kLast)});
        return;
    }
    // An echo a stray byte put out of step waits for quiet, or its last bytes
    // would lead the next echo out of step too; so does a long run of damaged
    // echoes, which may be out of step and damaged besides.
    const bool atOnce = whole && resends_ < kResendsAtOnce;
    ++resends_;
    if (atOnce) {
        sendRecord(counter_, now);
        return;
    }
    drainLimit_ = now + kEchoTimeout;
    resendAt_ = now + kResyncQuiet;
}

void SendTransfer::resend(TimePoint now) {
    resendAt_.reset();
    sendRecord(counter_, now);
}

void SendTransfer::sendRecord(int n, TimePoint now) {
    if (n == kProgressMaximum) {
        finish({Outcome::Done, {}});
        return;
    }
    show({texts::kSending, n, kProgressMaximum, true});
    frame_ = frameOf(table_[n]);
    echoDeadline_ = now + kEchoTimeout;
    try {
        // A short write is not looked at: the echo time-out resends.
        host_.write(frame_.bytes);
    } catch (const LinkError& error) {
        host_.writeRefused(error);
    }
}

void SendTransfer::cancel() {
    if (running())
        finish({Outcome::Cancelled, {}});
}

void SendTransfer::lineLost() {
    if (running())
        finish({Outcome::Failed, failures::lineLost()});
}

void SendTransfer::finish(TransferResult result) {
    result.partlySent = stage_ == Stage::Sending && result.outcome != Outcome::Done;
    stage_ = Stage::Idle;
    wakeUp_.stop();
    echoDeadline_.reset();
    silenceDeadline_.reset();
    resendAt_.reset();
    buffer_.clear();
    counter_ = 0;
    resends_ = 0;
    host_.finished(result);
}

void SendTransfer::show(TransferView view) {
    if (view == view_)
        return;
    view_ = std::move(view);
    host_.viewChanged(view_);
}

} // namespace tarvel
