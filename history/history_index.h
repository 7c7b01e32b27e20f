#pragma once
// The index kept beside the history's snapshots, so that a listing of years
// of snapshots need not read every record: each snapshot's metadata and the
// size and time of last change of both its files, each text written once.
//
// The folder stays the truth. A listing takes an indexed snapshot's metadata
// only while both its files have the size and time of change the index
// recorded; any other snapshot is read in full. So a snapshot another computer
// wrote, a record edited, damaged or removed by hand, and an index lost in a
// race between two writers (the last rename wins) cost a read, never a wrong
// or missing line. This assumes a file changed by hand changes its size or
// its time of last change as the file system keeps it (a change of the same
// size within one tick of a coarse clock, as FAT's two seconds, goes unseen
// until the next change).

#include "history/snapshot_table.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::history {

// The index file's name in the history folder; no snapshot id can be it.
inline constexpr const char* kIndexFileName = "listing.index";

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct IndexStamps {
    FileStamp record;        // its .json
    FileStamp configuration; // its .tvl
    friend bool operator==(const IndexStamps&, const IndexStamps&) = default;
};

// The snapshots in the index's order (newest first as the store writes it),
// and beside each the stamps of its files.
struct HistoryIndex {
    SnapshotTable snapshots;
    std::vector<IndexStamps> stamps;
};

std::string indexText(const HistoryIndex& index);
// An index's snapshots; nothing when the text is no whole index (another
// format, a line of the wrong shape, cut short, or any byte changed).
std::optional<HistoryIndex> parseIndex(std::string_view text);
// The same of the index file, read a piece at a time; nothing when it cannot
// be read or is no regular file.
std::optional<HistoryIndex> readIndexFile(const std::filesystem::path& path);

} // namespace tarvel::history
