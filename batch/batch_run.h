#pragma once
// The rows of one run of a plan and who has which: the desk every lane takes
// its rows from. A row goes to one lane at a time and is tried at most once
// per run unless the installer asks for it again; a row done in an earlier
// run (its progress says so) is never given out. After every change the
// progress is handed to saveProgress, which must keep it crash-safely.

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
    // `previous` is the progress of earlier runs. Throws std::runtime_error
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
    bool busy() const;
    bool allDone() const;

    const std::vector<RowRecord>& records() const { return records_; }
    // Rows an earlier run left under way: their dialers may be half programmed.
    const std::vector<int>& leftUnderWay() const { return leftUnderWay_; }

private:
    void save();

    std::vector<BuiltRow> rows_;
    std::vector<RowRecord> records_;
    std::vector<bool> tried_; // given out in this run
    std::vector<bool> busy_;
    std::vector<int> leftUnderWay_;
    Hooks hooks_;
};

} // namespace tarvel::batch
