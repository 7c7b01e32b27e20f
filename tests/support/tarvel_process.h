#pragma once
// Runs the built `tarvel` as a person would, with every wait bounded and
// every child killed on every path.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <csignal>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tarvel::testing {

using namespace std::chrono_literals;

struct RunResult {
    int exitCode = -1;
    bool finished = false;
    std::string out;
    std::string err;
    std::chrono::milliseconds took{0};
};

inline QString tarvelProgram() {
    return QStringLiteral(TARVEL_PROGRAM);
}

// A base name for a test's port link that no other test uses, not even the
// same test in another build running at once: Qt SerialPort names its lock
// file (LCK..name in /var/lock) after the port's name as given, so two tests
// opening "./dialer" each in their own folder would refuse each other.
inline QString portLinkName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("dialer-%1-%2")
                       .arg(QString::fromUtf8(test ? test->name() : "test"))
                       .arg(::getpid());
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

// Sends and reads keep snapshots: unless a test names a history folder of its
// own, they go to a temporary one, never to the user's.
inline void keepHistoryAside() {
    static QTemporaryDir aside;
    if (!qEnvironmentVariableIsSet("TARVEL_HISTORY_DIR"))
        qputenv("TARVEL_HISTORY_DIR", aside.path().toLocal8Bit());
}

// How a run is set up beyond its arguments.
struct RunSetup {
    std::vector<std::pair<QString, QString>> environment; // beside the test's own
    QString folder;         // the working folder; empty for the test's own
    QString standardOutput; // a file standard output goes to; empty: read by the test
};

// Runs tarvel to its end, killed after `limit`.
inline RunResult runTarvel(const QStringList& args, std::chrono::milliseconds limit = 30s,
                           const RunSetup& setup = {}) {
    keepHistoryAside();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : setup.environment)
        environment.insert(name, value);
    process.setProcessEnvironment(environment);
    if (!setup.folder.isEmpty())
        process.setWorkingDirectory(setup.folder);
    if (!setup.standardOutput.isEmpty())
        process.setStandardOutputFile(setup.standardOutput);
    QElapsedTimer clock;
    clock.start();
    process.start(tarvelProgram(), args);
    RunResult run;
    run.finished = process.waitForFinished(static_cast<int>(limit.count()));
    if (!run.finished) {
        process.kill();
        process.waitForFinished(2000);
    }
    run.took = std::chrono::milliseconds(clock.elapsed());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// A tarvel process running in the background, ended with SIGTERM (or killed)
// when the object goes.
class Background {
public:
    explicit Background(const QStringList& args) {
        keepHistoryAside();
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(tarvelProgram(), args);
        process_.waitForStarted(5000);
    }
    ~Background() { stop(); }

    // Waits (bounded) until its stderr has shown `text`.
    bool waitForErr(const std::string& text, std::chrono::milliseconds limit = 10s) {
        QElapsedTimer clock;
        clock.start();
        while (err().find(text) == std::string::npos) {
            if (clock.elapsed() > limit.count() || process_.state() == QProcess::NotRunning)
                return err().find(text) != std::string::npos;
            process_.waitForReadyRead(20);
        }
        return true;
    }
    std::string err() {
        err_ += process_.readAllStandardError().toStdString();
        return err_;
    }
    // SIGTERM, then SIGKILL if it does not end; its exit code, -1 when killed.
    int stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(3000)) {
                process_.kill();
                process_.waitForFinished(2000);
            }
        }
        err();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(2000);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    std::string err_;
};

// `tarvel emulate --pty <dir>/dialer ...`, ready once its link exists.
class PtyEmulator : public Background {
public:
    PtyEmulator(const QString& link, QStringList extra)
        : Background(QStringList{"emulate", "--pty", link} + extra), link_(link) {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo(link).isSymLink() && clock.elapsed() < 5000)
            process().waitForReadyRead(20);
    }
    bool ready() const { return QFileInfo(link_).isSymLink(); }

private:
    QString link_;
};

} // namespace tarvel::testing
