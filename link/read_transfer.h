#pragma once
// The read transfer, run as passes until the dialer's answers are confirmed.
//
// A pass: wake the dialer with 0x60 every 250 ms until its handshake answer
// (16 bytes or more, positions 10 to 14 all 0x60), acknowledge it with 0x1F,
// then acknowledge every 18-byte answer frame; the 336th acknowledgement (the
// 335th frame) ends the pass. Each pass keeps its raw frames by position of
// arrival. A frame that is not whole 100 ms after its first byte (a byte lost
// on the line), or more than 18 bytes waiting (a byte too many), is
// acknowledged anyway and counts as missing in that pass.
//
// Frames are counted, so a stray byte that arrives apart from its frame puts
// every later frame of the pass out of step by one, and the last frame then
// leaves one byte over: the pass waits 100 ms of quiet after its last
// acknowledgement, and a byte in that time discards the whole pass.
//
// After each pass the passes are compared (PassAgreement). Passes go on while
// they confirm more positions, up to the budget; two passes in a row that
// confirm nothing new end the read, failed. Once every position is confirmed,
// the agreed frames are decoded once, in order, into a copy of the
// configuration, which then replaces it, and the transfer ends done with the
// decoder's notes (decodeAnswers): a field the answers write twice takes the
// later value, a text whose last chunk never comes keeps its value (taken so
// only when no copy came with its address damaged). A position may stay
// unconfirmed only when every copy of it is a frame a read writes nothing for
// (readWritesNothing), the confirmed frames carry every field a read carries,
// and every text's confirmed chunks are as many as its length calls for: then
// no field can hang on it. When positions stay unconfirmed after the last
// pass, it ends failed, naming the fields those frames carry (unsettledAnswers:
// the answers changed between passes, agree on values a read cannot take, or
// do not agree), and the configuration is left as it was. Between
// passes the dialer is woken again as at the start, the first wake-up byte
// going out as soon as the pass has settled.
//
// No byte for 2 s during a pass ends the transfer, failed, likewise untouched.

#include "link/pass_agreement.h"
#include "link/read_decoder.h"
#include "link/transfer.h"
#include "link/wake_up.h"
#include "model/configuration.h"

#include <functional>
#include <vector>

namespace tarvel {

struct ReadOptions {
    static constexpr int kDefaultPasses = 12;
    static constexpr int kMostPasses = 16;
    // The most passes; 1 reads once and takes every whole frame unverified.
    int passes = kDefaultPasses;
    // Frames that count as one more copy at the position that names their
    // address (what a send just wrote).
    std::vector<AnswerFrame> trusted;
};

class ReadTransfer final : public Transfer {
public:
    static constexpr std::chrono::milliseconds kWakeUpInterval{250};
    static constexpr std::chrono::milliseconds kSilenceTimeout{2000};
    static constexpr std::chrono::milliseconds kSettleTime{100};
    static constexpr std::chrono::milliseconds kFrameTimeout{100};
    static constexpr std::uint8_t kWakeUpByte = 0x60;
    static constexpr std::uint8_t kAckByte = 0x1F;
    static constexpr int kProgressMaximum = 336;
    static constexpr int kFrameCount = kProgressMaximum - 1; // 335

    // Replaces `config`, which must outlive the transfer, only when the read
    // ends done.
    ReadTransfer(Configuration& config, TransferHost& host, TransferOptions options = {},
                 ReadOptions read = {});

    void start(TimePoint now) override;
    void advance(TimePoint now) override;
    void bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) override;
    void cancel() override;
    void lineLost() override;

    std::optional<TimePoint> nextDeadline() const override;
    bool running() const override { return stage_ != Stage::Idle; }
    const TransferView& view() const override { return view_; }

    // 0 while waking, 1 after the handshake, one more per acknowledgement.
    int recordCounter() const { return counter_; }
    // The pass under way (from 1), or the last one.
    int pass() const { return pass_; }
    const PassAgreement& agreement() const { return agreement_; }
    // By position (from 1): the addresses that frames cut short began with.
    const std::vector<std::vector<std::uint16_t>>& begun() const { return begun_; }

private:
    enum class Stage { Idle, Waking, WakingStopped, Reading, Settling };

    void wakeUpTick(TimePoint now);
    void ACK(TimePoint now);
    void frameMissing(TimePoint now);
    // The pass is over; `inStep` false discards its frames.
    void endPass(bool inStep, TimePoint now);
    // The frames to decode when the passes so far settle every field.
    std::optional<std::vector<AnswerFrame>> settledFrames() const;
    void finishWith(const std::vector<AnswerFrame>& frames);
    void finish(TransferResult result);
    void show(TransferView view);
    // The view's part that tells how far the passes came.
    TransferView withPasses(TransferView view) const;

    Configuration& config_;
    TransferHost& host_;
    TransferOptions options_;
    ReadOptions read_;
    PassAgreement agreement_;

    Stage stage_ = Stage::Idle;
    ReceiveBuffer buffer_;
    int counter_ = 0;
    int pass_ = 0;
    PassFrames frames_; // of the pass under way
    // By position: the addresses that frames cut short began with, to name
    // their fields should the position stay unconfirmed.
    std::vector<std::vector<std::uint16_t>> begun_;
    bool complete_ = false;
    std::size_t bestConfirmed_ = 0; // the most positions confirmed after a pass
    int stalled_ = 0;               // passes in a row that confirmed nothing new
    int unconfirmedFields_ = 0;
    WakeUp wakeUp_{kWakeUpByte, kWakeUpInterval};
    std::optional<TimePoint> silenceDeadline_;
    std::optional<TimePoint> frameDeadline_; // a frame begun must be whole by then
    std::optional<TimePoint> settledAt_;
    TransferView view_;
};

} // namespace tarvel
