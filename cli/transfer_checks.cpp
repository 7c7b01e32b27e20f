/*
 * Holds the checks around a transfer and the saving of what was read. The checks look at the
 * configuration or the output path and throw CommandFailure to stop the command, while
 * reportReadNotes() only writes to stderr. saveReadConfiguration() comes after the transfer, when
 * the data exists nowhere else on the computer's disk, so it tries a second place before giving
 * up.
 */
#include "cli/transfer_checks.h"

#include "cli/cli_support.h"
#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/save_target.h"
#include "link/unreadable_values.h"

#include <filesystem>

namespace tarvel::cli {
namespace {

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

const QCommandLineOption& allowCutOption() {
    // One object for the whole run, made on the first call, so the parser and the code that asks
    // for the option share its name.
    static const QCommandLineOption option(
        "allow-cut", "Send fields the dialer cannot take whole, cut as 'tarvel records' shows.");
    return option;
}

void refuseFieldsNotSentWhole(const Configuration& config, bool allowCut) {
    const auto found = unreadableValues(config);
    // A single list holds both kinds of trouble; listed() picks one kind by the `refused` flag and
    // returns its count and its lines.
    const auto listed = [&](bool refused) {
        std::string lines;
        std::size_t count = 0;
        for (const UnreadableValue& v : found)
            if (v.refused == refused) {
                lines += "  " + catalogue::spec(v.field).name + ": " + v.reason.english() + "\n";
                ++count;
            }
        return std::pair(count, lines);
    };
    // Comes first and does not look at allowCut. With one refused field and two that would be cut,
    // only the refused one is named; the other two show once it is corrected.
    if (const auto [count, lines] = listed(true); count > 0)
        throw CommandFailure{std::to_string(count) +
                                 (count == 1 ? " field holds a value" : " fields hold values") +
                                 " the dialer could not give back:\n" + lines,
                             "Correct the file; no option sends these."};
    const auto [count, lines] = listed(false);
    // Past this point only fields that would be cut are left, and allowCut accepts those.
    if (count == 0 || allowCut)
        return;
    throw CommandFailure{"The dialer cannot take " + std::to_string(count) +
                             (count == 1 ? " field" : " fields") + " whole:\n" + lines,
                         "Correct the file, or give --allow-cut to send the records "
                         "'tarvel records' prints."};
}

void checkOutputFile(const QString& path) {
    if (const auto problem = saveTargetProblem(toPath(path)))
        throw CommandFailure{*problem + ".", {}};
}

void reportReadNotes(const std::vector<ReadNote>& notes) {
    if (notes.empty())
        return;
    std::string text = "The dialer holds " + std::to_string(notes.size()) +
                       (notes.size() == 1 ? " value" : " values") +
                       " the configuration cannot keep exactly:\n";
    for (const ReadNote& note : notes)
        text += "  " + catalogue::spec(note.field).name + ": " + note.what + "\n";
    writeErr(text);
}

void saveReadConfiguration(const Configuration& config, const QString& path) {
    try {
        saveConfiguration(config, toPath(path));
    } catch (const FileError& failed) {
        // The target was refused, so the same configuration is tried under another name in the
        // hope of saving the read.
        try {
            const auto kept = saveBeside(config, toPath(path));
            // The command still fails when the second save works, because the file the user asked
            // for was not written.
            throw CommandFailure{std::string(failed.what()) +
                                     ". The configuration read is kept in " + displayPath(kept) +
                                     ".",
                                 {}};
        } catch (const FileError& e) {
            // Here `e` is the second failure, so its reason is the one shown.
            throw CommandFailure{std::string(e.what()) + ". The configuration read is lost.", {}};
        }
    }
}

} // namespace tarvel::cli
