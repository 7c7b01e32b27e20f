#pragma once
// The send transfer: wake the dialer with 0xAA every 500 ms until its handshake
// answer (16 bytes or more, positions 15 and 16 both 0x06), then send records 1
// to 294 one frame at a time, each until its 16-byte echo answer confirms it.
//
// A damaged answer (a compared byte differs, the echo is not complete 1 s after
// its frame, or more than 16 bytes are waiting) empties the buffer and sends the
// same record again once the line has been quiet for 30 ms (at most 1 s after
// the damage): the rest of a damaged answer, or a stray byte that put the
// answers out of step, is dropped rather than taken for the start of the next
// echo. The 11th damaged answer to
// one record in a row (that is, after 10 resends) ends the transfer, failed. The confirmed echo of
// record 294 ends it, done; the last progress shown is 294 of 295.

#include "link/record_frame.h"
#include "link/record_table.h"
#include "link/transfer.h"
#include "link/wake_up.h"

namespace tarvel {

class SendTransfer final : public Transfer {
public:
    static constexpr std::chrono::milliseconds kWakeUpInterval{500};
    static constexpr std::chrono::milliseconds kEchoTimeout{1000};
    static constexpr std::chrono::milliseconds kResyncQuiet{30};
    static constexpr int kMaxResends = 10;
    static constexpr std::uint8_t kWakeUpByte = 0xAA;
    static constexpr std::uint8_t kHandshakeMark = 0x06;
    static constexpr int kProgressMaximum = RecordTable::kLast + 1; // 295

    SendTransfer(RecordTable table, TransferHost& host, TransferOptions options = {});

    void start(TimePoint now) override;
    void advance(TimePoint now) override;
    void bytesReceived(std::span<const std::uint8_t> bytes, TimePoint now) override;
    void cancel() override;
    void lineLost() override;

    std::optional<TimePoint> nextDeadline() const override;
    bool running() const override { return stage_ != Stage::Idle; }
    const TransferView& view() const override { return view_; }

    // The record being sent (0 while waking or idle).
    int recordCounter() const { return counter_; }

private:
    enum class Stage { Idle, Waking, WakingStopped, Sending };

    void wakeUpTick(TimePoint now);
    void sendRecord(int n, TimePoint now); // SendB
    void damagedAnswer(TimePoint now);
    void resend(TimePoint now);
    void finish(TransferResult result);
    void show(TransferView view);

    RecordTable table_;
    TransferHost& host_;
    TransferOptions options_;

    Stage stage_ = Stage::Idle;
    ReceiveBuffer buffer_;
    int counter_ = 0;
    int resends_ = 0;
    RecordFrame frame_;
    WakeUp wakeUp_{kWakeUpByte, kWakeUpInterval};
    std::optional<TimePoint> echoDeadline_;
    std::optional<TimePoint> resendAt_; // set while the rest of a damaged answer drains
    TimePoint drainLimit_{};            // a line that never goes quiet resends anyway
    TransferView view_;
};

} // namespace tarvel
