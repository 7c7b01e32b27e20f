// batch: programming many dialers from a plan, on every attached cable at once.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"
#include "cli/history_hook.h"
#include "cli/port_argument.h"
#include "cli/signal_watcher.h"

#include "batch/plan_job.h"
#include "batch/qt/lane_driver.h"
#include "files/file_access.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/transfer_log.h"
#include "ports/qt/qt_serial_line.h"
#include "sites/qt/sites_place.h"
#include "ui/sheet.h"

#include <QDir>
#include <QEventLoop>

#include <filesystem>
#include <memory>

namespace tarvel::cli {
namespace {

namespace fs = std::filesystem;
using namespace batch;

// A QString holds UTF-16, so the path is built straight from that and no narrow encoding has to be
// chosen for names outside ASCII.
fs::path toPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

// Where the command's history goes; kept for the run.
struct CommandHistory {
    // The store must stay declared above the log: members are built in the order of their
    // declaration, and the log's initializer uses the store. The constructor's body then clears
    // leftovers before the caller can hand the log to a job.
    history::HistoryStore store{history::historyFolder()};
    history::TransferLog log{store, history::currentMoment};
    explicit CommandHistory(text::CodePage page) {
        store.removeLeftovers();
        nameSitesByTheirFiles(log, page);
        recordTheTechnician(log);
    }
};

// The plan read and every row built; its problems printed on standard output,
// one a line, and then a failure when there are any.
std::unique_ptr<PlanJob> checkedJob(const QString& file, text::CodePage page,
                                    history::TransferLog* log) {
    std::unique_ptr<PlanJob> job;
    try {
        // The warn callback only prints on stderr. A warning therefore does not stop the command
        // by itself; that is decided below by the count of problems(). The history is null for a
        // check and the run's log for a run.
        job = std::make_unique<PlanJob>(
            toPath(file),
            JobSetup{.library = sites::sitesFolder(),
                     .page = page,
                     .history = log,
                     .author = history::currentAuthor(),
                     .warn = [](const Message& m) { report("Warning: " + m.english(), {}); }});
    } catch (const PlanError& e) {
        // A plan that cannot be read says why, as every other file does.
        throw CommandFailure{withReason(e.what(), whyNotReadable(file)), {}};
    }
    // The lines are gathered first and go out in one write. Without problems that write is empty
    // and the function goes on to return the job.
    std::string lines;
    for (const PlanProblem& p : job->problems())
        lines += problemText(p) + "\n";
    writeOut(lines);
    const std::size_t count = job->problems().size();
    // The list is already on standard output when this throws, so stderr carries only the sum,
    // such as "1 problem in PLAN." or "3 problems in PLAN.".
    if (count > 0)
        throw CommandFailure{std::to_string(count) + (count == 1 ? " problem" : " problems") +
                                 " in " + displayPath(job->plan().file) + ".",
                             "Correct the plan; nothing was sent."};
    // A job that gets this far has no problems, so the callers use it without looking at
    // problems() again.
    return job;
}

int runPlanCheck(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks a plan without a port: every row's configuration is built and checked as a\n"
        "send would check it. Each problem is printed as 'row N, KEY: what'; rows are\n"
        "counted from 1 below the header. Exit 0 when every row can be sent, 1 when not.");
    parser.addOption(codePageOption());
    if (!parseCommand(parser, args, 1, "PLAN", "The plan (.csv)."))
        return kSuccess;
    // The null history keeps a check from being given a log to write to. A plan with problems
    // leaves by the exception in checkedJob, which is why the lines below can say that every row
    // can be sent.
    const auto job =
        checkedJob(parser.positionalArguments().at(0), chosenCodePage(parser), nullptr);
    const std::size_t rows = job->rowCount();
    writeOut(displayPath(job->plan().file) + ": " + std::to_string(rows) +
             (rows == 1 ? " row" : " rows") + ", every one can be sent.\n");
    return kSuccess;
}

// Finds the serial number of the adapter behind a port given by name or by path. The result is
// empty when the port is not listed or is listed without USB data, so an empty serial is an
// ordinary value here and not an error.
std::string usbSerialOf(const std::string& port) {
    for (const PortEntry& entry : listedPorts())
        if ((entry.name == port || entry.path == port) && entry.usb)
            return entry.usb->serialNumber;
    return {};
}

// Turns the false of replaceFile into a CommandFailure, so a caller needs no check of its own. The
// failure has no hint and leaves with kFailure.
void keepFile(const fs::path& path, const std::string& bytes) {
    if (!replaceFile(path, bytes, std::nullopt))
        throw CommandFailure{"Unable to write to " + displayPath(path), {}};
}

// What `batch run` was asked to do.
struct RunRequest {
    QString plan;
    std::vector<std::string> ports;
    // Empty means that no report was asked for; `sheets` below follows the same rule, and endOfRun
    // tests both with isEmpty().
    QString report;
    QString sheets;
    text::CodePage page = text::CodePage::Windows1252;
};

// Reads the command line into a request. When `helped` comes back true the request is still the
// default one, without plan or ports, and the caller must end without using it.
RunRequest runRequest(const QStringList& args, bool& helped) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Programs one dialer per row of a plan, on every port given at once. On each port a\n"
        "lane waits for a dialer to answer, sends it the next row, reads it back, and waits\n"
        "until it is unplugged (2 s without an answer) before the next. The progress is kept\n"
        "in PLAN.progress after every row, so running again goes on where a run stopped and\n"
        "never sends a finished row twice. Exit 0 when every row is done and confirmed, 1\n"
        "when some row is not, 2 for usage, 130 or 143 when interrupted.");
    const QCommandLineOption port("port", "A serial port with a cable; give one per cable.",
                                  "PORT");
    const QCommandLineOption reportOption(
        "report",
        "Write a report: row, site, port, usb serial, start, end, result, verify, history id.",
        "REPORT.csv");
    const QCommandLineOption sheets("sheets", "Write one PDF sheet per programmed dialer here.",
                                    "DIR");
    parser.addOptions({port, reportOption, sheets, codePageOption()});
    helped = !parseCommand(parser, args, 1, "PLAN", "The plan (.csv).");
    RunRequest request;
    if (helped)
        return request;
    if (!parser.isSet(port))
        throw UsageError{"Missing --port."};
    for (const QString& value : parser.values(port)) {
        // Duplicates are looked for among the results of portToOpen and not among the words typed,
        // so two spellings that lead to the same name are caught too. Two lanes on one port would
        // compete for the same dialer.
        const std::string name = portToOpen(value);
        if (std::find(request.ports.begin(), request.ports.end(), name) != request.ports.end())
            throw UsageError{"The port " + name + " is given twice."};
        request.ports.push_back(name);
    }
    request.plan = parser.positionalArguments().at(0);
    request.report = parser.value(reportOption);
    request.sheets = parser.value(sheets);
    request.page = chosenCodePage(parser);
    return request;
}

// One cable's chain of objects. The driver works over the traced line and that over the serial
// line, so the order of the members matters: they are destroyed from the last to the first, users
// before what they use. The unique_ptrs also keep the objects at fixed addresses when a PortLane
// is moved into the vector.
struct PortLane {
    std::unique_ptr<QtSerialLine> line;
    std::unique_ptr<TracedLine> traced; // over `line`, under `driver`
    std::unique_ptr<LaneDriver> driver;
    // The last view received, kept so that the next one can be compared with it.
    LaneView shown;
};

// The lanes of `ports` over the run's desk, each line printed as its lane
// says something new, until every lane is over or a signal stops them. The
// signal, or 0.
int runLanes(PlanJob& job, const std::vector<std::string>& ports, std::vector<PortLane>& lanes) {
    // The run exists only after PlanJob::begin, so runPlan calls that before it comes here.
    BatchRun& run = *job.run();
    QEventLoop loop;
    SignalWatcher watcher;
    int interrupted = 0;
    for (const std::string& name : ports) {
        PortLane lane;
        lane.line = std::make_unique<QtSerialLine>(
            QtSerialLine::Timing{std::chrono::milliseconds(0), QtSerialLine::kWriteTimeout});
        lane.traced = job.traced(name, *lane.line);
        // The callback that looks for the port captures `name` by value, because the lane keeps
        // using it after this turn of the loop has ended.
        lane.driver =
            std::make_unique<LaneDriver>(*lane.traced, run,
                                         Lane::Setup{name, usbSerialOf(name), currentLocalTime,
                                                     [] { return history::currentMoment().local; },
                                                     [name] { return portIsThere(name); }});
        lanes.push_back(std::move(lane));
    }
    auto allOver = [&] {
        return std::all_of(lanes.begin(), lanes.end(),
                           [](const PortLane& l) { return l.driver->lane().over(); });
    };
    // The handlers below hold pointers into `lanes`, so the vector must be complete by now.
    // Another push_back could move its elements and leave those pointers dangling.
    for (PortLane& lane : lanes) {
        QObject::connect(lane.driver.get(), &LaneDriver::changed, &loop,
                         [l = &lane](const LaneView& view) {
                             // A view may change in other ways than stage and status. Such a
                             // change is remembered but prints nothing, which keeps the output to
                             // one line per real step.
                             if (view.stage != l->shown.stage || view.status != l->shown.status)
                                 writeOut(view.port + ": " + view.status.english() + "\n");
                             l->shown = view;
                         });
        // Each lane's end asks about all of them, so the loop quits at the end of the last lane
        // and the others can go on with further rows.
        QObject::connect(lane.driver.get(), &LaneDriver::over, &loop, [&] {
            if (allOver())
                loop.quit();
        });
    }
    QObject::connect(&watcher, &SignalWatcher::interrupted, &loop, [&](int signal) {
        // The first signal decides the exit status; a later one asks the lanes to stop again but
        // does not replace it. The loop is not quit here, because the lanes still need it to come
        // to their end and say `over`.
        if (interrupted == 0)
            interrupted = signal;
        for (PortLane& lane : lanes)
            lane.driver->stop();
    });
    // With no rows left no lane is started, so none would ever report its end and exec() would
    // wait for nothing.
    if (run.rowsLeft()) {
        for (PortLane& lane : lanes)
            lane.driver->start();
        loop.exec();
    }
    // The drivers belong to the caller's vector and outlive this function, while the handlers
    // refer to its local variables. They are cut off before those variables go.
    for (PortLane& lane : lanes)
        lane.driver->disconnect(&loop);
    job.keepLeftTraces();
    return interrupted;
}

// The report and the sheets asked for, the count of rows done, and the rows
// not done as the command's failure.
int endOfRun(const PlanJob& job, const RunRequest& request, int interrupted) {
    // The report comes before the count and the verdict on the run, so an interrupted run or one
    // with rows not done still leaves its records in the file.
    if (!request.report.isEmpty())
        keepFile(toPath(request.report), reportText(job.run()->records()));
    // A sheet that cannot be written is reported and the loop goes on; unlike a failed report
    // file, it does not change the exit status.
    if (!request.sheets.isEmpty())
        for (const fs::path& failed : job.writeSheets(toPath(request.sheets), ui::writeRowSheet))
            report("Unable to write to " + displayPath(failed), {});
    std::string notDone;
    for (const Message& line : job.notDone())
        notDone += "  " + line.english() + "\n";
    writeOut(std::to_string(job.doneCount()) + " of " + std::to_string(job.rowCount()) +
             " rows done and confirmed.\n");
    // The order of these three tests settles which reason is given. A signal comes first and
    // brings its own exit status, lost progress second, even if every row is done, and unfinished
    // rows last. All three carry the same list of rows as details.
    if (interrupted)
        throw CommandFailure{"Cancelled.", {}, notDone, SignalWatcher::exitStatus(interrupted)};
    if (job.progressLost())
        throw CommandFailure{"The progress could not be kept.", {}, notDone};
    if (!notDone.empty())
        throw CommandFailure{"Some rows are not done.", "Run the plan again to send them.",
                             notDone};
    return kSuccess;
}

int runPlan(const QStringList& args) {
    bool helped = false;
    const RunRequest request = runRequest(args, helped);
    if (helped)
        return kSuccess;
    // The folder is made before the plan is read or a port is opened, so a bad --sheets path fails
    // before any dialer has been touched. mkpath also succeeds when the folder is already there.
    if (!request.sheets.isEmpty() && !QDir().mkpath(request.sheets))
        throw CommandFailure{"Unable to make the folder " + request.sheets.toStdString(), {}};
    // Declared ahead of the job, which receives a pointer to its log, so the log is still alive
    // while the job is destroyed.
    CommandHistory kept(request.page);
    const auto job = checkedJob(request.plan, request.page, &kept.log);

    // Declared after the job so that the lanes are destroyed first, since their drivers use the
    // run it holds. It must also exist before begin(), whose callback refers to it.
    std::vector<PortLane> lanes;
    BatchRun* run = nullptr;
    try {
        // The callback does not stop the lanes on the spot. The queued call runs later from the
        // event loop, so a lane is not stopped from within the very step that failed to save its
        // progress.
        run = &job->begin({}, [&] {
            report("Unable to write to " + displayPath(job->progressFile()), "Stopping.");
            // Without its progress a later run could send a row again.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&] {
                    for (PortLane& lane : lanes)
                        lane.driver->stop();
                },
                Qt::QueuedConnection);
        });
    } catch (const JobError& e) {
        throw CommandFailure{e.what(), e.hint()};
    }
    for (int row : run->leftUnderWay())
        writeErr("Row " + std::to_string(row) +
                 " was under way when the last run stopped; its dialer may hold part of the "
                 "old and part of the new configuration. The row is sent again.\n");
    const int interrupted = runLanes(*job, request.ports, lanes);
    return endOfRun(*job, request, interrupted);
}

} // namespace

int runBatch(const QStringList& args) {
    const QString sub = args.size() > 1 ? args.at(1) : QString();
    // Folds the subcommand into the name, because parseCommand expects the whole command in
    // args[0]. For example "tarvel batch", "run", "a.csv" becomes "tarvel batch run", "a.csv".
    // With no subcommand, mid(2) is simply empty.
    const QStringList rest = QStringList{args.at(0) + " " + sub} + args.mid(2);
    if (sub == "check")
        return runPlanCheck(rest);
    if (sub == "run")
        return runPlan(rest);
    if (sub == "-h" || sub == "--help") {
        writeOut("Usage: tarvel batch check PLAN.csv\n"
                 "       tarvel batch run PLAN.csv --port PORT [--port PORT ...] "
                 "[--report REPORT.csv] [--sheets DIR]\n\n"
                 "A plan is a CSV file with a header row: a 'site' column naming a site of the "
                 "library\nor a .tvl file (or a 'template' column naming a template), and field "
                 "keys as\nfurther columns whose cells set that field for their row; an empty "
                 "cell leaves the\nfield as it is.\n");
        return kSuccess;
    }
    throw UsageError{sub.isEmpty() ? "Missing check or run."
                                   : "Unknown batch command '" + sub.toStdString() + "'."};
}

} // namespace tarvel::cli
