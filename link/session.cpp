/*
 * Runs one transfer at a time over a serial line. A start call refuses while another runs, reopens
 * the port, builds the transfer and hands it to begin. Starts, deadlines, received bytes, cancel
 * and line loss reach the transfer through step, which sets busy_; bytes, cancel and line loss
 * that arrive during a step are held in the pending members until drain passes them on. The
 * transfer reports back through Host, and its end closes the line before the listener hears of it.
 */
#include "link/session.h"

#include "link/check_transfer.h"
#include "link/number_fields.h"
#include "link/read_transfer.h"
#include "link/send_transfer.h"

#include <algorithm>

namespace tarvel {

// Gives the running transfer the line to write to and passes its reports on.
class Session::Host final : public TransferHost {
public:
    explicit Host(Session& session) : session_(session) {}

    std::size_t write(std::span<const std::uint8_t> bytes) override {
        return session_.line_.write(bytes);
    }
    void viewChanged(const TransferView& view) override { session_.listener_.viewChanged(view); }
    void writeNotCompleted() override { session_.listener_.writeNotCompleted(); }
    void writeRefused(const LinkError& error) override { session_.listener_.writeRefused(error); }
    void finished(const TransferResult& result) override { session_.transferFinished(result); }

private:
    Session& session_;
};

Session::Session(SerialLine& line, SessionListener& listener, Clock clock)
    : line_(line), listener_(listener), clock_(std::move(clock)),
      host_(std::make_unique<Host>(*this)) {
    line_.onBytesArrived = [this](std::size_t count) { receive(count); };
    line_.onLineLost = [this] { onLineLost(); };
}

Session::~Session() {
    // The handlers capture this session, and the line may outlive it.
    line_.onBytesArrived = nullptr;
    line_.onLineLost = nullptr;
}

void Session::reopen(const std::string& portName) {
    // The name may be set only while the line is closed, so close comes first.
    line_.close();
    line_.setDeviceName(portName);
    line_.open();
}

void Session::startSend(const std::string& portName, const Configuration& config,
                        const LocalTime& time, TransferOptions options) {
    // Checked before reopen, which would close the line under the running transfer.
    if (running())
        throw LinkError("A transfer is already running.");
    reopen(portName);
    if (const auto fault = checkNumberFields(config)) {
        line_.close();
        throw LinkError(*fault, hints::kNumberField);
    }
    begin(std::make_unique<SendTransfer>(fill(config, time), *host_, options));
}

void Session::startRead(const std::string& portName, Configuration& config, TransferOptions options,
                        ReadOptions read) {
    if (running())
        throw LinkError("A transfer is already running.");
    reopen(portName);
    auto transfer = std::make_unique<ReadTransfer>(config, *host_, options, std::move(read));
    const ReadTransfer* started = transfer.get();
    begin(std::move(transfer), started);
}

void Session::startCheck(const std::string& portName, TransferOptions options) {
    if (running())
        throw LinkError("A transfer is already running.");
    reopen(portName);
    begin(std::make_unique<CheckTransfer>(*host_, options));
}

void Session::begin(std::unique_ptr<Transfer> transfer, const ReadTransfer* read) {
    // The finished transfer may still be on the stack (a listener starting the
    // next one from finished()), so it lives until the start after this one.
    retired_ = std::move(current_);
    current_ = std::move(transfer);
    read_ = read;
    // Input held for the previous transfer must not reach this one.
    pendingBytes_.clear();
    pendingCancel_ = false;
    pendingLineLost_ = false;
    scratch_.fill(0);
    Transfer* started = current_.get();
    step([this, started] { started->start(clock_()); });
}

void Session::advance() {
    // A call inside a step can be dropped: the step ends by reporting the next deadline.
    if (busy_ || !running())
        return;
    step([this] { current_->advance(clock_()); });
}

void Session::cancel() {
    if (!running())
        return;
    if (busy_) {
        pendingCancel_ = true;
        return;
    }
    step([this] { current_->cancel(); });
}

bool Session::running() const {
    return current_ && current_->running();
}

std::optional<TimePoint> Session::nextDeadline() const {
    return running() ? current_->nextDeadline() : std::nullopt;
}

void Session::receive(std::size_t count) {
    // Read even when no transfer runs, so that stray bytes never pile up; they
    // are dropped then.
    const std::size_t got = line_.read(std::span(scratch_).first(std::min(count, kScratchSize)));
    if (!running() || got == 0)
        return;
    // Copied out, because another event may refill scratch_ before the transfer sees these bytes.
    pendingBytes_.emplace_back(scratch_.begin(), scratch_.begin() + static_cast<long>(got));
    // The empty action is there for what step does after it: drain the queue and report the
    // deadline.
    if (!busy_)
        step([] {});
}

void Session::onLineLost() {
    if (!running())
        return;
    if (busy_) {
        pendingLineLost_ = true;
        return;
    }
    step([this] { current_->lineLost(); });
}

void Session::step(const std::function<void()>& action) {
    // Reached when a listener starts a transfer from inside a step; the outer step then drains and
    // reports the deadline for it.
    if (busy_) {
        action();
        return;
    }
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        // Clears the flag even when the action throws; left set, it would hold back later input.
        ~Busy() { flag = false; }
    };
    {
        Busy busy(busy_);
        action();
        drain();
    }
    listener_.deadlineChanged(nextDeadline());
}

void Session::drain() {
    while (running()) {
        // Line loss goes before cancel, and cancel before bytes. The loop reads running() and
        // current_ afresh, since a call may end the transfer or lead to a new one.
        if (pendingLineLost_) {
            pendingLineLost_ = false;
            current_->lineLost();
        } else if (pendingCancel_) {
            pendingCancel_ = false;
            current_->cancel();
        } else if (!pendingBytes_.empty()) {
            // Moved out and erased before the call, because a write inside bytesReceived may add
            // to pendingBytes_ and move its elements.
            const std::vector<std::uint8_t> bytes = std::move(pendingBytes_.front());
            pendingBytes_.erase(pendingBytes_.begin());
            current_->bytesReceived(bytes, clock_());
        } else {
            return;
        }
    }
    pendingBytes_.clear();
}

void Session::transferFinished(const TransferResult& result) {
    line_.close();
    scratch_.fill(0);
    listener_.finished(result);
}

} // namespace tarvel
