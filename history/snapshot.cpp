/*
 * Turns directions and UTC times into the text that records hold, and back. Both time functions go
 * through the snapshot id's stamp, so the checks on digits, calendar and clock are those of
 * parseSnapshotId.
 */
#include "history/snapshot.h"

#include "history/snapshot_id.h"

namespace tarvel::history {

std::string_view directionName(Direction direction) {
    return direction == Direction::Read ? "read" : "sent";
}

std::optional<Direction> directionNamed(std::string_view name) {
    if (name == "read")
        return Direction::Read;
    if (name == "sent")
        return Direction::Sent;
    return std::nullopt;
}

std::string utcText(std::chrono::sys_seconds time) {
    // The id's stamp with the separators put in.
    const std::string stamp = SnapshotId{time, 1}.text();
    // The positions count on a four-digit year: "20261220T120130Z" has the month at 4, the day at
    // 6 and the hour at 9, after the T.
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2) + "T" +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + "Z";
}

std::optional<std::chrono::sys_seconds> parseUtcText(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    std::string stamp;
    stamp += text.substr(0, 4);
    stamp += text.substr(5, 2);
    stamp += text.substr(8, 2);
    stamp += 'T';
    stamp += text.substr(11, 2);
    stamp += text.substr(14, 2);
    // Takes "30Z", the seconds with the closing letter, so that the id's parser checks the Z too.
    stamp += text.substr(17, 3);
    const auto id = parseSnapshotId(stamp);
    if (!id)
        return std::nullopt;
    return id->time;
}

} // namespace tarvel::history
