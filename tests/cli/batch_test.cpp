// tarvel batch from outside: emulated dialers that an installer plugs in and
// pulls out on two pseudo-terminals, driven by what the run prints. Every
// wait is event-driven and bounded generously.
#include "tests/support/tarvel_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QRegularExpression>
#include <QSysInfo>
#include <csignal>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace tarvel::testing {
namespace {

// Who runs the batches of these tests.
constexpr const char* kTechnician = "Tomáš Dvořák";

// Copied as `site.tvl` for each test, and also the base that `expectedMemory` edits, so the
// dialers and the reference start from the same values.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

// A file that cannot be opened reads as empty, so its absence shows in the caller's comparison and
// not here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The assertion leaves only this helper: the test is marked failed but runs on. Truncating matters
// because tests write `plan.csv` more than once.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The memory image without the clock record, which holds the minute of the send.
QByteArray withoutClock(const QByteArray& image) {
    // An image ending in a line break splits into a last empty piece, which adds one more break to
    // the result. Pass both sides of a comparison through here so that they stay alike.
    QByteArray kept;
    for (const QByteArray& line : image.split('\n'))
        if (!line.startsWith("8000 "))
            kept += line + "\n";
    return kept;
}

// Splits at each comma and knows nothing of quotes, so it suits only reports whose cells need
// none. Empty cells are kept, which lets tests address columns by position.
std::vector<std::vector<std::string>> csvRows(const QByteArray& text) {
    std::vector<std::vector<std::string>> rows;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Drops the empty piece that follows the last line break, so the number of rows is the
        // header plus the report's lines.
        if (line.isEmpty())
            continue;
        std::vector<std::string> cells;
        for (const QByteArray& cell : line.split(','))
            cells.push_back(cell.toStdString());
        rows.push_back(cells);
    }
    return rows;
}

// One test's folder: the site, the plan, an emulator per port with its cable.
class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variables are set in the test process itself, and the programs it starts inherit
        // them. History and library sites thus stay inside the test's folder and apart from the
        // user's own.
        previous_ = qgetenv("TARVEL_HISTORY_DIR");
        previousSites_ = qgetenv("TARVEL_SITES_DIR");
        qputenv("TARVEL_HISTORY_DIR", dir.filePath("history").toLocal8Bit());
        qputenv("TARVEL_SITES_DIR", dir.filePath("sites").toLocal8Bit());
        QDir(dir.path()).mkpath("sites");
        // The plans name this copy as `site.tvl`, which is looked up beside the plan.
        QFile::copy(kRich, dir.filePath("site.tvl"));
    }
    void TearDown() override {
        // The environment belongs to the whole process, so later tests would otherwise be pointed
        // at a folder that is gone.
        qputenv("TARVEL_HISTORY_DIR", previous_);
        qputenv("TARVEL_SITES_DIR", previousSites_);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A plan of `count` rows over site.tvl, each with its own number and text.
    QString plan(int count) {
        QByteArray text = "site,editTCV1_1,memoSMSV1\r\n";
        // Row 3 gets the number 0905000013 and the text "Row 3, gate", quoted for its comma.
        // Starting from 10 keeps the suffix at two digits up to row 89. `expectedMemory` repeats
        // this formula, so change both together.
        for (int n = 1; n <= count; ++n)
            text += "site.tvl,09050000" + QByteArray::number(10 + n) + ",\"Row " +
                    QByteArray::number(n) + ", gate\"\r\n";
        writeFile(path("plan.csv"), text);
        return path("plan.csv");
    }

    // What a dialer holds after a plain send of row n's configuration.
    QByteArray expectedMemory(int n) {
        // The reference is made by the program's own `send`, not by hand: the row's values are put
        // into the rich file, that file is sent to a separate emulator, and its image is the
        // result. Reading and writing as Latin-1 maps each byte to one character and back, so
        // bytes of any code page survive.
        QString text = QString::fromLatin1(readFile(kRich));
        // The pattern stops before the line break, so only the value is replaced and the CRLF
        // stays.
        text.replace(QRegularExpression("editTCV1_1=[^\r\n]*"),
                     QString("editTCV1_1=09050000%1").arg(10 + n));
        text.replace(QRegularExpression("memoSMSV1=[^\r\n]*"),
                     QString("memoSMSV1=Row %1, gate").arg(n));
        // The row's number is in the names of the file, the image and the port, so references for
        // different rows do not meet.
        const QString expected = path(QString("expected-%1.tvl").arg(n));
        writeFile(expected, text.toLatin1());
        const QString memory = path(QString("expected-%1.mem").arg(n));
        PtyEmulator reference(path(QString("reference-%1").arg(n)),
                              {"--baud", "0", "--memory", memory});
        // Not an assertion, because those can only be used in functions that return nothing.
        EXPECT_TRUE(reference.ready());
        const RunResult send =
            runTarvel({"send", expected, "--port", path(QString("reference-%1").arg(n))});
        EXPECT_EQ(send.exitCode, 0) << send.err;
        return withoutClock(readFile(memory));
    }

    // Made anew for each test. An `Installer` keeps a reference to it, which holds because the
    // test body's locals are destroyed before the fixture.
    QTemporaryDir dir;

private:
    QByteArray previous_;
    QByteArray previousSites_;
};

// Plays the installer: on "P: Waiting for a dialer." a new dialer goes on P's
// cable; when the lane says its row ended, it comes off again.
class Installer {
public:
    Installer(BatchTest* test, QTemporaryDir& dir) : dir_(dir) { (void)test; }

    // The emulator starts with a cable file that does not exist yet, so no dialer is attached
    // until `heard` writes one. `faults` are further emulator options. Baud 0 is used here and for
    // the reference alike.
    void addPort(const QString& name, QStringList faults = {}) {
        ports_[name.toStdString()] = std::make_unique<PtyEmulator>(
            dir_.filePath(name), QStringList{"--baud", "0", "--cable", cable(name)} + faults);
    }
    // A port whose adapter is plugged in only once the run says it waits for it.
    void addPortWhenAwaited(const QString& name) { awaited_.insert(name.toStdString()); }
    // Ports still awaited are not in `ports_` and do not count, so this is to be asked after
    // `addPort`.
    bool ready() const {
        for (const auto& [name, emulator] : ports_)
            if (!emulator->ready())
                return false;
        return true;
    }
    QString port(const QString& name) const { return dir_.filePath(name); }
    QString cable(const QString& name) const { return dir_.filePath(name + ".cable"); }

    // Starts tarvel with `args`, and serves it until it ends or `stopWhen`
    // holds for a line it printed (then it gets `signal`).
    RunResult serve(const QStringList& args,
                    const std::function<bool(const std::string&)>& stopWhen = {},
                    int signal = SIGKILL, std::chrono::milliseconds limit = 240s) {
        keepHistoryAside();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for this child alone; the report's technician column is compared with the same
        // constant, which also shows that letters beyond ASCII come through.
        environment.insert("TARVEL_TECHNICIAN", QString::fromUtf8(kTechnician));
        process.setProcessEnvironment(environment);
        process.start(tarvelProgram(), args);
        process.waitForStarted(5000);
        QElapsedTimer clock;
        clock.start();
        RunResult run;
        std::string pending;
        bool killed = false;
        // Ends when the program does or when the limit passes. The short wait for output in the
        // loop keeps the limit from being missed while the program is quiet.
        while (process.state() != QProcess::NotRunning && clock.elapsed() < limit.count()) {
            process.waitForReadyRead(50);
            const std::string got = process.readAllStandardOutput().toStdString();
            run.out += got;
            // Output may arrive in pieces, such as "Sending ro" and then "w 2.", so the tail
            // without a line break waits here until the rest comes.
            pending += got;
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                // The installer acts before `stopWhen` is asked, so a dialer is already on or off
                // the cable when the signal goes out. `stopWhen` may block, and meanwhile no
                // further output is handled.
                heard(line);
                // `killed` keeps the signal to one, even if a later line would match again.
                if (!killed && stopWhen && stopWhen(line)) {
                    ::kill(static_cast<pid_t>(process.processId()), signal);
                    killed = true;
                }
            }
        }
        // An interrupted run gets up to 30 seconds, since it still has to end its lanes and write
        // its report. Otherwise the program has ended already or is over its limit, and a second
        // is enough.
        run.finished = process.waitForFinished(killed ? 30000 : 1000);
        if (!run.finished || process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
        // Takes what arrived after the loop's last read. These lines count for the checks on the
        // output but are not passed to `heard` or `stopWhen`.
        run.out += process.readAllStandardOutput().toStdString();
        run.err = process.readAllStandardError().toStdString();
        // A program ended by a signal has no exit code of its own and gives -1. One that catches
        // the signal and exits by itself keeps its code, which lets tests tell the two apart.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return run;
    }

    // Throws for a port not added yet, including one that is still awaited.
    PtyEmulator& emulator(const QString& name) { return *ports_.at(name.toStdString()); }

    // The dialers that were plugged in, each with its memory image, by port.
    std::map<std::string, std::vector<QString>> plugged;

private:
    void heard(const std::string& line) {
        // `erase` returns the next entry, so the iterator is advanced only when nothing was
        // removed. `addPort` has to come first, because it still uses the name.
        for (auto it = awaited_.begin(); it != awaited_.end();) {
            const std::string link = port(QString::fromStdString(*it)).toStdString();
            if (line == link + ": Waiting for the port " + link + " to be plugged in.") {
                addPort(QString::fromStdString(*it));
                it = awaited_.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& [name, emulator] : ports_) {
            // The colon and space are part of the prefix, so a port whose name merely begins like
            // another's is not mistaken for it. Lines that name no port, such as the final count,
            // are passed over.
            const std::string prefix = port(QString::fromStdString(name)).toStdString() + ": ";
            if (!line.starts_with(prefix))
                continue;
            const std::string status = line.substr(prefix.size());
            const QString cableFile = cable(QString::fromStdString(name));
            // A lane that waits again (its port came back) keeps the dialer it has.
            if (status == "Waiting for a dialer." && !QFile::exists(cableFile)) {
                // Dialers are numbered from 1 in file names but from 0 in the list: the first on
                // portA is `portA-dialer-1.mem` and is found at index 0.
                auto& dialers = plugged[name];
                const QString memory = dir_.filePath(QString("%1-dialer-%2.mem")
                                                         .arg(QString::fromStdString(name))
                                                         .arg(dialers.size() + 1));
                dialers.push_back(memory);
                QFile file(cableFile);
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                // The cable file holds the path of the dialer's memory image. A new path for each
                // dialer keeps the images apart, so each can be checked after the run.
                file.write(memory.toUtf8() + "\n");
            } else if (status.starts_with("Row ") &&
                       (status.find(" done;") != std::string::npos ||
                        status.find(" not done:") != std::string::npos)) {
                // The punctuation matters: "Row 2 not done:" does not contain " done;", so success
                // and failure each have their own test. With the cable file gone, the next
                // "Waiting for a dialer." brings a new dialer with an image of its own.
                QFile::remove(cableFile);
            }
        }
    }

    QTemporaryDir& dir_;
    // Owns the emulators; they are destroyed with the installer at the end of the test.
    std::map<std::string, std::unique_ptr<PtyEmulator>> ports_;
    // A name moves from here to `ports_` once the run has asked for it, so its emulator is started
    // a single time.
    std::set<std::string> awaited_;
};

TEST_F(BatchTest, DialersOnTwoPortsEachGetTheirRowExactlyAndTheReportSaysSo) {
    // Four rows for two lanes. Which lane takes which row depends on timing, so the test fixes no
    // split and works it out from the report afterwards.
    const QString planFile = plan(4);
    Installer installer(this, dir);
    installer.addPort("portA");
    installer.addPort("portB");
    ASSERT_TRUE(installer.ready());
    const RunResult run = installer.serve(
        {"batch", "run", planFile, "--port", installer.port("portA"), "--port",
         installer.port("portB"), "--report", path("report.csv"), "--sheets", path("sheets")});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("4 of 4 rows done and confirmed."), std::string::npos) << run.out;

    const auto report = csvRows(readFile(path("report.csv")));
    // The header and one line for each row, since none had to be tried twice.
    ASSERT_EQ(report.size(), 5u);
    EXPECT_EQ(report[0], (std::vector<std::string>{"row", "site", "port", "usb serial", "start",
                                                   "end", "result", "verify", "history id",
                                                   "technician", "computer"}));
    // Which dialer each row went to: the n-th row sent on a port went to its n-th dialer.
    std::map<std::string, int> sentOnPort;
    std::set<QString> dialersUsed;
    for (std::size_t n = 1; n < report.size(); ++n) {
        const auto& r = report[n];
        ASSERT_EQ(r.size(), 11u);
        // The report follows the order of the plan, even though the two lanes finish their rows in
        // no fixed order.
        EXPECT_EQ(r[0], std::to_string(n));
        EXPECT_EQ(r[1], "site.tvl");
        EXPECT_EQ(r[6], "sent");
        EXPECT_EQ(r[7], "confirmed");
        EXPECT_FALSE(r[8].empty());
        EXPECT_EQ(r[9], kTechnician);
        EXPECT_EQ(r[10], QSysInfo::machineHostName().toStdString());
        EXPECT_TRUE(QFile::exists(path("sheets/row-%1.pdf").arg(n)));
        // The row's trace is kept beside its snapshot, with its frames and verdict.
        const QByteArray trace =
            readFile(path("history/%1.trace").arg(QString::fromStdString(r[8])));
        EXPECT_TRUE(trace.contains("] = record frame 20 00\n")) << r[8];
        EXPECT_TRUE(trace.contains("] = verdict: the dialer holds what was sent\n")) << r[8];
    }
    // Every dialer that got a row holds that row's configuration exactly.
    std::map<QString, int> rowOfDialer;
    // Walks the report once for each port and hands out that port's dialers in turn. If portA took
    // rows 1 and 3, row 1 belongs to its first dialer and row 3 to its second. A dialer that was
    // plugged in but got no row stays out of the map.
    for (const auto& [port, dialers] : installer.plugged) {
        int onPort = 0;
        for (std::size_t n = 1; n < report.size(); ++n)
            if (report[n][2] == installer.port(QString::fromStdString(port)).toStdString())
                rowOfDialer[dialers.at(static_cast<std::size_t>(onPort++))] = static_cast<int>(n);
    }
    // Four entries mean that no two rows went to the same dialer; a shared one would have
    // overwritten its entry.
    ASSERT_EQ(rowOfDialer.size(), 4u);
    for (const auto& [memory, row] : rowOfDialer)
        EXPECT_EQ(withoutClock(readFile(memory)), expectedMemory(row))
            << memory.toStdString() << " does not hold row " << row;

    const QByteArray progress = readFile(planFile + ".progress");
    EXPECT_EQ(progress.count(",sent,confirmed,"), 4) << progress.toStdString();
    // Run again: nothing is left to send, and no port is needed for that.
    const RunResult again =
        installer.serve({"batch", "run", planFile, "--port", installer.port("portA")});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("Sending"), std::string::npos) << again.out;
}

TEST_F(BatchTest, ARowThatFailsIsOfferedOnceMoreAndTheReportHasBothTries) {
    const QString planFile = plan(3);
    Installer installer(this, dir);
    installer.addPort("good");
    // This port's dialer stops answering after 120 answers. A send takes 295, so each try here
    // breaks off partway and cannot succeed.
    installer.addPort("bad", {"--silent-after", "120"});
    ASSERT_TRUE(installer.ready());
    const std::string bad = installer.port("bad").toStdString();
    const RunResult run =
        installer.serve({"batch", "run", planFile, "--port", installer.port("good"), "--port",
                         installer.port("bad"), "--report", path("report.csv")});
    const auto report = csvRows(readFile(path("report.csv")));
    // At least the header and three rows; each second try adds a line, and how many there are
    // depends on which rows the bad port took.
    ASSERT_GE(report.size(), 4u) << run.out << run.err;
    // Each row: its tries in order; every try on "bad" failed, one on "good" did not.
    std::map<std::string, std::vector<std::vector<std::string>>> tries;
    for (std::size_t n = 1; n < report.size(); ++n)
        tries[report[n][0]].push_back(report[n]);
    ASSERT_EQ(tries.size(), 3u);
    // The split between the ports is a matter of timing, so the test counts what happened and
    // checks rules that hold for any split.
    int failedOnce = 0;
    bool someRowLeft = false;
    for (const auto& [row, lines] : tries) {
        SCOPED_TRACE("row " + row);
        // A row is tried at most twice: once, and once more after a failure.
        ASSERT_LE(lines.size(), 2u);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const bool last = k + 1 == lines.size();
            if (lines[k][2] == bad) {
                EXPECT_EQ(lines[k][6], "failed");
            } else {
                EXPECT_TRUE(last) << "a try on the good port was not the row's last";
                EXPECT_EQ(lines[k][6], "sent");
                EXPECT_EQ(lines[k][7], "confirmed");
            }
        }
        // With tries "bad, good" the row counts here but ends well. With "bad, bad" it counts here
        // and is also left over below.
        if (lines.front()[2] == bad) {
            ++failedOnce;
            EXPECT_EQ(lines.size(), 2u) << "a failed row was not offered again";
        }
        // The last try decides. A row that ended on the bad port must be named in the errors with
        // its site and port.
        if (lines.back()[2] == bad) {
            someRowLeft = true;
            EXPECT_NE(run.err.find("row " + row + " (site.tvl) on " + bad + ": "),
                      std::string::npos)
                << run.err;
        }
    }
    // Without this the test could pass with the bad port never used.
    EXPECT_GE(failedOnce, 1) << run.out;
    // One row left over is enough for exit code 1. Rows that failed at first and then went through
    // do not count against the run.
    EXPECT_EQ(run.exitCode, someRowLeft ? 1 : 0) << run.out << run.err;
    if (someRowLeft) {
        EXPECT_NE(run.err.find("Some rows are not done. Run the plan again to send them.\n"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("part of the old and part of the new configuration"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(BatchTest, ARunStartedBeforeItsAdapterIsPluggedInProgramsTheDialerWhenItComes) {
    const QString planFile = plan(1);
    Installer installer(this, dir);
    // The name is needed before any emulator exists, because the run is started with the path of a
    // port that is not there yet.
    const QString name = portLinkName();
    // No `ready` check follows, as there is no emulator to ask. `heard` starts it when the run
    // prints that it waits for this port.
    installer.addPortWhenAwaited(name);
    const QString port = installer.port(name);
    const RunResult run = installer.serve({"batch", "run", planFile, "--port", port});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string waiting = port.toStdString() + ": Waiting for the port " +
                                port.toStdString() + " to be plugged in.\n";
    const std::size_t said = run.out.find(waiting);
    ASSERT_NE(said, std::string::npos) << run.out;
    // Searching from one character further skips the line already found, so a second match means
    // the message was repeated.
    EXPECT_EQ(run.out.find(waiting, said + 1), std::string::npos) << "said more than once";
    EXPECT_NE(run.out.find("1 of 1 rows done and confirmed."), std::string::npos) << run.out;
    EXPECT_EQ(withoutClock(readFile(installer.plugged[name.toStdString()].at(0))),
              expectedMemory(1));
}

TEST_F(BatchTest, AResumeAfterAKillSendsNoFinishedRowAgain) {
    const QString planFile = plan(3);
    Installer installer(this, dir);
    installer.addPort("portA");
    ASSERT_TRUE(installer.ready());
    const QString port = installer.port("portA");
    // Killed while row 2 is being sent: row 1 is done, row 2 under way.
    const RunResult first =
        installer.serve({"batch", "run", planFile, "--port", port}, [&](const std::string& line) {
            return line == port.toStdString() + ": Sending row 2.";
        });
    // The code `serve` gives for a program ended by a signal; any other value would mean the run
    // had ended before the kill.
    EXPECT_EQ(first.exitCode, -1) << first.out << first.err;
    EXPECT_NE(first.out.find("Row 1 done"), std::string::npos) << first.out;

    // Row 2's end was never printed, so its dialer is still on the cable. The second run finds
    // that half-written dialer and sends row 2 to it from the start.
    const RunResult second =
        installer.serve({"batch", "run", planFile, "--port", port, "--report", path("r.csv")});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_EQ(second.out.find("Sending row 1."), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Sending row 2."), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Sending row 3."), std::string::npos) << second.out;
    EXPECT_NE(second.err.find("Row 2 was under way when the last run stopped"), std::string::npos)
        << second.err;
    const auto report = csvRows(readFile(path("r.csv")));
    // The header and one line a row: the try that was killed gets no line of its own.
    ASSERT_EQ(report.size(), 4u);
    for (std::size_t n = 1; n < report.size(); ++n)
        EXPECT_EQ(report[n][7], "confirmed") << n;
    // Row 1's dialer was the first and only one of the first run to be programmed.
    EXPECT_EQ(withoutClock(readFile(installer.plugged["portA"].at(0))), expectedMemory(1));
}

TEST_F(BatchTest, CtrlCEndsTheLanesAndNamesTheHalfProgrammedDialer) {
    const QString planFile = plan(2);
    Installer installer(this, dir);
    // Sixty answers are well short of the 295 a send takes, so the dialer falls silent in the
    // middle of row 1.
    installer.addPort("portA", {"--silent-after", "60"});
    ASSERT_TRUE(installer.ready());
    const QString port = installer.port("portA");
    // The condition first matches the line, then blocks until the emulator itself says it went
    // silent. The interrupt thus falls while the dialer is partly written, with no guess at
    // timing. The order of the two tests matters: the wait must not start on an earlier line.
    const RunResult run = installer.serve(
        {"batch", "run", planFile, "--port", port, "--report", path("r.csv")},
        [&](const std::string& line) {
            return line == port.toStdString() + ": Sending row 1." &&
                   installer.emulator("portA").waitForErr("went silent", 60s);
        },
        SIGINT);
    // 128 plus 2, the number of SIGINT, as shells report it. `serve` would give -1 had the signal
    // ended the program, so this also shows that it was caught and the program left by itself.
    EXPECT_EQ(run.exitCode, 130) << run.out << run.err;
    EXPECT_NE(run.err.find("Cancelled."), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("row 1 (site.tvl) on " + port.toStdString() + ": "), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("part of the old and part of the new configuration"), std::string::npos)
        << run.err;
    const auto report = csvRows(readFile(path("r.csv")));
    // Both rows are listed although just one was begun. The interrupted row is not offered again:
    // it has a single line, "failed", and the row never started is "pending".
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[1][6], "failed");
    EXPECT_EQ(report[2][6], "pending");
}

TEST_F(BatchTest, CtrlCDuringTheReadBackNamesTheRowSentNotConfirmed) {
    const QString planFile = plan(1);
    Installer installer(this, dir);
    const QString name = portLinkName();
    // The send's 295 answers go out whole; the read-back falls silent.
    installer.addPort(name, {"--silent-after", "300"});
    ASSERT_TRUE(installer.ready());
    const QString port = installer.port(name);
    // Here the trigger is the read-back, not the send, so the configuration is already in the
    // dialer when the interrupt comes.
    const RunResult run = installer.serve(
        {"batch", "run", planFile, "--port", port, "--report", path("r.csv")},
        [&](const std::string& line) {
            return line == port.toStdString() + ": Reading row 1 back." &&
                   installer.emulator(name).waitForErr("went silent", 60s);
        },
        SIGINT);
    EXPECT_EQ(run.exitCode, 130) << run.out << run.err;
    EXPECT_NE(run.err.find("row 1 (site.tvl) on " + port.toStdString() +
                           ": Stopped during the read-back; sent, not confirmed.\n"),
              std::string::npos)
        << run.err;
    // The warning about a mixture of old and new would be wrong here, as the send was complete.
    // The report likewise splits the outcome in two: sent, but not confirmed.
    EXPECT_EQ(run.err.find("part of the old"), std::string::npos) << run.err;
    const auto report = csvRows(readFile(path("r.csv")));
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[1][6], "sent");
    EXPECT_EQ(report[1][7], "not confirmed");
}

TEST_F(BatchTest, OutsideADesktopSessionNoQtWarningReachesTheTerminal) {
    const QString planFile = plan(1);
    // With `XDG_RUNTIME_DIR` empty, Qt falls back to a folder under the temporary directory and by
    // default warns of it on the error stream. `TMPDIR` moves that fallback into the test's
    // folder.
    const RunSetup session{{{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", dir.path()}}};
    const QStringList commands[] = {
        {"batch", "--help"}, {"batch", "check", planFile}, {"sheet", "--help"}};
    for (const QStringList& args : commands) {
        const RunResult run = runTarvel(args, 30s, session);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.err;
        // Compared with nothing at all, so any stray line on the error stream fails, not just a
        // known warning.
        EXPECT_EQ(run.err, "") << args.join(' ').toStdString();
    }
}

// Snapshots are stored under the history id. A missing or unreadable one gives an empty object,
// whose values then fail the caller's comparisons.
QJsonObject snapshotRecord(const QString& historyFolder, const std::string& id) {
    return QJsonDocument::fromJson(
               readFile(historyFolder + "/" + QString::fromStdString(id) + ".json"))
        .object();
}

TEST_F(BatchTest, RowsNamingLibrarySitesInSlovakAreRecordedAsThoseSitesLastTransfers) {
    // One site named in its [Site] section as this version writes it, one by
    // its file's name; the plan names both in other letter case.
    const QByteArray rich = readFile(kRich);
    // The leading line break makes sure that the section starts on a line of its own, however the
    // rich file ends. This site's file name differs from its name, so it can be found only by
    // `Name`.
    writeFile(path("sites/posta.tvl"), rich + "\r\n[Site]\r\nName=Pošta Ôčová\r\n"
                                              "Address=Hlavná 5, Ôčová\r\nText=UTF-8\r\n");
    // No section is added here, so the file's own name is the site's name. Both names have letters
    // beyond ASCII, which the lookup has to match across letter case too.
    writeFile(path("sites/Lekáreň Ľubochňa.tvl"), rich);
    writeFile(path("plan.csv"), "site,editTCV1_1\r\n"
                                "pošta ôčová,0905111201\r\n"
                                "LEKÁREŇ ĽUBOCHŇA,0905111202\r\n");
    // Checks the plan before any port is involved, so a name that is not found fails here and not
    // in the middle of a run.
    const RunResult check = runTarvel({"batch", "check", path("plan.csv")});
    ASSERT_EQ(check.exitCode, 0) << check.out << check.err;

    Installer installer(this, dir);
    const QString name = portLinkName();
    installer.addPort(name);
    ASSERT_TRUE(installer.ready());
    const RunResult run = installer.serve({"batch", "run", path("plan.csv"), "--port",
                                           installer.port(name), "--report", path("report.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto report = csvRows(readFile(path("report.csv")));
    ASSERT_EQ(report.size(), 3u);

    const RunResult listed = runTarvel({"sites", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const QJsonArray sites = QJsonDocument::fromJson(QByteArray::fromStdString(listed.out)).array();
    ASSERT_EQ(sites.size(), 2) << listed.out;
    // In the plan's order, so entry `n` belongs to report line `n + 1`, after the header.
    const std::pair<const char*, const char*> expected[] = {
        {"Pošta Ôčová", "sites/posta.tvl"}, {"Lekáreň Ľubochňa", "sites/Lekáreň Ľubochňa.tvl"}};
    for (std::size_t n = 0; n < 2; ++n) {
        const auto& [siteName, file] = expected[n];
        SCOPED_TRACE(siteName);
        const std::string id = report[n + 1][8];
        ASSERT_FALSE(id.empty());
        // The snapshot names the site and its real file, not one beside the plan.
        const QJsonObject record = snapshotRecord(path("history"), id);
        EXPECT_EQ(record["site"].toString(), QString(siteName));
        // Canonical paths compare the files themselves, so a link in the temporary folder's path
        // makes no difference.
        EXPECT_EQ(QFileInfo(record["sourceFile"].toString()).canonicalFilePath(),
                  QFileInfo(path(file)).canonicalFilePath())
            << record["sourceFile"].toString().toStdString();
        // The listing is searched by name because its order need not be the plan's.
        bool shown = false;
        for (const QJsonValue& site : sites)
            if (site["name"].toString() == QString(siteName)) {
                shown = true;
                // The id ties three places together: the report's line, the snapshot in the
                // history and the site's last transfer must name the same one.
                EXPECT_EQ(site["lastTransfer"]["id"].toString().toStdString(), id);
            }
        EXPECT_TRUE(shown) << listed.out;
    }
}

TEST_F(BatchTest, TheSheetOfASiteFileFillsTheSiteBoxWithItsNameAndAddress) {
    const QByteArray rich = readFile(kRich);
    struct Case {
        const char* name;
        QByteArray file;
        QStringList extra;
        std::string box; // what follows the box's caption
    };
    // The second case has no `Text=UTF-8` line and holds single bytes, so the code page has to be
    // given: in windows-1250, 9A is š and E8 is č. It must print the same name as the first case.
    // Without an address its line is left out, and a file without a site section gets empty lines
    // instead.
    const Case cases[] = {
        {"site-of-this-version",
         rich + "\r\n[Site]\r\nName=Pošta Ôčová\r\nAddress=Hlavná 5, Ôčová\r\nText=UTF-8\r\n",
         {},
         "<br><b>Pošta Ôčová</b><br><b>Hlavná 5, Ôčová</b><br></td>"},
        {"site-of-an-earlier-version-in-its-code-page",
         rich + "\r\n[Site]\r\nName=Po\x9Ata \xD4\xE8ov\xE1\r\nAddress=Hlavn\xE1 5\r\n",
         {"--codepage", "windows-1250"},
         "<br><b>Pošta Ôčová</b><br><b>Hlavná 5</b><br></td>"},
        {"site-without-an-address",
         rich + "\r\n[Site]\r\nName=Sklad\r\nText=UTF-8\r\n",
         {},
         "<br><b>Sklad</b><br></td>"},
        {"plain-file-leaves-room-to-write", rich, {}, "<br><br><br></td>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("sheet-site.tvl"), c.file);
        // A dash as the output sends the sheet to standard output, where the test can search it.
        const RunResult sheet =
            runTarvel(QStringList{"sheet", path("sheet-site.tvl"), "--output", "-"} + c.extra);
        ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
        const std::string caption = "Site (name and address):";
        const std::size_t at = sheet.out.find(caption);
        ASSERT_NE(at, std::string::npos) << sheet.out;
        // Compares just as many characters as the case expects, directly after the caption, so the
        // rest of the sheet may change freely.
        EXPECT_EQ(sheet.out.substr(at + caption.size(), c.box.size()), c.box);
    }
}

TEST_F(BatchTest, TwoSitesOfOneNameAreRefusedNamingBothFiles) {
    const QByteArray rich = readFile(kRich);
    // The two names differ only in letter case. The plan's "Twin" is spelled exactly like the
    // first, yet that must not decide between them.
    writeFile(path("sites/twin-a.tvl"), rich + "\r\n[Site]\r\nName=Twin\r\nText=UTF-8\r\n");
    writeFile(path("sites/twin-b.tvl"), rich + "\r\n[Site]\r\nName=twin\r\nText=UTF-8\r\n");
    writeFile(path("plan.csv"), "site\r\nTwin\r\n");
    // Nothing stands behind the port given to `run`; the plan is refused before a port matters, so
    // both commands answer alike.
    const QStringList commands[] = {
        {"batch", "check", path("plan.csv")},
        {"batch", "run", path("plan.csv"), "--port", path(portLinkName())}};
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const RunResult run = runTarvel(command);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        // The problems go to standard output for both commands. The order in which the two files
        // are named is left open.
        EXPECT_TRUE(run.out.starts_with("row 1, site: ")) << run.out;
        EXPECT_NE(run.out.find("twin-a.tvl"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("twin-b.tvl"), std::string::npos) << run.out;
    }
}

TEST_F(BatchTest, CheckNamesEveryProblemByRowAndKeyWithoutAPort) {
    writeFile(path("plan.csv"), "site,editTCV1_1,editBogus\r\n"
                                "site.tvl,0905,\r\n"
                                "none.tvl,012345678901234567,\r\n");
    const RunResult bad = runTarvel({"batch", "check", path("plan.csv")});
    EXPECT_EQ(bad.exitCode, 1) << bad.err;
    // An unknown column does not end the check: the rows are still gone through, and row 2 reports
    // its number although its site was not found. Row 1 is in order and is not mentioned.
    EXPECT_EQ(bad.out, "header, editBogus: no field has this key\n"
                       "row 2, site: no site or file none.tvl\n"
                       "row 2, editTCV1_1: 18 characters; the dialer takes 14\n");
    // The same plan must stop a run before its first row, and the error stream says that nothing
    // was sent.
    const RunResult run = runTarvel({"batch", "run", path("plan.csv"), "--port", path("none")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("nothing was sent"), std::string::npos) << run.err;

    // A plan that cannot be read is a file error that says why.
    const RunResult missing = runTarvel({"batch", "check", path("missing.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    // The text is matched up to the opening bracket; the reason that follows is left open.
    EXPECT_NE(missing.err.find("Unable to open " + path("missing.csv").toStdString() + " ("),
              std::string::npos)
        << missing.err;

    // Called for the file it writes: it replaces the faulty `plan.csv`, so the usage cases below
    // fail for their arguments alone.
    plan(2);
    const RunResult good = runTarvel({"batch", "check", path("plan.csv")});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    // A wrong command line gives 2, apart from the 1 for a plan with problems. `run` without a
    // port counts as one, and so does the same port given twice.
    const QStringList usage[] = {{"batch"},
                                 {"batch", "send"},
                                 {"batch", "check"},
                                 {"batch", "run", path("plan.csv")},
                                 {"batch", "run", path("plan.csv"), "--port", "a", "--port", "a"}};
    for (const QStringList& args : usage)
        EXPECT_EQ(runTarvel(args).exitCode, 2) << args.join(' ').toStdString();
}

} // namespace
} // namespace tarvel::testing
