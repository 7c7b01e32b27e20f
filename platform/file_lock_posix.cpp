#include "platform/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel::platform {

FileLock::~FileLock() {
    release();
}

bool FileLock::held() const {
    return handle_ >= 0;
}

void FileLock::release() {
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_)); // closing lets go of the lock
    handle_ = -1;
}

FileLock::Outcome FileLock::lock(const std::filesystem::path& path) {
    return take(path, true);
}

bool FileLock::tryLock(const std::filesystem::path& path) {
    return take(path, false) == Outcome::Locked;
}

FileLock::Outcome FileLock::take(const std::filesystem::path& path, bool wait) {
    release();
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return Outcome::Failed;
        }
        int locked;
        do
            locked = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            ::close(fd);
            return Outcome::Failed;
        }
        // The holder before may have renamed a new file over this one.
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == ENOENT)
                return Outcome::Missing;
            return Outcome::Failed;
        }
        if (named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            handle_ = fd;
            return Outcome::Locked;
        }
        ::close(fd);
    }
}

} // namespace tarvel::platform
