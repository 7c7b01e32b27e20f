#pragma once
// What tarvel-programmer is asked to do at start:
//   tarvel-programmer [--demo] [FILE]
//   tarvel-programmer --help | --version
// --help and --version need no display: main() answers them before the GUI
// starts, under a plain core application.

#include <QString>
#include <QStringList>

#include <variant>

class QCommandLineParser;

namespace tarvel::app {

inline constexpr int kUsageError = 2;

struct StartOptions {
    bool demo = false; // "Demo dialer" among the ports, and chosen
    QString file;      // opened into the form at start; empty: none
    QString settings;  // one INI file for every setting; empty: the system's place
};

// The options, the file argument and the texts of --help.
void describeOptions(QCommandLineParser& parser);

// Whether the arguments ask for --help or --version (before a "--").
bool asksForHelpOrVersion(const QStringList& arguments);

// Arguments that make no sense: the message for standard error.
struct UsageProblem {
    QString message;
};

// The arguments once Qt has taken its own options out, the program's name first.
std::variant<StartOptions, UsageProblem> parseStartOptions(const QStringList& arguments);

} // namespace tarvel::app
