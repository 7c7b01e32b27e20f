/*
 * Replaces or moves a file under two locks, so that writers using these calls do not lose each
 * other's changes. Each writing call starts with lockAndRead(), which refuses links, takes the
 * file's lock, then the folder lock, and reads the bytes under both. Those bytes are compared with
 * the caller's version or handed to its edit, and the folder lock is checked once more before the
 * file is replaced or renamed.
 */
#include "files/versioned_file.h"

#include "files/file_access.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

bool isLink(const fs::path& path) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

[[noreturn]] void refuseLink(const fs::path& path) {
    throw FileError(Message(TARVEL_MESSAGE("%1 is a symbolic link, which is not written through"),
                            {displayPath(path)}));
}

// Holds the lock of `path` among this computer's programs (nothing to lock
// when it is missing), then the folder lock every computer sees, and reads
// the file as it is under both.
struct Locked {
    platform::FileLock lock;
    platform::FolderLock folder;
    VersionedBytes now;
};

void lockAndRead(const fs::path& path, Locked& locked) {
    if (isLink(path))
        refuseLink(path);
    switch (locked.lock.lock(path)) {
    case platform::FileLock::Outcome::Locked:
    case platform::FileLock::Outcome::Missing:
        break;
    case platform::FileLock::Outcome::Failed:
        // A link may have appeared after the first check; looking again gives the error that names
        // the cause.
        if (isLink(path))
            refuseLink(path);
        throw FileError(unableToWrite(path));
    }
    switch (locked.folder.lock(path)) {
    case platform::FolderLock::Outcome::Locked:
        break;
    case platform::FolderLock::Outcome::Busy:
        throw FileBusy(path, locked.folder.holder());
    case platform::FolderLock::Outcome::Failed:
        throw FileError(unableToWrite(path));
    }
    // False when the file was missing at lock time, and then having no bytes is a valid state.
    // Without the check below, an existing but unreadable file would also get exists false and
    // match a caller who expects no file.
    const bool present = locked.lock.held();
    locked.now = readVersioned(path);
    // A file there under this computer's lock that cannot be read is no
    // version to compare with.
    if (present && !locked.now.bytes)
        throw FileError(unableToWrite(path));
}

// The folder lock is still this writer's, as the rename goes ahead.
void checkStillHeld(const fs::path& path, const Locked& locked) {
    if (locked.folder.stillHeld())
        return;
    // Read afresh to name whoever holds the lock now; when no holder can be told, the message
    // names no one.
    const auto now = platform::lookAtFolderLock(platform::folderLockFileOf(path));
    throw FileBusy(path, now ? platform::holderOf(now->bytes) : std::nullopt);
}

void write(const fs::path& path, const Locked& locked, std::string_view bytes) {
    std::optional<fs::perms> permissions;
    if (locked.now.version.exists) {
        std::error_code ec;
        const fs::file_status status = platform::fileStatus(path, ec);
        if (!ec)
            permissions = status.permissions();
    }
    // Checked here because the lock may have been taken over while the caller's edit ran.
    checkStillHeld(path, locked);
    if (!replaceFile(path, bytes, permissions))
        throw FileError(unableToWrite(path));
}

} // namespace

FileVersion versionOf(const std::optional<std::string>& bytes) {
    // A missing file gives exists false, size 0, digest 0; an empty one gives exists true, size 0
    // and the starting hash, so the two never compare equal.
    if (!bytes)
        return {};
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : *bytes) {
        // The cast stops sign extension: where char is signed, byte 0xE9 would otherwise flip the
        // upper 56 bits as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return {true, bytes->size(), hash};
}

VersionedBytes readVersioned(const fs::path& path) {
    VersionedBytes read;
    read.bytes = readFileBytes(path);
    read.version = versionOf(read.bytes);
    return read;
}

FileChanged::FileChanged(const fs::path& path)
    : FileError(Message(TARVEL_MESSAGE("%1 was changed by another program since it was read; "
                                       "nothing was written to it"),
                        {displayPath(path)})) {}

FileBusy::FileBusy(const fs::path& path, const std::optional<platform::FolderLockHolder>& holder)
    : FileError(
          holder ? Message(TARVEL_MESSAGE("%1 is being written by %2 on computer %3 (process %4, "
                                          "since %5); nothing was written to it"),
                           {displayPath(path), holder->writer.technician, holder->writer.computer,
                            std::to_string(holder->writer.process), holder->since})
                 : Message(TARVEL_MESSAGE("%1 is being written by another program; nothing was "
                                          "written to it"),
                           {displayPath(path)})) {}

void replaceIfUnchanged(const fs::path& path, const FileVersion& expected, std::string_view bytes) {
    Locked locked;
    lockAndRead(path, locked);
    if (locked.now.version != expected)
        throw FileChanged(path);
    write(path, locked, bytes);
}

FileVersion
rewriteLocked(const fs::path& path,
              const std::function<std::string(const std::optional<std::string>&)>& edit) {
    Locked locked;
    lockAndRead(path, locked);
    // Runs with both locks held, so a slow edit keeps other writers waiting; if it throws, nothing
    // has been written.
    const std::string bytes = edit(locked.now.bytes);
    write(path, locked, bytes);
    // Computed from the bytes written, not from a second read, so a later change by another
    // program still shows as a difference.
    return versionOf(bytes);
}

void moveIfUnchanged(const fs::path& from, const FileVersion& expected, const fs::path& to) {
    // Only `from` is locked; `to` relies on the caller's reservation.
    Locked locked;
    lockAndRead(from, locked);
    if (locked.now.version != expected)
        throw FileChanged(from);
    checkStillHeld(from, locked);
    if (!platform::renameOver(from, to))
        throw FileError(unableToWrite(to));
}

} // namespace tarvel
