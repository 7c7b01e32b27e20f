#include "link/session.h"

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
    line_.onBytesArrived = nullptr;
    line_.onLineLost = nullptr;
}

void Session::reopen(const std::string& portName) {
    line_.close();
    line_.setDeviceName(portName);
    line_.open();
}

void Session::startSend(const std::string& portName, const Configuration& config,
                        const LocalTime& time, TransferOptions options) {
    if (running())
        throw LinkError("A transfer is already running.");
    reopen(portName);
    if (const auto fault = checkNumberFields(config)) {
        line_.close();
        throw LinkError(*fault, hints::kNumberField);
    }
    begin(std::make_unique<SendTransfer>(fill(config, time), *host_, options));
}

void Session::startRead(const std::string& portName, Configuration& config,
                        TransferOptions options) {
    if (running())
        throw LinkError("A transfer is already running.");
    reopen(portName);
    begin(std::make_unique<ReadTransfer>(config, *host_, options));
}

void Session::begin(std::unique_ptr<Transfer> transfer) {
    retired_ = std::move(current_);
    current_ = std::move(transfer);
    scratch_.fill(0);
    current_->start(clock_());
    reportDeadline();
}

void Session::advance() {
    if (!running())
        return;
    current_->advance(clock_());
    reportDeadline();
}

void Session::cancel() {
    if (!running())
        return;
    current_->cancel();
    reportDeadline();
}

bool Session::running() const {
    return current_ && current_->running();
}

std::optional<TimePoint> Session::nextDeadline() const {
    return running() ? current_->nextDeadline() : std::nullopt;
}

void Session::receive(std::size_t count) {
    // Read even when no transfer runs, so that stray bytes never pile up.
    const std::size_t got = line_.read(std::span(scratch_).first(std::min(count, kScratchSize)));
    if (!running() || got == 0)
        return;
    current_->bytesReceived(std::span(scratch_).first(got), clock_());
    reportDeadline();
}

void Session::onLineLost() {
    if (!running())
        return;
    current_->lineLost();
    reportDeadline();
}

void Session::transferFinished(const TransferResult& result) {
    line_.close();
    scratch_.fill(0);
    listener_.finished(result);
}

void Session::reportDeadline() {
    listener_.deadlineChanged(nextDeadline());
}

} // namespace tarvel
