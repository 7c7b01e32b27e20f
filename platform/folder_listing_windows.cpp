/*
 * Lists a folder with one search on the calling thread: each find result already carries the
 * attributes, size and time, so no file is looked up on its own. The meanwhile callback runs once
 * when the names are read, also for an empty result, but not when the search cannot start.
 */
#include "platform/folder_listing.h"
#include "platform/system_path_windows.h"

#include <windows.h>

namespace tarvel::platform {

std::optional<std::deque<FolderEntry>> listFolder(const std::filesystem::path& folder,
                                                  const std::function<void()>& meanwhile) {
    const std::wstring pattern = (systemPath(folder) / L"*").wstring();
    WIN32_FIND_DATAW found{};
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                           FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A folder with no entries at all, such as an empty drive's root without even the dot
        // names, reports this error and counts as an empty listing.
        if (::GetLastError() != ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        if (meanwhile)
            meanwhile();
        return std::deque<FolderEntry>();
    }
    std::deque<FolderEntry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        FolderEntry entry;
        entry.name = name;
        const DWORD attributes = found.dwFileAttributes;
        // The reparse bit is tested first because a junction to a folder carries both bits and
        // must count as a link.
        entry.kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FolderEntry::Kind::Link
                     : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? FolderEntry::Kind::Other
                                                                 : FolderEntry::Kind::Regular;
        entry.size = (static_cast<std::uintmax_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        // A FILETIME counts 100 ns ticks while the POSIX listing stores nanoseconds, so the values
        // of the two systems do not compare.
        entry.modified = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32) |
            found.ftLastWriteTime.dwLowDateTime);
        entries.push_back(std::move(entry));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    if (meanwhile)
        meanwhile();
    return entries;
}

} // namespace tarvel::platform
