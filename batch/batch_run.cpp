#include "batch/batch_run.h"

#include <algorithm>
#include <map>

namespace tarvel::batch {

BatchRun::BatchRun(std::vector<BuiltRow> rows, const std::vector<RowRecord>& previous, Hooks hooks)
    : rows_(std::move(rows)), tried_(rows_.size(), false), busy_(rows_.size(), false),
      hooks_(std::move(hooks)) {
    std::map<int, const RowRecord*> before;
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
            if (old.done() && old.fingerprint != row.fingerprint)
                throw std::runtime_error("Row " + std::to_string(row.number) +
                                         " was programmed and confirmed, and has changed since");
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

std::optional<LaneJob> BatchRun::take(const std::string& port, const std::string& usbSerial) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        RowRecord& r = records_[i];
        if (busy_[i] || tried_[i] || r.done() || r.result == RowResult::Skipped)
            continue;
        busy_[i] = true;
        tried_[i] = true;
        r = RowRecord{rows_[i].number, rows_[i].fingerprint, rows_[i].site};
        r.result = RowResult::Started;
        r.port = port;
        r.usbSerial = usbSerial;
        r.technician = hooks_.author.technician;
        r.computer = hooks_.author.computer;
        save();
        return LaneJob{i, rows_[i].number, rows_[i].site, rows_[i].config};
    }
    return std::nullopt;
}

void BatchRun::ended(const LaneJob& job, const RowEnd& end) {
    RowRecord& r = records_.at(job.index);
    busy_[job.index] = false;
    r.start = end.start;
    r.end = end.end;
    r.verify = end.verify;
    r.reason = end.reason;
    r.partlySent = end.partlySent;
    if (end.sent)
        r.result = RowResult::Sent;
    else if (end.partlySent)
        r.result = RowResult::Failed;
    else if (end.stopped)
        r.result = RowResult::Pending; // nothing went out
    else
        r.result = RowResult::Failed;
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
    tried_[index] = false;
    if (records_[index].result == RowResult::Skipped)
        records_[index].result = RowResult::Pending;
    if (hooks_.rowChanged)
        hooks_.rowChanged(index);
    return true;
}

bool BatchRun::rowsLeft() const {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (busy_[i] ||
            (!tried_[i] && !records_[i].done() && records_[i].result != RowResult::Skipped))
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

void BatchRun::save() {
    if (hooks_.saveProgress)
        hooks_.saveProgress(progressText(records_));
    if (hooks_.rowChanged)
        for (std::size_t i = 0; i < records_.size(); ++i)
            hooks_.rowChanged(i);
}

} // namespace tarvel::batch
