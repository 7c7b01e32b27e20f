/*
 * Drives one serial port through a loop: probe until a dialer answers, take a row from the desk,
 * send it, read it back, report its end, then probe until the dialer is silent. A transfer's
 * result comes through Listener to transferEnded(), which picks the handler by `transfer_`. The
 * handlers set the next step with later(), and advance() runs it once its time has come. `job_` is
 * held from the desk's take() until endRow(), and `stopping_` keeps a lane that is ending from
 * going on with the loop.
 */
#include "batch/lane.h"

#include "link/read_back.h"
#include "link/record_table.h"
#include "link/transfer_end.h"

#include <utility>

namespace tarvel::batch {

class Lane::Listener final : public SessionListener {
public:
    explicit Listener(Lane& lane) : lane_(lane) {}

    void viewChanged(const TransferView& view) override {
        // The progress of a probe is not that of a row, so it is kept out of the view.
        if (lane_.transfer_ != Transfer::Send && lane_.transfer_ != Transfer::Verify)
            return;
        LaneView shown = lane_.view_;
        shown.progress = view.progress;
        shown.maximum = view.maximum;
        if (shown != lane_.view_) {
            lane_.view_ = shown;
            lane_.listener_.laneChanged(lane_.view_);
        }
    }
    // As on the command line: a wake-up that cannot be written ends the transfer.
    void writeNotCompleted() override {
        // Set before cancel(), as transferEnded() reads it to name the write as the reason, not a
        // cancellation.
        lane_.notWritten_ = true;
        lane_.session_->cancel();
    }
    void writeRefused(const LinkError&) override {}
    void finished(const TransferResult& result) override { lane_.transferEnded(result); }
    // The session's time is not passed on as it is: a step set by later() goes before it in
    // nextDeadline().
    void deadlineChanged(std::optional<TimePoint>) override { lane_.notifyDeadline(); }

private:
    Lane& lane_;
};

// The session is built from `line_`, `sessionListener_` and `clock_`, so these must be initialised
// before it; the parameter `clock` has been moved from by then. Without a wall clock the start and
// end of a row are empty texts.
Lane::Lane(SerialLine& line, LaneDesk& desk, LaneListener& listener, Clock clock, Setup setup)
    : line_(line), desk_(desk), listener_(listener), clock_(std::move(clock)),
      setup_(std::move(setup)), sessionListener_(std::make_unique<Listener>(*this)),
      session_(std::make_unique<Session>(line_, *sessionListener_, clock_)) {
    view_.port = setup_.port;
    if (!setup_.wallClock)
        setup_.wallClock = [] { return std::string(); };
}

Lane::~Lane() {
    // The session goes first, while the listener and the other members its callbacks use still
    // exist.
    session_.reset();
}

void Lane::start() {
    if (view_.stage == LaneStage::Idle)
        run(Next::Probe);
}

// A running transfer is cancelled, and transferEnded() then ends its row; between two transfers
// the row is ended here. `stopping_` is set first, so that a result arriving from within cancel()
// already takes the stopping path.
void Lane::stop() {
    if (over())
        return;
    stopping_ = true;
    next_ = Next::None;
    nextAt_.reset();
    if (session_->running()) {
        session_->cancel(); // transferEnded() follows
        return;
    }
    if (job_) { // between the send and its read-back
        // `end_.sent` tells the two pauses apart. Before the send it is false, and
        // BatchRun::ended() puts the row back to Pending; before the read-back it is true, and the
        // row stays sent but not confirmed.
        end_.stopped = true;
        if (end_.sent)
            end_.verify = VerifyResult::NotConfirmed;
        end_.reason =
            end_.sent
                ? Message(TARVEL_MESSAGE("Stopped before the read-back; sent, not confirmed."))
                : Message(TARVEL_MESSAGE("Stopped before the send."));
        endRow(end_);
    }
    show(LaneStage::Stopped, Message(TARVEL_MESSAGE("Stopped.")));
    notifyDeadline();
}

std::optional<TimePoint> Lane::nextDeadline() const {
    if (nextAt_)
        return nextAt_;
    return session_->nextDeadline();
}

void Lane::advance() {
    if (nextAt_ && *nextAt_ <= clock_()) {
        // Cleared before run(), because the step may set the next one with later(), and clearing
        // afterwards would lose it.
        const Next next = std::exchange(next_, Next::None);
        nextAt_.reset();
        run(next);
    } else {
        session_->advance();
    }
    finishWhenNoRowsLeft();
    notifyDeadline();
}

// Ends a lane that waits while the last rows end on other lanes. A row under way elsewhere still
// counts as left, since it may fail and come here. `finalStage_` makes showOver() say Finished
// although the lane leaves by the same path as a stop.
void Lane::finishWhenNoRowsLeft() {
    if (over() || stopping_ || job_ || desk_.rowsLeft())
        return;
    stopping_ = true;
    finalStage_ = LaneStage::Finished;
    next_ = Next::None;
    nextAt_.reset();
    if (session_->running())
        session_->cancel(); // transferEnded() follows
    else
        showOver();
}

// Holds one step at a time: a new one replaces the step set before.
void Lane::later(Next next, std::chrono::milliseconds pause) {
    next_ = next;
    nextAt_ = clock_() + pause;
    notifyDeadline();
}

void Lane::run(Next next) {
    switch (next) {
    case Next::None:
        return;
    case Next::Probe:
        probe(false);
        return;
    case Next::ProbeGone:
        probe(true);
        return;
    case Next::Send:
        beginSend();
        return;
    case Next::Verify:
        beginVerify();
        return;
    }
}

// Asks the same question for two purposes. With `gone` false an answer means a dialer has arrived;
// with `gone` true it means the last one is still plugged in, and kGoneAfter limits the wait for
// it.
void Lane::probe(bool gone) {
    if (setup_.portPresent && !setup_.portPresent()) {
        // Its dialer went with it.
        view_.row = 0;
        view_.site.clear();
        show(LaneStage::WaitingForPort,
             Message(TARVEL_MESSAGE("Waiting for the port %1 to be plugged in."), {setup_.port}));
        later(Next::Probe, kRetryPause);
        return;
    }
    TransferOptions options;
    if (gone)
        options.wakeUpLimit = kGoneAfter;
    try {
        // Set before the start, so that a callback from within it finds the right kind; a start
        // that throws puts it back to None.
        transfer_ = gone ? Transfer::Gone : Transfer::Arrival;
        session_->startCheck(setup_.port, options);
    } catch (const LinkError& e) {
        transfer_ = Transfer::None;
        // A port that does not open holds no dialer either.
        show(LaneStage::PortProblem, e.message());
        later(Next::Probe, kRetryPause);
        return;
    }
    // A lane waiting for a row probes again after each kRetryPause, and its message stays instead
    // of switching to this one and back.
    if (!gone && view_.stage != LaneStage::WaitingForRow)
        show(LaneStage::WaitingForDialer, Message(TARVEL_MESSAGE("Waiting for a dialer.")));
}

void Lane::beginSend() {
    view_.progress = 0;
    view_.maximum = 0;
    show(LaneStage::Sending,
         Message(TARVEL_MESSAGE("Sending row %1."), {std::to_string(job_->row)}));
    // Kept for beginVerify(), which must work out the expected records with the same time that was
    // sent.
    sentAt_ = setup_.localTime();
    try {
        transfer_ = Transfer::Send;
        session_->startSend(setup_.port, job_->config, sentAt_, {kTransferWakeUp});
    } catch (const LinkError& e) {
        transfer_ = Transfer::None;
        // `sent` is not set, so the desk records the row as Failed and may offer it once more.
        // ProbeGone first waits until this dialer is unplugged.
        end_.reason = e.message();
        endRow(end_);
        later(Next::ProbeGone, kReopenPause);
    }
}

void Lane::beginVerify() {
    view_.progress = 0;
    view_.maximum = 0;
    show(LaneStage::Verifying,
         Message(TARVEL_MESSAGE("Reading row %1 back."), {std::to_string(job_->row)}));
    // Begun anew for each row, so that values read from the dialer before cannot pass for this
    // one's.
    readBack_ = unreadConfiguration();
    try {
        transfer_ = Transfer::Verify;
        session_->startRead(setup_.port, readBack_, {kTransferWakeUp},
                            readBackOptions(job_->config, fill(job_->config, sentAt_)));
    } catch (const LinkError& e) {
        transfer_ = Transfer::None;
        // The row went out already, so it ends as sent but not confirmed and the desk does not
        // offer it to another dialer.
        end_.verify = VerifyResult::NotConfirmed;
        end_.reason = Message(TARVEL_MESSAGE("The read-back did not start: %1"), {e.message()});
        endRow(end_);
        later(Next::ProbeGone, kReopenPause);
    }
}

void Lane::transferEnded(const TransferResult& result) {
    const Transfer ended = std::exchange(transfer_, Transfer::None);
    const bool writeFailed = std::exchange(notWritten_, false);
    // The failed write is tested first, because the lane itself cancelled that transfer. For a
    // transfer that is Done the text is not used.
    const Message why = writeFailed                         ? Message(texts::kWritingNotCompleted)
                        : result.outcome != Outcome::Failed ? Message(texts::kCancelled)
                        : result.failure.said.empty() ? Message::sentence(result.failure.message)
                                                      : result.failure.said;
    // Comes before the handlers, which would schedule a further step.
    if (stopping_) {
        stoppedDuring(ended, result);
        return;
    }
    switch (ended) {
    case Transfer::None:
        return;
    case Transfer::Arrival:
        arrivalEnded(result, why);
        return;
    case Transfer::Gone:
        goneEnded(result);
        return;
    case Transfer::Send:
        sendEnded(result, why);
        return;
    case Transfer::Verify:
        verifyEnded(result, why);
        return;
    }
}

void Lane::stoppedDuring(Transfer ended, const TransferResult& result) {
    if (ended == Transfer::Send || ended == Transfer::Verify) {
        end_.stopped = true;
        // A stop during the read-back, or one that meets a send already Done, leaves a sent row. A
        // send cut off halfway has `partlySent`, which the desk records as Failed; with nothing
        // out the row becomes Pending again.
        end_.sent = ended == Transfer::Verify || result.outcome == Outcome::Done;
        end_.partlySent = ended == Transfer::Send && result.partlySent;
        if (end_.sent) {
            end_.verify = VerifyResult::NotConfirmed;
            end_.reason =
                ended == Transfer::Verify
                    ? Message(TARVEL_MESSAGE("Stopped during the read-back; sent, not confirmed."))
                    : Message(TARVEL_MESSAGE("Stopped before the read-back; sent, not confirmed."));
        } else {
            end_.reason = Message(TARVEL_MESSAGE("Stopped."));
        }
        endRow(end_);
    }
    showOver();
}

void Lane::arrivalEnded(const TransferResult& result, const Message& why) {
    if (result.outcome != Outcome::Done) {
        show(LaneStage::PortProblem, why);
        later(Next::Probe, kRetryPause);
        return;
    }
    // Taken once a dialer has answered, so a lane without one keeps no row from the others.
    job_ = desk_.take(setup_.port, setup_.usbSerial);
    if (job_) {
        takeRow();
        return;
    }
    view_.row = 0;
    view_.site.clear();
    if (!desk_.rowsLeft()) {
        show(LaneStage::Finished, Message(TARVEL_MESSAGE("No row left.")));
        return;
    }
    // A row under way on another lane may fail there and come to this dialer.
    show(LaneStage::WaitingForRow,
         Message(TARVEL_MESSAGE("Waiting for a row: the rows left are under way on other ports.")));
    later(Next::Probe, kRetryPause);
}

void Lane::takeRow() {
    end_ = RowEnd{};
    end_.index = job_->index;
    end_.port = setup_.port;
    end_.usbSerial = setup_.usbSerial;
    end_.start = setup_.wallClock();
    view_.row = job_->row;
    view_.site = job_->site;
    later(Next::Send, kReopenPause);
}

void Lane::goneEnded(const TransferResult& result) {
    // A dialer that still answers is asked again until it is silent. Going back to Probe too early
    // would take it for a new one and send the next row into it.
    if (result.outcome == Outcome::Done) { // still there
        later(Next::ProbeGone, kReopenPause);
        return;
    }
    view_.row = 0;
    view_.site.clear();
    later(Next::Probe, kReopenPause);
}

void Lane::sendEnded(const TransferResult& result, const Message& why) {
    if (result.outcome != Outcome::Done) {
        end_.partlySent = result.partlySent;
        end_.reason = why;
        endRow(end_);
        later(Next::ProbeGone, kReopenPause);
        return;
    }
    // `job_` is kept through the pause, so a stop() before the read-back still finds the row to
    // end.
    end_.sent = true;
    later(Next::Verify, kReopenPause);
}

void Lane::verifyEnded(const TransferResult& result, const Message& why) {
    if (result.outcome == Outcome::Done) {
        // Done says that the reading worked, not that the values match; the comparison decides
        // that. With no differences the row is Confirmed, with one or more it Differs, and in both
        // cases it remains sent.
        end_.differences = readBackDifferences(job_->config, readBack_);
        end_.verify = end_.differences.empty() ? VerifyResult::Confirmed : VerifyResult::Differs;
        if (!end_.differences.empty())
            end_.reason =
                end_.differences.size() == 1
                    ? Message(TARVEL_MESSAGE(
                          "The dialer holds other values than were sent in 1 field."))
                    : Message(TARVEL_MESSAGE(
                                  "The dialer holds other values than were sent in %1 fields."),
                              {std::to_string(end_.differences.size())});
    } else {
        end_.verify = VerifyResult::NotConfirmed;
        end_.reason =
            Message(TARVEL_MESSAGE(
                        "The configuration was sent, but the read-back could not confirm it: %1"),
                    {why});
    }
    endRow(end_);
    later(Next::ProbeGone, kReopenPause);
}

void Lane::endRow(RowEnd end) {
    end.end = setup_.wallClock();
    // The job is moved out and `job_` emptied before the desk is told, so that a call back into
    // the lane finds no row under way.
    const LaneJob job = std::move(*job_);
    job_.reset();
    const bool done = end.sent && end.verify == VerifyResult::Confirmed;
    const std::string row = std::to_string(job.row);
    const Message status =
        done ? Message(TARVEL_MESSAGE("Row %1 done; unplug the dialer."), {row})
        : end.stopped
            ? Message(TARVEL_MESSAGE("Row %1 not done: %2"), {row, end.reason})
            : Message(TARVEL_MESSAGE("Row %1 not done: %2 Unplug the dialer."), {row, end.reason});
    desk_.ended(job, end);
    // A lane that is stopping leaves the last word to its caller, which shows Stopped or Finished.
    if (!stopping_)
        show(LaneStage::WaitingForRemoval, status);
}

void Lane::showOver() {
    view_.row = 0;
    view_.site.clear();
    if (finalStage_ == LaneStage::Finished)
        show(LaneStage::Finished, Message(TARVEL_MESSAGE("No row left.")));
    else
        show(LaneStage::Stopped, Message(TARVEL_MESSAGE("Stopped.")));
}

// The listener hears of a change just when the view differs, so repeated probes with the same
// result stay quiet.
void Lane::show(LaneStage stage, Message status) {
    LaneView next = view_;
    next.stage = stage;
    next.status = std::move(status);
    if (next == view_)
        return;
    view_ = std::move(next);
    listener_.laneChanged(view_);
}

void Lane::notifyDeadline() {
    listener_.deadlineChanged(nextDeadline());
}

} // namespace tarvel::batch
