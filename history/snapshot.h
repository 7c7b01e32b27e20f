#pragma once
// One snapshot of the history: what a transfer carried, and when, where and
// how it was carried.

#include "history/author.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel::history {

enum class Direction { Read, Sent };

// "read" or "sent", as the history lists them.
std::string_view directionName(Direction direction);
std::optional<Direction> directionNamed(std::string_view name);

// A moment in UTC, with the local time the computer showed then as ISO 8601
// with its offset ("2026-12-20T13:01:30+01:00"). The caller supplies the local
// text, so that this room needs no time-zone data.
struct Moment {
    std::chrono::sys_seconds utc{};
    std::string local;
};

struct SnapshotInfo {
    std::string id; // given by the store
    Moment time;
    Direction direction = Direction::Read;
    std::string port;
    bool verified = false;    // whether a read-back or multi-pass check ran
    std::string verifyResult; // its outcome; empty when none ran
    std::string sourceFile;   // the file the configuration came from or went to
    std::string note;         // free text of the installer
    bool beforeSend = false;  // a read's content kept as the dialer held it before a send
    std::string restoredFrom; // a send of a snapshot again: that snapshot's id; else empty
    std::string site;         // the site whose form or file was carried; empty when none
    // Who made the transfer; both empty in records made before they were kept.
    Author author;
};

// "2026-12-20T12:01:30Z"; nothing for text of another shape.
std::string utcText(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> parseUtcText(std::string_view text);

} // namespace tarvel::history
