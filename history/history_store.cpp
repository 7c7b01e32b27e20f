#include "history/history_store.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/leftover_files.h"
#include "files/profile_document.h"
#include "history/history_index.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"
#include "platform/folder_listing.h"

#include <algorithm>
#include <system_error>

namespace tarvel::history {
namespace {

namespace fs = std::filesystem;

// More snapshots in one second than any transfer can make: the folder refuses names.
constexpr int kMostInOneSecond = 1000;

std::string idText(std::string_view id) {
    return std::string(id);
}

[[noreturn]] void noSnapshot(std::string_view id) {
    throw FileError(Message(TARVEL_MESSAGE("No snapshot %1 in the history"), {idText(id)}));
}

// A snapshot's record or configuration as the folder names it.
struct NamedFile {
    SnapshotId id;
    bool record;
    const platform::FolderEntry* entry;
};

// The snapshots' records and configurations as the folder has them now,
// newest first, a snapshot's record before its configuration.
std::vector<NamedFile> snapshotFiles(const std::deque<platform::FolderEntry>& entries) {
    std::vector<NamedFile> named;
    named.reserve(entries.size());
    for (const platform::FolderEntry& entry : entries) {
        // Shown, a name that is no valid text (Windows allows unpaired UTF-16
        // halves) has stand-ins, so it is no id either.
        std::string name = displayPath(entry.name);
        const bool record = name.ends_with(".json");
        if (!record && !name.ends_with(".tvl"))
            continue; // the index, and files a crash left half written
        name.resize(name.size() - (record ? 5 : 4));
        if (const auto id = parseSnapshotId(name))
            named.push_back({*id, record, &entry});
    }
    std::ranges::sort(named, [](const NamedFile& a, const NamedFile& b) {
        return a.id != b.id ? a.id > b.id : a.record > b.record;
    });
    return named;
}

// Whether the index's snapshots are newest first, as the index must be; an
// index in any other order is no index of this store and is dropped.
bool newestFirst(const SnapshotTable& table) {
    for (std::size_t n = 1; n < table.size(); ++n)
        if (!(table.row(n - 1).id > table.row(n).id))
            return false;
    return true;
}

FileStamp stampOf(const platform::FolderEntry* entry) {
    return entry ? FileStamp{entry->size, entry->modified} : FileStamp{};
}

bool regular(const platform::FolderEntry* entry) {
    return entry && entry->kind == platform::FolderEntry::Kind::Regular;
}

} // namespace

HistoryStore::HistoryStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path HistoryStore::file(std::string_view id, const char* extension) const {
    return folder_ / (idText(id) + extension);
}

SnapshotInfo HistoryStore::add(const Configuration& config, SnapshotInfo info) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        throw FileError(unableToWrite(folder_));

    ProfileDocument document;
    writeConfiguration(config, document);
    const std::string bytes = document.bytes();

    // The .tvl file is created new and written whole under its name, which
    // reserves the id, also against another program storing in the same
    // second. Anything already there, a planted link included, keeps its name.
    SnapshotId id{info.time.utc, 1};
    for (;; ++id.sequence) {
        if (id.sequence > kMostInOneSecond)
            throw FileError(unableToWrite(folder_));
        info.id = id.text();
        if (fs::exists(fs::symlink_status(file(info.id, ".json"), ec)) ||
            fs::exists(fs::symlink_status(file(info.id, ".trace"), ec)))
            continue; // a damaged entry keeps its name, a failed transfer's trace its id
        const NewFile made = writeNewFile(file(info.id, ".tvl"), bytes);
        if (made == NewFile::Written)
            break;
        if (made == NewFile::Failed)
            throw FileError(unableToWrite(file(info.id, ".tvl")));
    }

    // The metadata goes in by rename, which replaces a name and never writes
    // through a link that may have been put there meanwhile.
    const fs::path metadataFile = file(info.id, ".json");
    if (!replaceFile(metadataFile, metadataJson(info), std::nullopt)) {
        fs::remove(file(info.id, ".tvl"), ec);
        throw FileError(unableToWrite(metadataFile));
    }
    return info;
}

HistoryStore::Listing HistoryStore::list() const {
    Table table = listing(true);
    return {table.snapshots.infos(), std::move(table.warnings)};
}

HistoryStore::Listing HistoryStore::scan() const {
    Table table = listing(false);
    return {table.snapshots.infos(), std::move(table.warnings)};
}

HistoryStore::Table HistoryStore::listTable() const {
    return listing(true);
}

HistoryStore::Table HistoryStore::listing(bool useIndex) const {
    Table listing;
    // The index is read while the folder's names are looked up, on this
    // thread (memory another thread takes stays with it once let go).
    const fs::path indexFile = folder_ / kIndexFileName;
    std::optional<HistoryIndex> indexed;
    auto entries = platform::listFolder(folder_, [&] {
        if (useIndex)
            indexed = readIndexFile(indexFile);
    });
    if (!entries) {
        std::error_code missing;
        if (fs::exists(folder_, missing))
            listing.warnings.push_back(Message(
                TARVEL_MESSAGE("Unable to read the history folder %1"), {displayPath(folder_)}));
        return listing;
    }
    if (indexed && !newestFirst(indexed->snapshots))
        indexed.reset();

    std::vector<NamedFile> named = snapshotFiles(*entries);
    // Each snapshot, its row taken from the index where both its files are
    // as the index recorded them, else read (its texts kept in the same
    // table); newest first. Only where each row comes from is kept while the
    // folder's names are held.
    SnapshotTable& table = listing.snapshots;
    std::vector<IndexStamps> indexedStamps;
    if (indexed) {
        table = std::move(indexed->snapshots);
        indexedStamps = std::move(indexed->stamps);
    }
    const std::size_t inIndexCount = table.size();
    struct Found {
        std::size_t at; // in the index, or among the rows read
        bool fromIndex;
    };
    std::vector<Found> found;
    found.reserve(named.size() / 2 + 1);
    std::vector<SnapshotTable::Row> readRows; // their texts in `table`
    std::vector<IndexStamps> readStamps;
    bool unchanged = indexed.has_value();
    std::size_t inIndex = 0;
    for (std::size_t n = 0; n < named.size();) {
        const SnapshotId id = named[n].id;
        const platform::FolderEntry* record = nullptr;
        const platform::FolderEntry* configuration = nullptr;
        for (; n < named.size() && named[n].id == id; ++n)
            (named[n].record ? record : configuration) = named[n].entry;
        if (!record)
            continue; // a configuration whose record is missing, or not written yet
        while (inIndex < inIndexCount && table.row(inIndex).id > id)
            ++inIndex;
        const IndexStamps stamps{stampOf(record), stampOf(configuration)};
        if (inIndex < inIndexCount && table.row(inIndex).id == id && regular(record) &&
            regular(configuration) && indexedStamps[inIndex] == stamps) {
            unchanged = unchanged && inIndex == found.size();
            found.push_back({inIndex, true});
            continue;
        }
        unchanged = false;
        try {
            readRows.push_back(table.rowOf(id, info(id.text())));
            readStamps.push_back(stamps);
            found.push_back({readRows.size() - 1, false});
        } catch (const FileError& e) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("%1; it is not listed"), {e.message()}));
        }
    }
    named = {};
    entries.reset();
    if (unchanged && found.size() == inIndexCount)
        return listing; // the index's rows are the listing
    HistoryIndex fresh;
    std::vector<SnapshotTable::Row> rows;
    rows.reserve(found.size());
    fresh.stamps.reserve(found.size());
    for (const Found& f : found) {
        rows.push_back(f.fromIndex ? table.row(f.at) : readRows[f.at]);
        fresh.stamps.push_back(f.fromIndex ? indexedStamps[f.at] : readStamps[f.at]);
    }
    found = {};
    indexedStamps = {};
    table.setRows(std::move(rows));
    // A folder others only read (a share without write access) keeps its old index.
    if (useIndex) {
        fresh.snapshots = std::move(table);
        replaceFile(indexFile, indexText(fresh), std::nullopt);
        table = std::move(fresh.snapshots);
    }
    return listing;
}

SnapshotInfo HistoryStore::info(std::string_view id) const {
    if (!parseSnapshotId(id))
        noSnapshot(id);
    const auto damaged = [&id](Message why) {
        return FileError(Message(TARVEL_MESSAGE("History entry %1 is damaged: %2"),
                                 {idText(id), std::move(why)}));
    };
    // Both files are the store's own: a link leads elsewhere, whatever it names.
    std::error_code linkError;
    if (fs::is_symlink(file(id, ".json"), linkError))
        throw damaged(Message(TARVEL_MESSAGE("its record is a link")));
    const auto bytes = readFileBytes(file(id, ".json"));
    if (!bytes)
        noSnapshot(id);
    SnapshotInfo info;
    try {
        info = parseMetadata(*bytes);
    } catch (const DamagedRecord& e) {
        throw damaged(e.message());
    }
    if (info.id != id)
        throw damaged(Message(TARVEL_MESSAGE("it names another id")));
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file(id, ".tvl"), ec);
    if (!fs::exists(status))
        throw damaged(Message(TARVEL_MESSAGE("its configuration file is missing")));
    if (fs::is_symlink(status))
        throw damaged(Message(TARVEL_MESSAGE("its configuration file is a link")));
    const auto configuration = readFileBytes(file(id, ".tvl"));
    if (!configuration)
        throw damaged(Message(TARVEL_MESSAGE("its configuration file cannot be read")));
    if (!holdsConfigurationSection(ProfileDocument::parse(*configuration)))
        throw damaged(
            Message(TARVEL_MESSAGE("its configuration file is not a configuration file")));
    return info;
}

Configuration HistoryStore::configuration(std::string_view id) const {
    Configuration config;
    openConfiguration(config, configurationPath(id));
    return config;
}

fs::path HistoryStore::configurationPath(std::string_view id) const {
    info(id);
    return file(id, ".tvl");
}

void HistoryStore::setNote(std::string_view id, const std::string& note) {
    SnapshotInfo changed = info(id);
    changed.note = note;
    const fs::path metadataFile = file(id, ".json");
    if (!replaceFile(metadataFile, metadataJson(changed), std::nullopt))
        throw FileError(unableToWrite(metadataFile));
}

bool HistoryStore::remove(std::string_view id) {
    if (!parseSnapshotId(id))
        return false;
    std::error_code ec;
    // The metadata first: from then on the snapshot is gone, whatever follows.
    const bool removed = fs::remove(file(id, ".json"), ec);
    fs::remove(file(id, ".tvl"), ec);
    fs::remove(file(id, ".trace"), ec);
    return removed;
}

int HistoryStore::removeLeftovers() const {
    return removeLeftoverTemporaries(folder_);
}

} // namespace tarvel::history
