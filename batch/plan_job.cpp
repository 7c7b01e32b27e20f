/*
 * Reads a plan into built rows, runs them over the progress of earlier runs, and files each sent
 * row in the history. The constructor fills rows_ and problems_; begin() reads the old progress
 * and gives the BatchRun hooks that come back to saveProgress and keepSent. Those two share
 * progressVersion_, the version of the progress this run last read or wrote, with begin().
 * doneCount, notDone and writeSheets take their answers from the run's records, so before begin()
 * they find no rows.
 */
#include "batch/plan_job.h"

#include "batch/file_sources.h"
#include "files/file_access.h"
#include "files/leftover_files.h"
#include "files/versioned_file.h"
#include "history/history_store.h"
#include "history/trace_store.h"
#include "history/transfer_log.h"
#include "link/transfer.h"

namespace tarvel::batch {
namespace {

namespace fs = std::filesystem;

// u8string() gives char8_t letters, which do not convert to std::string, so the bytes are copied
// one by one.
std::string utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The word the history keeps for a row's read-back.
std::string verifyWord(VerifyResult verify) {
    switch (verify) {
    case VerifyResult::Confirmed:
        return "passed";
    case VerifyResult::Differs:
        return "failed";
    // A read-back that never ran gets the same word as one that could not tell: neither is a pass
    // or a failure.
    case VerifyResult::None:
    case VerifyResult::NotConfirmed:
        break;
    }
    return "not confirmed";
}

// Why one try of a row is not done.
Message whyNotDone(const RowRecord& r) {
    Message why = r.reason;
    // A reason already given comes first and the partly-sent text after it; without a reason that
    // text stands alone. The general words below are reached when both are missing.
    if (r.partlySent)
        why = why.empty() ? Message(texts::kPartlySent)
                          : Message(TARVEL_MESSAGE("%1 %2"), {why, Message(texts::kPartlySent)});
    if (why.empty())
        why = r.result == RowResult::Skipped ? Message(TARVEL_MESSAGE("Skipped."))
                                             : Message(TARVEL_MESSAGE("Not sent."));
    const std::string row = std::to_string(r.row);
    return r.port.empty()
               ? Message(TARVEL_MESSAGE("row %1 (%2): %3"), {row, r.site, why})
               : Message(TARVEL_MESSAGE("row %1 (%2) on %3: %4"), {row, r.site, r.port, why});
}

} // namespace

// setup_ is declared before plan_, so the setup is moved in first and setup_.library and
// setup_.page can be used here; the moved-from parameter must not be.
PlanJob::PlanJob(const fs::path& plan, JobSetup setup)
    : setup_(std::move(setup)), plan_(readPlan(plan)) {
    FileSources sources(plan_.file.parent_path(), setup_.library, setup_.page);
    problems_ = headerProblems(plan_);
    for (std::size_t n = 0; n < plan_.rows.size(); ++n) {
        // A row with problems is appended too, so rows_[n] always belongs to plan_.rows[n];
        // keepSent and writeSheets look rows up by that position.
        rows_.push_back(buildRow(plan_, n, sources, setup_.page));
        problems_.insert(problems_.end(), rows_.back().problems.begin(),
                         rows_.back().problems.end());
    }
}

PlanJob::~PlanJob() = default;

// The hooks hold `this`, so the run works on this very job. run_ is set once the BatchRun is fully
// made: when a first call throws, run() still gives null.
BatchRun& PlanJob::begin(std::function<void(std::size_t)> rowChanged,
                         std::function<void()> progressLost) {
    // A plan named without a folder, such as "plan.csv", gives a progress path with an empty
    // parent; "." is then searched for leftovers.
    const fs::path progress = progressFile();
    // What a run killed while keeping its progress left beside the plan.
    removeLeftoverTemporaries(progress.has_parent_path() ? progress.parent_path() : fs::path("."));
    std::vector<RowRecord> previous;
    const VersionedBytes read = readVersioned(progress);
    // With no bytes read, `previous` stays empty and the run starts with nothing done.
    if (const auto& bytes = read.bytes) {
        try {
            previous = parseProgress(*bytes);
        } catch (const std::exception& e) {
            // Damaged progress ends the start here. Going on as if it were empty would send rows
            // again that are already done.
            throw JobError(Message(TARVEL_MESSAGE("%1 is damaged: %2"),
                                   {displayPath(progress), std::string(e.what())}),
                           Message(TARVEL_MESSAGE("Move it away to start the plan afresh.")));
        }
    }
    // Set before the BatchRun exists, as from then on its hooks can reach saveProgress, which
    // compares against this version.
    progressVersion_ = read.version;
    onProgressLost_ = std::move(progressLost);
    try {
        run_ = std::make_unique<BatchRun>(
            rows_, previous,
            BatchRun::Hooks{
                .saveProgress = [this](const std::string& t) { saveProgress(t); },
                .keepInHistory = [this](const LaneJob& job,
                                        const RowEnd& end) { return keepSent(job, end); },
                .rowChanged = std::move(rowChanged),
                .author = setup_.author});
    } catch (const MessageError& e) {
        // The error names the plan, whose row is to be restored, while the hint names the progress
        // file, the other way out.
        throw JobError(
            Message(TARVEL_MESSAGE("%1 in %2"), {e.message(), displayPath(plan_.file)}),
            Message(TARVEL_MESSAGE("Restore the row, or move %1 away to start the plan afresh."),
                    {displayPath(progress)}));
    }
    return *run_;
}

// After the first failure later calls return at once, so the warning and onProgressLost_ come at
// most once.
void PlanJob::saveProgress(const std::string& text) {
    if (progressLost_)
        return;
    try {
        // Another run of the plan writing it too is not overwritten: this
        // one stops instead, as a row it took may already be that one's.
        replaceIfUnchanged(progressFile(), progressVersion_, text);
        // Must follow each write: otherwise the next save would compare with the text before this
        // one and take the run's own write for another's.
        progressVersion_ = versionOf(text);
        return;
    } catch (const FileError& e) {
        // Changed by another run, held by another computer's writer, or not
        // writable at all: each is said, as the lanes stop for it.
        progressLossReason_ = e.message();
        if (setup_.warn)
            setup_.warn(e.message());
    }
    // Set before the callback, so that a save made from within it returns at once; the reason is
    // already stored for the host to read.
    progressLost_ = true;
    if (onProgressLost_)
        onProgressLost_();
}

// Returns the new history id, or an empty string without a history or when keeping fails. A
// failure inside the try is warned of and not thrown, as the dialer has been sent its row either
// way.
std::string PlanJob::keepSent(const LaneJob& job, const RowEnd& end) {
    if (!setup_.history)
        return {};
    // job.index is the position in rows_; job.row is the number shown to people.
    const BuiltRow& row = rows_.at(job.index);
    try {
        const history::SnapshotInfo info = setup_.history->sendCompleted(
            job.config,
            {.port = end.port,
             .sourceFile = row.siteFile.empty() ? std::string() : utf8Path(row.siteFile),
             .verified = true,
             .verifyResult = verifyWord(end.verify),
             .site = row.siteName});
        // For row 2 of sites.csv at Pošta the English note reads "Batch sites.csv, row 2, site
        // Pošta".
        const Message note(TARVEL_MESSAGE("Batch %1, row %2, site %3"),
                           {displayPath(plan_.file.filename()), std::to_string(job.row), job.site});
        setup_.history->store().setNote(info.id,
                                        setup_.words ? setup_.words(note) : note.english());
        // Has its own try, so a trace that cannot be kept costs the row neither its history entry
        // nor its id.
        try {
            history::TraceStore(setup_.history->store().folder()).keep(info.id, traces_.take(end));
        } catch (const std::exception& e) {
            if (setup_.warn)
                setup_.warn(Message(TARVEL_MESSAGE("The trace of row %1 was not kept: %2"),
                                    {std::to_string(job.row), std::string(e.what())}));
        }
        return info.id;
    } catch (const std::exception& e) {
        if (setup_.warn)
            setup_.warn(Message(TARVEL_MESSAGE("Row %1 was not kept in the history: %2"),
                                {std::to_string(job.row), std::string(e.what())}));
        return {};
    }
}

void PlanJob::keepLeftTraces() {
    // The traces are taken out even without a history; they are then dropped.
    for (const std::string& rest : traces_.takeRest()) {
        if (!setup_.history)
            continue;
        // Tried one by one, so a trace that fails does not hold back the next. The time is cut to
        // whole seconds: 12:00:05.9 becomes 12:00:05.
        try {
            history::TraceStore(setup_.history->store().folder())
                .keepUnlisted(
                    std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
                    rest);
        } catch (const std::exception& e) {
            if (setup_.warn)
                setup_.warn(Message(TARVEL_MESSAGE("A lane's trace was not kept: %1"),
                                    {std::string(e.what())}));
        }
    }
}

// A row sent but not confirmed is not counted, as done() asks for both.
std::size_t PlanJob::doneCount() const {
    std::size_t done = 0;
    if (run_)
        for (const RowRecord& r : run_->records())
            done += r.done() ? 1 : 0;
    return done;
}

std::vector<Message> PlanJob::notDone() const {
    std::vector<Message> lines;
    if (!run_)
        return lines;
    for (const RowRecord& r : run_->records()) {
        if (r.done())
            continue;
        // Earlier tries come before the last one: a row with two of them gives three lines. A row
        // done in the end gives none, whatever failed before.
        for (const RowRecord& before : r.earlier)
            lines.push_back(whyNotDone(before));
        lines.push_back(whyNotDone(r));
    }
    return lines;
}

std::vector<fs::path> PlanJob::writeSheets(const fs::path& folder, const SheetWriter& write) const {
    std::error_code error;
    // A folder that already exists sets no error; with the error_code a failure comes back as a
    // result instead of an exception.
    fs::create_directories(folder, error);
    if (error)
        return {folder};
    std::vector<fs::path> failed;
    if (!run_)
        return failed;
    const std::vector<RowRecord>& records = run_->records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Asks for Sent, not done(): a dialer whose read-back differed or told nothing still gets
        // its sheet.
        if (records[i].result != RowResult::Sent)
            continue;
        // Records and rows are matched by position, so both must keep the plan's order.
        const BuiltRow& row = rows_[i];
        // The sheet points at the configuration inside rows_ and does not copy it; a writer that
        // keeps the pointer must not outlast the job.
        const RowSheet sheet{row.number,   folder / ("row-" + std::to_string(row.number) + ".pdf"),
                             &row.config,  row.siteFile,
                             row.siteName, row.siteAddress};
        // A sheet that fails is noted and the rest are still written.
        if (!write(sheet))
            failed.push_back(sheet.path);
    }
    return failed;
}

} // namespace tarvel::batch
