#pragma once
// The tool's commands. Each takes its arguments with args[0] = "tarvel <command>",
// returns the exit code, and throws UsageError or CommandFailure.

#include <QStringList>

namespace tarvel::cli {

int runPorts(const QStringList& args);
int runShow(const QStringList& args);
int runRecords(const QStringList& args);
int runSend(const QStringList& args);
int runRead(const QStringList& args);
int runCheck(const QStringList& args);
int runEmulate(const QStringList& args);

} // namespace tarvel::cli
