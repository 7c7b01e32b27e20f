#include "files/versioned_file.h"

#include "files/file_access.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"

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

// Holds the lock of `path` (nothing to lock when it is missing) and reads the
// file as it is under the lock.
struct Locked {
    platform::FileLock lock;
    VersionedBytes now;
};

void lockAndRead(const fs::path& path, Locked& locked) {
    if (isLink(path))
        refuseLink(path);
    switch (locked.lock.lock(path)) {
    case platform::FileLock::Outcome::Locked:
        locked.now = readVersioned(path);
        if (!locked.now.bytes)
            throw FileError(unableToWrite(path));
        return;
    case platform::FileLock::Outcome::Missing:
        locked.now = {};
        return;
    case platform::FileLock::Outcome::Failed:
        if (isLink(path))
            refuseLink(path);
        throw FileError(unableToWrite(path));
    }
}

void write(const fs::path& path, const Locked& locked, std::string_view bytes) {
    std::optional<fs::perms> permissions;
    if (locked.now.version.exists) {
        std::error_code ec;
        const fs::file_status status = platform::fileStatus(path, ec);
        if (!ec)
            permissions = status.permissions();
    }
    if (!replaceFile(path, bytes, permissions))
        throw FileError(unableToWrite(path));
}

} // namespace

FileVersion versionOf(const std::optional<std::string>& bytes) {
    if (!bytes)
        return {};
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : *bytes) {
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
    const std::string bytes = edit(locked.now.bytes);
    write(path, locked, bytes);
    locked.lock.release();
    return versionOf(bytes);
}

void moveIfUnchanged(const fs::path& from, const FileVersion& expected, const fs::path& to) {
    Locked locked;
    lockAndRead(from, locked);
    if (locked.now.version != expected)
        throw FileChanged(from);
    if (!platform::renameOver(from, to))
        throw FileError(unableToWrite(to));
}

} // namespace tarvel
