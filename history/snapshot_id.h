#pragma once
// Snapshot ids: the UTC time stamp with seconds ("20261220T120130Z"), with
// "-2", "-3" ... for the second and later snapshots of one second. They name
// the snapshot's files, so they hold no character a file system refuses.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel::history {

struct SnapshotId {
    std::chrono::sys_seconds time{};
    int sequence = 1; // 1 for the first of its second

    std::string text() const;
    // Its text after `out`'s, with no other allocation (a listing of years prints many).
    void appendText(std::string& out) const;
    // Newer first: later second, then higher sequence.
    friend auto operator<=>(const SnapshotId&, const SnapshotId&) = default;
};

// Nothing for text that is no id (so that an id never names a path elsewhere).
std::optional<SnapshotId> parseSnapshotId(std::string_view text);

} // namespace tarvel::history
