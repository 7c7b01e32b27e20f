// tarvel: the programmer's command line. The same link, files and model code
// as the window.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/sheet_platform.h"
#include "history/qt/history_place.h"
#include "platform/crash_record.h"
#include "platform/running_mark.h"
#include "report/qt/report_inputs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>

using namespace tarvel::cli;

namespace {

// The listing under "Commands:" in 'tarvel --help'.
QString commandListing() {
    std::size_t width = 0;
    // The longest names have seven letters, such as "records", so "ports" gets two spaces of
    // padding before the four fixed ones.
    for (const Command& command : kCommands)
        width = std::max(width, std::strlen(command.name));
    QString text = "Commands:\n";
    for (const Command& command : kCommands)
        text += QString("  %1    %2\n")
                    .arg(QString(command.name).leftJustified(static_cast<qsizetype>(width)),
                         command.summary);
    return text + "\nRun 'tarvel <command> --help' for the command's options.";
}

// "ports, show, ... or sheet."
QString commandNames() {
    QString text;
    const std::size_t count = std::size(kCommands);
    // The first name gets no separator, the last one " or ", those between a comma: "ports, show,
    // ... apply or batch."
    for (std::size_t i = 0; i < count; ++i)
        text += QString(i == 0 ? "" : i + 1 == count ? " or " : ", ") + kCommands[i].name;
    return text + ".";
}

// A QCoreApplication, or for the commands that lay out pages a QGuiApplication
// on a platform that needs no display (cli/sheet_platform.h).
std::unique_ptr<QCoreApplication> applicationFor(int& argc, char** argv) {
    // Laying out pages needs fonts, not a display.
    const Command* command = argc > 1 ? commandNamed(argv[1]) : nullptr;
    // The raw argv[1] decides, because the parser runs on the application's arguments and so needs
    // the object made here. When an option comes first, as in 'tarvel --help', no command matches
    // and the plain application is enough.
    if (command != nullptr && command->laysOutPages) {
        // This must come before the constructor below, which loads the platform plugin.
        chooseSheetPlatform();
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // The setup program waits for a send or read in progress to end.
    tarvel::platform::markRunning();
    prepareStandardStreams();
    const std::unique_ptr<QCoreApplication> application = applicationFor(argc, argv);
    QCoreApplication& app = *application;
    keepSystemMessagesEnglish();
    QCoreApplication::setApplicationName("tarvel");
    QCoreApplication::setApplicationVersion(TARVEL_VERSION);
    // A crash leaves a record in the window's data folder, and only there. A
    // portable copy that must keep its data elsewhere is told so by the
    // commands that keep data, not by every one.
    if (!tarvel::history::portableDataInProfile())
        tarvel::platform::recordCrashes(
            tarvel::history::dataFolder() / tarvel::report::kCrashFolder, "tarvel " TARVEL_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription("Programs a Tarvel GSM alarm dialer.\n\n" + commandListing());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", commandNames());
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
        const Command* named = commandNamed(positional.first().toStdString());
        if (named == nullptr)
            throw UsageError{"Unknown command '" + positional.first().toStdString() + "'."};
        command += " " + positional.first().toStdString();
        setCommandName(command);
        return named->run(QStringList{QString::fromStdString(command)} + positional.mid(1));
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
