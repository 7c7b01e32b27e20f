#pragma once
// The connection test: wake the dialer as a read does, with 0x60 every 250 ms
// (the first at once), until its read handshake answer (16 bytes or more,
// positions 10 to 14 all 0x60), and leave without acknowledging it. Nothing of
// the configuration is read or written.
//
// Why the read wake-up: after a read handshake the dialer waits for the
// acknowledgement 0x1F, and either wake-up byte starts a new exchange from
// there, so a Send or a Read may follow at once. After a send handshake it
// would wait for a record frame, and 0x60 is also the high byte of a record
// address (0x6000): the next Read's wake-up bytes would be taken for the start
// of a frame.
//
// The test ends done once the line has been quiet for 100 ms after the
// handshake (at most 1 s after it), so that a second handshake, answering a
// wake-up byte that crossed the first, is not left on the line.

#include "link/transfer.h"
#include "link/wake_up.h"

namespace tarvel {

class CheckTransfer final : public Transfer {
public:
    static constexpr std::chrono::milliseconds kWakeUpInterval{250};
    static constexpr std::chrono::milliseconds kSettleTime{100};
    static constexpr std::chrono::milliseconds kSettleLimit{1000};
    static constexpr std::uint8_t kWakeUpByte = 0x60;
    static constexpr int kProgressMaximum = 1;
    // How long a test wakes the dialer unless told otherwise.
    static constexpr std::chrono::milliseconds kDefaultWakeUpLimit{10000};

    explicit CheckTransfer(TransferHost& host, TransferOptions options = {});

    void start(TimePoint now) override;
    void advance(TimePoint now) override;
    void bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) override;
    void cancel() override;
    void lineLost() override;

    std::optional<TimePoint> nextDeadline() const override;
    bool running() const override { return stage_ != Stage::Idle; }
    const TransferView& view() const override { return view_; }

private:
    enum class Stage { Idle, Waking, WakingStopped, Settling };

    void wakeUpTick(TimePoint now);
    void finish(TransferResult result);
    void show(TransferView view);

    TransferHost& host_;
    TransferOptions options_;
    Stage stage_ = Stage::Idle;
    ReceiveBuffer buffer_;
    WakeUp wakeUp_{kWakeUpByte, kWakeUpInterval};
    std::optional<TimePoint> firstWakeUp_; // the first wake-up byte that went out
    std::chrono::milliseconds handshakeTime_{0};
    std::optional<TimePoint> settledAt_;
    TimePoint settleLimit_{};
    TransferView view_;
};

} // namespace tarvel
