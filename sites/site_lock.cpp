#include "sites/site_lock.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/snapshot.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/process.h"

#include <algorithm>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;

// Three lines: technician, computer, the last refresh as UTC text.
std::string lockText(const history::Author& me, std::chrono::sys_seconds now) {
    const auto line = [](std::string text) {
        for (char& c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
        return text;
    };
    return line(me.technician) + "\n" + line(me.computer) + "\n" + history::utcText(now) + "\n";
}

std::optional<LockHolder> parsed(const std::string& text) {
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : text.find('\n', second + 1);
    if (third == std::string::npos)
        return std::nullopt;
    const auto when =
        history::parseUtcText(std::string_view(text).substr(second + 1, third - second - 1));
    if (!when)
        return std::nullopt;
    return LockHolder{{text.substr(0, first), text.substr(first + 1, second - first - 1)}, *when};
}

// The guard of every change of a mark (its "<mark>.writing"), naming `me`.
platform::FolderLockWriter guardWriter(const history::Author& me) {
    return {platform::computerName(), platform::processId(), me.technician};
}

bool held(const std::optional<LockHolder>& holder, const history::Author& me) {
    return holder && holder->author == me;
}

} // namespace

fs::path lockFileOf(const fs::path& site) {
    fs::path lock = site;
    lock += ".lock";
    return lock;
}

std::optional<LockHolder> lockHolder(const fs::path& site) {
    const auto bytes = readFileBytes(lockFileOf(site));
    return bytes ? parsed(*bytes) : std::nullopt;
}

bool isStale(fs::file_time_type written, fs::file_time_type folderNow) {
    return folderNow - written > kLockStale;
}

LockAttempt takeLock(const fs::path& site, const history::Author& me, std::chrono::sys_seconds now,
                     const std::optional<LockHolder>& takeOverFrom) {
    const fs::path lock = lockFileOf(site);
    platform::FolderLock guard(guardWriter(me));
    switch (guard.lock(lock)) {
    case platform::FolderLock::Outcome::Locked:
        break;
    case platform::FolderLock::Outcome::Busy:
        return {false, lockHolder(site), std::nullopt}; // another is changing it: read-only for now
    case platform::FolderLock::Outcome::Failed:
        throw FileError(unableToWrite(lock));
    }
    const std::string text = lockText(me, now);
    switch (writeNewFile(lock, text)) {
    case NewFile::Written:
        return {true, {}};
    case NewFile::Failed:
        throw FileError(unableToWrite(lock));
    case NewFile::NameTaken:
        break;
    }
    const auto seen = platform::lookAtFolderLock(lock);
    const auto holder = seen ? parsed(seen->bytes) : std::nullopt;
    // The guard was made just now: its time of writing is the folder's now.
    const auto guardSeen = platform::lookAtFolderLock(platform::folderLockFileOf(lock));
    const bool stale = seen && guardSeen && isStale(seen->written, guardSeen->written);
    const bool givenUp = takeOverFrom && holder && takeOverFrom->author == holder->author;
    if (holder && !held(holder, me) && !stale && !givenUp) {
        LockAttempt refused{false, holder, std::nullopt};
        if (guardSeen)
            refused.otherAge = std::max(
                std::chrono::floor<std::chrono::seconds>(guardSeen->written - seen->written),
                std::chrono::seconds(0));
        return refused;
    }
    if (!replaceFile(lock, text, std::nullopt))
        throw FileError(unableToWrite(lock));
    return {true, {}};
}

bool refreshLock(const fs::path& site, const history::Author& me, std::chrono::sys_seconds now) {
    const fs::path lock = lockFileOf(site);
    platform::FolderLock guard(guardWriter(me));
    if (guard.lock(lock) != platform::FolderLock::Outcome::Locked)
        return held(lockHolder(site), me); // unchanged this time; still ours unless taken
    if (!held(lockHolder(site), me))
        return false;
    return replaceFile(lock, lockText(me, now), std::nullopt);
}

void releaseLock(const fs::path& site, const history::Author& me) {
    const fs::path lock = lockFileOf(site);
    // Without the guard the mark is still removed: left, it would stand for
    // the stale time.
    platform::FolderLock guard(guardWriter(me));
    guard.lock(lock);
    if (held(lockHolder(site), me))
        platform::removeFile(lock);
}

} // namespace tarvel::sites
