/*
 * Makes, reads, judges and removes the lock files that serialize writes. FolderLock::lock() loops:
 * it tries to make the file, and when one is there it looks at its bytes and time, parses the
 * holder and either takes the lock over or pauses. The text written carries a fresh token and is
 * kept in bytes_, which stillHeld() and release() compare with the file to know their own holding.
 * A takeover goes through a mark file whose name is derived from the very look that judged the
 * lock, so the same snapshot must be passed from look to takeover.
 */
#include "platform/folder_lock.h"

#include "platform/file_system.h"
#include "platform/process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string_view>
#include <thread>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr std::string_view kFirstLine = "Tarvel writing lock";
constexpr std::string_view kLockEnd = ".writing";
constexpr std::string_view kMarkEnd = ".taken";
// A lock file is a few lines; anything longer is read no further.
constexpr std::size_t kLongestLock = 4096;

class SteadyClock final : public FolderLockClock {
public:
    steady_clock::time_point now() override { return steady_clock::now(); }
    void pause(milliseconds length) override { std::this_thread::sleep_for(length); }
};

// Lower case only, as the %016llx of the token and the mark names prints it.
bool isHex(std::string_view text, std::size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// A line break in a name would start a new line in the lock file, which holderOf() could read as
// another key, such as a false process id.
std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

// Splits the moment into its day and the seconds since midnight: 50702 s gives 14:05:02. The text
// is for people to read; no wait is measured by it.
std::string utcNow() {
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

// 64 bits no other holding has: the system's entropy, mixed with the process
// and the moment where the system gives little.
std::uint64_t freshToken() {
    std::random_device entropy;
    std::uint64_t token = (std::uint64_t(entropy()) << 32) ^ entropy();
    // The multiplication spreads a small process id over the high bits too, and with an odd factor
    // different ids stay different.
    token ^= processId() * 0x9e3779b97f4a7c15ull;
    token ^= std::uint64_t(steady_clock::now().time_since_epoch().count());
    return token;
}

std::string lockText(const FolderLockWriter& me) {
    char token[24];
    std::snprintf(token, sizeof token, "%016llx", static_cast<unsigned long long>(freshToken()));
    return std::string(kFirstLine) + "\ntechnician=" + oneLine(me.technician) +
           "\ncomputer=" + oneLine(me.computer) + "\nprocess=" + std::to_string(me.process) +
           "\nsince=" + utcNow() + "\ntoken=" + token + "\n";
}

// FNV-1a over the bytes and the time of writing: the name of a takeover of
// that one holding.
std::string identityOf(const FolderLockSeen& seen) {
    // Takers that saw the same bytes and time get the same hash, so they compete for one mark
    // name; a changed byte or time leads to another name.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (const char c : seen.bytes)
        mix(static_cast<unsigned char>(c));
    auto ticks = static_cast<std::uint64_t>(seen.written.time_since_epoch().count());
    // Takes the eight bytes of the time from the lowest up.
    for (int n = 0; n < 8; ++n, ticks >>= 8)
        mix(static_cast<unsigned char>(ticks));
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Through the seam, which also sees past Windows' old length limit.
bool missing(const fs::path& path) {
    std::error_code ec;
    return fileStatus(path, ec).type() == fs::file_type::not_found;
}

enum class Made { Made, Taken, Failed };

// Makes the lock file holding `bytes`, only when there is none.
Made makeLockFile(const fs::path& lock, const std::string& bytes) {
    std::FILE* file = nullptr;
    // Windows refuses to make a file whose removal is still under way, and
    // the removal may end before the look that follows: a refusal counts only
    // when it comes again with no lock there.
    for (int attempt = 0; !file; ++attempt) {
        // Cleared so that an EEXIST left by an earlier call is not taken for this one's answer.
        errno = 0;
        file = createNewFile(lock);
        if (file)
            break;
        if (errno == EEXIST || !missing(lock))
            return Made::Taken;
        // The third refusal in a row with no lock there is final, as in a folder that lets no file
        // be made.
        if (attempt == 2)
            return Made::Failed;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the test so that the file is closed on both paths, and because
    // buffered bytes may fail to reach the disk only then. A half-written lock is removed, or it
    // would block other writers until it is stale.
    if (std::fclose(file) != 0 || !written) {
        removeFile(lock);
        return Made::Failed;
    }
    return Made::Made;
}

} // namespace

FolderLockWriter thisWriter() {
    std::string technician = environmentText("TARVEL_TECHNICIAN");
    if (technician.empty())
        technician = userName();
    return {computerName(), processId(), technician};
}

fs::path folderLockFileOf(const fs::path& file) {
    fs::path lock = file;
    lock += std::string(kLockEnd);
    return lock;
}

bool isFolderLockName(const std::string& name) {
    // The name must be longer than the ending: "a.writing" is a lock's, ".writing" alone locks no
    // file and is not.
    return name.size() > kLockEnd.size() && name.ends_with(kLockEnd);
}

bool isTakeoverMarkName(const std::string& name) {
    if (!name.ends_with(kMarkEnd))
        return false;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kMarkEnd.size());
    // For "x.writing.0123456789abcdef.taken" the stem's last dot parts the 16 hex digits from
    // "x.writing", which must itself be a lock's name.
    const std::size_t dot = stem.rfind('.');
    return dot != stem.npos && isHex(stem.substr(dot + 1), 16) &&
           isFolderLockName(std::string(stem.substr(0, dot)));
}

std::optional<FolderLockSeen> lookAtFolderLock(const fs::path& lock) {
    std::FILE* file = openForReading(lock);
    if (!file)
        return std::nullopt;
    FolderLockSeen seen;
    char buffer[kLongestLock];
    const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
    // A read that failed part way gives no look at all, since cut bytes would pass for another
    // holding.
    const bool whole = !std::ferror(file) && isRegularFile(file);
    std::fclose(file);
    if (!whole)
        return std::nullopt;
    seen.bytes.assign(buffer, read);
    std::error_code ec;
    seen.written = fs::last_write_time(lock, ec);
    // A time that cannot be read becomes one fixed value, so such looks still compare by their
    // bytes.
    if (ec)
        seen.written = {};
    return seen;
}

std::optional<FolderLockHolder> holderOf(const std::string& bytes) {
    std::string_view rest = bytes;
    const auto nextLine = [&rest]() {
        const std::size_t end = rest.find('\n');
        // Without a line break left, end is npos: the line is all of the rest, and the rest
        // becomes empty, which ends the loop below.
        const std::string_view line = rest.substr(0, end);
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
        return line;
    };
    if (nextLine() != kFirstLine)
        return std::nullopt;
    FolderLockHolder holder;
    bool computer = false;
    bool process = false;
    while (!rest.empty()) {
        const std::string_view line = nextLine();
        const std::size_t equals = line.find('=');
        if (equals == line.npos)
            continue;
        const std::string_view key = line.substr(0, equals);
        const std::string value(line.substr(equals + 1));
        if (key == "technician") {
            holder.writer.technician = value;
        } else if (key == "computer") {
            holder.writer.computer = value;
            // At most 19 digits, whose largest value fits 64 bits, so stoull cannot throw. An id
            // that fails these tests leaves process false, and the bytes then name no holder.
            computer = true;
        } else if (key == "process" && !value.empty() && value.size() < 20 &&
                   value.find_first_not_of("0123456789") == value.npos) {
            holder.writer.process = std::stoull(value);
            process = true;
        } else if (key == "since") {
            holder.since = value;
        }
    }
    // The computer and process decide whether a lock was left behind, so both are required; the
    // technician and the time may be missing.
    if (!computer || !process)
        return std::nullopt;
    return holder;
}

fs::path takeoverMarkOf(const fs::path& lock, const FolderLockSeen& seen) {
    fs::path mark = lock;
    mark += "." + identityOf(seen) + std::string(kMarkEnd);
    return mark;
}

bool takeOverFolderLock(const fs::path& lock, const FolderLockSeen& seen) {
    const fs::path mark = takeoverMarkOf(lock, seen);
    std::FILE* made = createNewFile(mark);
    if (!made)
        return false; // another taker of this holding is at it
    std::fclose(made);
    // Only the maker of the mark removes this holding, and a holding removed
    // never comes back (its token), so the look and the removal are one step.
    const auto now = lookAtFolderLock(lock);
    // Looks again now that the mark is made: the holding may have been released, and another made,
    // since the caller's look. The mark goes last, since without it a second taker could start
    // while this removal is under way.
    const bool removed = now && *now == seen && removeFile(lock);
    removeFile(mark);
    return removed;
}

FolderLockClock& steadyClock() {
    static SteadyClock clock;
    return clock;
}

FolderLock::FolderLock(FolderLockWriter me, FolderLockClock& clock)
    : me_(std::move(me)), clock_(clock) {}

FolderLock::~FolderLock() {
    release();
}

// Each round tries to make the file before it checks the time, so even a wait of zero gets one
// try. The same bytes serve all tries of one call, and a new call gets a new token.
FolderLock::Outcome FolderLock::lock(const fs::path& file, Times times) {
    // One object holds one lock at a time; the former must go before lockFile_ and bytes_ are
    // overwritten, as release() needs them.
    release();
    holder_.reset();
    lockFile_ = folderLockFileOf(file);
    bytes_ = lockText(me_);
    const auto start = clock_.now();
    auto pause = duration_cast<milliseconds>(kFirstPause);
    std::optional<FolderLockSeen> watched;
    steady_clock::time_point watchedSince;
    for (;;) {
        switch (makeLockFile(lockFile_, bytes_)) {
        case Made::Made:
            held_ = true;
            holder_.reset();
            return Outcome::Locked;
        case Made::Failed:
            return Outcome::Failed;
        case Made::Taken:
            break;
        }
        const auto seen = lookAtFolderLock(lockFile_);
        if (!seen && missing(lockFile_))
            continue; // let go of in the moment between
        const auto now = clock_.now();
        if (seen) {
            // Another holding starts the count anew: with 10 s stale, a lock first seen at 3 s may
            // be taken at 13 s, but if a new one is seen at 9 s, not before 19 s. So a busy folder
            // with changing holders is not mistaken for a dead lock.
            if (watched != seen) {
                watched = seen;
                watchedSince = now;
            }
            holder_ = holderOf(seen->bytes);
            // A lock naming this same process, as another FolderLock here would make, is not
            // judged left behind at once; it has to go stale.
            const bool leftHere = holder_ && holder_->writer.computer == me_.computer &&
                                  holder_->writer.process != me_.process &&
                                  !processRunning(holder_->writer.process);
            // A takeover that succeeds goes straight back to making the file, without a pause, but
            // other writers may still get there first.
            if ((leftHere || now - watchedSince >= times.stale) &&
                takeOverFolderLock(lockFile_, *seen))
                continue;
        }
        if (now - start >= times.wait)
            return seen ? Outcome::Busy : Outcome::Failed;
        // The pauses run 1, 2, 4, 8, 16, 32, then 50 ms, the last cut to the time left. Rounding
        // up keeps a remainder of 0.4 ms from becoming a pause of zero.
        clock_.pause(std::min(pause, ceil<milliseconds>(times.wait - (now - start))));
        pause = std::min(pause * 2, duration_cast<milliseconds>(kLongestPause));
    }
}

bool FolderLock::stillHeld() const {
    if (!held_)
        return false;
    const auto now = lookAtFolderLock(lockFile_);
    return now && now->bytes == bytes_;
}

void FolderLock::release() {
    // A lock that was taken over may by now be another writer's, so the file is removed only while
    // its bytes are this holding's.
    if (held_ && stillHeld())
        removeFile(lockFile_);
    held_ = false;
}

} // namespace tarvel::platform
