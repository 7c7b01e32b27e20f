// The folder lock: writers that each stand for a computer of their own never
// come in together, and a lock a crash left is taken over by its rules.
#include "platform/folder_lock.h"

#include "platform/file_system.h"
#include "platform/process.h"
#include "tests/platform/child_processes.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::readBytes;
using testing::runSideBySide;
using testing::writeBytes;

// A process id no system hands out.
constexpr std::uint64_t kGoneProcess = 0x7FFFFFF0u;

// Time that moves only when the lock pauses, and by the pause.
class PausedClock final : public FolderLockClock {
public:
    std::chrono::steady_clock::time_point now() override { return now_; }
    void pause(std::chrono::milliseconds length) override {
        now_ += length;
        if (onPause)
            onPause();
    }
    std::chrono::steady_clock::duration waited() const { return now_ - start_; }
    std::function<void()> onPause;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::time_point() + 1h;
    std::chrono::steady_clock::time_point now_ = start_;
};

// A lock file as a holder writes it.
std::string lockBytes(const FolderLockWriter& holder, int token) {
    return "Tarvel writing lock\ntechnician=" + holder.technician +
           "\ncomputer=" + holder.computer + "\nprocess=" + std::to_string(holder.process) +
           "\nsince=2027-01-03 14:05:02 UTC\ntoken=" + std::to_string(token) + "\n";
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(FolderLock, WritersOnOneFolderNeverComeInTogetherNorLoseAnUpdate) {
    constexpr int kWriters = 4;
    constexpr int kRounds = 150;
    testing::TemporaryFolder folder;
    std::vector<std::vector<std::string>> writers;
    for (int n = 0; n < kWriters; ++n)
        writers.push_back({FOLDER_LOCK_WRITER, folder.path().string(),
                           "computer-" + std::to_string(n), std::to_string(kRounds)});
    std::vector<int> codes = runSideBySide(writers);
    // Wine now and then fails to start one of many programs at once: that one
    // left no sign that it began, and runs again.
    for (int again = 0; again < 2; ++again)
        for (int n = 0; n < kWriters; ++n)
            if (codes[n] != 0 &&
                !fs::exists(folder.path() / ("began-computer-" + std::to_string(n))))
                codes[n] = runSideBySide({writers[n]})[0];
    for (int n = 0; n < kWriters; ++n)
        EXPECT_EQ(codes[n], 0) << "computer-" << n << " (3: two writers inside at once)";
    EXPECT_EQ(readBytes(folder.path() / "counter"), std::to_string(kWriters * kRounds))
        << "an update was lost";
    EXPECT_FALSE(fs::exists(folderLockFileOf(folder.path() / "counter")));
}

// Who left a lock decides how long a writer that finds it waits.
TEST(FolderLock, ALeftLockIsTakenOverByItsRules) {
    const FolderLockWriter me{"here", 1, "Eva"};
    const FolderLock::Times times{20s, 10s};
    const struct {
        const char* name;
        std::string left;
        bool refreshed; // its holder keeps writing: a new holding at every look
        FolderLock::Outcome outcome;
        std::chrono::milliseconds waitedAtLeast;
    } cases[] = {
        {"this-computer-process-gone", lockBytes({"here", kGoneProcess, "Jana"}, 1), false,
         FolderLock::Outcome::Locked, 0ms},
        {"this-computer-process-running", lockBytes({"here", processId(), "Jana"}, 1), false,
         FolderLock::Outcome::Locked, 10s},
        {"other-computer-unchanged", lockBytes({"elsewhere", kGoneProcess, "Jana"}, 1), false,
         FolderLock::Outcome::Locked, 10s},
        {"names-no-writer", "", false, FolderLock::Outcome::Locked, 10s},
        {"other-computer-writing-all-along", lockBytes({"elsewhere", 42, "Jana"}, 1), true,
         FolderLock::Outcome::Busy, 20s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder folder;
        const fs::path site = folder.path() / "Shop.tvl";
        const fs::path lockFile = folderLockFileOf(site);
        writeBytes(lockFile, c.left);
        PausedClock clock;
        int token = 1;
        if (c.refreshed)
            clock.onPause = [&] {
                writeBytes(lockFile, lockBytes({"elsewhere", 42, "Jana"}, ++token));
            };
        FolderLock lock(me, clock);
        EXPECT_EQ(lock.lock(site, times), c.outcome);
        EXPECT_GE(clock.waited(), c.waitedAtLeast);
        if (c.outcome == FolderLock::Outcome::Locked) {
            // Taken within a pause of the stale time, and held as this writer's.
            EXPECT_LT(clock.waited(), c.waitedAtLeast + kLongestPause + 1ms);
            EXPECT_TRUE(lock.stillHeld());
            const auto holder = holderOf(readBytes(lockFile));
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->writer.computer, "here");
            EXPECT_EQ(holder->writer.technician, "Eva");
            lock.release();
            EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{})
                << "neither the lock nor a takeover's mark stays";
        } else {
            EXPECT_LT(clock.waited(), c.waitedAtLeast + 1ms);
            ASSERT_TRUE(lock.holder());
            EXPECT_EQ(lock.holder()->writer.technician, "Jana");
            EXPECT_EQ(lock.holder()->writer.computer, "elsewhere");
            EXPECT_EQ(lock.holder()->writer.process, 42u);
            EXPECT_EQ(lock.holder()->since, "2027-01-03 14:05:02 UTC");
            EXPECT_EQ(readBytes(lockFile), lockBytes({"elsewhere", 42, "Jana"}, token))
                << "the holder's lock stays";
        }
    }
}

TEST(FolderLock, OfTwoTakersOfOneLeftLockOnlyOneRemovesIt) {
    testing::TemporaryFolder folder;
    const fs::path site = folder.path() / "Shop.tvl";
    const fs::path lockFile = folderLockFileOf(site);
    writeBytes(lockFile, lockBytes({"elsewhere", 7, "Jana"}, 1));
    const auto seen = lookAtFolderLock(lockFile);
    ASSERT_TRUE(seen);

    // A taker's mark there: another taker is at it.
    writeBytes(takeoverMarkOf(lockFile, *seen), "");
    EXPECT_FALSE(takeOverFolderLock(lockFile, *seen));
    EXPECT_TRUE(fs::exists(lockFile));
    fs::remove(takeoverMarkOf(lockFile, *seen));

    // The first takes it and locks; a late one that saw the same lock leaves
    // the new holder's.
    EXPECT_TRUE(takeOverFolderLock(lockFile, *seen));
    FolderLock winner({"here", processId(), "Eva"});
    ASSERT_EQ(winner.lock(site), FolderLock::Outcome::Locked);
    EXPECT_FALSE(takeOverFolderLock(lockFile, *seen));
    EXPECT_TRUE(winner.stillHeld());
    winner.release();
    EXPECT_FALSE(fs::exists(lockFile));
}

// Many writers find one lock of a process that is gone at once: each takes
// it over as soon as it looks, yet only one is ever inside.
TEST(FolderLock, ManyTakersOfOneLeftLockComeInOneAtATime) {
    constexpr int kTakers = 6;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        testing::TemporaryFolder folder;
        const fs::path site = folder.path() / "Shop.tvl";
        writeBytes(folderLockFileOf(site), lockBytes({"here", kGoneProcess, "Jana"}, round));
        std::atomic<int> ready = 0;
        std::atomic<int> inside = 0;
        std::atomic<int> together = 0;
        std::atomic<int> locked = 0;
        std::vector<std::thread> takers;
        for (int n = 0; n < kTakers; ++n)
            takers.emplace_back([&, n] {
                FolderLock lock({"here", processId(), "Taker " + std::to_string(n)});
                ++ready;
                while (ready < kTakers)
                    std::this_thread::yield();
                if (lock.lock(site, {10min, 10min}) != FolderLock::Outcome::Locked)
                    return;
                ++locked;
                if (++inside > 1)
                    ++together;
                std::this_thread::yield();
                --inside;
                lock.release();
            });
        for (std::thread& taker : takers)
            taker.join();
        EXPECT_EQ(locked, kTakers);
        EXPECT_EQ(together, 0);
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{});
    }
}

TEST(FolderLock, ReleaseRemovesOnlyItsOwnHolding) {
    testing::TemporaryFolder folder;
    const fs::path site = folder.path() / "Shop.tvl";
    const fs::path lockFile = folderLockFileOf(site);
    FolderLock lock({"here", processId(), "Eva"});
    ASSERT_EQ(lock.lock(site), FolderLock::Outcome::Locked);
    EXPECT_EQ(lockFile.filename(), "Shop.tvl.writing");
    const auto holder = holderOf(readBytes(lockFile));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->writer.process, processId());
    EXPECT_EQ(holder->since.size(), std::string("2027-01-03 14:05:02 UTC").size());

    // Taken over from under it, as after a stop longer than the stale time.
    const std::string other = lockBytes({"elsewhere", 7, "Jana"}, 2);
    ASSERT_TRUE(removeFile(lockFile));
    writeBytes(lockFile, other);
    EXPECT_FALSE(lock.stillHeld());
    lock.release();
    EXPECT_EQ(readBytes(lockFile), other);

    // A folder that takes no file: no wait, no lock.
    PausedClock clock;
    FolderLock nowhere({"here", processId(), "Eva"}, clock);
    EXPECT_EQ(nowhere.lock(folder.path() / "missing" / "Shop.tvl"), FolderLock::Outcome::Failed);
    EXPECT_EQ(clock.waited(), std::chrono::steady_clock::duration::zero());
}

TEST(FolderLock, OnlyItsOwnNamesAreLocksAndMarks) {
    EXPECT_TRUE(isFolderLockName("Shop.tvl.writing"));
    EXPECT_FALSE(isFolderLockName(".writing"));
    EXPECT_FALSE(isFolderLockName("Shop.tvl.lock"));
    EXPECT_TRUE(isTakeoverMarkName("Shop.tvl.writing.0123456789abcdef.taken"));
    EXPECT_FALSE(isTakeoverMarkName("Shop.tvl.writing.0123456789abcde.taken"));
    EXPECT_FALSE(isTakeoverMarkName("Shop.tvl.0123456789abcdef.taken"));
    EXPECT_FALSE(holderOf("Tarvel writing lock\ntechnician=Jana\n")) << "no computer, no process";
    EXPECT_FALSE(holderOf("notes\ncomputer=x\nprocess=1\n"));
}

} // namespace
} // namespace tarvel::platform
