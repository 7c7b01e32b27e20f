#pragma once
// Keeps the command line's completed transfers in the history. A history that
// cannot be written is a warning on stderr: the transfer has succeeded all the
// same, and its file is where the command put it.

#include "link/read_back.h"
#include "model/configuration.h"

#include <QString>

#include <string>

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::cli {

// The log's transfers of a site file record the site.
void nameSitesByTheirFiles(history::TransferLog& log);
// The log's transfers record the technician (TARVEL_TECHNICIAN, the window's
// name, the system user's) and this computer.
void recordTheTechnician(history::TransferLog& log);

// A read saved to `savedTo`; `verified` when its passes agreed.
void keepRead(const Configuration& read, const std::string& port, const QString& savedTo,
              bool verified);

// A completed send, kept when the command ends: with the outcome of the
// read-back when one ran.
class SentSnapshot {
public:
    SentSnapshot(const Configuration& sent, std::string port, const QString& file);
    ~SentSnapshot();
    SentSnapshot(const SentSnapshot&) = delete;
    SentSnapshot& operator=(const SentSnapshot&) = delete;

    // A read-back runs; it counts as not confirmed unless ended() says otherwise.
    void checking() { checked_ = true; }
    void ended(ReadBackOutcome outcome) { outcome_ = outcome; }

private:
    const Configuration& sent_;
    std::string port_;
    std::string file_;
    bool checked_ = false;
    ReadBackOutcome outcome_ = ReadBackOutcome::NotConfirmed;
};

} // namespace tarvel::cli
