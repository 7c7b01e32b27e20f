/*
 * Keeps each trace as a file of its own, named by its id, and holds no list in memory: the folder
 * itself is the record of what is kept. keep() and keepUnlisted() both write the file and then
 * call dropOldest(), which lists the folder through ids() and removes what exceeds the limits. An
 * id given by a caller must pass parseSnapshotId() before a trace is read or written under it.
 */
#include "history/trace_store.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/snapshot_id.h"

#include <algorithm>
#include <system_error>

namespace tarvel::history {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".trace";
// As the snapshots: more transfers in one second than any program makes.
constexpr int kMostInOneSecond = 1000;

} // namespace

TraceStore::TraceStore(fs::path folder, std::size_t mostTraces, std::uintmax_t mostBytes)
    : folder_(std::move(folder)), mostTraces_(mostTraces), mostBytes_(mostBytes) {}

// Does not check the id; callers parse it first, make it themselves or take it from ids().
fs::path TraceStore::file(std::string_view id) const {
    return folder_ / (std::string(id) + kExtension);
}

void TraceStore::keep(std::string_view id, std::string_view trace) {
    if (!parseSnapshotId(id))
        throw FileError(unableToWrite(file(id)));
    std::error_code ec;
    // The error is not looked at here: a folder that could not be made shows as a failed write
    // below.
    fs::create_directories(folder_, ec);
    if (!replaceFile(file(id), trace, std::nullopt))
        throw FileError(unableToWrite(file(id)));
    dropOldest();
}

std::string TraceStore::keepUnlisted(std::chrono::sys_seconds time, std::string_view trace) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The empty file reserves the id against snapshots and other traces of
    // the same second; the trace then takes its place whole.
    for (SnapshotId id{time, 1}; id.sequence <= kMostInOneSecond; ++id.sequence) {
        const std::string text = id.text();
        // symlink_status() does not follow links, so even a link that leads nowhere counts as a
        // name taken.
        if (fs::exists(fs::symlink_status(folder_ / (text + ".json"), ec)) ||
            fs::exists(fs::symlink_status(folder_ / (text + ".tvl"), ec)) ||
            !createNewFile(file(text)))
            continue;
        if (!replaceFile(file(text), trace, std::nullopt)) {
            // Without this the empty reservation would stay behind and ids() would list it as a
            // trace.
            fs::remove(file(text), ec);
            throw FileError(unableToWrite(file(text)));
        }
        dropOldest();
        return text;
    }
    throw FileError(unableToWrite(folder_));
}

std::optional<std::string> TraceStore::trace(std::string_view id) const {
    if (!parseSnapshotId(id))
        return std::nullopt;
    std::error_code ec;
    if (fs::is_symlink(file(id), ec))
        return std::nullopt; // the store's own files only
    return readFileBytes(file(id));
}

std::vector<std::string> TraceStore::ids() const {
    std::vector<std::pair<SnapshotId, std::string>> found;
    std::error_code ec;
    // A folder that is absent or cannot be read yields no ids, and an error midway ends the list
    // there; neither throws.
    for (fs::directory_iterator entry(folder_, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (entry->path().extension() != kExtension)
            continue;
        const std::string name = entry->path().stem().string();
        if (const auto id = parseSnapshotId(name))
            found.emplace_back(*id, name);
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (auto& [id, name] : found)
        names.push_back(std::move(name));
    return names;
}

void TraceStore::dropOldest() {
    const std::vector<std::string> newestFirst = ids();
    std::uintmax_t total = 0;
    std::error_code ec;
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const fs::path path = file(newestFirst[i]);
        const std::uintmax_t size = fs::file_size(path, ec);
        // On an error file_size() returns the largest value, which would wrap the total, so such a
        // file counts as 0.
        total += ec ? 0 : size;
        // The total includes files already dropped, so once it passes the limit every older trace
        // goes too. With a limit of 20 and sizes 12, 6, 5 and 1 from the newest, the totals are
        // 12, 18, 23 and 24: the last two go, though the 1 alone would fit.
        if (i > 0 && (i >= mostTraces_ || total > mostBytes_))
            fs::remove(path, ec);
    }
}

} // namespace tarvel::history
