#pragma once
// An exclusive lock on one file, between the programs of this computer that
// take it; reading the file stays free. On POSIX systems it is flock on the
// file the path names when it is taken: a file renamed over it meanwhile is
// locked afresh, so two holders never see two different files under one
// name. On Windows it is a named mutex of the file's full path, as Windows
// cannot always replace a file that is held open. A process that dies lets go
// of its locks. Assumes every writer names the file by one path (a link or a
// second drive letter for the same folder would be a second lock on
// Windows), and that the file system keeps locks between programs: local
// disks do; a shared folder keeps them only among the programs of one
// computer.

#include <cstdint>
#include <filesystem>

namespace tarvel::platform {

class FileLock {
public:
    enum class Outcome { Locked, Missing, Failed };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Waits until no one else holds the lock of the regular file at `path`,
    // then holds it until release() or the end of this object. Missing when
    // nothing of that name exists; Failed for anything else, a link included
    // (a link is never followed).
    Outcome lock(const std::filesystem::path& path);
    // The same without waiting: true when the lock is held now, false at once
    // when another holds it or lock() would fail.
    bool tryLock(const std::filesystem::path& path);
    void release();
    bool held() const;

private:
    Outcome take(const std::filesystem::path& path, bool wait);

    std::intptr_t handle_ = -1;
};

} // namespace tarvel::platform
