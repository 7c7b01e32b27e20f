#include "link/read_transfer.h"

namespace tarvel {

ReadTransfer::ReadTransfer(Configuration& config, TransferHost& host, TransferOptions options)
    : config_(config), host_(host), options_(options) {
    view_.maximum = kProgressMaximum;
}

void ReadTransfer::start(TimePoint now) {
    decoder_.reset();
    stage_ = Stage::Waking;
    wakeUp_.start(now, options_.wakeUpLimit);
    silenceDeadline_.reset();
    settledAt_.reset();
    buffer_.clear();
    counter_ = 0;
    complete_ = false;
    show({texts::kWaiting, 0, kProgressMaximum, true});
}

std::optional<TimePoint> ReadTransfer::nextDeadline() const {
    return WakeUp::earliest(WakeUp::earliest(wakeUp_.nextDeadline(), silenceDeadline_), settledAt_);
}

void ReadTransfer::advance(TimePoint now) {
    while (running()) {
        if (wakeUp_.limitReached(now))
            finish({Outcome::Failed, failures::noAnswer()});
        else if (settledAt_ && *settledAt_ <= now)
            finish({Outcome::Done, {}, decoder_.notes()});
        else if (silenceDeadline_ && *silenceDeadline_ <= now)
            finish({Outcome::Failed, failures::answersStopped(counter_ - 1, kFrameCount)});
        else if (wakeUp_.tickDue(now))
            wakeUpTick(now);
        else
            return;
    }
}

void ReadTransfer::wakeUpTick(TimePoint now) {
    counter_ = 0;
    buffer_.clear();
    show({texts::kWaiting, view_.progress, kProgressMaximum, true});
    if (wakeUp_.tick(now, host_) == WakeUp::Tick::NotCompleted)
        stage_ = Stage::WakingStopped;
}

void ReadTransfer::bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) {
    if (!running())
        return;
    if (stage_ == Stage::Settling) {
        if (!bytes.empty())
            finish({Outcome::Failed, failures::answersOutOfStep()});
        return;
    }
    buffer_.append(bytes);
    if (stage_ == Stage::Reading && !bytes.empty())
        silenceDeadline_ = now + kSilenceTimeout;
    const std::size_t n = buffer_.size();
    try {
        if (counter_ == 0) {
            if (n < 16)
                return;
            bool handshake = true;
            for (std::size_t p = 10; p <= 14; ++p)
                handshake = handshake && buffer_.at(p) == kWakeUpByte;
            if (!handshake) {
                buffer_.clear();
                return;
            }
            // Waking goes on until the acknowledgement is out: a refused one
            // must not leave the transfer with neither ticks nor time-out.
            ACK(now);
            wakeUp_.stop();
            stage_ = Stage::Reading;
        } else if (n == kFrameSize) {
            std::array<std::uint8_t, kFrameSize> frame{};
            std::copy_n(buffer_.bytes().begin(), kFrameSize, frame.begin());
            decoder_.decode(frame, config_, [&] { ACK(now); });
        } else if (n > kFrameSize) {
            finish({Outcome::Failed, failures::answersStopped(counter_ - 1, kFrameCount)});
            return;
        }
    } catch (const LinkError& error) {
        // The acknowledgement did not go out: the transfer does not advance.
        host_.writeRefused(error);
    }
    // The last frame's value is written before the line is watched for a byte
    // left over.
    if (complete_) {
        complete_ = false;
        stage_ = Stage::Settling;
        silenceDeadline_.reset();
        settledAt_ = now + kSettleTime;
    }
}

void ReadTransfer::ACK(TimePoint now) {
    const std::uint8_t ack[] = {kAckByte};
    // A short write is not looked at; a refused one throws before anything moves.
    host_.write(ack);
    ++counter_;
    buffer_.clear();
    silenceDeadline_ = now + kSilenceTimeout;
    show({texts::kReading, counter_, kProgressMaximum, true});
    if (counter_ == kProgressMaximum)
        complete_ = true;
}

void ReadTransfer::cancel() {
    if (running())
        finish({Outcome::Cancelled, {}});
}

void ReadTransfer::lineLost() {
    if (running())
        finish({Outcome::Failed, failures::lineLost()});
}

void ReadTransfer::finish(TransferResult result) {
    stage_ = Stage::Idle;
    wakeUp_.stop();
    silenceDeadline_.reset();
    settledAt_.reset();
    buffer_.clear();
    counter_ = 0;
    complete_ = false;
    host_.finished(result);
}

void ReadTransfer::show(TransferView view) {
    if (view == view_)
        return;
    view_ = std::move(view);
    host_.viewChanged(view_);
}

} // namespace tarvel
