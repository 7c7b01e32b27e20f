#pragma once
// The mark of a site being edited on a shared folder: "<site file>.lock"
// beside it, naming the technician, the computer and when its holder last
// refreshed it (UTC). A holder refreshes it while the site is open
// (kLockRefresh); a mark not refreshed for kLockStale is stale, and anyone
// may take it over. A lock file is no .tvl file, so the library never lists it.
//
// Assumes the computers' clocks agree to within a few minutes (they do when
// they take the time from the network), and that two takeovers of one stale
// mark in the same moment are rare: each rereads the mark after writing it,
// and only the one that finds its own name there holds it.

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
    std::chrono::sys_seconds refreshed{};
};

std::filesystem::path lockFileOf(const std::filesystem::path& site);

// Who holds the site's mark; nothing when there is none (or it cannot be read).
std::optional<LockHolder> lockHolder(const std::filesystem::path& site);
bool isStale(const LockHolder& holder, std::chrono::sys_seconds now);

struct LockAttempt {
    bool taken = false;
    std::optional<LockHolder> other; // who holds it, when not taken
};

// Marks the site as edited by `me`: taken when there was no mark, a stale
// one, one of `me` already, or with `takeOver`. Throws FileError when the
// mark cannot be written.
LockAttempt takeLock(const std::filesystem::path& site, const history::Author& me,
                     std::chrono::sys_seconds now, bool takeOver = false);
// Writes the time again while `me` holds the mark; false when another took it.
bool refreshLock(const std::filesystem::path& site, const history::Author& me,
                 std::chrono::sys_seconds now);
// Removes the mark when `me` holds it.
void releaseLock(const std::filesystem::path& site, const history::Author& me);

} // namespace tarvel::sites
