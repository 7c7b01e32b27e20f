#include "platform/file_system.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <windows.h>

#include <system_error>

namespace tarvel::platform {

namespace {

// Below this the plain form works everywhere; 12 characters are left for the
// name of a temporary file beside the path.
constexpr std::size_t kPlainPathLimit = MAX_PATH - 12;

constexpr int kRenameAttempts = 5;
constexpr DWORD kRenamePauseMs = 40;

// `path` as the wide-character calls take it for every length: past the old
// limit, absolute with the \\?\ prefix.
std::filesystem::path systemPath(const std::filesystem::path& path) {
    if (path.native().starts_with(L"\\\\?\\"))
        return path;
    std::error_code ec;
    std::wstring absolute = std::filesystem::absolute(path, ec).lexically_normal().native();
    if (ec || absolute.size() < kPlainPathLimit)
        return path;
    for (wchar_t& c : absolute)
        if (c == L'/')
            c = L'\\';
    if (absolute.starts_with(L"\\\\")) // \\server\share\... is \\?\UNC\server\share\...
        return L"\\\\?\\UNC\\" + absolute.substr(2);
    return L"\\\\?\\" + absolute;
}

} // namespace

std::FILE* openForReading(const std::filesystem::path& path) {
    return ::_wfopen(systemPath(path).c_str(), L"rb");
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

bool renameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path source = systemPath(from);
    const std::filesystem::path target = systemPath(to);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(source.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        // Virus scanners and indexers hold a fresh file for a moment.
        if (attempt == kRenameAttempts ||
            (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        ::Sleep(kRenamePauseMs);
    }
}

} // namespace tarvel::platform
