// show and records: what needs no dialer.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"
#include "cli/configuration_output.h"

#include "files/configuration_file.h"
#include "link/failure.h"
#include "link/number_fields.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "link/unreadable_values.h"
#include "model/field_catalogue.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cstdio>

namespace tarvel::cli {

namespace {

// Two checks work together: the pattern fixes the number of digits in each part, and QDateTime
// rejects what is no real date or time. "2024-02-30T10:00" has the right shape but fails the
// second check.
LocalTime parseClock(const QString& text) {
    static const QRegularExpression shape("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}$");
    const QDateTime time = QDateTime::fromString(text, "yyyy-MM-dd'T'HH:mm");
    if (!shape.match(text).hasMatch() || !time.isValid())
        throw UsageError{"--clock takes a local time as YYYY-MM-DDTHH:MM."};
    return {time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
            time.time().minute()};
}

} // namespace

// The code page matters only for printing: openFile is not given it, and both output forms receive
// it along with the configuration.
int runShow(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the 140 fields of a configuration file as key=value; a tab, line break or\n"
        "backslash inside a value is written \\t, \\n, \\r or \\\\, any other control byte as "
        "\\xHH.");
    const QCommandLineOption json("json", "Print the fields as one JSON object in file order, "
                                          "every value a string (radio members \"1\" or \"0\").");
    parser.addOptions({json, codePageOption()});
    if (!parseCommand(parser, args, 1, "FILE", "The configuration file (.tvl)."))
        return kSuccess;
    const text::CodePage page = chosenCodePage(parser);
    const Configuration config = openFile(parser.positionalArguments().at(0));
    writeOut(parser.isSet(json) ? fieldsJson(config, page) : fieldLines(config, page));
    return kSuccess;
}

// The findings of unreadableValues decide both the text and the exit status. A value that would
// only be cut counts as much as a refused one, so a file with a single cut value already ends in
// kFailure.
int runCheckFile(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Names every value of a configuration file that a send refuses (the dialer could not\n"
        "give it back) or sends only cut (send --allow-cut), as 'tarvel send' checks it:\n"
        "exit 0 when every value can be sent and read back as it stands, 1 when not.");
    if (!parseCommand(parser, args, 1, "FILE", "The configuration file (.tvl)."))
        return kSuccess;
    const Configuration config = openFile(parser.positionalArguments().at(0));
    const auto found = unreadableValues(config);
    std::string out;
    // Two passes over the same findings put refused values first and keep the order found within
    // each group. With one refused and two cut values, the output is the first heading with one
    // line, then the second with two. A group without entries prints no heading.
    for (bool refused : {true, false}) {
        std::string lines;
        for (const UnreadableValue& v : found)
            if (v.refused == refused)
                lines += "  " + catalogue::spec(v.field).name + ": " + v.reason.english() + "\n";
        if (!lines.empty())
            out += (refused ? "Refused by every send:\n" : "Sent only cut (send --allow-cut):\n") +
                   lines;
    }
    writeOut(found.empty() ? "Every value can be sent and read back as it stands.\n" : out);
    return found.empty() ? kSuccess : kFailure;
}

// The order is clock, file, number check, table: a malformed --clock is reported before the file
// is opened, and no line is printed until the whole table has been built.
int runRecords(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the record table a send would write: index, 18 frame bytes, compare length.");
    const QCommandLineOption clock("clock", "Local time of the clock record.", "YYYY-MM-DDTHH:MM");
    parser.addOption(clock);
    if (!parseCommand(parser, args, 1, "FILE", "The configuration file (.tvl)."))
        return kSuccess;
    // Without --clock the record takes the present minute, so two runs on one file can print
    // different tables. Give a fixed clock when outputs are to be compared.
    const LocalTime time =
        parser.isSet(clock) ? parseClock(parser.value(clock)) : currentLocalTime();
    const Configuration config = openFile(parser.positionalArguments().at(0));
    // The number fields must pass before fill is called; a fault ends the command with its hint
    // and prints no table.
    if (const auto fault = checkNumberFields(config))
        throw CommandFailure{*fault, hints::kNumberField};

    const RecordTable table = fill(config, time);
    std::string out;
    // Both bounds are inclusive, and the printed index is the table's own k, which starts at
    // kFirst rather than at a count from the loop.
    for (int k = RecordTable::kFirst; k <= RecordTable::kLast; ++k) {
        const RecordFrame frame = frameOf(table[k]);
        out += std::to_string(k) + " " + hexDigits(frame.bytes.data(), frame.bytes.size()) + " " +
               std::to_string(frame.compareLength) + "\n";
    }
    writeOut(out);
    return kSuccess;
}

} // namespace tarvel::cli
