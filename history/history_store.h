#pragma once
// The history: every snapshot as two files in one folder, <id>.tvl (the
// configuration, written as Save writes it) and <id>.json (its metadata).
// Each file is written whole or not at all; the metadata goes last and makes
// the snapshot, so a crash at any point leaves no half snapshot listed.

#include "history/snapshot.h"
#include "history/snapshot_table.h"
#include "model/configuration.h"
#include "text/message.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::history {

class HistoryStore {
public:
    // The folder is made when the first snapshot is stored.
    explicit HistoryStore(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    // Stores a snapshot; its id comes from info.time.utc. Returns the stored
    // info with its id. Throws FileError when the folder or a file cannot be
    // written; then nothing is listed for it.
    SnapshotInfo add(const Configuration& config, SnapshotInfo info);

    struct Listing {
        std::vector<SnapshotInfo> snapshots; // newest first
        std::vector<Message> warnings;       // one per damaged entry, which is left out
    };
    // Through the index beside the snapshots (history_index.h), which it
    // brings up to date; built afresh when missing or damaged.
    Listing list() const;
    // The same, every record read in full; the index is neither read nor written.
    Listing scan() const;
    // The listing as a compact table, for a history of years: list() is its
    // rows made into SnapshotInfo.
    struct Table {
        SnapshotTable snapshots; // newest first
        std::vector<Message> warnings;
    };
    Table listTable() const;

    // The snapshot's metadata; throws FileError "No snapshot <id> in the
    // history" or "History entry <id> is damaged: <why>".
    SnapshotInfo info(std::string_view id) const;
    // Its configuration, read as Open reads a file. Throws FileError.
    Configuration configuration(std::string_view id) const;
    // The path of its .tvl file, for every command that takes a file. Throws
    // FileError as info() does.
    std::filesystem::path configurationPath(std::string_view id) const;

    // Replaces the snapshot's note. Throws FileError.
    void setNote(std::string_view id, const std::string& note);
    // Removes the snapshot; false when there was none of that id.
    bool remove(std::string_view id);

    // Removes the temporary files a crash left in the folder
    // (files/leftover_files.h); returns how many. Each program that keeps
    // snapshots calls it once as it starts.
    int removeLeftovers() const;

private:
    Table listing(bool useIndex) const;
    std::filesystem::path file(std::string_view id, const char* extension) const;

    std::filesystem::path folder_;
};

} // namespace tarvel::history
