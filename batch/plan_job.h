#pragma once
// One run of a plan as the command line and the window both take it: the plan
// read and every row built and checked, its problems; the progress of earlier
// runs read, and kept after every change; the desk the lanes take their rows
// from; each sent row kept in the history with its site's name and real file;
// a sheet per programmed dialer naming its site; the rows left not done, each
// try named. The hosts only print and draw.

#include "batch/batch_run.h"
#include "batch/lane_traces.h"
#include "batch/plan.h"
#include "files/versioned_file.h"
#include "history/author.h"
#include "text/code_page.h"
#include "text/message.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::history {
class TransferLog;
}

namespace tarvel::batch {

struct JobSetup {
    // The site library; none: only files beside the plan are found.
    std::optional<std::filesystem::path> library;
    // The code page of the dialer's texts: the plan's letters become its
    // bytes, and an earlier version's [Site] texts are read in it.
    text::CodePage page = text::CodePage::Windows1252;
    // Where sent rows are kept; none: nowhere. It must outlive the job.
    history::TransferLog* history = nullptr;
    // Who runs the rows: recorded in each row taken.
    history::Author author;
    // A trouble the run goes on after: a row not kept in the history.
    std::function<void(const Message&)> warn;
    // The words of a sent row's note in the history: the window's language;
    // none: English.
    std::function<std::string(const Message&)> words;
};

// Why a plan's run cannot begin: its progress file is damaged, or a row done
// earlier has changed since. what() names the file; the hint says what to do.
class JobError : public MessageError {
public:
    using MessageError::MessageError;
};

// The sheet of one programmed dialer: where it goes, its configuration, and
// the site it names (its real file, and its name and address when known).
struct RowSheet {
    int row = 0;
    std::filesystem::path path;
    const Configuration* config = nullptr;
    std::filesystem::path siteFile;
    std::string siteName;
    std::string siteAddress;
};
// Lays a sheet out and writes it; false when it cannot be written.
using SheetWriter = std::function<bool(const RowSheet& sheet)>;

class PlanJob {
public:
    // Reads the plan and builds every row. Throws PlanError when the plan
    // cannot be read at all.
    PlanJob(const std::filesystem::path& plan, JobSetup setup);
    ~PlanJob();
    PlanJob(const PlanJob&) = delete;
    PlanJob& operator=(const PlanJob&) = delete;

    const Plan& plan() const { return plan_; }
    std::filesystem::path progressFile() const { return progressFileOf(plan_.file); }
    // The header's problems, then every row's, in order; empty when every row can be sent.
    const std::vector<PlanProblem>& problems() const { return problems_; }
    std::size_t rowCount() const { return rows_.size(); }

    // Begins the run over the progress of earlier runs: the desk for the
    // lanes. Only for a plan without problems. Throws JobError when the
    // progress is damaged or a row done earlier has changed since.
    // `rowChanged` follows every change of a row; `progressLost` is called
    // once when the progress cannot be kept, and the lanes must then stop,
    // as a later run could send a row again. The progress is replaced only
    // while it holds what this run read or last kept: another run of the plan
    // at once, like any other reason it cannot be written, is warned of,
    // naming the file, and loses this run its progress.
    BatchRun& begin(std::function<void(std::size_t index)> rowChanged,
                    std::function<void()> progressLost);
    // The run begun; none before.
    BatchRun* run() const { return run_.get(); }
    // The line the lane on `port` runs over, recording what goes over it:
    // each row kept in the history keeps its lane's trace beside it. It must
    // go before `line` and outlive the lane's driver.
    std::unique_ptr<TracedLine> traced(const std::string& port, SerialLine& line) {
        return traces_.traced(port, line);
    }
    // Keeps what the lanes recorded after their last kept row (a failed row,
    // the waiting) in the history, each under an id of its own. When the lanes are over.
    void keepLeftTraces();
    bool progressLost() const { return progressLost_; }
    // Why the progress could not be kept (the file's error); empty while it is.
    const Message& progressLossReason() const { return progressLossReason_; }

    // How many rows are done and confirmed.
    std::size_t doneCount() const;
    // A line per try of every row not done: "row 2 (Pošta) on ttyUSB1: why".
    std::vector<Message> notDone() const;

    // One sheet per row sent, "row-N.pdf" in `folder` (made when missing).
    // The sheets that could not be written; the folder itself when it cannot be made.
    std::vector<std::filesystem::path> writeSheets(const std::filesystem::path& folder,
                                                   const SheetWriter& write) const;

private:
    std::string keepSent(const LaneJob& job, const RowEnd& end);
    void saveProgress(const std::string& text);

    JobSetup setup_;
    Plan plan_;
    std::vector<BuiltRow> rows_;
    std::vector<PlanProblem> problems_;
    LaneTraces traces_; // before the run and the lanes, which record into it
    std::unique_ptr<BatchRun> run_;
    FileVersion progressVersion_; // of the progress as read or last kept
    std::function<void()> onProgressLost_;
    bool progressLost_ = false;
    Message progressLossReason_;
};

} // namespace tarvel::batch
