#pragma once
// The read transfer: wake the dialer with 0x60 every 250 ms until its handshake
// answer (16 bytes or more, positions 10 to 14 all 0x60), acknowledge it with
// 0x1F, then decode and acknowledge every 18-byte answer frame. The 336th
// acknowledgement (the 335th frame) ends it, done.
//
// During Reading, no byte for 2 s, or more than 18 bytes waiting, ends it,
// failed; values already written stay in the configuration.
//
// Frames are counted, so one stray byte puts every later frame out of step by
// one, and the last frame then leaves one byte over. The transfer therefore
// ends done only after the line has stayed quiet for 100 ms after the 336th
// acknowledgement; a byte in that time ends it, failed.

#include "link/read_decoder.h"
#include "link/transfer.h"
#include "link/wake_up.h"
#include "model/configuration.h"

namespace tarvel {

class ReadTransfer final : public Transfer {
public:
    static constexpr std::chrono::milliseconds kWakeUpInterval{250};
    static constexpr std::chrono::milliseconds kSilenceTimeout{2000};
    static constexpr std::chrono::milliseconds kSettleTime{100};
    static constexpr std::uint8_t kWakeUpByte = 0x60;
    static constexpr std::uint8_t kAckByte = 0x1F;
    static constexpr int kProgressMaximum = 336;
    static constexpr int kFrameCount = kProgressMaximum - 1; // 335

    // Decodes into `config`, which must outlive the transfer.
    ReadTransfer(Configuration& config, TransferHost& host, TransferOptions options = {});

    // Also empties the decoder's text assembly state.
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
    const ReadDecoder& decoder() const { return decoder_; }

private:
    enum class Stage { Idle, Waking, WakingStopped, Reading, Settling };

    void wakeUpTick(TimePoint now);
    void ACK(TimePoint now);
    void finish(TransferResult result);
    void show(TransferView view);

    Configuration& config_;
    TransferHost& host_;
    TransferOptions options_;
    ReadDecoder decoder_;

    Stage stage_ = Stage::Idle;
    ReceiveBuffer buffer_;
    int counter_ = 0;
    bool complete_ = false;
    WakeUp wakeUp_{kWakeUpByte, kWakeUpInterval};
    std::optional<TimePoint> silenceDeadline_;
    std::optional<TimePoint> settledAt_;
    TransferView view_;
};

} // namespace tarvel
