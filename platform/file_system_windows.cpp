#include "platform/file_system.h"
#include "platform/system_path_windows.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

namespace tarvel::platform {

namespace {

// Below this the plain form works for every call, the folder calls included.
constexpr std::size_t kPlainPathLimit = MAX_PATH - 12;

// Virus scanners and indexers hold a fresh file for a moment.
constexpr int kRenameAttempts = 8;
constexpr DWORD kRenamePauseMs = 50;

// Missing from the headers of this mingw-w64; its value in the Windows SDK.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

int errnoFor(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
}

// Renames `from` over `to` even while others hold `to` open, provided they
// share it for deletion; their handles keep reading the replaced file. Windows
// before 10 (1809) and file systems without it answer ERROR_INVALID_PARAMETER
// or ERROR_NOT_SUPPORTED.
DWORD renameReplacingOpenTarget(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
    const HANDLE source = ::CreateFileW(from.c_str(), DELETE | SYNCHRONIZE, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (source == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    const std::wstring& name = to.native();
    const std::size_t nameBytes = name.size() * sizeof(wchar_t);
    const std::size_t size = offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t);
    // Whole 8-byte words, so that the structure's handle member is aligned.
    std::vector<std::uint64_t> buffer(size / sizeof(std::uint64_t) + 1);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, name.c_str(), nameBytes + sizeof(wchar_t));
    const bool renamed =
        ::SetFileInformationByHandle(source, kFileRenameInfoEx, info, static_cast<DWORD>(size));
    const DWORD error = renamed ? ERROR_SUCCESS : ::GetLastError();
    ::CloseHandle(source);
    return error;
}

} // namespace

std::filesystem::path systemPath(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    // Forms the system takes as they are: \\?\ itself and devices (\\.\COM10).
    if (given.starts_with(L"\\\\?\\") || given.starts_with(L"\\\\.\\"))
        return path;
    std::wstring text = given;
    std::ranges::replace(text, L'/', L'\\');
    std::wstring plain;
    std::wstring prefixed;
    if (text.starts_with(L"\\\\")) {
        // A share, \\server\share\..., which absolute() would take for a folder
        // of the current drive; prefixed it is \\?\UNC\server\share\...
        const std::wstring rest = std::filesystem::path(text.substr(2)).lexically_normal().native();
        plain = L"\\\\" + rest;
        prefixed = L"\\\\?\\UNC\\" + rest;
    } else {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(text, ec);
        if (ec)
            return path;
        plain = absolute.lexically_normal().native();
        prefixed = L"\\\\?\\" + plain;
    }
    return plain.size() < kPlainPathLimit ? path : std::filesystem::path(prefixed);
}

std::filesystem::file_status fileStatus(const std::filesystem::path& path, std::error_code& error) {
    using std::filesystem::file_type;
    using std::filesystem::perms;
    error.clear();
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!::GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &facts)) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            error = std::make_error_code(std::errc::no_such_file_or_directory);
            return std::filesystem::file_status(file_type::not_found);
        }
        error = std::error_code(static_cast<int>(code), std::system_category());
        return std::filesystem::file_status(file_type::none);
    }
    // The bits the C runtime gives std::filesystem::status.
    perms bits = perms::owner_read | perms::group_read | perms::others_read;
    if ((facts.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0)
        bits |= perms::owner_write | perms::group_write | perms::others_write;
    if (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::filesystem::file_status(file_type::directory, bits | perms::owner_exec |
                                                                      perms::group_exec |
                                                                      perms::others_exec);
    return std::filesystem::file_status(file_type::regular, bits);
}

bool setPermissions(const std::filesystem::path& path, std::filesystem::perms permissions) {
    const std::filesystem::path system = systemPath(path);
    const DWORD attributes = ::GetFileAttributesW(system.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const bool readOnly =
        (permissions & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
    const DWORD changed = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                   : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    return changed == attributes || ::SetFileAttributesW(system.c_str(), changed);
}

std::FILE* openForReading(const std::filesystem::path& path) {
    // Shared for deletion too, so that reading never stands in the way of a
    // save, this program's own included.
    const HANDLE handle = ::CreateFileW(systemPath(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errnoFor(::GetLastError());
        return nullptr;
    }
    const int fd =
        ::_open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "rb");
    if (!file)
        ::_close(fd); // and with it the handle
    return file;
}

bool isRegularFile(std::FILE* file) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)));
    BY_HANDLE_FILE_INFORMATION facts{};
    return handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(handle, &facts) &&
           (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::FILE* createNewFile(const std::filesystem::path& path) {
    // _O_EXCL: fails instead of opening a file that already exists.
    const int fd = ::_wopen(systemPath(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                            _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::_fdopen(fd, "wb");
    if (!file)
        ::_close(fd);
    return file;
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && ::_commit(::_fileno(file)) == 0;
}

bool removeFile(const std::filesystem::path& path) {
    return ::DeleteFileW(systemPath(path).c_str());
}

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path source = systemPath(from);
    const std::filesystem::path target = systemPath(to);
    for (int attempt = 1;; ++attempt) {
        DWORD error = renameReplacingOpenTarget(source, target);
        if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
            error == ERROR_INVALID_FUNCTION)
            // The plain rename, which refuses while anyone holds the target open.
            error = ::MoveFileExW(source.c_str(), target.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                        ? ERROR_SUCCESS
                        : ::GetLastError();
        if (error == ERROR_SUCCESS)
            return true;
        if (attempt == kRenameAttempts ||
            (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        ::Sleep(kRenamePauseMs);
    }
}

} // namespace tarvel::platform
