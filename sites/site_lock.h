#pragma once
// The mark of a site being edited on a shared folder: "<site file>.lock"
// beside it, naming the technician, the computer and when its holder last
// refreshed it by the holder's clock (UTC, for showing only). A holder
// refreshes it while the site is open (kLockRefresh, every minute).
//
// Stale: a mark is stale when the folder's own clock says it was last
// written more than kLockStale (10 minutes) ago. Both times come from the
// one clock that stamps the folder's files (the file server's, or this
// computer's on a local disk): the mark's time of writing, and that of the
// small "<mark>.writing" lock (platform/folder_lock.h) a judge makes just
// before it looks. The computers' own clocks are never compared, so two
// laptops whose clocks differ by half an hour judge a mark alike. A folder
// whose files carry the writer's time (a sync service copying a file with
// its original time) gives the holder's clock again; there, as offline,
// marks tell little anyway.
//
// Every change of a mark (taking, taking over, refreshing, releasing) is
// made under that "<mark>.writing" lock, so a look and the write after it
// are one step: of two technicians taking over one stale mark at once, one
// holds it and the other is told who. A mark no one can read (a crash while
// writing it) is as good as none.

#include "history/author.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvel::sites {

inline constexpr std::chrono::minutes kLockRefresh{1};
inline constexpr std::chrono::minutes kLockStale{10};

struct LockHolder {
    history::Author author;
    std::chrono::sys_seconds refreshed{}; // by the holder's clock
};

std::filesystem::path lockFileOf(const std::filesystem::path& site);

// Who holds the site's mark; nothing when there is none (or it cannot be read).
std::optional<LockHolder> lockHolder(const std::filesystem::path& site);
// Whether a mark written at `written` is stale at `folderNow`, both by the
// folder's clock.
bool isStale(std::filesystem::file_time_type written, std::filesystem::file_time_type folderNow);

struct LockAttempt {
    bool taken = false;
    std::optional<LockHolder> other; // who holds it, when not taken
    // How long ago `other` last refreshed it, by the folder's clock: what
    // this computer's clock tells of that moment is now minus this.
    std::optional<std::chrono::seconds> otherAge;
};

// Marks the site as edited by `me` at `now` (by this computer's clock, for
// showing): taken when there was no mark, a stale one, one of `me` already,
// or, with `takeOverFrom`, one that technician still holds (as a first
// attempt named them). Throws FileError when the mark cannot be written.
LockAttempt takeLock(const std::filesystem::path& site, const history::Author& me,
                     std::chrono::sys_seconds now,
                     const std::optional<LockHolder>& takeOverFrom = std::nullopt);
// Writes the time again while `me` holds the mark; false when another took it.
bool refreshLock(const std::filesystem::path& site, const history::Author& me,
                 std::chrono::sys_seconds now);
// Removes the mark when `me` holds it.
void releaseLock(const std::filesystem::path& site, const history::Author& me);

} // namespace tarvel::sites
