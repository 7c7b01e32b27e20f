#pragma once
// The tool's commands. Each takes its arguments with args[0] = "tarvel <command>",
// returns the exit code, and throws UsageError or CommandFailure.

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace tarvel::cli {

int runPorts(const QStringList& args);
int runShow(const QStringList& args);
int runRecords(const QStringList& args);
int runSend(const QStringList& args);
int runRead(const QStringList& args);
int runCheck(const QStringList& args);
int runEmulate(const QStringList& args);
int runHistory(const QStringList& args);
int runDiff(const QStringList& args);
int runSheet(const QStringList& args);
int runBatch(const QStringList& args);

// A QCoreApplication, or for the commands that lay out pages a QGuiApplication
// on the offscreen platform.
std::unique_ptr<QCoreApplication> applicationFor(int& argc, char** argv);

} // namespace tarvel::cli
