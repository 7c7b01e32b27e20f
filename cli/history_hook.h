#pragma once
// Keeps the command line's completed transfers in the history. A history that
// cannot be written is a warning on stderr: the transfer has succeeded all the
// same, and its file is where the command put it.

#include "link/read_back.h"
#include "model/configuration.h"
#include "text/code_page.h"

#include <QString>

#include <string>

namespace tarvel {
class LineTrace;
} // namespace tarvel

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::cli {

// The log's transfers of a site file record the site; `page` reads the
// [Site] texts an earlier version wrote.
void nameSitesByTheirFiles(history::TransferLog& log, text::CodePage page);
// The log's transfers record the technician (TARVEL_TECHNICIAN, the window's
// name, the system user's) and this computer.
void recordTheTechnician(history::TransferLog& log);

// Keeps the trace of a command's transfers when it ends: beside the snapshot
// the command made, else under an id of its own (a failed transfer, a
// connection test). An empty trace (nothing went over the line) is not kept.
class KeptTrace {
public:
    explicit KeptTrace(const LineTrace& trace) : trace_(trace) {}
    ~KeptTrace();
    KeptTrace(const KeptTrace&) = delete;
    KeptTrace& operator=(const KeptTrace&) = delete;

    // The command's transfer is kept as snapshot `id`: its trace goes beside it now.
    void besideSnapshot(const std::string& id);

private:
    const LineTrace& trace_;
    bool kept_ = false;
};

// A read saved to `savedTo`; `verified` when its passes agreed. Its trace
// goes beside it.
void keepRead(const Configuration& read, const std::string& port, const QString& savedTo,
              bool verified, KeptTrace& trace);

// A completed send, kept when the command ends: with the outcome of the
// read-back when one ran.
class SentSnapshot {
public:
    SentSnapshot(const Configuration& sent, std::string port, const QString& file,
                 KeptTrace& trace);
    ~SentSnapshot();
    SentSnapshot(const SentSnapshot&) = delete;
    SentSnapshot& operator=(const SentSnapshot&) = delete;

    // A read-back runs; it counts as not confirmed unless ended() says otherwise.
    void checking() { checked_ = true; }
    void ended(ReadBackOutcome outcome) { outcome_ = outcome; }

private:
    const Configuration& sent_;
    KeptTrace& trace_;
    std::string port_;
    std::string file_;
    bool checked_ = false;
    ReadBackOutcome outcome_ = ReadBackOutcome::NotConfirmed;
};

} // namespace tarvel::cli
