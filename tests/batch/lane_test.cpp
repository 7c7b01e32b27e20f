// Lanes on two ports in virtual time, dialers plugged and unplugged on each
// as an installer would: every row reaches exactly one dialer, exactly as
// built; a failing dialer leaves its row pending; stopping names what was
// half sent.
#include "batch/batch_run.h"
#include "batch/lane.h"
#include "emulator/emulator_line.h"
#include "tests/support/dock_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace tarvel::testing {
namespace {

using namespace std::chrono_literals;
using batch::BatchRun;
using batch::BuiltRow;
using batch::Lane;
using batch::LaneDesk;
using batch::LaneJob;
using batch::LaneStage;
using batch::LaneView;
using batch::reportText;
using batch::RowEnd;
using batch::RowRecord;
using batch::RowResult;
using batch::VerifyResult;

// The reference send in memoryAfterSend() and every lane's Setup take this same time, so a time
// that ends up in a dialer cannot make two memories of the same row differ.
const LocalTime kSendTime{.year = 2026, .month = 12, .day = 20, .hour = 20, .minute = 30};
constexpr auto kSwapTime = 7s; // how long the installer takes to swap a dialer

// All five texts depend on the row, so a dialer that got another row's data shows it when memories
// are compared. Row 2 gives 0905100002, +421902, "Alarm at site 2", 1002 and 2.
Configuration rowConfiguration(int row) {
    Configuration config;
    config.setText("editTCV1_1", "0905" + std::to_string(100000 + row));
    config.setText("editTCV1_2", "+42190" + std::to_string(row));
    config.setText("memoSMSV1", "Alarm at site " + std::to_string(row));
    config.setText("editPCO_3", std::to_string(1000 + row));
    // The remainder keeps the value within 0 to 23: row 23 gives 23, row 24 gives 0 again.
    config.setText("spinCAS", std::to_string(row % 24));
    return config;
}

// Rows are numbered from 1 but stored from index 0, which is why the tests look for row 1 in
// records()[0].
std::vector<BuiltRow> rows(int count) {
    std::vector<BuiltRow> built;
    for (int n = 1; n <= count; ++n)
        built.push_back(
            {n, "site" + std::to_string(n), rowConfiguration(n), {}, "f" + std::to_string(n)});
    return built;
}

// What a dialer holds after one plain send of `config`.
MemoryImage memoryAfterSend(const Configuration& config) {
    // The loop and dialer are fresh for each call, so nothing the depot's dialers went through
    // reaches the reference. The line and the session are built on them and therefore declared
    // after them.
    EventLoop loop;
    DialerEmulator dialer;
    EmulatorLine line(dialer, loop.post(), loop.clock());
    // Keeps the latest deadline, which the loop below needs to move the clock, and whether the
    // send ended as Done. `done` stays false if the session fails or does not finish.
    struct Listener : SessionListener {
        std::optional<TimePoint> next;
        bool done = false;
        void viewChanged(const TransferView&) override {}
        void writeNotCompleted() override {}
        void writeRefused(const LinkError&) override {}
        void finished(const TransferResult& r) override { done = r.outcome == Outcome::Done; }
        void deadlineChanged(std::optional<TimePoint> n) override { next = n; }
    } listener;
    Session session(line, listener, loop.clock());
    session.startSend("reference", config, kSendTime);
    // The guard bounds the loop: a session that hangs ends as a failed expectation below and not
    // as a test that runs for ever.
    for (int guard = 0; session.running() && guard < 100000; ++guard) {
        if (loop.run() > 0)
            continue;
        // Time moves when nothing is queued, straight to the session's next deadline. The maximum
        // keeps the clock from running backwards when that deadline has already passed.
        if (listener.next)
            loop.now = std::max(loop.now, *listener.next);
        session.advance();
    }
    // Without this check a send that broke off would hand back a half-filled memory as the
    // reference, and the comparison would blame the lane.
    EXPECT_TRUE(listener.done);
    return dialer.memory();
}

// Two or more ports, each with its queue of dialers that the installer plugs
// in when the lane waits for one and pulls when the lane says so.
class Depot {
public:
    // The lane is built on the line, so it is declared after it and destroyed before it.
    // `deadline` is what the lane last asked for, empty for none; `plugged` is an index into
    // Depot::dialers, -1 for an empty cable; `seen` keeps each view reported, progress included.
    struct Port {
        std::unique_ptr<DockLine> line;
        std::unique_ptr<Lane> lane;
        std::optional<TimePoint> deadline;
        std::deque<int> queue; // dialers still to plug, by number
        int plugged = -1;
        std::vector<LaneView> seen;
    };

    // The desk as the lanes see it, noting which dialer was on the cable at
    // every row given out.
    class Desk final : public LaneDesk {
    public:
        Desk(Depot& depot, BatchRun& run) : depot_(depot), run_(run) {}
        // Passes the request on to the run and notes the row with the dialer plugged at that
        // moment. A row given out over an empty cable is noted with -1, so the tests can catch it.
        std::optional<LaneJob> take(const std::string& port, const std::string& serial) override {
            auto job = run_.take(port, serial);
            if (job) {
                const int dialer = depot_.ports.at(port).plugged;
                depot_.taken.push_back({job->row, dialer});
                // Called before the job goes back to the lane, so faults set in onTake are in
                // place when the send starts. Without a dialer there is nothing to hand over and
                // the call is skipped.
                if (depot_.onTake && dialer >= 0)
                    depot_.onTake(job->row, depot_.dialers.at(static_cast<std::size_t>(dialer)));
            }
            return job;
        }
        void ended(const LaneJob& job, const RowEnd& end) override {
            // A second try of a row overwrites the first here; earlier tries are found in the
            // run's records.
            depot_.ends[job.row] = end;
            run_.ended(job, end);
        }
        bool rowsLeft() const override { return run_.rowsLeft(); }

    private:
        Depot& depot_;
        BatchRun& run_;
    };

    // The vector is made at its full size and not resized by the depot, because the lines keep raw
    // pointers to its elements. The run is kept by reference and must outlive the depot.
    Depot(BatchRun& run, int dialers) : dialers(dialers), run_(run), desk_(*this, run) {}

    // `portPresent`: the lane asks whether the port is listed; else it opens it to see.
    void addPort(const std::string& name, std::deque<int> queue, bool askPresence = false) {
        // The entry is made before the lane, since the listener looks the port up with at(), which
        // throws for an unknown name. Map entries keep their address when more ports are added.
        Port& port = ports[name];
        port.line = std::make_unique<DockLine>(loop);
        port.queue = std::move(queue);
        listeners_.push_back(std::make_unique<PortListener>(*this, name));
        // The row's start text is the virtual clock's count, so it is not empty even at zero.
        // Without `askPresence` the presence function is left empty, and a missing adapter shows
        // itself when open() throws.
        port.lane = std::make_unique<Lane>(
            *port.line, desk_, *listeners_.back(), loop.clock(),
            Lane::Setup{name, "SER-" + name, [] { return kSendTime; },
                        [this] { return std::to_string(loop.now.count()); },
                        askPresence ? std::function<bool()>(
                                          [line = port.line.get()] { return line->hasAdapter(); })
                                    : std::function<bool()>()});
    }

    // Runs until every lane is over or `limit` of virtual time has passed.
    void run(std::chrono::milliseconds limit = 2h) {
        // Lanes start in the order of their names, not in the order they were added: "A" starts
        // before "B" even when "B" was added first.
        for (auto& [name, port] : ports)
            port.lane->start();
        for (int guard = 0; guard < 10'000'000; ++guard) {
            // As long as the loop still has work, time stands still. Deadlines are looked at after
            // the queued answers have been delivered, so a lane does not time out on an answer
            // that is already waiting.
            if (loop.run(1000) > 0)
                continue;
            bool allOver = true;
            std::optional<TimePoint> next;
            for (auto& [name, port] : ports) {
                allOver = allOver && port.lane->over();
                if (port.deadline && (!next || *port.deadline < *next))
                    next = port.deadline;
            }
            // The installer's actions count as deadlines too; otherwise the clock could jump past
            // the moment a dialer is plugged in.
            for (const auto& [at, action] : actions_)
                if (!next || at < *next)
                    next = at;
            // `limit` is compared with the virtual clock itself, not with the time spent in this
            // call. With every lane over, the run ends even if actions are still waiting.
            if (allOver || !next || *next > limit)
                return;
            loop.now = std::max(loop.now, *next);
            for (auto it = actions_.begin(); it != actions_.end();) {
                if (it->first <= loop.now) {
                    // The action is moved out and erased before it runs, because it may call at()
                    // and add to the same map. Inserting into a multimap leaves `it` valid.
                    auto action = std::move(it->second);
                    it = actions_.erase(it);
                    action();
                } else {
                    ++it;
                }
            }
            // Lanes come after the actions, so a dialer plugged at the very moment of a deadline
            // is already there when its lane looks. The deadline is not cleared here: the lane has
            // to replace it through deadlineChanged(), or it would be called again at the same
            // time.
            for (auto& [name, port] : ports)
                if (port.deadline && *port.deadline <= loop.now)
                    port.lane->advance();
        }
    }

    // `when` is a point on the virtual clock, not a delay, so callers reacting to something add
    // loop.now themselves. Actions with the same time run in the order they were added.
    void at(TimePoint when, std::function<void()> action) {
        actions_.emplace(when, std::move(action));
    }

    // Declared first and so destroyed last: each DockLine holds a reference to it.
    EventLoop loop;
    std::map<std::string, Port> ports;
    std::vector<DialerEmulator> dialers;
    std::vector<std::pair<int, int>> taken; // row, dialer
    std::map<int, RowEnd> ends;
    // A row given to the dialer on the cable, before the send begins.
    std::function<void(int row, DialerEmulator&)> onTake;
    // Stage changes the installer reacts to; a test may add its own.
    std::function<void(const std::string&, const LaneView&)> onChange;
    bool installerPulls = true; // false: every dialer stays on its cable

private:
    class PortListener final : public batch::LaneListener {
    public:
        PortListener(Depot& depot, std::string name) : depot_(depot), name_(std::move(name)) {}
        void laneChanged(const LaneView& view) override { depot_.changed(name_, view); }
        void deadlineChanged(std::optional<TimePoint> next) override {
            depot_.ports.at(name_).deadline = next;
        }

    private:
        Depot& depot_;
        std::string name_;
    };

    // Plays the installer. Each view is recorded and shown to onChange, but cables are touched
    // when the stage has changed. Plugging and pulling go through at(), so they happen later, from
    // run(), and not inside the lane's own call.
    void changed(const std::string& name, const LaneView& view) {
        Port& port = ports.at(name);
        // Taken before the new view is added. A lane that has reported nothing yet counts as Idle,
        // so a first view of Idle is no change.
        const LaneStage before = port.seen.empty() ? LaneStage::Idle : port.seen.back().stage;
        port.seen.push_back(view);
        if (onChange)
            onChange(name, view);
        // Without this, a second view of the same waiting stage would take another dialer from the
        // queue and plug it over the first.
        if (view.stage == before)
            return;
        // kSwapTime / 2 is a division of whole seconds, so 7 s gives 3 s. `name` is captured by
        // copy because the action outlives this call.
        if (view.stage == LaneStage::WaitingForRemoval && installerPulls)
            at(loop.now + kSwapTime / 2, [this, name] {
                ports.at(name).line->plug(nullptr);
                ports.at(name).plugged = -1;
            });
        if (view.stage == LaneStage::WaitingForDialer && !port.queue.empty()) {
            // The dialer leaves the queue when its plugging is planned, not when it happens, so it
            // cannot be planned twice. With an empty queue the lane stays waiting.
            const int next = port.queue.front();
            port.queue.pop_front();
            at(loop.now + kSwapTime / 2, [this, name, next] {
                ports.at(name).line->plug(&dialers.at(static_cast<std::size_t>(next)));
                ports.at(name).plugged = next;
            });
        }
    }

    BatchRun& run_;
    Desk desk_;
    // Held by pointer because the lanes are given references to the listeners: when the vector
    // grows, the pointers move and the listeners stay where they are.
    std::vector<std::unique_ptr<PortListener>> listeners_;
    std::multimap<TimePoint, std::function<void()>> actions_;
};

TEST(Lanes, DialersComingAndGoingOnTwoPortsEachGetTheirOwnRowExactly) {
    BatchRun run(rows(6), {}, {});
    Depot depot(run, 6);
    depot.addPort("A", {0, 2, 4});
    depot.addPort("B", {1, 3, 5});
    depot.run();

    ASSERT_TRUE(run.allDone());
    EXPECT_FALSE(run.rowsLeft());
    // Each row went to one dialer, each dialer got one row.
    ASSERT_EQ(depot.taken.size(), 6u);
    std::set<int> rowsGiven, dialersUsed;
    // insert().second is false for a value already in the set, which is how a row given twice or a
    // dialer used twice is caught.
    for (const auto& [row, dialer] : depot.taken) {
        EXPECT_TRUE(rowsGiven.insert(row).second) << "row " << row << " given twice";
        EXPECT_TRUE(dialersUsed.insert(dialer).second) << "dialer " << dialer << " got two rows";
        // Must come before the memory check: -1 cast to size_t would index far outside the vector.
        ASSERT_GE(dialer, 0) << "row " << row << " given with no dialer on the cable";
        // Read after the whole run, so this also shows that nothing written later on either port
        // changed the dialer.
        EXPECT_EQ(depot.dialers[static_cast<std::size_t>(dialer)].memory(),
                  memoryAfterSend(rowConfiguration(row)))
            << "dialer " << dialer << " does not hold row " << row;
        EXPECT_EQ(depot.ends[row].verify, VerifyResult::Confirmed);
    }
    for (const RowRecord& r : run.records()) {
        EXPECT_EQ(r.result, RowResult::Sent);
        EXPECT_EQ(r.usbSerial, "SER-" + r.port);
        EXPECT_FALSE(r.start.empty());
    }
    for (auto& [name, port] : depot.ports)
        EXPECT_EQ(port.lane->view().stage, LaneStage::Finished) << name;
}

TEST(Lanes, ARowThatFailsIsOfferedOnceToTheNextDialerAndOneSentIsNot) {
    struct Case {
        const char* name;
        FaultScript faults;
        int failingTries; // of row 2, that fail so
        RowResult firstResult;
        VerifyResult firstVerify;
        bool partlySent;
        bool triedAgain;
        bool doneAtLast;
    };
    FaultScript silentInSend;
    silentInSend.silentFrom = AnswerPoint{Exchange::Send, 100};
    FaultScript silentInReadBack;
    silentInReadBack.silentFrom = AnswerPoint{Exchange::Read, 50};
    const Case cases[] = {
        // The next dialer, on whichever port comes first, gets the row.
        {"send-fails-then-the-row-goes-to-the-next-dialer", silentInSend, 1, RowResult::Failed,
         VerifyResult::None, true, true, true},
        // Offered once: the second failure is the row's last try in the run.
        {"send-fails-twice-then-the-row-is-left", silentInSend, 2, RowResult::Failed,
         VerifyResult::None, true, true, false},
        // The dialer may hold the row: another dialer never gets it too.
        {"read-back-fails-and-the-row-is-not-sent-again", silentInReadBack, 1, RowResult::Sent,
         VerifyResult::NotConfirmed, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 2 is offered at most twice, so four rows use up to five dialers; with six queued, no
        // try is missing for want of a dialer.
        BatchRun run(rows(4), {}, {});
        Depot depot(run, 6);
        int triesOfRow2 = 0;
        depot.onTake = [&](int row, DialerEmulator& dialer) {
            // The counter rises for row 2 alone. With failingTries 1 the first try gets the faults
            // and the second dialer answers normally; with 2 both dialers fall silent.
            if (row == 2 && ++triesOfRow2 <= c.failingTries)
                dialer.setFaults(c.faults);
        };
        depot.addPort("A", {0, 2, 4});
        depot.addPort("B", {1, 3, 5});
        depot.run();

        EXPECT_FALSE(run.rowsLeft());
        ASSERT_FALSE(depot.taken.empty());
        // The first failing dialer is the first on port B: it got row 2.
        EXPECT_EQ(depot.taken[1], (std::pair{2, 1}));
        std::vector<int> dialersOfRow2;
        std::set<int> dialersUsed;
        for (const auto& [row, dialer] : depot.taken) {
            EXPECT_TRUE(dialersUsed.insert(dialer).second)
                << "dialer " << dialer << " got two rows";
            if (row == 2)
                dialersOfRow2.push_back(dialer);
        }
        // The size tells both ways of going wrong apart: a row not offered again after a failed
        // send, and one offered again though a dialer may already hold it.
        EXPECT_EQ(dialersOfRow2.size(), c.triedAgain ? 2u : 1u);
        for (const RowRecord& r : run.records()) {
            if (r.row != 2) {
                EXPECT_TRUE(r.done()) << "row " << r.row;
                EXPECT_TRUE(r.earlier.empty()) << "row " << r.row;
                continue;
            }
            EXPECT_EQ(r.done(), c.doneAtLast);
            // A row's record shows its latest try and keeps the ones before it in `earlier`, so
            // the first failure is in a different place when the row was tried twice.
            const RowRecord& first = c.triedAgain ? r.earlier.at(0) : r;
            EXPECT_EQ(r.earlier.size(), c.triedAgain ? 1u : 0u);
            EXPECT_EQ(first.port, "B");
            EXPECT_EQ(first.result, c.firstResult);
            EXPECT_EQ(first.verify, c.firstVerify);
            EXPECT_EQ(first.partlySent, c.partlySent);
            EXPECT_FALSE(first.reason.empty());
            if (c.doneAtLast)
                EXPECT_EQ(depot.dialers[static_cast<std::size_t>(dialersOfRow2.back())].memory(),
                          memoryAfterSend(rowConfiguration(2)));
        }
        // Both tries are lines of the report.
        const std::string report = reportText(run.records());
        std::size_t lines = 0;
        // The leading line break ties the match to the start of a line, so "12,site2," would not
        // count. Moving `at` one past each hit lets the search find the next one.
        for (std::size_t at = 0; (at = report.find("\r\n2,site2,", at)) != std::string::npos; ++at)
            ++lines;
        EXPECT_EQ(lines, c.triedAgain ? 2u : 1u) << report;
    }
}

TEST(Lanes, ADialerThatAnswersWhileTheLastRowIsUnderWayElsewhereWaitsForItToComeBack) {
    // One row; the dialer on B fails it, the dialer waiting on A takes it then.
    FaultScript silentInSend;
    silentInSend.silentFrom = AnswerPoint{Exchange::Send, 100};
    BatchRun run(rows(1), {}, {});
    Depot depot(run, 2);
    depot.dialers[0].setFaults(silentInSend);
    // Port A's queue is empty, so the installer brings it nothing by itself; its dialer comes from
    // onChange below.
    depot.addPort("B", {0});
    depot.addPort("A", {});
    // A's dialer comes while row 1 is being sent on B.
    depot.onChange = [&](const std::string& port, const LaneView& view) {
        // Sending is reported repeatedly as progress grows, and plug() resets the dialer, so it
        // must happen once; the check on `plugged` sees to that. It is plugged at once, without
        // the swap time, to be sure that row 1 is still under way.
        if (port == "B" && view.stage == LaneStage::Sending && depot.ports.at("A").plugged < 0) {
            depot.ports.at("A").line->plug(&depot.dialers[1]);
            depot.ports.at("A").plugged = 1;
        }
    };
    depot.run();
    ASSERT_TRUE(run.allDone());
    EXPECT_EQ(depot.taken, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
    EXPECT_EQ(depot.dialers[1].memory(), memoryAfterSend(rowConfiguration(1)));
    bool waited = false;
    // The lane has moved on by the end of the run, so the waiting stage can be found only among
    // the views it went through.
    for (const LaneView& view : depot.ports.at("A").seen)
        waited = waited || view.stage == LaneStage::WaitingForRow;
    EXPECT_TRUE(waited);
}

TEST(Lanes, ADialerLeftOnTheCableNeverGetsASecondRow) {
    BatchRun run(rows(3), {}, {});
    Depot depot(run, 1);
    depot.addPort("A", {0});
    depot.installerPulls = false;
    // The lane waits for a removal that does not come and is never over, so the limit is what ends
    // this run.
    depot.run(10min);
    EXPECT_EQ(depot.taken.size(), 1u);
    EXPECT_EQ(depot.ports.at("A").lane->view().stage, LaneStage::WaitingForRemoval);
    EXPECT_TRUE(run.rowsLeft());
}

TEST(Lanes, APortThatIsMissingIsTriedAgainUntilItsAdapterComes) {
    BatchRun run(rows(1), {}, {});
    Depot depot(run, 1);
    depot.addPort("A", {0});
    // Set before run() starts the lane, so its first open() throws and the first view is already
    // the problem.
    depot.ports.at("A").line->setAdapter(false);
    depot.at(30s, [&] { depot.ports.at("A").line->setAdapter(true); });
    depot.run();
    EXPECT_TRUE(run.allDone());
    const auto& seen = depot.ports.at("A").seen;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().stage, LaneStage::PortProblem);
    EXPECT_EQ(seen.front().status.english(), "Specified device not found (A).");
}

TEST(Lanes, ALaneWhosePortIsNotListedWaitsForItSayingSoOnceAndProgramsWhenItComes) {
    BatchRun run(rows(2), {}, {});
    Depot depot(run, 2);
    depot.addPort("A", {0, 1}, true);
    DockLine& line = *depot.ports.at("A").line;
    line.setAdapter(false);
    depot.at(40s, [&] { line.setAdapter(true); });
    // The adapter is pulled while the first dialer waits to be unplugged, and comes back.
    bool pulled = false;
    depot.onChange = [&](const std::string&, const LaneView& view) {
        // The flag limits this to the first removal. The installer's own pull, 3 s later, finds
        // the cable already empty, and the adapter is back 20 s after it went.
        if (view.stage == LaneStage::WaitingForRemoval && !pulled) {
            pulled = true;
            line.setAdapter(false);
            line.plug(nullptr);
            depot.ports.at("A").plugged = -1;
            depot.at(depot.loop.now + 20s, [&] { line.setAdapter(true); });
        }
    };
    depot.run();
    ASSERT_TRUE(run.allDone());
    EXPECT_EQ(depot.dialers[1].memory(), memoryAfterSend(rowConfiguration(2)));
    const auto& seen = depot.ports.at("A").seen;
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().stage, LaneStage::WaitingForPort);
    EXPECT_EQ(seen.front().status.english(), "Waiting for the port A to be plugged in.");
    int said = 0;
    // Two absences make two views: one at the start and one after the pull. A lane that reported
    // the port missing at each look would give more.
    for (const LaneView& view : seen)
        said += view.stage == LaneStage::WaitingForPort ? 1 : 0;
    EXPECT_EQ(said, 2) << "once for each time the port was missing";
    // Nothing was written to a port that was not there.
    for (std::size_t n = 1; n < seen.size(); ++n)
        EXPECT_NE(seen[n].stage, LaneStage::PortProblem) << seen[n].status.english();
}

TEST(Lanes, StoppingNamesWhatTheRowsDialerWasLeftWith) {
    struct Case {
        const char* name;
        LaneStage stopIn;
        RowResult result;
        VerifyResult verify;
        bool partlySent;
        const char* reason;
    };
    const Case cases[] = {
        {"during-the-send-it-is-partly-sent", LaneStage::Sending, RowResult::Failed,
         VerifyResult::None, true, "Stopped."},
        {"during-the-read-back-it-is-sent-not-confirmed", LaneStage::Verifying, RowResult::Sent,
         VerifyResult::NotConfirmed, false, "Stopped during the read-back; sent, not confirmed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchRun run(rows(2), {}, {});
        Depot depot(run, 2);
        depot.addPort("A", {0});
        depot.onChange = [&](const std::string&, const LaneView& view) {
            // At 50 the phase has begun and is not complete, which is what makes the two outcomes
            // differ. stop() is called from within the lane's own report, so it has to work there
            // too.
            if (view.stage == c.stopIn && view.progress == 50)
                depot.ports.at("A").lane->stop();
        };
        depot.run();
        EXPECT_EQ(depot.ports.at("A").lane->view().stage, LaneStage::Stopped);
        // Checked before ends[1] is read, because operator[] would create an empty end for a row
        // that has none.
        ASSERT_EQ(depot.ends.count(1), 1u);
        EXPECT_TRUE(depot.ends[1].stopped);
        EXPECT_EQ(depot.ends[1].partlySent, c.partlySent);
        const RowRecord& r = run.records()[0];
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.verify, c.verify);
        EXPECT_EQ(r.reason.english(), c.reason);
        // One dialer was queued for two rows, so row 2 was not given to anyone and must be
        // untouched.
        EXPECT_EQ(run.records()[1].result, RowResult::Pending);
        // A stopped row is not offered again in the run; the next one is.
        const auto next = run.take("B", "");
        ASSERT_TRUE(next);
        EXPECT_EQ(next->row, 2);
    }
}

} // namespace
} // namespace tarvel::testing
