#pragma once
// The tool's commands. Each takes its arguments with args[0] = "tarvel <command>",
// returns the exit code, and throws UsageError or CommandFailure.

#include <QStringList>

#include <span>
#include <string_view>

namespace tarvel::cli {

int runPorts(const QStringList& args);
int runShow(const QStringList& args);
int runCheckFile(const QStringList& args);
int runRecords(const QStringList& args);
int runSend(const QStringList& args);
int runRead(const QStringList& args);
int runCheck(const QStringList& args);
int runEmulate(const QStringList& args);
int runHistory(const QStringList& args);
int runDiff(const QStringList& args);
int runSheet(const QStringList& args);
int runSites(const QStringList& args);
int runApply(const QStringList& args);
int runBatch(const QStringList& args);
int runDoctor(const QStringList& args);
int runReport(const QStringList& args);
int runExport(const QStringList& args);

struct Command {
    const char* name;
    const char* summary; // its line in 'tarvel --help'
    int (*run)(const QStringList& args);
    // Lays out pages: runs with a QGuiApplication on a platform without a display.
    bool laysOutPages = false;
};

// Every command, in the order 'tarvel --help' lists them: the help, the
// dispatch and the completion's list (held to it by a test) all read this.
inline constexpr Command kCommands[] = {
    {"ports", "List the serial ports.", runPorts},
    {"show", "Print the fields of a configuration file.", runShow},
    {"check-file", "Name the values of a configuration file a send refuses or cuts.", runCheckFile},
    {"records", "Print the record frames a send would write.", runRecords},
    {"send", "Send a configuration file to the dialer.", runSend},
    {"read", "Read the dialer's configuration into a file.", runRead},
    {"check", "Test the connection to the dialer.", runCheck},
    {"doctor", "Say why a cable gives no usable port, and what to do.", runDoctor},
    {"report", "Write a support report into a zip file.", runReport},
    {"emulate", "Stand in for a dialer on a pseudo-terminal or port.", runEmulate},
    {"history", "List the snapshots of past reads and sends.", runHistory},
    {"diff", "Print the fields in which two configurations differ.", runDiff},
    {"sheet", "Write a configuration's sheet for the site.", runSheet, true},
    {"sites", "List the site library.", runSites},
    {"apply", "Apply a template to a configuration file.", runApply},
    {"export", "Write the transfers or the sites as a table for the office.", runExport},
    {"batch", "Check a plan of many dialers, or program them.", runBatch, true},
};

// The command of that name, or nullptr.
inline const Command* commandNamed(std::string_view name) {
    for (const Command& command : kCommands)
        if (name == command.name)
            return &command;
    return nullptr;
}

} // namespace tarvel::cli
