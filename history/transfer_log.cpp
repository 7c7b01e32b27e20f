/*
 * Turns the events of a transfer into snapshots in the store. A completed read is stored and also
 * held by its port; the next send to that port takes it out again and, if the content differs,
 * stores it once more as the state before the send. The clock and the author are asked anew for
 * each snapshot.
 */
#include "history/transfer_log.h"

namespace tarvel::history {
namespace {

SnapshotInfo infoOf(Direction direction, Moment time, const TransferLog::Details& details,
                    std::string site, Author author) {
    SnapshotInfo info;
    info.author = std::move(author);
    info.time = std::move(time);
    info.direction = direction;
    info.port = details.port;
    info.sourceFile = details.sourceFile;
    info.verified = details.verified;
    info.verifyResult = details.verifyResult;
    info.restoredFrom = details.restoredFrom;
    info.site = std::move(site);
    return info;
}

} // namespace

TransferLog::TransferLog(HistoryStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {}

std::string TransferLog::siteOf(const std::string& file) const {
    return siteOf_ && !file.empty() ? siteOf_(file) : std::string();
}

Author TransferLog::author() const {
    return who_ ? who_() : Author{};
}

SnapshotInfo TransferLog::readCompleted(const Configuration& read, const Details& details) {
    // The site is settled in a copy that is also held, so a later snapshot before a send names the
    // same site even if the rule has changed by then.
    Details kept = details;
    if (kept.site.empty())
        kept.site = siteOf(kept.sourceFile);
    // Held before the store is written, so a read whose storing throws still counts for the next
    // send. A newer read of the port replaces the older.
    readByPort_.insert_or_assign(kept.port, Held{read, kept});
    return store_.add(read, infoOf(Direction::Read, clock_(), kept, kept.site, author()));
}

std::optional<SnapshotInfo> TransferLog::sendStarted(const std::string& port,
                                                     const Configuration& sending) {
    const auto held = readByPort_.find(port);
    if (held == readByPort_.end())
        return std::nullopt;
    // Moved out first, as erase() destroys the entry. It is gone whatever follows, so a second
    // send without a new read between them stores nothing.
    const Held before = std::move(held->second);
    readByPort_.erase(held);
    if (before.config == sending)
        return std::nullopt; // the send overwrites nothing that differs
    // The content and details are the read's, but the time and author are those of the send.
    SnapshotInfo info =
        infoOf(Direction::Read, clock_(), before.details, before.details.site, author());
    info.beforeSend = true;
    return store_.add(before.config, std::move(info));
}

SnapshotInfo TransferLog::sendCompleted(const Configuration& sent, const Details& details) {
    return store_.add(sent, infoOf(Direction::Sent, clock_(), details,
                                   details.site.empty() ? siteOf(details.sourceFile) : details.site,
                                   author()));
}

} // namespace tarvel::history
