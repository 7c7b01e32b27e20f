// The send path fed arbitrary answers in virtual time, through a Session over a
// line whose far end is the fuzzer. The input is a configuration (a few field
// writes over a full one or the start-up one) and then a script of events:
// answers good, damaged or arbitrary, time passing, write failures, Cancel, the
// line lost. Checked throughout:
//  - only wake-up bytes go out before the handshake answer, then only the
//    frames of the table in record order, each shown as the progress;
//  - the next record goes out only after a 16-byte answer confirmed the last,
//    a record goes out again only after a damaged answer or the echo time-out,
//    and never after more than kMaxResends damaged answers in a row;
//  - the transfer ends once, with the outcome its cause calls for (a partial
//    send reported exactly when it ended early after record 1 went out), and
//    a silent dialer ends it within the silence limit: it never hangs.

#include "fuzz/fuzz_harness.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "link/send_transfer.h"
#include "model/configuration.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>

using namespace tarvel;
using namespace tarvel::fuzzing;

namespace {

constexpr int kLast = RecordTable::kLast;
// Counted from the dialer's last byte.
constexpr std::chrono::milliseconds kSilentDialerLimit = SendTransfer::kSilenceLimit;

class SendRun {
public:
    explicit SendRun(FuzzedDataProvider& input) : input_(input) {}

    void run() {
        Configuration config = input_.ConsumeBool() ? fullConfiguration() : Configuration();
        const int writes = input_.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < writes; ++i) {
            const auto id = input_.ConsumeIntegralInRange<FieldId>(0, catalogue::kFieldCount - 1);
            if (catalogue::spec(id).kind == FieldKind::RadioMember)
                config.setChecked(id, input_.ConsumeBool());
            else
                config.setText(id, input_.ConsumeRandomLengthString(200));
        }
        const LocalTime time{2024, 2, 29, 23, 59};
        TransferOptions options;
        if (input_.ConsumeBool())
            options.wakeUpLimit =
                std::chrono::milliseconds(input_.ConsumeIntegralInRange(1, 20000));

        line_.onWrite = [this](const Bytes& bytes, bool) { written(bytes); };
        try {
            session_.startSend("fuzz", config, time, options);
        } catch (const LinkError&) {
            // A number field at fault: nothing went out and the port is closed again.
            require(!session_.running() && !line_.isOpen() && line_.writes.empty(),
                    "a refused send left something behind");
            return;
        }
        const RecordTable table = fill(config, time);
        for (int k = 1; k <= kLast; ++k)
            frames_[k] = frameOf(table[k]);
        start_ = now_;
        options_ = options;

        while (input_.remaining_bytes() > 0 && session_.running())
            event();
        finishSilently();
    }

private:
    void event() {
        switch (input_.ConsumeIntegralInRange(0, 10)) {
        case 0:
            deliver(input_.ConsumeBytes<std::uint8_t>(input_.ConsumeIntegralInRange(1, 24)));
            break;
        case 1:
            deliver(echo());
            break;
        case 2: {
            Bytes answer = echo();
            answer[input_.ConsumeIntegralInRange<std::size_t>(0, kEchoSize - 1)] ^=
                input_.ConsumeIntegralInRange<std::uint8_t>(1, 255);
            deliver(answer);
            break;
        }
        case 3: {
            Bytes answer = input_.ConsumeBytes<std::uint8_t>(14);
            answer.resize(14);
            answer.push_back(SendTransfer::kHandshakeMark);
            answer.push_back(SendTransfer::kHandshakeMark);
            deliver(answer);
            break;
        }
        case 4: {
            const Bytes answer = echo();
            const auto cut = input_.ConsumeIntegralInRange<std::size_t>(1, kEchoSize - 1);
            deliver(Bytes(answer.begin(), answer.begin() + static_cast<long>(cut)));
            deliver(Bytes(answer.begin() + static_cast<long>(cut), answer.end()));
            break;
        }
        case 5:
            pass(std::chrono::milliseconds(input_.ConsumeIntegralInRange(0, 2500)));
            break;
        case 6:
            line_.nextWrite = input_.PickValueInArray(
                {WriteMode::Whole, WriteMode::Nothing, WriteMode::Short, WriteMode::Refused});
            break;
        case 7:
            cancelled_ = true;
            session_.cancel();
            break;
        case 8:
            lost_ = true;
            line_.lose();
            break;
        case 9:
            if (recorder_.deadline)
                pass(*recorder_.deadline - now_);
            break;
        case 10: {
            // A run of good answers, so that inputs reach the last records.
            const int count = input_.ConsumeIntegralInRange(1, kLast);
            for (int i = 0; i < count && session_.running(); ++i) {
                deliver(echo());
                pass(std::chrono::milliseconds(input_.ConsumeIntegralInRange(0, 3)));
            }
            break;
        }
        }
    }

    // The answer a dialer gives to the last frame: its data bytes repeated.
    Bytes echo() const {
        if (record_ == 0)
            return Bytes(kEchoSize, 0);
        const auto& frame = frames_[record_].bytes;
        return Bytes(frame.begin() + 2, frame.end());
    }

    void deliver(const Bytes& bytes) {
        if (bytes.empty() || !line_.isOpen())
            return;
        since_.insert(since_.end(), bytes.begin(), bytes.end());
        heardAt_ = now_;
        line_.deliver(bytes);
    }

    void pass(std::chrono::milliseconds span) {
        now_ += std::max(span, std::chrono::milliseconds(0));
        if (recorder_.deadline && *recorder_.deadline <= now_)
            session_.advance();
        require(!recorder_.deadline || *recorder_.deadline > now_,
                "a deadline left in the past after advance");
    }

    // Checks every write against what the transfer may send at this point.
    void written(const Bytes& bytes) {
        const Transfer* transfer = session_.transfer();
        require(transfer && transfer->running(), "a write outside a running transfer");
        if (bytes.size() == 1) {
            require(bytes[0] == SendTransfer::kWakeUpByte, "a single byte other than 0xAA");
            require(record_ == 0, "a wake-up byte after the handshake answer");
            since_.clear();
            return;
        }
        require(bytes.size() == kFrameSize,
                [&] { return "a write of " + std::to_string(bytes.size()) + " bytes"; });
        // The blank records share one frame, so which record this is follows
        // from the answer before it.
        const int k = record_ == 0 || confirmed() ? record_ + 1 : record_;
        require(k <= kLast && std::equal(bytes.begin(), bytes.end(), frames_[k].bytes.begin()),
                [&] { return "a frame other than record " + std::to_string(k); });
        require(transfer->view().progress == k, "the progress does not show the record sent");
        if (record_ == 0) {
            require(since_.size() >= kEchoSize && since_[14] == SendTransfer::kHandshakeMark &&
                        since_[15] == SendTransfer::kHandshakeMark,
                    "record 1 went out without a handshake answer");
        } else if (k == record_) {
            const bool damaged = since_.size() >= kEchoSize;
            require(damaged || now_ >= sentAt_ + SendTransfer::kEchoTimeout,
                    "a resend without a damaged answer or the time-out");
        }
        // A time-out with nothing heard is no damage.
        damaged_ = k == record_ ? damaged_ + (since_.empty() ? 0 : 1) : 0;
        require(damaged_ <= SendTransfer::kMaxResends, "too many resends of one record");
        record_ = k;
        sentAt_ = now_;
        since_.clear();
    }

    bool confirmed() const {
        return since_.size() == kEchoSize && frames_[record_].confirmedBy(since_);
    }

    // No more input: the dialer says nothing. Whatever state it is in, the
    // transfer ends on its own or is waiting for Cancel at the wake-up.
    void finishSilently() {
        const TimePoint silentFrom = now_;
        const bool sending = session_.running() && record_ > 0;
        for (int step = 0; step < 1000 && session_.running(); ++step) {
            if (recorder_.deadline) {
                pass(*recorder_.deadline - now_);
            } else {
                require(record_ == 0 && session_.transfer()->view().cancelVisible,
                        "a transfer with nothing due that is past the wake-up");
                cancelled_ = true;
                session_.cancel();
            }
            if (!options_.wakeUpLimit && record_ == 0 && step > 40 && session_.running()) {
                // Waking without a limit goes on until Cancel, as the dialog does.
                cancelled_ = true;
                session_.cancel();
            }
        }
        require(recorder_.result.has_value(), "the transfer never ended");
        require(!session_.running() && !line_.isOpen(), "the port stays open after the end");
        if (sending)
            require(now_ - silentFrom <= kSilentDialerLimit,
                    "a silent dialer was waited for too long");
        checkOutcome(*recorder_.result);
    }

    void checkOutcome(const TransferResult& result) {
        require(result.partlySent == (record_ > 0 && result.outcome != Outcome::Done),
                "a partial send reported wrongly");
        switch (result.outcome) {
        case Outcome::Done:
            require(record_ == kLast && confirmed(), "done without record 294 confirmed");
            break;
        case Outcome::Cancelled:
            require(cancelled_, "cancelled without Cancel");
            break;
        case Outcome::Failed:
            switch (result.failure.reason) {
            case FailureReason::NoAnswer:
                require(record_ == 0 && options_.wakeUpLimit &&
                            now_ - start_ >= *options_.wakeUpLimit,
                        "no answer reported early or after the handshake");
                break;
            case FailureReason::RecordNotConfirmed:
                require(damaged_ == SendTransfer::kMaxResends && !since_.empty(),
                        "a record given up before its last resend");
                require(result.failure.message.find(" " + std::to_string(record_) + " of 294") !=
                            std::string::npos,
                        "the failure names another record: " + result.failure.message);
                break;
            case FailureReason::AnswersStopped:
                require(record_ > 0 && now_ - heardAt_ >= SendTransfer::kSilenceLimit,
                        "a dialer given up for silence while it answered");
                break;
            case FailureReason::LineLost:
                require(lost_, "line lost reported while the line was there");
                break;
            default:
                broken("a send failed for a read's reason: " + result.failure.message);
            }
            break;
        }
    }

    FuzzedDataProvider& input_;
    TimePoint now_{0};
    FuzzLine line_;
    Recorder recorder_;
    Session session_{line_, recorder_, [this] { return now_; }};
    TransferOptions options_;
    TimePoint start_{0};
    std::array<RecordFrame, kLast + 1> frames_{};
    int record_ = 0;       // the record last sent, 0 before the first
    int damaged_ = 0;      // resends after damaged answers in a row
    TimePoint heardAt_{0}; // the dialer's last byte
    TimePoint sentAt_{0};
    Bytes since_; // bytes delivered since the last write
    bool cancelled_ = false;
    bool lost_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    SendRun(input).run();
    return 0;
}
