#include "files/leftover_files.h"

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/process.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string_view>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

// No replacement takes this long; a file of another computer older than this
// has no writer any more.
constexpr std::chrono::hours kSurelyGone{1};

std::uint32_t computerTag() {
    // FNV-1a: a short stable tag, not a secret.
    std::uint32_t hash = 2166136261u;
    for (const char c : platform::computerName()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool isHex(std::string_view text, std::size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

struct Writer {
    bool ours = false; // a name this version writes, with its writer
    std::uint64_t process = 0;
    std::uint32_t computer = 0;
};

// What a temporary file's name tells of its writer; nothing for a file that
// is none of ours.
std::optional<Writer> writerOf(const std::string& name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() <= kEnd.size() || !name.ends_with(kEnd))
        return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kEnd.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == stem.npos)
        return std::nullopt;
    const std::string_view last = stem.substr(dot + 1);
    // An earlier version's names tell no writer: only those of configuration
    // files are taken for ours.
    if (isHex(last, 8))
        return stem.substr(0, dot).ends_with(".tvl") ? std::optional<Writer>(Writer{})
                                                     : std::nullopt;
    const std::size_t at = last.find('@');
    if (at == last.npos || !isHex(last.substr(at + 1), 8))
        return std::nullopt;
    const std::string_view process = last.substr(0, at);
    if (process.empty() || process.size() > 19 ||
        process.find_first_not_of("0123456789") != process.npos)
        return std::nullopt;
    const std::size_t before = stem.substr(0, dot).rfind('.');
    if (before == stem.npos || !isHex(stem.substr(before + 1, dot - before - 1), 8))
        return std::nullopt;
    Writer writer{
        true, std::stoull(std::string(process)),
        static_cast<std::uint32_t>(std::stoul(std::string(last.substr(at + 1)), nullptr, 16))};
    return writer;
}

bool oldEnough(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    return !ec && fs::file_time_type::clock::now() - written > kSurelyGone;
}

// Removes a folder lock whose writer is gone: of this computer and a process
// that no longer runs, or of any other writer long ago. Through the takeover,
// so that a writer who took it over meanwhile keeps theirs.
bool removeGoneFolderLock(const fs::path& lock) {
    const auto seen = platform::lookAtFolderLock(lock);
    if (!seen)
        return false;
    // One that names no writer may be another program's file.
    const auto holder = platform::holderOf(seen->bytes);
    if (!holder)
        return false;
    const bool gone = holder->writer.computer == platform::computerName()
                          ? !platform::processRunning(holder->writer.process)
                          : oldEnough(lock);
    return gone && platform::takeOverFolderLock(lock, *seen);
}

// Removes one leftover of a writer that is gone; false for every other file.
bool removeIfLeftover(const fs::path& file, const std::string& name, std::uint32_t here) {
    if (platform::isFolderLockName(name))
        return removeGoneFolderLock(file);
    // A takeover's mark stands for moments; one left stops the next takeover.
    if (platform::isTakeoverMarkName(name))
        return oldEnough(file) && platform::removeFile(file);
    const auto writer = writerOf(name);
    if (!writer)
        return false;
    const bool gone = writer->ours && writer->computer == here
                          ? !platform::processRunning(writer->process)
                          : oldEnough(file);
    return gone && platform::removeFile(file);
}

} // namespace

std::string temporarySuffix(std::uint32_t random) {
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%08x.%llu@%08x.tmp", static_cast<unsigned>(random),
                  static_cast<unsigned long long>(platform::processId()),
                  static_cast<unsigned>(computerTag()));
    return suffix;
}

int removeLeftoverTemporaries(const fs::path& folder) {
    const std::uint32_t here = computerTag();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || entry->is_symlink(typeError))
            continue;
        std::string name;
        try {
            name = entry->path().filename().string();
        } catch (const std::exception&) {
            continue;
        }
        if (removeIfLeftover(entry->path(), name, here))
            ++removed;
    }
    return removed;
}

} // namespace tarvel
