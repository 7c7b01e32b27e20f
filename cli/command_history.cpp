// history and diff: the snapshots of past transfers, and what differs
// between two configurations.
#include "cli/cli_support.h"
#include "cli/code_page_option.h"
#include "cli/commands.h"
#include "cli/configuration_output.h"
#include "cli/diff_changes.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"
#include "history/trace_store.h"
#include "model/configuration_diff.h"
#include "text/escaped.h"

#include <QDir>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tarvel::cli {
namespace {

// The comparison heeds letter case, so "History:x" is taken as a file name.
constexpr const char* kHistoryPrefix = "history:";

// Each call looks up the folder and builds a new store; no store is shared between the commands
// here.
history::HistoryStore historyStore() {
    return history::HistoryStore(history::historyFolder());
}

// Runs a step of the history; its file error becomes the command's failure.
template <typename Step> auto fromHistory(Step&& step) {
    // Only FileError is translated. Any other exception passes through unchanged, and the step's
    // result is returned by value, so the store a step creates may end with it.
    try {
        return step();
    } catch (const FileError& e) {
        throw CommandFailure{e.what(), "Run 'tarvel history' to list the snapshots."};
    }
}

// A file, or "history:ID" for a snapshot.
Configuration operand(const QString& name) {
    // For "history:abc" the text after the prefix, "abc", is the snapshot's id. A real file whose
    // name starts with the prefix can still be named by a path such as "./history:abc".
    if (name.startsWith(kHistoryPrefix)) {
        const std::string id = name.mid(QString(kHistoryPrefix).size()).toStdString();
        return fromHistory([&] { return historyStore().configuration(id); });
    }
    return openFile(name);
}

// The listing's lines: id, local time, direction, port and file, each text
// written straight into the one output (years of snapshots print at once).
std::string listingLines(const history::SnapshotTable& table) {
    // A path kept in a snapshot is printed with the system's separators.
    static const char separator = QDir::separator().toLatin1();
    std::string out;
    // The 96 bytes per row are only an estimate that spares repeated growth of the string; longer
    // rows still fit, at the cost of a reallocation.
    out.reserve(table.size() * 96);
    // Declared outside the loop so that its buffer is reused from row to row.
    std::string path;
    for (const history::SnapshotTable::Row& row : table.rows()) {
        row.id.appendText(out);
        out += '\t';
        text::appendEscaped(out, table.text(row.local));
        out += '\t';
        out += directionName(row.direction);
        out += '\t';
        text::appendEscaped(out, table.text(row.port));
        out += '\t';
        path = table.text(row.sourceFile);
        // Where the separator is a backslash, "C:/jobs/a.tvl" becomes "C:\jobs\a.tvl", and
        // Backslashes::Single below then keeps those backslashes from being doubled. Where it is
        // '/', there is nothing to replace.
        if (separator != '/')
            std::ranges::replace(path, '/', separator);
        text::appendEscaped(out, path, text::Backslashes::Single);
        out += '\n';
    }
    return out;
}

// Warnings go out through report and not into the returned text, so the JSON or the tab-separated
// lines stay parseable. The caller writes the result.
std::string listing(bool json) {
    const auto listed = historyStore().listTable();
    for (const Message& warning : listed.warnings)
        report("Warning: " + warning.english() + ".", {});
    if (json)
        return history::recordsJson(listed.snapshots.infos());
    return listingLines(listed.snapshots);
}

// The trace kept for `id`, or a failure naming why none is.
std::string keptTrace(const std::string& id) {
    // The trace is looked up first; the id is examined only when there is none, to choose between
    // "no such transfer" and "transfer known, trace not kept".
    const history::TraceStore traces(history::historyFolder());
    if (const auto trace = traces.trace(id))
        return *trace;
    // With an error code, exists returns false instead of throwing, so a folder that cannot be
    // examined ends in the "No transfer" message.
    std::error_code ec;
    // The order of the two tests matters: a text that does not parse as an id ends the condition
    // before it can become part of a file path.
    if (!history::parseSnapshotId(id) ||
        !std::filesystem::exists(history::historyFolder() / (id + ".json"), ec))
        throw CommandFailure{"No transfer " + id + " in the history.",
                             "Run 'tarvel history' to list the snapshots."};
    // Reached only when the id parses and its .json file exists, so the transfer is known and just
    // its trace is absent. The limits in the message come from TraceStore's constants and follow
    // them when they change.
    throw CommandFailure{"No trace is kept for " + id +
                             ": it was made before traces were kept, "
                             "or its trace was dropped to keep the newest " +
                             std::to_string(history::TraceStore::kMostTraces) + " within " +
                             std::to_string(history::TraceStore::kMostBytes / (1024 * 1024)) +
                             " MB.",
                         {}};
}

} // namespace

// parseCommand is called with one fixed number of operands, while this command takes either none
// or two. It therefore parses, answers help and counts its words itself. No words means the
// listing; otherwise the first word picks the action and the second is the id.
int runHistory(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Lists the snapshots every completed read and send keeps, newest first, one per line:\n"
        "id, local time, read or sent, port and file name, separated by tabs (a tab, line break\n"
        "or backslash inside a value is written \\t, \\n, \\r or \\\\; the file name is written\n"
        "as the system writes it, its backslashes single).\n"
        "  tarvel history show ID   prints a snapshot as 'tarvel show' does\n"
        "  tarvel history path ID   prints the path of its configuration file\n"
        "  tarvel history trace ID  prints the trace of its transfer as --trace prints it\n"
        "The history lives in the window program's data folder; the environment variable\n"
        "TARVEL_HISTORY_DIR names another folder.");
    const QCommandLineOption json(
        "json", "Print the snapshots' records as a JSON array, newest first; technician and "
                "computer are null in records made before they were kept.");
    parser.addPositionalArgument("action", "show, path or trace, with the snapshot's ID.",
                                 "[show|path|trace ID]");
    const QCommandLineOption help({"h", "help"}, "Displays help for this command.");
    parser.addOptions({help, json, codePageOption()});
    if (!parser.parse(args))
        throw UsageError{parser.errorText().toStdString()};
    // Help is answered before the words are checked, so "history show --help" prints the help
    // instead of complaining about a missing ID.
    if (parser.isSet(help)) {
        printCommandHelp(parser, args);
        return kSuccess;
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        writeOut(listing(parser.isSet(json)));
        return kSuccess;
    }
    // The action is checked before the number of words: "history foo" is told that 'foo' is
    // unknown, not that an ID is missing.
    if (words.first() != "show" && words.first() != "path" && words.first() != "trace")
        throw UsageError{"Unknown action '" + words.first().toStdString() + "'."};
    if (words.size() < 2)
        throw UsageError{"Missing ID."};
    if (words.size() > 2)
        throw UsageError{"Unexpected argument '" + words.at(2).toStdString() + "'."};
    const std::string id = words.at(1).toStdString();
    // keptTrace throws its own failures with fitting messages, so it runs without fromHistory. The
    // other two actions reach the store directly and need the wrapper to turn a file error into
    // the command's failure with its hint.
    if (words.first() == "trace")
        writeOut(keptTrace(id));
    else if (words.first() == "path")
        writeOut(fromHistory([&] { return displayPath(historyStore().configurationPath(id)); }) +
                 "\n");
    else
        writeOut(fieldLines(fromHistory([&] { return historyStore().configuration(id); }),
                            chosenCodePage(parser)));
    return kSuccess;
}

// The exit status carries the answer: kSuccess for equal, kFailure for different. Trouble with an
// operand or the output must therefore leave by another status, which is why failures are caught
// here instead of being passed on as in the other commands.
int runDiff(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Prints the fields that differ between two configurations, one per line in catalogue\n"
        "order: key, value in A, value in B, separated by tabs; a tab, line break or backslash\n"
        "inside a value is written \\t, \\n, \\r or \\\\, any other control byte as \\xHH.\n"
        "Event and object codes compare as hexadecimal numbers. A and B are files, or\n"
        "history:ID for a snapshot. For an operand that is a site of the library, --changed-by\n"
        "adds a column: who last changed the field in that site file.\n"
        "Exit status: 0 when they are equal, 1 when they differ, 2 on a usage or file error\n"
        "or when the output cannot be written.");
    const QCommandLineOption json("json", "Print the differences as a JSON array of objects "
                                          "with the members key, a and b (and a_changed, "
                                          "b_changed for a site file).");
    const QCommandLineOption changedBy(
        "changed-by", "After the values, for each site file, who last changed the field there.");
    parser.addOptions({json, changedBy, codePageOption()});
    if (!parseCommand(parser, args, 2, "A B", "The two configurations: files or history:ID."))
        return kSuccess;
    const text::CodePage page = chosenCodePage(parser);
    // Declared outside the try block because the exit status is derived from it after the output
    // has been written.
    std::vector<FieldDifference> found;
    try {
        // The operands are read in order, so when neither can be read the failure names A. Each
        // may be a file or a snapshot, independently of the other.
        const Configuration a = operand(parser.positionalArguments().at(0));
        const Configuration b = operand(parser.positionalArguments().at(1));
        found = differences(a, b);
        // The site records are looked up by the operands as typed, apart from the configurations
        // already read. They only add who changed a field; the list of differences, and so the
        // exit status, does not depend on them.
        const auto siteA = siteRecordOf(parser.positionalArguments().at(0), page);
        const auto siteB = siteRecordOf(parser.positionalArguments().at(1), page);
        // Exit 1 means "they differ": an output that fails is no answer at all.
        if (parser.isSet(json))
            writeOut(withChangedMembers(differencesJson(found, page), found, siteA, siteB));
        else if (parser.isSet(changedBy))
            writeOut(withChangedBy(differenceLines(found, page), found, siteA, siteB));
        else
            writeOut(differenceLines(found, page));
    } catch (const CommandFailure& e) {
        report(e.message, e.hint); // a file that cannot be compared is diff's trouble
        // kFailure would tell a calling script that the configurations differ, though no
        // comparison was completed.
        return kUsage;
    }
    return found.empty() ? kSuccess : kFailure;
}

} // namespace tarvel::cli
