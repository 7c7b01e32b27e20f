#pragma once
// Keeps every completed transfer in the history, and what a read of this run
// found in the dialer as the content a later send replaces.

#include "history/history_store.h"
#include "history/snapshot.h"
#include "model/configuration.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tarvel::history {

class TransferLog {
public:
    using Clock = std::function<Moment()>;
    // The name of the site a file belongs to; empty for a file of no site.
    using SiteOf = std::function<std::string(const std::string& file)>;
    // Who is making the transfers now; asked at each one, as it can change.
    using Who = std::function<Author()>;

    TransferLog(HistoryStore& store, Clock clock);

    HistoryStore& store() const { return store_; }

    // How a transfer's file names its site. Without it no transfer records one.
    void nameSitesBy(SiteOf siteOf) { siteOf_ = std::move(siteOf); }
    // Who made each transfer. Without it no transfer records one.
    void recordAuthorsBy(Who who) { who_ = std::move(who); }

    // The site of `file` by that rule; empty without one or for an empty name.
    std::string siteOf(const std::string& file) const;

    // The details a transfer leaves beside its configuration.
    struct Details {
        std::string port;
        std::string sourceFile;
        bool verified = false;
        std::string verifyResult;
        std::string restoredFrom; // a send of this snapshot again
        // The site carried; when empty, the site of sourceFile is recorded.
        std::string site;
    };

    // A read ran to its end: stores it, and remembers it as what the dialer on
    // that port holds. Throws FileError.
    SnapshotInfo readCompleted(const Configuration& read, const Details& details);

    // A send to `port` has begun. When a read of this run found the dialer
    // there holding something else than `sending`, that content is stored first
    // (before the first record overwrites it). What the dialer holds is unknown
    // from here on. Throws FileError.
    std::optional<SnapshotInfo> sendStarted(const std::string& port, const Configuration& sending);

    // A send ran to its end: stores it; the dialer on that port holds it now.
    SnapshotInfo sendCompleted(const Configuration& sent, const Details& details);

private:
    Author author() const;

    struct Held {
        Configuration config;
        Details details;
    };

    HistoryStore& store_;
    Clock clock_;
    SiteOf siteOf_;
    Who who_;
    std::map<std::string, Held> readByPort_;
};

} // namespace tarvel::history
