#pragma once
// Compare-and-replace: the one way to write a file another program may be
// writing at the same time (the site library). A reader keeps the version of
// the bytes it read; a replacement goes ahead only while the file still holds
// that version, and otherwise fails naming the file, so that no change is lost
// unseen.
//
// What it assumes: every program that writes the file through these calls
// holds the file's lock (platform/file_lock.h) from the check to the rename,
// so two of them never both pass the check on one version. That holds among
// the programs of one computer, on a local disk or a shared folder alike. It
// does not hold between computers writing one shared (SMB) or synced folder:
// the lock is not seen from the other computer, so two of them can both pass
// the check in the moment (milliseconds) between one's check and its rename;
// a change written before the other's check is still seen. A program that
// writes without the lock (an editor, a sync service) is seen the same way:
// when it wrote before the check, not in that moment.
// The caller reads the version once, before it works out the new bytes, and
// compares against that: a second look at whether two paths name one file
// (std::filesystem::equivalent) can answer no while a new version is being
// renamed over the file, so no write may depend on it.
// The replacement is a new file renamed over the old one: a crash leaves the
// old file or the new one, never a part of either, and its temporary file is
// removed at the next start (leftover_files.h). Links are refused, never
// followed.

#include "files/configuration_file.h"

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

// Makes the file at `path` hold `bytes` when it still holds `expected`; with
// `expected` of a missing file (exists false) the file must still be missing
// when the lock is asked for (a missing file has no lock: one another program
// makes in that moment is replaced).
// Keeps the permission bits of the file it replaces. Throws FileChanged when
// the file holds another version; FileError "<path> is a symbolic link ..."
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
// replaces. Throws FileChanged, or FileError "Unable to write to <to>".
void moveIfUnchanged(const std::filesystem::path& from, const FileVersion& expected,
                     const std::filesystem::path& to);

} // namespace tarvel
