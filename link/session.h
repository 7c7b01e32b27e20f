#pragma once
// The link's side of the Send and Read commands over one SerialLine: opening
// the port, the receive step (read what one event reports, hand it to the
// running transfer, drop it when none runs), closing the port when a transfer
// ends, and the line lost. The driver only schedules: it calls advance() when
// the deadline it last heard of in deadlineChanged() is reached.
//
// The session takes over the line's onBytesArrived and onLineLost while it
// lives. A line may report bytes from inside write() (an in-process dialer
// answering at once): they are read at once and handed to the transfer when
// the current step is over, one receive event at a time, in order. Cancel and
// line lost reported from inside a step (a listener callback) wait likewise.
// Listener callbacks must not block on a nested event loop.

#include "link/read_transfer.h"
#include "link/record_table.h"
#include "link/serial_line.h"
#include "link/transfer.h"
#include "model/configuration.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class SessionListener : public TransferListener {
public:
    // When advance() is next due; empty for nothing. Called after every input
    // that may have moved it.
    virtual void deadlineChanged(std::optional<TimePoint> next) = 0;
};

class Session {
public:
    using Clock = std::function<TimePoint()>;
    static constexpr std::size_t kScratchSize = 4097;

    Session(SerialLine& line, SessionListener& listener, Clock clock);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Send command: re-opens the line on portName, checks the number fields,
    // builds the record table at `time` and starts waking. Throws LinkError when
    // the port does not open (the line's own message) or a number field is at
    // fault (the port is closed again); no transfer runs then.
    void startSend(const std::string& portName, const Configuration& config, const LocalTime& time,
                   TransferOptions options = {});
    // Read command: re-opens the line on portName and starts waking; a read
    // that ends done replaces `config`, which must outlive the transfer.
    // Throws LinkError when the port does not open.
    void startRead(const std::string& portName, Configuration& config, TransferOptions options = {},
                   ReadOptions read = {});

    // Connection test: re-opens the line on portName and wakes the dialer until
    // it answers; nothing is read or written. Throws LinkError when the port
    // does not open.
    void startCheck(const std::string& portName, TransferOptions options = {});

    void advance();
    void cancel();

    bool running() const;
    std::optional<TimePoint> nextDeadline() const;
    // The running or last transfer; null before the first.
    const Transfer* transfer() const { return current_.get(); }
    // The running or last transfer when it is a read; null otherwise.
    const ReadTransfer* read() const { return read_; }

private:
    class Host;
    void reopen(const std::string& portName);
    // `read` is `transfer` when it is a read.
    void begin(std::unique_ptr<Transfer> transfer, const ReadTransfer* read = nullptr);
    void receive(std::size_t count);
    void onLineLost();
    void transferFinished(const TransferResult& result);
    // Runs one step of the transfer; outside any other step it then hands over
    // what arrived meanwhile and reports the deadline.
    void step(const std::function<void()>& action);
    void drain();

    SerialLine& line_;
    SessionListener& listener_;
    Clock clock_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Transfer> current_;
    const ReadTransfer* read_ = nullptr; // current_, when it is a read
    std::unique_ptr<Transfer> retired_;  // kept until no call of it is on the stack
    std::array<std::uint8_t, kScratchSize> scratch_{};
    std::vector<std::vector<std::uint8_t>> pendingBytes_;
    bool pendingCancel_ = false;
    bool pendingLineLost_ = false;
    bool busy_ = false;
};

} // namespace tarvel
