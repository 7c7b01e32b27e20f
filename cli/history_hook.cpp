/*
 * Writes finished transfers and their line traces to the history folder, and turns a
 * std::exception on the way into a warning. keepRead() records at once, while SentSnapshot and
 * KeptTrace do their work in their destructors. A SentSnapshot uses its KeptTrace while being
 * destroyed, so the KeptTrace must be declared first and outlive it.
 */
#include "cli/history_hook.h"

#include "cli/cli_support.h"

#include "files/configuration_file.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/trace_store.h"
#include "history/transfer_log.h"
#include "link/line_trace.h"
#include "sites/site_file.h"

#include <QFileInfo>

namespace tarvel::cli {
namespace {

using history::TransferLog;

// Resolved against the current folder, so that the history entry still names the file when it is
// looked up from elsewhere.
std::string absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

// The trace is the command's help to support: one that cannot be kept says
// so and leaves the command's outcome as it was.
template <typename Keep> void keepTraceBy(Keep&& keepIt) {
    try {
        keepIt(history::TraceStore(history::historyFolder()));
    } catch (const std::exception& e) {
        report(std::string("Warning: the transfer's trace was not kept: ") + e.what() + ".", {});
    }
}

// Destructors call this, and an exception that leaves a destructor ends the program; hence the
// catch around the whole work, opening the store included.
template <typename Keep> void keep(Keep&& keepIt) {
    try {
        history::HistoryStore store(history::historyFolder());
        store.removeLeftovers();
        TransferLog log(store, history::currentMoment);
        // The site and author callbacks are set before keepIt() runs, so they are in place when it
        // logs the transfer.
        nameSitesByTheirFiles(log, text::defaultCodePage().page);
        recordTheTechnician(log);
        keepIt(log);
    } catch (const std::exception& e) { // FileError, or the folder's own trouble
        report(std::string("Warning: not kept in the history: ") + e.what() + ".", {});
    }
}

} // namespace

void nameSitesByTheirFiles(TransferLog& log, text::CodePage page) {
    log.nameSitesBy([page](const std::string& file) {
        // Going through u8string makes the path read the bytes as UTF-8; on Windows a plain
        // std::string would be read in the system's code page.
        return sites::siteNameOf(std::filesystem::path(std::u8string(file.begin(), file.end())),
                                 page);
    });
}

void recordTheTechnician(TransferLog& log) {
    log.recordAuthorsBy([] { return history::currentAuthor(); });
}

KeptTrace::~KeptTrace() {
    if (kept_ || trace_.empty())
        return;
    keepTraceBy([&](history::TraceStore store) {
        store.keepUnlisted(history::currentMoment().utc, trace_.text());
    });
}

void KeptTrace::besideSnapshot(const std::string& id) {
    // Set before the store is tried: if keeping fails, there is one warning and the destructor
    // does not try again.
    kept_ = true;
    keepTraceBy([&](history::TraceStore store) { store.keep(id, trace_.text()); });
}

void keepRead(const Configuration& read, const std::string& port, const QString& savedTo,
              bool verified, KeptTrace& trace) {
    keep([&](TransferLog& log) {
        const history::SnapshotInfo info =
            log.readCompleted(read, {.port = port,
                                     .sourceFile = absolute(savedTo),
                                     .verified = verified,
                                     .verifyResult = verified ? "passed" : ""});
        // Skipped when readCompleted() throws; the trace then stays unmarked and KeptTrace's
        // destructor files it under an id of its own.
        trace.besideSnapshot(info.id);
    });
}

// The configuration and the trace are held by reference and must outlive this object. The file's
// path is made absolute now, not when the command ends.
SentSnapshot::SentSnapshot(const Configuration& sent, std::string port, const QString& file,
                           KeptTrace& trace)
    : sent_(sent), trace_(trace), port_(std::move(port)), file_(absolute(file)) {}

// Runs on every way out, an exception included, and records a completed send; the object must
// therefore be made only after the send has succeeded.
SentSnapshot::~SentSnapshot() {
    keep([&](TransferLog& log) {
        const history::SnapshotInfo info =
            log.sendCompleted(sent_, {.port = port_,
                                      .sourceFile = file_,
                                      .verified = checked_,
                                      .verifyResult = checked_ ? historyWord(outcome_) : ""});
        trace_.besideSnapshot(info.id);
    });
}

} // namespace tarvel::cli
