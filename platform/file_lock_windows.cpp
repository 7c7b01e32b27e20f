// On Windows the lock is a named mutex of the file's full path, not a lock
// on the file: a file held open cannot be replaced on every system (Windows
// before 10 1809, Wine, some shares), and the replacement is the point.
#include "platform/file_lock.h"
#include "platform/system_path_windows.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>

namespace tarvel::platform {

namespace {

HANDLE handleOf(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

// Whether the path names a regular file (no folder, no link): Missing,
// Failed, or Locked for yes.
FileLock::Outcome kindOf(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? FileLock::Outcome::Missing
                   : FileLock::Outcome::Failed;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        return FileLock::Outcome::Failed;
    return FileLock::Outcome::Locked;
}

// "tarvel-file-<16 hex digits>" of the full path in lower case, as Windows
// compares names.
std::wstring mutexName(const std::filesystem::path& path) {
    std::error_code ec;
    std::wstring full = std::filesystem::absolute(path, ec).lexically_normal().native();
    if (ec)
        full = path.native();
    std::uint64_t hash = 14695981039346656037ull;
    for (wchar_t c : full) {
        c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 1099511628211ull;
    }
    wchar_t name[64];
    std::swprintf(name, 64, L"tarvel-file-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

FileLock::~FileLock() {
    release();
}

bool FileLock::held() const {
    return handle_ != -1;
}

void FileLock::release() {
    if (handle_ != -1) {
        ::ReleaseMutex(handleOf(handle_));
        ::CloseHandle(handleOf(handle_));
    }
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
    if (const Outcome kind = kindOf(path); kind != Outcome::Locked)
        return kind;
    const std::wstring name = mutexName(path);
    // Every session's programs share the global one; the session's own
    // serves where the global namespace is closed.
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
    if (mutex == nullptr)
        mutex = ::CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (mutex == nullptr)
        return Outcome::Failed;
    // Abandoned: its holder died, and the lock is ours.
    const DWORD waited = ::WaitForSingleObject(mutex, wait ? INFINITE : 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return Outcome::Failed;
    }
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    // The holder before may have moved the file away.
    const Outcome now = kindOf(path);
    if (now != Outcome::Locked)
        release();
    return now;
}

} // namespace tarvel::platform
