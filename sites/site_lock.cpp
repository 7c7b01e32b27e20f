#include "sites/site_lock.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "history/snapshot.h"
#include "platform/file_system.h"

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;

// Three lines: technician, computer, the last refresh as UTC text.
std::string lockText(const history::Author& me, std::chrono::sys_seconds now) {
    const auto line = [](std::string text) {
        for (char& c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
        return text;
    };
    return line(me.technician) + "\n" + line(me.computer) + "\n" + history::utcText(now) + "\n";
}

std::optional<LockHolder> parsed(const std::string& text) {
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    const std::size_t third = second == std::string::npos ? second : text.find('\n', second + 1);
    if (third == std::string::npos)
        return std::nullopt;
    const auto when =
        history::parseUtcText(std::string_view(text).substr(second + 1, third - second - 1));
    if (!when)
        return std::nullopt;
    return LockHolder{{text.substr(0, first), text.substr(first + 1, second - first - 1)}, *when};
}

bool held(const std::optional<LockHolder>& holder, const history::Author& me) {
    return holder && holder->author == me;
}

} // namespace

fs::path lockFileOf(const fs::path& site) {
    fs::path lock = site;
    lock += ".lock";
    return lock;
}

std::optional<LockHolder> lockHolder(const fs::path& site) {
    const auto bytes = readFileBytes(lockFileOf(site));
    return bytes ? parsed(*bytes) : std::nullopt;
}

bool isStale(const LockHolder& holder, std::chrono::sys_seconds now) {
    return now - holder.refreshed > kLockStale;
}

LockAttempt takeLock(const fs::path& site, const history::Author& me, std::chrono::sys_seconds now,
                     bool takeOver) {
    const fs::path lock = lockFileOf(site);
    const std::string text = lockText(me, now);
    switch (writeNewFile(lock, text)) {
    case NewFile::Written:
        return {true, {}};
    case NewFile::Failed:
        throw FileError(unableToWrite(lock));
    case NewFile::NameTaken:
        break;
    }
    const auto holder = lockHolder(site);
    // A mark no one can read is as good as none.
    if (holder && !held(holder, me) && !isStale(*holder, now) && !takeOver)
        return {false, holder};
    if (!replaceFile(lock, text, std::nullopt))
        throw FileError(unableToWrite(lock));
    const auto now_held = lockHolder(site);
    if (!held(now_held, me))
        return {false, now_held};
    return {true, {}};
}

bool refreshLock(const fs::path& site, const history::Author& me, std::chrono::sys_seconds now) {
    if (!held(lockHolder(site), me))
        return false;
    return replaceFile(lockFileOf(site), lockText(me, now), std::nullopt);
}

void releaseLock(const fs::path& site, const history::Author& me) {
    if (held(lockHolder(site), me))
        platform::removeFile(lockFileOf(site));
}

} // namespace tarvel::sites
