#pragma once
// Compare-and-replace: the one way to write a file another program may be
// writing at the same time (the site library). A reader keeps the version of
// the bytes it read; a replacement goes ahead only while the file still holds
// that version, and otherwise fails naming the file, so that no change is lost
// unseen.
//
// What it assumes: every program that writes the file through these calls
// holds its locks from the check to the rename, so two of them never both
// pass the check on one version: the file's lock among the programs of one
// computer (platform/file_lock.h, cheap), and inside it the folder lock
// "<file>.writing" that every computer writing the folder sees
// (platform/folder_lock.h). The folder lock assumes a server that honours
// exclusive creation (SMB, NFSv3 and later, local disks); a writer that finds
// it waits up to 20 s and then fails naming its holder (FileBusy); one a
// crash left is taken over at once on its own computer once its process is
// gone, and from another computer when it stood unchanged for 10 s. A synced
// folder (OneDrive, Dropbox, Nextcloud, Syncthing) sees no other computer's
// lock in time: two computers' changes meet there as conflict copies. A
// program that writes without the locks (an editor, a sync service) is seen
// when it wrote before the check, not in the moment between check and rename.
// The caller reads the version once, before it works out the new bytes, and
// compares against that: a second look at whether two paths name one file
// (std::filesystem::equivalent) can answer no while a new version is being
// renamed over the file, so no write may depend on it.
// The replacement is a new file renamed over the old one: a crash leaves the
// old file or the new one, never a part of either, and its temporary file is
// removed at the next start (leftover_files.h). Links are refused, never
// followed.

#include "files/configuration_file.h"
#include "platform/folder_lock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// What a version is compared by: whether the file exists, its size, and a
// 64-bit digest (FNV-1a) of its bytes. The time of the last write is left
// out: the same bytes written again lose nothing.
struct FileVersion {
    bool exists = false;
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

FileVersion versionOf(const std::optional<std::string>& bytes);

struct VersionedBytes {
    std::optional<std::string> bytes; // nothing: no regular file there
    FileVersion version;
};
VersionedBytes readVersioned(const std::filesystem::path& path);

// The file changed since the version the caller read.
class FileChanged : public FileError {
public:
    explicit FileChanged(const std::filesystem::path& path);
};

// Another writer held the folder lock for all of the wait, or took it over
// meanwhile: "<path> is being written by <technician> on computer
// <computer> (process <id>, since <UTC time>); nothing was written to it".
class FileBusy : public FileError {
public:
    FileBusy(const std::filesystem::path& path,
             const std::optional<platform::FolderLockHolder>& holder);
};

// Makes the file at `path` hold `bytes` when it still holds `expected`; with
// `expected` of a missing file (exists false) the file must still be missing
// under the folder lock.
// Keeps the permission bits of the file it replaces. Throws FileChanged when
// the file holds another version; FileBusy when another writer holds the
// folder lock; FileError "<path> is a symbolic link ..."
// for a link, "Unable to write to <path>" when any step fails, and then the
// file is as it was.
void replaceIfUnchanged(const std::filesystem::path& path, const FileVersion& expected,
                        std::string_view bytes);

// Under the same lock, `edit` makes the new bytes from the file's bytes as
// they are now (nothing for a missing file): for writers that take whatever
// the file holds. Returns the version written. Throws what
// replaceIfUnchanged() throws, and what `edit` throws, leaving the file.
FileVersion
rewriteLocked(const std::filesystem::path& path,
              const std::function<std::string(const std::optional<std::string>& now)>& edit);

// Renames the file at `from` to `to` when it still holds `expected`; `to` is
// a name the caller reserved (an empty file it created), which the move
// replaces. Throws FileChanged, FileBusy, or FileError "Unable to write to
// <to>".
void moveIfUnchanged(const std::filesystem::path& from, const FileVersion& expected,
                     const std::filesystem::path& to);

} // namespace tarvel
