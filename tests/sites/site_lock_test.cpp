#include "sites/site_lock.h"

#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

const sys_seconds kNow = sys_days(year(2026) / 12 / 20) + hours(12);
const history::Author kJana{"Jana Nováková", "van-2"};
const history::Author kPeter{"Peter", "laptop-7"};

TEST(SiteLock, ALiveMarkIsRefusedAStaleOneTakenOver) {
    const struct {
        const char* name;
        std::function<void(const fs::path& site)> before; // what the folder holds first
        bool takeOver;
        bool taken;
    } cases[] = {
        {"no-mark", [](const fs::path&) {}, false, true},
        {"a-live-mark-of-another",
         [](const fs::path& site) { takeLock(site, kPeter, kNow - minutes(3)); }, false, false},
        {"a-live-mark-taken-over-when-asked",
         [](const fs::path& site) { takeLock(site, kPeter, kNow - minutes(3)); }, true, true},
        {"a-stale-mark-of-another",
         [](const fs::path& site) { takeLock(site, kPeter, kNow - kLockStale - minutes(1)); },
         false, true},
        {"a-mark-just-not-stale",
         [](const fs::path& site) { takeLock(site, kPeter, kNow - kLockStale); }, false, false},
        {"its-own-mark-from-before",
         [](const fs::path& site) { takeLock(site, kJana, kNow - minutes(3)); }, false, true},
        {"a-mark-no-one-can-read",
         [](const fs::path& site) { testing::writeBytes(lockFileOf(site), "garbage"); }, false,
         true},
    };
    for (const auto& c : cases) {
        testing::TemporaryFolder folder;
        const fs::path site = folder.path() / "Shop.tvl";
        testing::writeBytes(site, "[Site]\r\nName=Shop\r\n");
        c.before(site);
        const LockAttempt attempt = takeLock(site, kJana, kNow, c.takeOver);
        EXPECT_EQ(attempt.taken, c.taken) << c.name;
        const auto holder = lockHolder(site);
        ASSERT_TRUE(holder) << c.name;
        if (c.taken) {
            EXPECT_EQ(holder->author, kJana) << c.name;
            EXPECT_EQ(holder->refreshed, kNow) << c.name;
        } else {
            ASSERT_TRUE(attempt.other) << c.name;
            EXPECT_EQ(attempt.other->author, kPeter) << c.name;
            EXPECT_EQ(holder->author, kPeter) << c.name; // left as it was
        }
    }
}

TEST(SiteLock, OnlyItsHolderRefreshesAndReleasesAMark) {
    testing::TemporaryFolder folder;
    const fs::path site = folder.path() / "Shop.tvl";
    testing::writeBytes(site, "[Site]\r\nName=Shop\r\n");
    ASSERT_TRUE(takeLock(site, kJana, kNow).taken);
    EXPECT_FALSE(refreshLock(site, kPeter, kNow + minutes(1)));
    EXPECT_TRUE(refreshLock(site, kJana, kNow + minutes(9)));
    // Refreshed, it is not stale when it would have been.
    EXPECT_FALSE(takeLock(site, kPeter, kNow + minutes(15)).taken);
    releaseLock(site, kPeter);
    EXPECT_TRUE(fs::exists(lockFileOf(site)));
    releaseLock(site, kJana);
    EXPECT_FALSE(fs::exists(lockFileOf(site)));
    EXPECT_EQ(lockFileOf(site).filename(), "Shop.tvl.lock");
}

} // namespace
} // namespace tarvel::sites
