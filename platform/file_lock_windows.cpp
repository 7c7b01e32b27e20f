#include "platform/file_lock.h"
#include "platform/system_path_windows.h"

#include <windows.h>

namespace tarvel::platform {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The locked byte: far past any content, so that reading is never refused.
constexpr DWORD kLockOffsetHigh = 0x40000000;

HANDLE handleOf(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

struct Identity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool directory = false;
    bool link = false;
};

bool identityOf(HANDLE file, Identity& out) {
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!::GetFileInformationByHandle(file, &facts))
        return false;
    out = {facts.dwVolumeSerialNumber, facts.nFileIndexHigh, facts.nFileIndexLow,
           (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
           (facts.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0};
    return true;
}

HANDLE openNamed(const std::filesystem::path& path, DWORD access) {
    return ::CreateFileW(systemPath(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

FileLock::~FileLock() {
    release();
}

bool FileLock::held() const {
    return handle_ != -1;
}

void FileLock::release() {
    if (handle_ != -1)
        ::CloseHandle(handleOf(handle_)); // closing lets go of the lock
    handle_ = -1;
}

FileLock::Outcome FileLock::lock(const std::filesystem::path& path) {
    release();
    for (;;) {
        const HANDLE file = openNamed(path, GENERIC_READ);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Outcome::Missing
                                                                                  : Outcome::Failed;
        }
        Identity held;
        if (!identityOf(file, held) || held.directory || held.link) {
            ::CloseHandle(file);
            return Outcome::Failed;
        }
        OVERLAPPED at{};
        at.OffsetHigh = kLockOffsetHigh;
        if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
            ::CloseHandle(file);
            return Outcome::Failed;
        }
        // The holder before may have renamed a new file over this one.
        const HANDLE now = openNamed(path, 0);
        if (now == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return Outcome::Missing;
            return Outcome::Failed;
        }
        Identity named;
        const bool same = identityOf(now, named) && named.volume == held.volume &&
                          named.high == held.high && named.low == held.low;
        ::CloseHandle(now);
        if (same) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            return Outcome::Locked;
        }
        ::CloseHandle(file);
    }
}

} // namespace tarvel::platform
