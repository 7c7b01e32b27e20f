#pragma once
// What every command of the tool shares: exit codes, the way a failure and a
// wrong usage are reported, option parsing, and raw output.

#include "model/configuration.h"

#include <QCommandLineParser>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel::cli {

enum Exit : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

// Thrown for a wrong command line; main reports it and exits with kUsage.
struct UsageError {
    std::string message;
};

// Thrown for a failure; main prints "message hint" on stderr, then `details`
// as they are, and exits with `exit`.
struct CommandFailure {
    std::string message;
    std::string hint;
    std::string details; // lines of their own after the reason, such as field keys
    int exit = kFailure;
};

// The parser's help with its usage line naming `name` instead of the
// program file's full path.
QString helpNaming(const QCommandLineParser& parser, const QString& name);

// Prints the command's help, its usage line naming the command (args[0]).
void printCommandHelp(const QCommandLineParser& parser, const QStringList& args);

// Parses a command's arguments (args[0] is "tarvel <command>"). Returns false
// when --help was given, after printing the command's help.
bool parseCommand(QCommandLineParser& parser, const QStringList& args, int positionals,
                  const char* positionalName, const char* positionalHelp);

// The option's value, required.
QString requiredValue(const QCommandLineParser& parser, const QString& option);
// A whole number of at least `minimum`, or nothing when the option is not set.
std::optional<long long> wholeNumber(const QCommandLineParser& parser, const QString& option,
                                     long long minimum, long long maximum);
// Seconds, more than 0, as milliseconds.
std::chrono::milliseconds seconds(const QCommandLineParser& parser, const QString& option,
                                  std::chrono::milliseconds fallback);

// Bytes as they are, no conversion. A standard output that takes them not
// (a full disk, a closed pipe) throws CommandFailure with the system's reason.
void writeOut(std::string_view bytes);
void writeErr(std::string_view bytes);

// The command whose errors report() prints: "tarvel" until main knows it,
// then "tarvel send".
void setCommandName(std::string name);

// Prints "tarvel send: message hint" on stderr, one line that ends with a full
// stop; a message of several lines gets the hint on a line of its own.
void report(const std::string& message, const std::string& hint);

// Opens FILE as the window's Open does, into a start-up configuration; a file
// error becomes a CommandFailure.
Configuration openFile(const QString& path);

// Why the file at `path` cannot be read, in the system's words ("No such file
// or directory"); empty when nothing stands in the way.
std::string whyNotReadable(const QString& path);

// "Unable to open x.tvl (Permission denied)"; the message alone without a reason.
std::string withReason(const std::string& message, const std::string& reason);

// "0A1B..." in capitals.
std::string hexDigits(const unsigned char* bytes, std::size_t count);

} // namespace tarvel::cli
