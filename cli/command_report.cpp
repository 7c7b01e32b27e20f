// report: the support report, as the window's Help > Create a support report... writes it.
#include "cli/cli_support.h"
#include "cli/commands.h"

#include "history/qt/history_place.h"
#include "history/qt/window_settings.h"
#include "platform/program_place.h"
#include "report/qt/report_inputs.h"
#include "report/zip_archive.h"
#include "sites/qt/sites_place.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace tarvel::cli {

// The name is checked first, then the inputs are gathered, turned into entries and written as one
// zip. The confirmation comes last, so it is printed only after writeZip has reported no error.
int runReport(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes a support report into a zip file: the program's, Qt's and the system's versions,\n"
        "the cable doctor's findings, the ports with their USB identity and driver, the settings\n"
        "and folders, the last transfers with their traces and the latest crash record. Phone\n"
        "numbers and SMS texts are masked (digits as #, letters as x) unless --include-values\n"
        "is given. Nothing is sent anywhere. Exit 0 when written, 1 when it cannot be written.");
    const QCommandLineOption output("output", "The zip file to write.", "FILE.zip");
    const QCommandLineOption values("include-values",
                                    "Include phone numbers and SMS texts as they are.");
    parser.addOptions({output, values});
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const QString path = requiredValue(parser, "output");
    // The report is a zip: a name saying otherwise would hide what it holds.
    if (!path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        throw UsageError{"--output takes a file name ending in .zip (the report is a zip file)."};

    // The inputs are gathered through a raw pointer to these settings, so this owner must stay
    // alive during that call; it lives until the command returns.
    const std::unique_ptr<QSettings> settings = history::windowSettings();
    report::ReportInputs inputs = report::gatherReportInputs(
        {QStringLiteral("tarvel " TARVEL_VERSION), settings.get(), history::historyFolder(),
         history::dataFolder(), sites::sitesFolder()});
    // Must be set before reportEntries is called, because the entries are made from these inputs
    // and a later change would not reach them.
    inputs.includeValues = parser.isSet(values);
    const std::vector<report::ReportEntry> entries = report::reportEntries(inputs);
    // A relative name is resolved against the current folder. The messages keep using the name as
    // the user typed it.
    const std::filesystem::path target(QFileInfo(path).absoluteFilePath().toStdU16String());
    // writeZip returns the reason for a failure as text, and an empty text means the file was
    // written. The reason is joined to the message, with no hint.
    if (const std::string why = report::writeZip(target, entries); !why.empty())
        throw CommandFailure{withReason("Unable to write to " + path.toStdString(), why), {}};
    // The number counts the entries in the zip; exactly one gives "1 file", any other number takes
    // the plural.
    writeOut("Support report written to " + path.toStdString() + " (" +
             std::to_string(entries.size()) + (entries.size() == 1 ? " file" : " files") +
             "). Nothing was sent anywhere.\n");
    return kSuccess;
}

} // namespace tarvel::cli
