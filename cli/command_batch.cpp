// batch: programming many dialers from a plan, on every attached cable at once.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"
#include "cli/history_hook.h"
#include "cli/port_argument.h"
#include "cli/signal_watcher.h"

#include "batch/batch_run.h"
#include "batch/file_sources.h"
#include "batch/lane_traces.h"
#include "batch/plan.h"
#include "batch/qt/lane_driver.h"
#include "files/file_access.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/trace_store.h"
#include "history/transfer_log.h"
#include "model/field_catalogue.h"
#include "ports/qt/qt_serial_line.h"
#include "sites/qt/sites_place.h"
#include "ui/sheet.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <filesystem>
#include <memory>
#include <set>

namespace tarvel::cli {
namespace {

namespace fs = std::filesystem;
using namespace batch;

fs::path toPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

Plan planOf(const QString& file) {
    try {
        return readPlan(toPath(file));
    } catch (const PlanError& e) {
        throw CommandFailure{e.what(), {}};
    }
}

// Every row built and checked; the problems printed on standard output, one a line.
std::vector<BuiltRow> checkedRows(const Plan& plan, text::CodePage page) {
    FileSources sources(plan.file.parent_path(), sites::sitesFolder());
    std::vector<PlanProblem> problems = headerProblems(plan);
    std::vector<BuiltRow> rows;
    for (std::size_t n = 0; n < plan.rows.size(); ++n) {
        rows.push_back(buildRow(plan, n, sources, page));
        problems.insert(problems.end(), rows.back().problems.begin(), rows.back().problems.end());
    }
    std::string lines;
    std::set<int> rowsAtFault;
    for (const PlanProblem& p : problems) {
        lines += problemText(p) + "\n";
        rowsAtFault.insert(p.row);
    }
    writeOut(lines);
    if (!problems.empty())
        throw CommandFailure{std::to_string(problems.size()) +
                                 (problems.size() == 1 ? " problem" : " problems") + " in " +
                                 displayPath(plan.file) + ".",
                             "Correct the plan; nothing was sent."};
    return rows;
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
    const Plan plan = planOf(parser.positionalArguments().at(0));
    checkedRows(plan, chosenCodePage(parser));
    writeOut(displayPath(plan.file) + ": " + std::to_string(plan.rows.size()) +
             (plan.rows.size() == 1 ? " row" : " rows") + ", every one can be sent.\n");
    return kSuccess;
}

std::string usbSerialOf(const std::string& port) {
    for (const PortEntry& entry : listedPorts())
        if ((entry.name == port || entry.path == port) && entry.usb)
            return entry.usb->serialNumber;
    return {};
}

void keepFile(const fs::path& path, const std::string& bytes) {
    if (!replaceFile(path, bytes, std::nullopt))
        throw CommandFailure{"Unable to write to " + displayPath(path), {}};
}

// A sent row in the history, with its site and row in the note, and its
// lane's trace beside it.
std::string keepSent(const Plan& plan, const LaneJob& job, const RowEnd& end, LaneTraces& traces) {
    try {
        history::HistoryStore store(history::historyFolder());
        history::TransferLog log(store, history::currentMoment);
        nameSitesByTheirFiles(log);
        recordTheTechnician(log);
        const bool confirmed = end.verify == VerifyResult::Confirmed;
        const fs::path site =
            plan.file.parent_path() / fs::path(std::u8string(job.site.begin(), job.site.end()));
        history::SnapshotInfo info = log.sendCompleted(
            job.config, {.port = end.port,
                         .sourceFile = displayPath(fs::absolute(site)),
                         .verified = true,
                         .verifyResult = confirmed                             ? "passed"
                                         : end.verify == VerifyResult::Differs ? "failed"
                                                                               : "not confirmed"});
        const std::string note = "Batch " + displayPath(plan.file.filename()) + ", row " +
                                 std::to_string(job.row) + ", site " + job.site;
        store.setNote(info.id, note);
        try {
            history::TraceStore(store.folder()).keep(info.id, traces.take(end));
        } catch (const std::exception& e) {
            report(std::string("Warning: the row's trace was not kept: ") + e.what() + ".", {});
        }
        return info.id;
    } catch (const std::exception& e) {
        report(std::string("Warning: not kept in the history: ") + e.what() + ".", {});
        return {};
    }
}

struct PortLane {
    std::string port;
    std::unique_ptr<QtSerialLine> line;
    std::unique_ptr<TracedLine> traced; // over `line`, under `driver`
    std::unique_ptr<LaneDriver> driver;
    LaneView shown;
};

int runPlan(const QStringList& args) {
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
    if (!parseCommand(parser, args, 1, "PLAN", "The plan (.csv)."))
        return kSuccess;
    if (!parser.isSet(port))
        throw UsageError{"Missing --port."};
    std::vector<std::string> ports;
    for (const QString& value : parser.values(port)) {
        const std::string name = portToOpen(value);
        if (std::find(ports.begin(), ports.end(), name) != ports.end())
            throw UsageError{"The port " + name + " is given twice."};
        ports.push_back(name);
    }
    const QString reportPath = parser.value(reportOption);
    const QString sheetFolder = parser.value(sheets);
    if (!sheetFolder.isEmpty() && !QDir().mkpath(sheetFolder))
        throw CommandFailure{"Unable to make the folder " + sheetFolder.toStdString(), {}};

    const Plan plan = planOf(parser.positionalArguments().at(0));
    std::vector<BuiltRow> rows = checkedRows(plan, chosenCodePage(parser));
    std::vector<Configuration> configs;
    for (const BuiltRow& row : rows)
        configs.push_back(row.config);

    const fs::path progressFile = progressFileOf(plan.file);
    std::vector<RowRecord> previous;
    if (const auto bytes = readFileBytes(progressFile)) {
        try {
            previous = parseProgress(*bytes);
        } catch (const std::exception& e) {
            throw CommandFailure{displayPath(progressFile) + " is damaged: " + e.what(),
                                 "Move it away to start the plan afresh."};
        }
    }

    bool progressLost = false;
    LaneTraces traces; // before the lanes, which record into it
    std::vector<PortLane> lanes;
    auto stopAll = [&] {
        for (PortLane& lane : lanes)
            lane.driver->stop();
    };
    std::unique_ptr<BatchRun> run;
    try {
        run = std::make_unique<BatchRun>(
            std::move(rows), previous,
            BatchRun::Hooks{
                .saveProgress =
                    [&](const std::string& text) {
                        if (progressLost || replaceFile(progressFile, text, std::nullopt))
                            return;
                        // Without its progress a later run could send a row again.
                        progressLost = true;
                        report("Unable to write to " + displayPath(progressFile), "Stopping.");
                        QMetaObject::invokeMethod(QCoreApplication::instance(), stopAll,
                                                  Qt::QueuedConnection);
                    },
                .keepInHistory =
                    [&](const LaneJob& job, const RowEnd& end) {
                        return keepSent(plan, job, end, traces);
                    },
                .rowChanged = {},
                .author = history::currentAuthor()});
    } catch (const std::runtime_error& e) {
        throw CommandFailure{std::string(e.what()) + " in " + displayPath(plan.file) + ".",
                             "Restore the row, or move " + displayPath(progressFile) +
                                 " away to start the plan afresh."};
    }
    for (int row : run->leftUnderWay())
        writeErr("Row " + std::to_string(row) +
                 " was under way when the last run stopped; its dialer may hold part of the "
                 "old and part of the new configuration. The row is sent again.\n");

    QEventLoop loop;
    SignalWatcher watcher;
    int interrupted = 0;
    auto allOver = [&] {
        return std::all_of(lanes.begin(), lanes.end(),
                           [](const PortLane& l) { return l.driver->lane().over(); });
    };
    for (const std::string& name : ports) {
        PortLane lane;
        lane.port = name;
        lane.line = std::make_unique<QtSerialLine>(
            QtSerialLine::Timing{std::chrono::milliseconds(0), QtSerialLine::kWriteTimeout});
        lane.traced = traces.traced(name, *lane.line);
        lane.driver =
            std::make_unique<LaneDriver>(*lane.traced, *run,
                                         Lane::Setup{name, usbSerialOf(name), currentLocalTime,
                                                     [] { return history::currentMoment().local; },
                                                     [name] { return portIsThere(name); }});
        lanes.push_back(std::move(lane));
    }
    for (PortLane& lane : lanes) {
        QObject::connect(lane.driver.get(), &LaneDriver::changed, &loop,
                         [&, l = &lane](const LaneView& view) {
                             if (view.stage != l->shown.stage || view.status != l->shown.status)
                                 writeOut(view.port + ": " + view.status.english() + "\n");
                             l->shown = view;
                         });
        QObject::connect(lane.driver.get(), &LaneDriver::over, &loop, [&] {
            if (allOver())
                loop.quit();
        });
    }
    QObject::connect(&watcher, &SignalWatcher::interrupted, &loop, [&](int signal) {
        if (interrupted == 0)
            interrupted = signal;
        stopAll();
    });

    if (run->rowsLeft()) {
        for (PortLane& lane : lanes)
            lane.driver->start();
        loop.exec();
    }
    for (PortLane& lane : lanes)
        lane.driver->disconnect(&loop);
    // What the lanes did after their last kept row: a failed row, the waiting.
    for (const std::string& rest : traces.takeRest()) {
        try {
            history::TraceStore(history::historyFolder())
                .keepUnlisted(history::currentMoment().utc, rest);
        } catch (const std::exception& e) {
            report(std::string("Warning: a lane's trace was not kept: ") + e.what() + ".", {});
        }
    }

    const std::vector<RowRecord>& records = run->records();
    if (!reportPath.isEmpty())
        keepFile(toPath(reportPath), reportText(records));
    if (!sheetFolder.isEmpty()) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].result != RowResult::Sent)
                continue;
            const QString out =
                QDir(sheetFolder).filePath(QString("row-%1.pdf").arg(records[i].row));
            const ui::SheetHeading heading{QString::fromStdString(records[i].site),
                                           QDateTime::currentDateTime()};
            if (!ui::writeSheet(configs[i], heading, out))
                report("Unable to write to " + out.toStdString(), {});
        }
    }

    std::size_t done = 0;
    std::string notDone;
    auto tryLine = [&](const RowRecord& r) {
        std::string why = r.reason.english();
        if (r.partlySent)
            why += std::string(" ") + texts::kPartlySent;
        if (why.empty())
            why = r.result == RowResult::Skipped ? "Skipped." : "Not sent.";
        notDone += "  row " + std::to_string(r.row) + " (" + r.site + ")" +
                   (r.port.empty() ? "" : " on " + r.port) + ": " + why + "\n";
    };
    for (const RowRecord& r : records) {
        if (r.done()) {
            ++done;
            continue;
        }
        for (const RowRecord& before : r.earlier)
            tryLine(before);
        tryLine(r);
    }
    writeOut(std::to_string(done) + " of " + std::to_string(records.size()) +
             " rows done and confirmed.\n");
    if (interrupted)
        throw CommandFailure{"Cancelled.", {}, notDone, SignalWatcher::exitStatus(interrupted)};
    if (progressLost)
        throw CommandFailure{"The progress could not be kept.", {}, notDone};
    if (!notDone.empty())
        throw CommandFailure{"Some rows are not done.", "Run the plan again to send them.",
                             notDone};
    return kSuccess;
}

} // namespace

int runBatch(const QStringList& args) {
    const QString sub = args.size() > 1 ? args.at(1) : QString();
    const QStringList rest = QStringList{args.at(0) + " " + sub} + args.mid(2);
    if (sub == "check")
        return runPlanCheck(rest);
    if (sub == "run")
        return runPlan(rest);
    if (sub == "-h" || sub == "--help") {
        writeOut("Usage: tarvel batch check PLAN.csv\n"
                 "       tarvel batch run PLAN.csv --port PORT [--port PORT ...] "
                 "[--report REPORT.csv] [--sheets DIR]\n\n"
                 "A plan is a CSV file with a header row: a 'site' column naming a .tvl file "
                 "(or a\n'template' column naming a template), and field keys as further "
                 "columns whose\ncells set that field for their row; an empty cell leaves the "
                 "field as it is.\n");
        return kSuccess;
    }
    throw UsageError{sub.isEmpty() ? "Missing check or run."
                                   : "Unknown batch command '" + sub.toStdString() + "'."};
}

} // namespace tarvel::cli
