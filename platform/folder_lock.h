#pragma once
// A lock on one file that every computer writing its folder sees, a shared
// (SMB, NFS) folder included: the small file "<file>.writing" beside it, made
// by exclusive creation (O_CREAT|O_EXCL, CREATE_NEW), which the server does
// for one caller only. It names its holder (computer, process, technician,
// the holder's UTC time) and a random token, so that no two holdings have
// the same bytes. It is held for the moment of a write and removed after.
//
// A writer that finds it waits, polling with a pause that grows from 1 ms to
// 50 ms, for at most 20 s (kFolderLockWait), and then fails naming the
// holder; it never writes without the lock. A lock a crash left is taken
// over: at once when it names this computer and a process that no longer
// runs; else (another computer's, one whose process runs, or bytes that name
// no holder) when it has
// stood unchanged, the same bytes and time of writing, for 10 s
// (kFolderLockStale) as this computer's monotonic clock measures from when
// this writer first saw it. Two computers' clocks are never compared. A
// takeover first makes "<lock>.<16 hex>.taken" by exclusive creation, named
// after the stale lock's bytes and time, and removes the lock only while it
// is still that one, then the mark: of two takers of one lock, one removes
// it, and a late one leaves the lock made since.
//
// What it assumes: the server honours exclusive creation (SMB, NFSv3 and
// later, local disks do); a holder writes within the stale time (writes take
// milliseconds; a holder stopped longer, a suspended laptop, may find its
// lock taken and then writes nothing, as stillHeld() tells, except in the
// moment between that look and its rename); a taker that dies between making
// its mark and removing the lock leaves the lock until the mark is cleaned as
// a leftover (files/leftover_files.h).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvel::platform {

inline constexpr std::chrono::seconds kFolderLockStale{10};
inline constexpr std::chrono::seconds kFolderLockWait{20};
inline constexpr std::chrono::milliseconds kFirstPause{1};
inline constexpr std::chrono::milliseconds kLongestPause{50};

// Who writes. The computer is the caller's to give (the system's name in the
// product; a test gives each process a computer of its own).
struct FolderLockWriter {
    std::string computer;
    std::uint64_t process = 0;
    std::string technician;
};

// This process on this computer: the technician of TARVEL_TECHNICIAN (as
// history/qt/technician.h names it), else the system user's name.
FolderLockWriter thisWriter();

// What a lock file tells of its holder.
struct FolderLockHolder {
    FolderLockWriter writer;
    std::string since; // "2027-01-03 14:05:02 UTC" by the holder's clock
};

// A lock file as one look found it: its bytes and the time of its writing as
// the file system keeps it. Two looks at one holding find the same.
struct FolderLockSeen {
    std::string bytes;
    std::filesystem::file_time_type written{};
    friend bool operator==(const FolderLockSeen&, const FolderLockSeen&) = default;
};

// "<file>.writing".
std::filesystem::path folderLockFileOf(const std::filesystem::path& file);
// Whether a file's name is a lock's or a takeover's mark ("x.writing",
// "x.writing.<16 hex>.taken").
bool isFolderLockName(const std::string& name);
bool isTakeoverMarkName(const std::string& name);

// The lock file at `lock` as it is now; nothing when there is none or it
// cannot be read.
std::optional<FolderLockSeen> lookAtFolderLock(const std::filesystem::path& lock);
// Its holder; nothing for bytes that name none (a holder that died while
// writing them, another program's file).
std::optional<FolderLockHolder> holderOf(const std::string& bytes);

// "<lock>.<16 hex>.taken": the mark a taker of that holding makes first.
std::filesystem::path takeoverMarkOf(const std::filesystem::path& lock, const FolderLockSeen& seen);
// Removes the lock file at `lock` when it is still the one `seen` found, and
// no other taker of that one comes first. True when this call removed it.
bool takeOverFolderLock(const std::filesystem::path& lock, const FolderLockSeen& seen);

// What the waits are measured by: this computer's monotonic clock and a
// pause. A test gives one whose pause moves its time on.
class FolderLockClock {
public:
    virtual ~FolderLockClock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual void pause(std::chrono::milliseconds length) = 0;
};
FolderLockClock& steadyClock();

class FolderLock {
public:
    enum class Outcome { Locked, Busy, Failed };
    struct Times {
        std::chrono::milliseconds wait = kFolderLockWait;
        std::chrono::milliseconds stale = kFolderLockStale;
    };

    explicit FolderLock(FolderLockWriter me = thisWriter(), FolderLockClock& clock = steadyClock());
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock of `file` (which need not exist): Locked; Busy when
    // another held it for all of `times.wait` (holder() names them);
    // Failed when the lock file can be neither made nor read.
    Outcome lock(const std::filesystem::path& file, Times times);
    Outcome lock(const std::filesystem::path& file) { return lock(file, Times{}); }
    // The lock file still holds this holding (no one took it over).
    bool stillHeld() const;
    // Removes the lock file when it is still this holding's.
    void release();
    bool held() const { return held_; }
    // Who held the lock at the last look; nothing when no look found a holder.
    const std::optional<FolderLockHolder>& holder() const { return holder_; }

private:
    FolderLockWriter me_;
    FolderLockClock& clock_;
    std::filesystem::path lockFile_;
    std::string bytes_; // this holding's
    bool held_ = false;
    std::optional<FolderLockHolder> holder_;
};

} // namespace tarvel::platform
