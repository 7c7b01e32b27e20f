// export: the history's transfers or the library's sites as a table for the
// office, CSV or an Excel workbook.
#include "cli/cli_support.h"
#include "cli/commands.h"

#include "files/configuration_file.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "office/office_reports.h"
#include "sites/qt/sites_place.h"
#include "sites/site_library.h"

namespace tarvel::cli {
namespace {

// An absent option gives nullopt, while an option given as an empty text gives an empty string.
// The filter therefore receives "no restriction" and "restricted to an empty text" as two
// different values.
std::optional<std::string> given(const QCommandLineParser& parser, const QString& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).toStdString();
}

// An absent option stays nullopt, which leaves that end of the range open. A given day must pass
// office::isDate before it is returned, and runExport relies on that when it compares two days as
// plain text.
std::optional<std::string> day(const QCommandLineParser& parser, const QString& option) {
    auto value = given(parser, option);
    if (value && !office::isDate(*value))
        throw UsageError{"--" + option.toStdString() + " takes a day as YYYY-MM-DD, not '" +
                         *value + "'."};
    return value;
}

} // namespace

// The operand, file name, days and format are checked before the history or library is read, so
// wrong usage ends the command by a UsageError with no file written. After that the control runs
// straight: read both stores, build one table, write it.
int runExport(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes a table for the office: 'transfers', one row per transfer of the history,\n"
        "newest first (time, technician, computer, site, customer, direction, verified\n"
        "outcome, port, history id), or 'sites', one row per site of the library (name,\n"
        "customer, address, template state, last transfer, technician). The format follows\n"
        "the output's name: FILE.csv (UTF-8, a header line) or FILE.xlsx (an Excel workbook).\n"
        "Days are as the computer that made a transfer showed them; for sites they choose by\n"
        "the last transfer, and --technician by who saved the site last.\n"
        "Exit status: 0 when written, 1 when the file cannot be written or the history or\n"
        "library cannot be read, 2 on wrong usage.");
    const QCommandLineOption from("from", "Only transfers on or after DATE (YYYY-MM-DD).", "DATE");
    const QCommandLineOption to("to", "Only transfers on or before DATE (YYYY-MM-DD).", "DATE");
    const QCommandLineOption site("site", "Only the site NAME (letter case ignored).", "NAME");
    const QCommandLineOption technician(
        "technician", "Only what the technician NAME did (letter case ignored).", "NAME");
    const QCommandLineOption output("output", "The file to write: FILE.csv or FILE.xlsx.", "FILE");
    parser.addOptions({from, to, site, technician, output});
    if (!parseCommand(parser, args, 1, "transfers|sites", "What to export."))
        return kSuccess;
    const QString what = parser.positionalArguments().at(0);
    if (what != "transfers" && what != "sites")
        throw UsageError{"Export 'transfers' or 'sites', not '" + what.toStdString() + "'."};
    const QString file = requiredValue(parser, "output");
    if (file.isEmpty())
        throw UsageError{"--output takes a file name."};
    // Members of a braced list are evaluated from left to right, so with two malformed days the
    // one given to --from is reported.
    const office::ReportFilter filter{day(parser, "from"), day(parser, "to"), given(parser, "site"),
                                      given(parser, "technician")};
    // Text order equals date order here because the year comes first and each part has a fixed
    // width: "2024-02-01" sorts after "2024-01-31". Equal days pass and select that single day.
    if (filter.from && filter.to && *filter.from > *filter.to)
        throw UsageError{"--from is after --to."};
    // The path is built from UTF-16, so a name with letters outside ASCII does not depend on the
    // system's narrow encoding.
    const std::filesystem::path path(file.toStdU16String());
    const std::string extension = path.extension().string();
    // Only the last extension decides, in any letter case: "plan.v2.CSV" yields ".CSV" and is
    // accepted. A .xlsx name counts only when the build can write workbooks, which is also why the
    // message below has two wordings.
    const bool knownFormat =
        QString::fromStdString(extension).compare(".csv", Qt::CaseInsensitive) == 0 ||
        (QString::fromStdString(extension).compare(".xlsx", Qt::CaseInsensitive) == 0 &&
         office::writesWorkbooks());
    if (!knownFormat)
        throw UsageError{office::writesWorkbooks()
                             ? "--output must name a .csv or .xlsx file."
                             : "--output must name a .csv file (this build writes no .xlsx)."};

    // Both stores are read whichever table is asked for, since each report combines sites with
    // snapshots. Their warnings are reported and do not stop the export.
    const auto listed = history::HistoryStore(history::historyFolder()).list();
    for (const Message& warning : listed.warnings)
        report("Warning: " + warning.english() + ".", {});
    const sites::SiteLibrary library(sites::sitesFolder());
    const auto sites = library.list();
    for (const Message& warning : sites.warnings)
        report("Warning: " + warning.english() + ".", {});
    const office::Table table =
        what == "transfers" ? office::transfersReport(listed.snapshots, sites.sites, filter)
                            : office::sitesReport(library, sites.sites, listed.snapshots, filter);
    try {
        // A file error while writing becomes a failure carrying the error's own text and no hint.
        office::writeTable(table, path);
    } catch (const FileError& e) {
        throw CommandFailure{e.what(), {}};
    }
    return kSuccess;
}

} // namespace tarvel::cli
