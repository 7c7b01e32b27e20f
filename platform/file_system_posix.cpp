/*
 * Implements the file steps with POSIX and C library calls, reporting failure through return
 * values, errno or the caller's error_code. A save can be built from createNewFile, flushToDisk
 * and renameOver, in that order.
 */
#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel::platform {

std::filesystem::file_status fileStatus(const std::filesystem::path& path, std::error_code& error) {
    return std::filesystem::status(path, error);
}

bool setPermissions(const std::filesystem::path& path, std::filesystem::perms permissions) {
    std::error_code error;
    std::filesystem::permissions(path, permissions, std::filesystem::perm_options::replace, error);
    return !error;
}

std::FILE* openForReading(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The flag was wanted only for the open; clearing it gives later reads their ordinary blocking
    // behaviour.
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* file =
        flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ? nullptr : ::fdopen(fd, "rb");
    if (!file) {
        // close() may overwrite errno, so the cause of the failure is kept across it.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

bool isRegularFile(std::FILE* file) {
    struct stat facts {};
    return ::fstat(::fileno(file), &facts) == 0 && S_ISREG(facts.st_mode);
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    // "x": fails instead of opening a file that already exists.
    return std::fopen(path.c_str(), "wbx");
}

bool flushToDisk(std::FILE* file) {
    // fflush comes first: fsync sees only what has already left the stdio buffer.
    return std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

bool removeFile(const std::filesystem::path& path) {
    return std::remove(path.c_str()) == 0;
}

// Both paths must lie on the same file system, since rename() does not copy across.
bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace tarvel::platform
