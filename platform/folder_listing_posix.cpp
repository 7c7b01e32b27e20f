#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

namespace tarvel::platform {
namespace {

// Names looked up at once: the system's lookups of a large folder are most of
// a listing's time, and run side by side on several cores.
constexpr std::size_t kMostLookups = 4;
constexpr std::size_t kNamesPerLookup = 4096;

void lookUp(int folder, std::vector<FolderEntry>& entries, std::vector<char>& gone,
            std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        struct stat status {};
        if (::fstatat(folder, entries[i].name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            gone[i] = 1;
            continue;
        }
        FolderEntry& entry = entries[i];
        entry.kind = S_ISREG(status.st_mode)   ? FolderEntry::Kind::Regular
                     : S_ISLNK(status.st_mode) ? FolderEntry::Kind::Link
                                               : FolderEntry::Kind::Other;
        entry.size = static_cast<std::uintmax_t>(status.st_size);
        entry.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                         status.st_mtim.tv_nsec;
    }
}

} // namespace

std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* found = ::readdir(dir)) {
        const char* name = found->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            entries.push_back({name});
    }
    const int fd = ::dirfd(dir);
    std::vector<char> gone(entries.size(), 0); // a byte each: helpers never share one
    const std::size_t lookups = std::clamp<std::size_t>(
        entries.size() / kNamesPerLookup, 1,
        std::min<std::size_t>(kMostLookups, std::max(1u, std::thread::hardware_concurrency())));
    if (lookups == 1) {
        lookUp(fd, entries, gone, 0, entries.size());
    } else {
        std::vector<std::thread> helpers;
        const std::size_t share = (entries.size() + lookups - 1) / lookups;
        for (std::size_t from = 0; from < entries.size(); from += share)
            helpers.emplace_back(lookUp, fd, std::ref(entries), std::ref(gone), from,
                                 std::min(entries.size(), from + share));
        for (std::thread& helper : helpers)
            helper.join();
    }
    ::closedir(dir);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!gone[i] && kept++ != i) // a move onto itself would empty it
            entries[kept - 1] = std::move(entries[i]);
    entries.resize(kept);
    return entries;
}

} // namespace tarvel::platform
