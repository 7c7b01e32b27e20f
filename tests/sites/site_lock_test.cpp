/*
 * Checks the mark that shows who has a site open: taking it, refreshing it, releasing it, and
 * taking it over from another holder. Two times are kept apart throughout. The mark's text carries
 * the time the holder's own computer claimed, while the mark file's last write time gives its age,
 * and the age alone decides whether the mark is stale. The helpers therefore write a mark through
 * takeLock and then set the file's time back.
 */
#include "sites/site_lock.h"

#include "history/snapshot.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Noon UTC on a fixed day, used as the time that holders and takers claim. It has no tie to the
// real clock, which ageMark and the staleness check go by.
const sys_seconds kNow = sys_days(year(2026) / 12 / 20) + hours(12);
const history::Author kJana{"Jana Nováková", "van-2"};
const history::Author kPeter{"Peter", "laptop-7"};
const history::Author kAnna{"Anna", "office-1"};

fs::path plantedSite(const fs::path& folder) {
    const fs::path site = folder / "Shop.tvl";
    testing::writeBytes(site, "[Site]\r\nName=Shop\r\n");
    return site;
}

// The mark as the folder's clock has it: last written `age` ago.
void ageMark(const fs::path& site, fs::file_time_type::duration age) {
    // Moves the file's time only. The time written inside the mark stays as it was, so the two can
    // disagree as far as a test needs.
    fs::last_write_time(lockFileOf(site), fs::file_time_type::clock::now() - age);
}

// A mark `who` wrote `age` ago by the folder's clock, when the holder's own
// clock read the true time plus `holderSkew`.
void plantMark(const fs::path& site, const history::Author& who, minutes holderSkew, seconds age) {
    // With an age of 3 minutes and a skew of 30, the mark's text says 12:27 although it was
    // written at a true time of 11:57. The ageing has to come second, because taking the lock
    // writes the file and so gives it a new time.
    ASSERT_TRUE(takeLock(site, who, kNow - age + holderSkew).taken);
    ageMark(site, age);
}

TEST(SiteLock, ALiveMarkIsRefusedAStaleOneTakenOverWhateverTheComputersClocksSay) {
    enum class Mark { None, Peters, Janas, Unreadable };
    const struct {
        const char* name;
        Mark mark;   // what the folder holds first
        seconds age; // since the mark was written, by the folder's clock
        // The holder whom the taker has agreed to push out. A live mark yields only if this is the
        // author it names: giving up Anna does not open Peter's mark. The refresh time is left
        // empty in these cases, so the match does not depend on it.
        std::optional<LockHolder> takeOverFrom;
        bool taken;
    } cases[] = {
        {"no-mark", Mark::None, {}, std::nullopt, true},
        {"a-live-mark-of-another", Mark::Peters, minutes(3), std::nullopt, false},
        {"a-live-mark-taken-over-when-asked", Mark::Peters, minutes(3), LockHolder{kPeter, {}},
         true},
        {"a-live-mark-of-another-than-the-one-given-up", Mark::Peters, minutes(3),
         LockHolder{kAnna, {}}, false},
        {"a-stale-mark-of-another", Mark::Peters, kLockStale + seconds(30), std::nullopt, true},
        {"a-mark-just-not-stale", Mark::Peters, kLockStale - seconds(30), std::nullopt, false},
        {"its-own-mark-from-before", Mark::Janas, minutes(3), std::nullopt, true},
        {"a-mark-no-one-can-read", Mark::Unreadable, minutes(3), std::nullopt, true},
    };
    // Laptops synced offline: the holder's clock and the taker's each off by
    // half an hour either way, or right.
    const minutes skews[] = {minutes(-30), minutes(0), minutes(30)};
    for (const auto& c : cases) {
        // Each of the eight cases runs with all nine pairs of clock errors, and the expected
        // result is the same for the nine. A staleness check that used the time in the text would
        // fail here: a holder half an hour behind would look stale after 3 minutes.
        for (const minutes holderSkew : skews) {
            for (const minutes takerSkew : skews) {
                const std::string name = std::string(c.name) + " holder " +
                                         std::to_string(holderSkew.count()) + " min, taker " +
                                         std::to_string(takerSkew.count()) + " min";
                testing::TemporaryFolder folder;
                const fs::path site = plantedSite(folder.path());
                switch (c.mark) {
                case Mark::None:
                    break;
                case Mark::Peters:
                    plantMark(site, kPeter, holderSkew, c.age);
                    break;
                case Mark::Janas:
                    plantMark(site, kJana, holderSkew, c.age);
                    break;
                case Mark::Unreadable:
                    testing::writeBytes(lockFileOf(site), "garbage");
                    ageMark(site, c.age);
                    break;
                }
                const std::string before = testing::readBytes(lockFileOf(site));
                const sys_seconds takerNow = kNow + takerSkew;
                // The cases near the limit keep 30 seconds from it, so the result holds as long as
                // less time than that passes between ageing the mark and this call.
                const LockAttempt attempt = takeLock(site, kJana, takerNow, c.takeOverFrom);
                EXPECT_EQ(attempt.taken, c.taken) << name;
                const auto holder = lockHolder(site);
                ASSERT_TRUE(holder) << name;
                if (c.taken) {
                    EXPECT_EQ(holder->author, kJana) << name;
                    // The new mark carries the taker's own clock, error included; it is not
                    // corrected to the folder's.
                    EXPECT_EQ(holder->refreshed, takerNow) << name;
                } else {
                    ASSERT_TRUE(attempt.other) << name;
                    EXPECT_EQ(attempt.other->author, kPeter) << name;
                    EXPECT_EQ(testing::readBytes(lockFileOf(site)), before) << name; // as it was
                    // Its age by the folder's clock, give or take this test's own run.
                    ASSERT_TRUE(attempt.otherAge) << name;
                    EXPECT_GE(*attempt.otherAge, c.age - seconds(1)) << name;
                    EXPECT_LE(*attempt.otherAge, c.age + minutes(1)) << name;
                }
                // Whether the attempt won or was refused, no file such as Shop.tvl.lock.writing
                // may remain beside the mark.
                EXPECT_FALSE(fs::exists(lockFileOf(site).string() + ".writing")) << name;
            }
        }
    }
}

TEST(SiteLock, StaleIsMeasuredByTheFolderClockAlone) {
    // Read once and used for both arguments, so the ages are exact and the limit itself can be
    // tested: an age of exactly kLockStale is still live, one second more is stale.
    const fs::file_time_type now = fs::file_time_type::clock::now();
    const struct {
        fs::file_time_type::duration age;
        bool stale;
    } cases[] = {
        {seconds(0), false},     {kLockStale, false}, {kLockStale + seconds(1), true},
        {hours(-1), false}, // written "later" than now: live
        {hours(24 * 400), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isStale(now - c.age, now), c.stale)
            << duration_cast<seconds>(c.age).count() << " s";
}

TEST(SiteLock, AMarkOfTheCurrentFormatIsStillRead) {
    testing::TemporaryFolder folder;
    const fs::path site = plantedSite(folder.path());
    // Technician, computer, the holder's last refresh: three lines.
    testing::writeBytes(lockFileOf(site), "Peter\nlaptop-7\n2026-12-20T11:57:00Z\n");
    // The time in the text is read as UTC: 11:57 is three minutes before kNow.
    const auto holder = lockHolder(site);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->author, kPeter);
    EXPECT_EQ(holder->refreshed, kNow - minutes(3));
    // Written just now by the folder's clock: live, whatever its text says.
    const LockAttempt refused = takeLock(site, kJana, kNow + hours(2));
    EXPECT_FALSE(refused.taken);
    ASSERT_TRUE(refused.other);
    EXPECT_EQ(refused.other->author, kPeter);
    // Only the file's time changes here, and that is enough. The next attempt succeeds even though
    // the taker's clock says 10:00, earlier than the 11:57 the mark claims.
    ageMark(site, kLockStale + minutes(1));
    EXPECT_TRUE(takeLock(site, kJana, kNow - hours(2)).taken);
    EXPECT_EQ(testing::readBytes(lockFileOf(site)),
              "Jana Nováková\nvan-2\n" + history::utcText(kNow - hours(2)) + "\n");
}

TEST(SiteLock, OfTechniciansTakingOverOneMarkAtOnceExactlyOneHoldsIt) {
    const history::Author takers[] = {
        {"Jana", "van-2"}, {"Anna", "office-1"}, {"Marek", "van-5"}, {"Zuzana", "laptop-3"}};
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        testing::TemporaryFolder folder;
        const fs::path site = plantedSite(folder.path());
        // Stale in even rounds (taken over unasked), live in odd ones (each
        // taker was told of Peter and said yes).
        plantMark(site, kPeter, minutes(0), round % 2 ? minutes(1) : kLockStale + minutes(1));
        // Holds the threads back until all four are running, so that their attempts overlap
        // instead of following one another.
        std::atomic<int> ready{0};
        // Sized before the threads start: each one writes only its own element, so the results
        // need no mutex, and they are read after the joins.
        std::vector<LockAttempt> attempts(std::size(takers));
        std::vector<std::thread> threads;
        for (std::size_t n = 0; n < std::size(takers); ++n)
            threads.emplace_back([&, n] {
                ++ready;
                while (ready < int(std::size(takers)))
                    std::this_thread::yield();
                // In odd rounds all four name Peter as the holder to displace. Once one of them
                // has won, the mark is no longer Peter's, so the same consent must not displace
                // the winner.
                const std::optional<LockHolder> from =
                    round % 2 ? std::optional(LockHolder{kPeter, {}}) : std::nullopt;
                attempts[n] = takeLock(site, takers[n], kNow, from);
            });
        for (auto& thread : threads)
            thread.join();
        // Read when all threads have ended, so this is the final holder, against whom both the
        // winner's and the losers' answers are compared.
        const auto holder = lockHolder(site);
        ASSERT_TRUE(holder) << "round " << round;
        int winners = 0;
        for (std::size_t n = 0; n < std::size(takers); ++n) {
            if (attempts[n].taken) {
                ++winners;
                EXPECT_EQ(holder->author, takers[n]) << "round " << round;
            } else {
                // Told who has it now: the one who won, not Peter.
                ASSERT_TRUE(attempts[n].other) << "round " << round;
                EXPECT_EQ(attempts[n].other->author, holder->author) << "round " << round;
            }
        }
        EXPECT_EQ(winners, 1) << "round " << round;
    }
}

TEST(SiteLock, OnlyItsHolderRefreshesAndReleasesAMark) {
    testing::TemporaryFolder folder;
    const fs::path site = plantedSite(folder.path());
    ASSERT_TRUE(takeLock(site, kJana, kNow).taken);
    // A refresh by someone else reports false and does not make the mark theirs.
    EXPECT_FALSE(refreshLock(site, kPeter, kNow + minutes(1)));
    // Refreshed, a mark that would have been stale is live again.
    ageMark(site, kLockStale + minutes(1));
    // The refresh renews the file's time as well as the text. Without that, the mark aged just
    // above would still be stale and Peter's attempt on the next line would succeed.
    EXPECT_TRUE(refreshLock(site, kJana, kNow + minutes(9)));
    EXPECT_FALSE(takeLock(site, kPeter, kNow + minutes(15)).taken);
    // Releasing another's mark does nothing, so a program that has lost its mark can still call
    // this without removing the new holder's.
    releaseLock(site, kPeter);
    EXPECT_TRUE(fs::exists(lockFileOf(site)));
    // Taken over, it is no longer its first holder's to refresh or release.
    ASSERT_TRUE(takeLock(site, kPeter, kNow, LockHolder{kJana, {}}).taken);
    EXPECT_FALSE(refreshLock(site, kJana, kNow + minutes(10)));
    releaseLock(site, kJana);
    EXPECT_EQ(lockHolder(site)->author, kPeter);
    releaseLock(site, kPeter);
    EXPECT_FALSE(fs::exists(lockFileOf(site)));
    EXPECT_EQ(lockFileOf(site).filename(), "Shop.tvl.lock");
}

} // namespace
} // namespace tarvel::sites
