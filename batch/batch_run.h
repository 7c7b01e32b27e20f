#pragma once
// The rows of one run of a plan and who has which: the desk every lane takes
// its rows from. A row goes to one lane at a time. A row whose send failed is
// offered once more, before any fresh row, to the next lane that asks (its
// dialer is another, as a failed dialer is unplugged); a row is tried no more
// in a run unless the installer asks for it again. A row that was sent is
// never offered again in the run, nor a row done in an earlier run (its
// progress says so). After every change the progress is handed to
// saveProgress, which must keep it crash-safely.

#include "batch/lane.h"
#include "batch/plan.h"
#include "batch/row_record.h"
#include "history/author.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel::batch {

class BatchRun final : public LaneDesk {
public:
    struct Hooks {
        // Keeps the progress text; throws std::runtime_error when it cannot.
        std::function<void(const std::string& progress)> saveProgress;
        // Keeps a sent row in the history; the snapshot's id, or empty.
        std::function<std::string(const LaneJob& job, const RowEnd& end)> keepInHistory;
        // A row changed (the window's table).
        std::function<void(std::size_t index)> rowChanged;
        // Who runs the rows: recorded in each row taken.
        history::Author author;
    };

    // Rows with problems must not be given; every row of `rows` can be sent.
    // `previous` is the progress of earlier runs. Throws MessageError
    // when a row done earlier has changed since (its fingerprint).
    BatchRun(std::vector<BuiltRow> rows, const std::vector<RowRecord>& previous, Hooks hooks);

    std::optional<LaneJob> take(const std::string& port, const std::string& usbSerial) override;
    void ended(const LaneJob& job, const RowEnd& end) override;

    // The installer's choices for a row that is not under way: skip it in
    // this run, or try a failed or skipped one again. False when not possible.
    bool skip(std::size_t index);
    bool retry(std::size_t index);

    // Whether a row may still be given out or is under way.
    bool rowsLeft() const override;
    // How many tries of a row a run makes unless the installer asks again.
    static constexpr int kTries = 2;
    bool busy() const;
    bool allDone() const;

    // Each row's last try, with this run's earlier tries in RowRecord::earlier.
    const std::vector<RowRecord>& records() const { return records_; }
    // Rows an earlier run left under way: their dialers may be half programmed.
    const std::vector<int>& leftUnderWay() const { return leftUnderWay_; }

private:
    void save();

    std::vector<BuiltRow> rows_;
    std::vector<RowRecord> records_;
    bool mayTake(std::size_t index) const;
    // A failed row that a lane may take once more.
    bool offeredAgain(std::size_t index) const;

    std::vector<int> tries_; // given out in this run
    std::vector<bool> busy_;
    std::vector<int> leftUnderWay_;
    Hooks hooks_;
};

} // namespace tarvel::batch
