/*
 * Runs the read as a state machine with two inputs: bytesReceived() for what the line brings and
 * advance() for what falls due, with nextDeadline() telling the caller when to come back. counter_
 * ties them together: 0 while waking, then the position of the frame awaited, moved up by ACK()
 * alone. Each pass that gets through its frames ends in endPass(), which adds them to agreement_
 * and either finishes or wakes the dialer again. All endings go through finish(), which clears the
 * deadlines and tells the host.
 */
#include "link/read_transfer.h"

#include "link/answer_fields.h"
#include "link/device_map.h"
#include "link/read_back.h"

#include <algorithm>

namespace tarvel {

// agreement_ is built from read_.trusted because the parameter has been moved from by then; this
// relies on read_ being declared before agreement_. The number of passes is brought into 1 to 16,
// so a request for 0 reads once.
ReadTransfer::ReadTransfer(Configuration& config, TransferHost& host, TransferOptions options,
                           ReadOptions read)
    : config_(config), host_(host), options_(options), read_(std::move(read)),
      agreement_(kFrameCount, read_.trusted) {
    read_.passes = std::clamp(read_.passes, 1, ReadOptions::kMostPasses);
    unconfirmedFields_ = static_cast<int>(fieldsReadCarries().size());
    view_.maximum = kProgressMaximum;
}

void ReadTransfer::start(TimePoint now) {
    stage_ = Stage::Waking;
    wakeUp_.start(now, options_.wakeUpLimit);
    // A fresh agreement holding only the trusted frames, so that copies from an earlier run do not
    // count when the transfer is started again.
    agreement_ = PassAgreement(kFrameCount, read_.trusted);
    silenceDeadline_.reset();
    frameDeadline_.reset();
    settledAt_.reset();
    buffer_.clear();
    counter_ = 0;
    pass_ = 1;
    frames_.assign(kFrameCount, std::nullopt);
    begun_.assign(kFrameCount, {});
    complete_ = false;
    bestConfirmed_ = 0;
    stalled_ = 0;
    unconfirmedFields_ = static_cast<int>(fieldsReadCarries().size());
    show({texts::kWaiting, 0, kProgressMaximum, true, pass_});
}

std::optional<TimePoint> ReadTransfer::nextDeadline() const {
    return WakeUp::earliest(
        WakeUp::earliest(WakeUp::earliest(wakeUp_.nextDeadline(), silenceDeadline_), settledAt_),
        frameDeadline_);
}

// Handles one due event per turn and looks again, since each handler may move deadlines or end the
// transfer. The order matters when a call comes late: an unfinished frame is dealt with before the
// silence, and its acknowledgement sets the silence deadline anew, so the read goes on.
void ReadTransfer::advance(TimePoint now) {
    while (running()) {
        if (wakeUp_.limitReached(now))
            finish({Outcome::Failed, failures::noAnswer()});
        else if (settledAt_ && *settledAt_ <= now)
            endPass(true, now);
        else if (frameDeadline_ && *frameDeadline_ <= now)
            frameMissing(now);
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
    // Drops a partial handshake, whose bytes would otherwise shift positions 10 to 14 of the next
    // answer.
    buffer_.clear();
    show({texts::kWaiting, view_.progress, kProgressMaximum, true, pass_});
    if (wakeUp_.tick(now, host_) == WakeUp::Tick::NotCompleted)
        stage_ = Stage::WakingStopped;
}

void ReadTransfer::bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) {
    if (!running() || bytes.empty())
        return;
    if (stage_ == Stage::Settling) {
        endPass(false, now);
        return;
    }
    const bool begun = buffer_.size() == 0;
    buffer_.append(bytes);
    const std::size_t n = buffer_.size();
    try {
        if (counter_ == 0) {
            // A shorter answer may still be growing; it stays in the buffer until the next wake-up
            // tick empties it.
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
            return;
        }
        // Every arrival puts off the silence deadline, but only the first bytes of a frame set the
        // frame deadline, so a trickle of bytes cannot hold an unfinished frame open.
        silenceDeadline_ = now + kSilenceTimeout;
        if (begun)
            frameDeadline_ = now + kFrameTimeout;
        if (n == kFrameSize) {
            // Frame and position are taken before ACK(), which empties the buffer and moves the
            // counter on; the first frame comes at counter 1 and goes to index 0. When the write
            // is refused, the frame is not stored and its bytes stay, so the frame deadline, still
            // running, has it acknowledged later as missing.
            AnswerFrame frame{};
            std::copy_n(buffer_.bytes().begin(), kFrameSize, frame.begin());
            const std::size_t position = static_cast<std::size_t>(counter_);
            ACK(now);
            frames_.at(position - 1) = frame;
        } else if (n > kFrameSize) {
            ACK(now); // a byte too many: the frame counts as missing
        }
    } catch (const LinkError& error) {
        // The acknowledgement did not go out: the transfer does not advance.
        host_.writeRefused(error);
    }
    if (complete_) {
        complete_ = false;
        stage_ = Stage::Settling;
        // ACK() has just set this deadline again; left standing, it would run on into the waking
        // of the next pass and could end the read there.
        silenceDeadline_.reset();
        settledAt_ = now + kSettleTime;
    }
}

void ReadTransfer::frameMissing(TimePoint now) {
    // Cleared before ACK(), because after a refused write a deadline still due would keep
    // advance() looping on it without end.
    frameDeadline_.reset();
    // Two bytes are enough for the address. begun_ gathers these over all passes, and
    // settledFrames() uses them to judge a position that stays unconfirmed.
    if (buffer_.size() >= 2 && counter_ >= 1)
        begun_.at(static_cast<std::size_t>(counter_ - 1))
            .push_back(static_cast<std::uint16_t>(buffer_.at(1) << 8 | buffer_.at(2)));
    try {
        ACK(now);
    } catch (const LinkError& error) {
        host_.writeRefused(error);
    }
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
    // The handshake takes the counter from 0 to 1 and each frame adds one, so the 335th frame
    // brings 336. ACK() then only sets complete_; its callers see to the change to Settling.
    ++counter_;
    buffer_.clear();
    frameDeadline_.reset();
    silenceDeadline_ = now + kSilenceTimeout;
    show({texts::kReading, counter_, kProgressMaximum, true, pass_});
    if (counter_ == kProgressMaximum)
        complete_ = true;
}

void ReadTransfer::endPass(bool inStep, TimePoint now) {
    settledAt_.reset();
    if (!inStep)
        frames_.assign(kFrameCount, std::nullopt);

    if (read_.passes == 1) {
        if (!inStep) {
            finish({Outcome::Failed, failures::answersOutOfStep()});
            return;
        }
        // One pass is taken as it came: every frame it got whole stands.
        agreement_ = PassAgreement::unverified(kFrameCount);
    }
    // A discarded pass is added too, with every position missing.
    agreement_.add(frames_);
    if (const auto frames = settledFrames()) {
        finishWith(*frames);
        return;
    }
    unconfirmedFields_ = static_cast<int>(unconfirmedAnswers(agreement_, begun_).fields.size());
    const std::size_t confirmed = agreement_.positions() - agreement_.unconfirmed().size();
    // The first pass is exempt, since it may confirm nothing and would then not exceed the
    // starting best of 0. With 300, 320, 320 and 320 positions confirmed, stalled_ goes 0, 0, 1, 2
    // and the read fails after pass 4, even with passes left.
    if (pass_ >= 2 && confirmed <= bestConfirmed_)
        ++stalled_;
    else
        stalled_ = 0;
    bestConfirmed_ = std::max(bestConfirmed_, confirmed);
    if (pass_ >= read_.passes || stalled_ >= 2) {
        finish({Outcome::Failed, unsettledAnswers(agreement_, begun_)});
        return;
    }
    // Wake the dialer again for the next pass.
    ++pass_;
    // Only what belongs to a single pass is reset; agreement_ and begun_ carry over to the next.
    frames_.assign(kFrameCount, std::nullopt);
    buffer_.clear();
    counter_ = 0;
    stage_ = Stage::Waking;
    wakeUp_.startAtOnce(now, options_.wakeUpLimit);
    show({texts::kWaiting, 0, kProgressMaximum, true, pass_});
}

std::optional<std::vector<AnswerFrame>> ReadTransfer::settledFrames() const {
    // Every position confirmed: the answers are read as they stand, a field
    // written twice too, and a text whose last chunk never came when no copy
    // came with its address damaged (which might be that chunk's).
    if (agreement_.complete() &&
        (textsMissingChunks(agreement_).empty() || addressesAgree(agreement_)))
        return agreement_.agreed();
    // Some position unconfirmed: frames that agree on a first chunk but lack
    // a later one may hold it at that position, its address damaged.
    if (!textsMissingChunks(agreement_).empty())
        return std::nullopt;
    std::vector<AnswerFrame> frames;
    for (std::size_t p = 1; p <= agreement_.positions(); ++p) {
        if (const auto& frame = agreement_.confirmedAt(p)) {
            frames.push_back(*frame);
            continue;
        }
        std::vector<std::uint16_t> addresses = begun_.at(p - 1);
        for (const AnswerFrame& copy : agreement_.copiesAt(p))
            addresses.push_back(static_cast<std::uint16_t>(copy[0] << 8 | copy[1]));
        // A position without a known address could belong to any field, so it blocks the result,
        // as does a single address that a read would write something for.
        if (addresses.empty() ||
            !std::all_of(addresses.begin(), addresses.end(), readWritesNothing))
            return std::nullopt;
    }
    // A trial run with a decoder of its own: config_ stays untouched and the notes are thrown
    // away. It shows whether the confirmed frames alone reach every field.
    Configuration readBack = unreadConfiguration();
    ReadDecoder decoder;
    for (const AnswerFrame& frame : frames)
        decoder.decode(frame, readBack, {});
    if (!carriesEveryReadField(readBack))
        return std::nullopt;
    return frames;
}

void ReadTransfer::finishWith(const std::vector<AnswerFrame>& frames) {
    // Decoded into a copy, so that the configuration changes once and whole;
    // fields no frame carries keep their values, as with any read.
    Configuration read = config_;
    std::vector<ReadNote> notes = decodeAnswers(frames, read);
    // Replaced before finish(), so that the host finds the new values when it is told.
    config_ = read;
    TransferResult done{Outcome::Done, {}};
    done.notes = std::move(notes);
    finish(std::move(done));
}

void ReadTransfer::cancel() {
    // The check keeps an idle transfer from reporting a second ending.
    if (running())
        finish({Outcome::Cancelled, {}});
}

void ReadTransfer::lineLost() {
    if (running())
        finish({Outcome::Failed, failures::lineLost()});
}

// The host is called last, with everything at rest: running() is already false, and a start() made
// from finished() is not undone by the resets. pass_, agreement_ and begun_ are kept for later
// queries.
void ReadTransfer::finish(TransferResult result) {
    stage_ = Stage::Idle;
    wakeUp_.stop();
    silenceDeadline_.reset();
    frameDeadline_.reset();
    settledAt_.reset();
    buffer_.clear();
    counter_ = 0;
    complete_ = false;
    result.passes = pass_;
    host_.finished(result);
}

TransferView ReadTransfer::withPasses(TransferView view) const {
    view.mostPasses = read_.passes;
    view.unconfirmedFields = unconfirmedFields_;
    return view;
}

void ReadTransfer::show(TransferView view) {
    // Filled in before the comparison, so that a changed count of unconfirmed fields is reported
    // even when the progress stands still.
    view = withPasses(std::move(view));
    if (view == view_)
        return;
    view_ = std::move(view);
    host_.viewChanged(view_);
}

} // namespace tarvel
