#include "history/history_store.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/profile_document.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"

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
    Listing listing;
    std::vector<std::pair<SnapshotId, SnapshotInfo>> found;
    std::error_code ec;
    for (fs::directory_iterator entry(folder_, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path& path = entry->path();
        if (path.extension() != ".json")
            continue; // configurations, and files a crash left half written
        // Shown, a name that is no valid text (Windows allows unpaired UTF-16
        // halves) has stand-ins, so it is no id either.
        const std::string name = displayPath(path.stem());
        const auto id = parseSnapshotId(name);
        if (!id)
            continue; // not the store's
        try {
            found.emplace_back(*id, info(name));
        } catch (const FileError& e) {
            listing.warnings.push_back(
                Message(TARVEL_MESSAGE("%1; it is not listed"), {e.message()}));
        }
    }
    std::error_code missing;
    if (ec && fs::exists(folder_, missing))
        listing.warnings.push_back(Message(TARVEL_MESSAGE("Unable to read the history folder %1"),
                                           {displayPath(folder_)}));
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [id, snapshot] : found)
        listing.snapshots.push_back(std::move(snapshot));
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

} // namespace tarvel::history
