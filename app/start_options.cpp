/*
 * Turns the command line into StartOptions or a message about wrong usage. asksForHelpOrVersion
 * works on the raw arguments before any application object exists, while parseStartOptions expects
 * them after Qt has removed its own options. Both the help output and the parsing use
 * describeOptions, so the two can't drift apart.
 */
#include "app/start_options.h"

#include <QCommandLineParser>

namespace tarvel::app {

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Programmer for Tarvel: edits the configuration of a Tarvel GSM alarm "
                       "dialer, sends it to the dialer and reads it back over the programming "
                       "cable.\n\nEvery completed read and send is kept in the history (Dialer > "
                       "History), in the program's data folder; the environment variable "
                       "TARVEL_HISTORY_DIR names another folder."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("demo"),
                      QStringLiteral("Start with \"Demo dialer\", a dialer emulated inside the "
                                     "program, chosen as the port.")});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A configuration file (.tvl) to open at start."),
                                 QStringLiteral("[FILE]"));
}

bool asksForHelpOrVersion(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        // What follows "--" is a file name, even if it looks like an option: "-- --help" asks for
        // a file called --help.
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h") ||
            argument == QLatin1String("-?") || argument == QLatin1String("--help-all") ||
            argument == QLatin1String("--version") || argument == QLatin1String("-v"))
            return true;
    }
    return false;
}

std::variant<StartOptions, UsageProblem> parseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    const QString usage = QStringLiteral("usage: tarvel-programmer [--demo] [FILE]");
    // parse() reports errors to the caller, where process() would print them and end the program.
    if (!parser.parse(arguments))
        return UsageProblem{parser.errorText() + QLatin1Char('\n') + usage};
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageProblem{QStringLiteral("Only one file can be opened.\n") + usage};
    StartOptions options;
    options.demo = parser.isSet(QStringLiteral("demo"));
    // value(0) gives an empty string when no file was named, which means none to open.
    options.file = files.value(0);
    return options;
}

} // namespace tarvel::app
