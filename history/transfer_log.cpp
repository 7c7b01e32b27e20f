#include "history/transfer_log.h"

namespace tarvel::history {
namespace {

SnapshotInfo infoOf(Direction direction, Moment time, const TransferLog::Details& details) {
    SnapshotInfo info;
    info.time = std::move(time);
    info.direction = direction;
    info.port = details.port;
    info.sourceFile = details.sourceFile;
    info.verified = details.verified;
    info.verifyResult = details.verifyResult;
    info.restoredFrom = details.restoredFrom;
    return info;
}

} // namespace

TransferLog::TransferLog(HistoryStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {}

SnapshotInfo TransferLog::readCompleted(const Configuration& read, const Details& details) {
    readByPort_.insert_or_assign(details.port, Held{read, details});
    return store_.add(read, infoOf(Direction::Read, clock_(), details));
}

std::optional<SnapshotInfo> TransferLog::sendStarted(const std::string& port,
                                                     const Configuration& sending) {
    const auto held = readByPort_.find(port);
    if (held == readByPort_.end())
        return std::nullopt;
    const Held before = std::move(held->second);
    readByPort_.erase(held);
    if (before.config == sending)
        return std::nullopt; // the send overwrites nothing that differs
    SnapshotInfo info = infoOf(Direction::Read, clock_(), before.details);
    info.beforeSend = true;
    return store_.add(before.config, std::move(info));
}

SnapshotInfo TransferLog::sendCompleted(const Configuration& sent, const Details& details) {
    return store_.add(sent, infoOf(Direction::Sent, clock_(), details));
}

} // namespace tarvel::history
