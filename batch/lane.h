#pragma once
// One port of a batch: a plain state machine over a Session, fed its clock by
// a driver as a transfer is. On its port it waits for a dialer (wake-ups as
// the connection test makes them, no limit), takes the next row from its desk
// at the dialer's first handshake answer, sends it, reads it back, hands the
// outcome to the desk, and then waits until the dialer stops answering (2 s
// without an answer to its wake-ups) before it waits for the next one. So one
// dialer never gets two rows.
//
// A port that is not there (its adapter unplugged) is waited for, said once;
// a dialer that answers while every row left is under way on other lanes
// waits for one of them to come back.
//
// Between two transfers the port stays closed for kReopenPause, kept as a
// deadline rather than a sleep, so that lanes on one event loop never hold
// each other up; give the lane a line that does not pause on close.

#include "batch/row_record.h"
#include "link/session.h"
#include "model/configuration_diff.h"

#include "text/message.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::batch {

// A row given to a lane.
struct LaneJob {
    std::size_t index = 0; // in the desk's rows
    int row = 0;
    std::string site;
    Configuration config;
};

// How a lane's row ended.
struct RowEnd {
    std::size_t index = 0;
    std::string port;
    std::string usbSerial;
    std::string start;
    std::string end;
    bool sent = false; // every record went out and was echoed
    bool partlySent = false;
    VerifyResult verify = VerifyResult::None;
    Message reason;                           // why the row is not done; empty when it is
    std::vector<FieldDifference> differences; // when the dialer holds something else
    bool stopped = false;                     // the lane was stopped during the row
};

class LaneDesk {
public:
    virtual ~LaneDesk() = default;
    // The next row for a dialer that answered on `port`, marked as under way;
    // nothing when none is left to try.
    virtual std::optional<LaneJob> take(const std::string& port, const std::string& usbSerial) = 0;
    virtual void ended(const LaneJob& job, const RowEnd& end) = 0;
    // Whether a row may still be given out or is under way on some lane; a
    // lane without a row ends when none is.
    virtual bool rowsLeft() const = 0;
};

enum class LaneStage {
    Idle,
    WaitingForPort, // the port is not there; looked for again
    WaitingForDialer,
    WaitingForRow, // a dialer answers, every row left is under way elsewhere
    PortProblem,   // the port does not open or went away; tried again
    Sending,
    Verifying,
    WaitingForRemoval,
    Finished, // no row left for this lane
    Stopped,
};

struct LaneView {
    std::string port;
    LaneStage stage = LaneStage::Idle;
    int row = 0; // the row on this lane's dialer, 0 for none
    std::string site;
    int progress = 0;
    int maximum = 0;
    Message status; // a line for the installer
    friend bool operator==(const LaneView&, const LaneView&) = default;
};

class LaneListener {
public:
    virtual ~LaneListener() = default;
    virtual void laneChanged(const LaneView& view) = 0;
    // When advance() is next due changed.
    virtual void deadlineChanged(std::optional<TimePoint> next) = 0;
};

class Lane final {
public:
    using Clock = std::function<TimePoint()>;
    static constexpr std::chrono::milliseconds kReopenPause{300};
    static constexpr std::chrono::milliseconds kRetryPause{1000};
    static constexpr std::chrono::milliseconds kGoneAfter{2000};
    static constexpr std::chrono::milliseconds kTransferWakeUp{30000};

    struct Setup {
        std::string port;
        std::string usbSerial;
        std::function<LocalTime()> localTime = currentLocalTime;
        std::function<std::string()> wallClock; // now as the report shows it
        // Whether the port is there now (as the system lists its ports); none:
        // the port's opening tells.
        std::function<bool()> portPresent;
    };

    // The line, desk and listener must outlive the lane.
    Lane(SerialLine& line, LaneDesk& desk, LaneListener& listener, Clock clock, Setup setup);
    ~Lane();
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;

    // Starts waiting for the first dialer.
    void start();
    // Ends the lane: a transfer under way is cancelled and its row ended stopped.
    void stop();
    // Runs what is due now.
    void advance();
    std::optional<TimePoint> nextDeadline() const;

    const LaneView& view() const { return view_; }
    bool over() const {
        return view_.stage == LaneStage::Finished || view_.stage == LaneStage::Stopped;
    }

private:
    class Listener;
    enum class Next { None, Probe, Send, Verify, ProbeGone };
    enum class Transfer { None, Arrival, Gone, Send, Verify };

    void later(Next next, std::chrono::milliseconds pause);
    void run(Next next);
    void probe(bool gone);
    void beginSend();
    void beginVerify();
    void transferEnded(const TransferResult& result);
    // The steps of transferEnded, one per transfer that ended.
    void stoppedDuring(Transfer ended, const TransferResult& result);
    void arrivalEnded(const TransferResult& result, const Message& why);
    void goneEnded(const TransferResult& result);
    void sendEnded(const TransferResult& result, const Message& why);
    void verifyEnded(const TransferResult& result, const Message& why);
    void takeRow();
    void endRow(RowEnd end);
    // Shows the lane as over: Finished or Stopped.
    void showOver();
    void show(LaneStage stage, Message status);
    // Ends the lane as Finished when it holds no row and the desk has none left.
    void finishWhenNoRowsLeft();
    void notifyDeadline();

    SerialLine& line_;
    LaneDesk& desk_;
    LaneListener& listener_;
    Clock clock_;
    Setup setup_;
    std::unique_ptr<Listener> sessionListener_;
    std::unique_ptr<Session> session_;

    Transfer transfer_ = Transfer::None;
    Next next_ = Next::None;
    std::optional<TimePoint> nextAt_;
    bool stopping_ = false;
    LaneStage finalStage_ = LaneStage::Stopped;
    bool notWritten_ = false;

    std::optional<LaneJob> job_;
    RowEnd end_;
    LocalTime sentAt_{};
    Configuration readBack_;
    LaneView view_;
};

} // namespace tarvel::batch
