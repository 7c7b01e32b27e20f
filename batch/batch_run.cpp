/*
 * Keeps one record, one count of tries and one busy flag for each row, all under the same index,
 * and decides from them which row a lane gets. take() marks a row busy and Started, ended() turns
 * the lane's report into a result, and skip() and retry() change rows that are not under way.
 * take(), ended() and skip() finish with save(), which hands on the progress of all rows and then
 * tells the window.
 */
#include "batch/batch_run.h"

#include <algorithm>
#include <map>

namespace tarvel::batch {

BatchRun::BatchRun(std::vector<BuiltRow> rows, const std::vector<RowRecord>& previous, Hooks hooks)
    : rows_(std::move(rows)), tries_(rows_.size(), 0), busy_(rows_.size(), false),
      hooks_(std::move(hooks)) {
    std::map<int, const RowRecord*> before;
    // Should a row number occur twice, the later record counts.
    for (const RowRecord& r : previous)
        before[r.row] = &r;
    for (const BuiltRow& row : rows_) {
        RowRecord record;
        record.row = row.number;
        record.fingerprint = row.fingerprint;
        record.site = row.site;
        const auto found = before.find(row.number);
        if (found != before.end()) {
            const RowRecord& old = *found->second;
            // A done row whose data changed can neither count as done nor be sent again unasked,
            // so the whole run is refused.
            if (old.done() && old.fingerprint != row.fingerprint)
                throw MessageError(Message(
                    TARVEL_MESSAGE("Row %1 was programmed and confirmed, and has changed since"),
                    {std::to_string(row.number)}));
            if (old.done()) {
                record = old;
                record.site = row.site;
            } else if (old.result == RowResult::Started && old.fingerprint == row.fingerprint) {
                // Kept as it was until the row is taken again.
                leftUnderWay_.push_back(row.number);
                record = old;
                record.site = row.site;
            }
        }
        records_.push_back(std::move(record));
    }
}

// With kTries 2, a row that failed once has 1 < 2 and is offered again; after a second failure 2 <
// 2 is false. A row the installer stopped is not offered by itself.
bool BatchRun::offeredAgain(std::size_t i) const {
    const RowRecord& r = records_[i];
    return !busy_[i] && tries_[i] > 0 && tries_[i] < kTries && r.result == RowResult::Failed &&
           !r.stopped;
}

bool BatchRun::mayTake(std::size_t i) const {
    const RowRecord& r = records_[i];
    if (busy_[i] || r.done() || r.result == RowResult::Skipped)
        return false;
    return tries_[i] == 0 || offeredAgain(i);
}

std::optional<LaneJob> BatchRun::take(const std::string& port, const std::string& usbSerial) {
    std::optional<std::size_t> chosen;
    // Failed rows are looked for first, over the whole plan, before the second pass takes the
    // first row that is free.
    for (std::size_t i = 0; i < rows_.size() && !chosen; ++i)
        if (offeredAgain(i))
            chosen = i;
    for (std::size_t i = 0; i < rows_.size() && !chosen; ++i)
        if (mayTake(i))
            chosen = i;
    if (!chosen)
        return std::nullopt;
    const std::size_t i = *chosen;
    RowRecord& r = records_[i];
    std::vector<RowRecord> earlier = std::move(r.earlier);
    if (tries_[i] > 0) {
        // Emptied before the record joins the list, so the earlier tries stay one flat list
        // instead of nesting.
        r.earlier.clear();
        earlier.push_back(r);
    }
    busy_[i] = true;
    ++tries_[i];
    r = RowRecord{rows_[i].number, rows_[i].fingerprint, rows_[i].site};
    r.earlier = std::move(earlier);
    r.result = RowResult::Started;
    r.port = port;
    r.usbSerial = usbSerial;
    r.technician = hooks_.author.technician;
    r.computer = hooks_.author.computer;
    // Saved before the job is handed out: if the program dies during the send, the next run finds
    // the row Started and lists it in leftUnderWay().
    save();
    return LaneJob{i, rows_[i].number, rows_[i].site, rows_[i].config};
}

void BatchRun::ended(const LaneJob& job, const RowEnd& end) {
    RowRecord& r = records_.at(job.index);
    busy_[job.index] = false;
    r.start = end.start;
    r.end = end.end;
    r.verify = end.verify;
    r.reason = end.reason;
    r.partlySent = end.partlySent;
    r.stopped = end.stopped;
    // The order matters. A stopped send that was partly out must become Failed, as the dialer may
    // be half programmed; a stop counts as Pending just when nothing went out.
    if (end.sent)
        r.result = RowResult::Sent;
    else if (end.partlySent)
        r.result = RowResult::Failed;
    else if (end.stopped)
        r.result = RowResult::Pending; // nothing went out
    else
        r.result = RowResult::Failed;
    // Before save(), so that the snapshot's id is in the progress text.
    if (end.sent && hooks_.keepInHistory)
        r.historyId = hooks_.keepInHistory(job, end);
    save();
}

bool BatchRun::skip(std::size_t index) {
    if (index >= records_.size() || busy_[index] || records_[index].done())
        return false;
    records_[index].result = RowResult::Skipped;
    save();
    return true;
}

bool BatchRun::retry(std::size_t index) {
    if (index >= records_.size() || busy_[index] || records_[index].done())
        return false;
    // Gives the row its full kTries again; a Failed record can stay as it is, since mayTake()
    // accepts a row with no tries.
    tries_[index] = 0;
    if (records_[index].result == RowResult::Skipped)
        records_[index].result = RowResult::Pending;
    if (hooks_.rowChanged)
        hooks_.rowChanged(index);
    return true;
}

bool BatchRun::rowsLeft() const {
    // A busy row counts too, because it may fail and be offered again.
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (busy_[i] || mayTake(i))
            return true;
    return false;
}

bool BatchRun::busy() const {
    return std::find(busy_.begin(), busy_.end(), true) != busy_.end();
}

bool BatchRun::allDone() const {
    return std::all_of(records_.begin(), records_.end(),
                       [](const RowRecord& r) { return r.done(); });
}

// The progress goes first, so the window hears of a change after it was handed over for keeping.
void BatchRun::save() {
    if (hooks_.saveProgress)
        hooks_.saveProgress(progressText(records_));
    if (hooks_.rowChanged)
        for (std::size_t i = 0; i < records_.size(); ++i)
            hooks_.rowChanged(i);
}

} // namespace tarvel::batch
