#pragma once
// The send transfer: wake the dialer with 0xAA every 500 ms until its handshake
// answer (16 bytes or more, positions 15 and 16 both 0x06), then send records 1
// to 294 one frame at a time, each until its 16-byte echo answer confirms it.
//
// A damaged echo (a compared byte differs) sends the same record again as soon
// as its 16 bytes are in. Where more bytes may still be arriving (more than 16
// waiting, the second damaged echo of a record in a row, which a stray byte
// may have put out of step, or an echo not complete 1 s after its frame) the
// buffer is emptied
// and the record goes again once the line has been quiet for 30 ms (at most
// 1 s after the damage): the rest of a damaged answer, or a stray byte that put
// the answers out of step, is dropped rather than taken for the start of the
// next echo. No answer at all 1 s after a frame sends it again at once.
//
// The 31st damaged answer to one record in a row (that is, after 30 resends)
// ends the transfer, failed; so does a dialer that sends nothing for 5 s. The
// confirmed echo of record 294 ends it, done; the last progress shown is 294
// of 295. A transfer that ends otherwise once record 1 has gone out reports
// that the dialer holds part of the old and part of the new configuration.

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
    static constexpr std::chrono::milliseconds kSilenceLimit{5000};
    static constexpr int kMaxResends = 30;
    // Damaged echoes in a row resent without waiting for quiet.
    static constexpr int kResendsAtOnce = 4;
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
    // A damaged answer; `whole` when its 16 bytes are in, nothing more came and
    // it is no echo out of step.
    void damagedAnswer(TimePoint now, bool whole);
    void echoTimedOut(TimePoint now);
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
    std::optional<TimePoint> silenceDeadline_; // while sending: the dialer's last byte + limit
    std::optional<TimePoint> resendAt_;        // set while the rest of a damaged answer drains
    TimePoint drainLimit_{};                   // a line that never goes quiet resends anyway
    TransferView view_;
};

} // namespace tarvel
