// tarvel: the programmer's command line. The same link, files and model code
// as the window.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/console.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <exception>
#include <map>

using namespace tarvel::cli;

namespace {

const char* const kCommands = "Commands:\n"
                              "  ports      List the serial ports.\n"
                              "  show       Print the fields of a configuration file.\n"
                              "  records    Print the record frames a send would write.\n"
                              "  send       Send a configuration file to the dialer.\n"
                              "  read       Read the dialer's configuration into a file.\n"
                              "  check      Test the connection to the dialer.\n"
                              "  emulate    Stand in for a dialer on a pseudo-terminal or port.\n"
                              "  history    List the snapshots of past reads and sends.\n"
                              "  diff       Print the fields in which two configurations differ.\n"
                              "  sheet      Write a configuration's sheet for the site.\n"
                              "\n"
                              "Run 'tarvel <command> --help' for the command's options.\n";

using Run = int (*)(const QStringList&);

Run commandNamed(const QString& command) {
    static const std::map<QString, Run> kRun = {
        {"ports", runPorts}, {"show", runShow},   {"records", runRecords}, {"send", runSend},
        {"read", runRead},   {"check", runCheck}, {"emulate", runEmulate}, {"history", runHistory},
        {"diff", runDiff},   {"sheet", runSheet},
    };
    const auto found = kRun.find(command);
    if (found == kRun.end())
        throw UsageError{"Unknown command '" + command.toStdString() + "'."};
    return found->second;
}

} // namespace

int main(int argc, char* argv[]) {
    prepareStandardStreams();
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName("tarvel");
    QCoreApplication::setApplicationVersion(TARVEL_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Programs a Tarvel GSM alarm dialer.\n\n" +
                                     QString(kCommands).trimmed());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        "command", "ports, show, records, send, read, check, emulate, history, diff or sheet.");
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    std::string command = "tarvel";
    try {
        if (!parser.parse(app.arguments()))
            throw UsageError{parser.errorText().toStdString()};
        if (parser.isSet("version")) {
            writeOut(QCoreApplication::applicationName().toStdString() + " " + TARVEL_VERSION +
                     "\n");
            return kSuccess;
        }
        const QStringList positional = parser.positionalArguments();
        if (parser.isSet("help") || positional.isEmpty()) {
            const std::string help = helpNaming(parser, "tarvel").toStdString();
            if (positional.isEmpty() && !parser.isSet("help")) {
                writeErr(help);
                return kUsage;
            }
            writeOut(help);
            return kSuccess;
        }
        const Run run = commandNamed(positional.first());
        command += " " + positional.first().toStdString();
        setCommandName(command);
        return run(QStringList{QString::fromStdString(command)} + positional.mid(1));
    } catch (const UsageError& e) {
        writeErr(command + ": " + e.message + "\nRun '" + command + " --help' for usage.\n");
        return kUsage;
    } catch (const CommandFailure& e) {
        report(e.message, e.hint);
        writeErr(e.details);
        return e.exit;
    } catch (const std::exception& e) {
        report(e.what(), {});
        return kFailure;
    }
}
