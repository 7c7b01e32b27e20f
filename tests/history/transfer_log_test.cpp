/*
 * Drives TransferLog over a real HistoryStore in the order a transfer would: readCompleted stores
 * what was read on a port, sendStarted may store what the dialer held before it is overwritten,
 * and sendCompleted stores what was sent. The log keeps the last known content for each port, so
 * earlier calls decide whether sendStarted returns a snapshot or nothing. Two optional callbacks
 * supply the author and the site. The clock is a fake that moves on with every question, so the
 * newest-first listing is the reverse of the order of calls.
 */
#include "history/transfer_log.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tarvel::history {
namespace {

using namespace std::chrono;

// The result is dereferenced at once, so the name has to be one the catalogue knows.
FieldId field(std::string_view name) {
    return *catalogue::find(name);
}

Configuration withNumber(const std::string& number) {
    Configuration config;
    config.setText(field("editTCV1_1"), number);
    return config;
}

class TransferLogTest : public ::testing::Test {
protected:
    Configuration stored(const SnapshotInfo& info) { return store.configuration(info.id); }

    testing::TemporaryFolder folder;
    HistoryStore store{folder.path()};
    sys_seconds now = sys_days(year(2026) / 12 / 20) + hours(9);
    // Each question moves the clock on a second, so the first moment is 09:00:01 and no two
    // transfers share one. The lambda reads now through this, and log refers to store, so both are
    // declared before it.
    TransferLog log{store, [this] {
                        now += seconds(1);
                        return Moment{now, "local"};
                    }};
};

TEST_F(TransferLogTest, SendAfterAReadOnThatPortKeepsWhatTheDialerHeldFirst) {
    const Configuration inDialer = withNumber("111");
    log.readCompleted(inDialer, {.port = "ttyUSB0", .sourceFile = "site.tvl"});
    const Configuration edited = withNumber("222");

    // Direction, port and source file below are those of the earlier read, because this snapshot
    // describes what that read found and not what is about to be sent.
    const auto before = log.sendStarted("ttyUSB0", edited);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->beforeSend);
    EXPECT_EQ(before->direction, Direction::Read);
    EXPECT_EQ(before->port, "ttyUSB0");
    EXPECT_EQ(before->sourceFile, "site.tvl");
    EXPECT_TRUE(stored(*before) == inDialer);
    log.sendCompleted(edited, {.port = "ttyUSB0"});

    const auto listing = store.list();
    // Newest first: the send, the copy kept before it, and the read. The copy is stored although
    // the read already holds the same content.
    ASSERT_EQ(listing.snapshots.size(), 3u);
    EXPECT_EQ(listing.snapshots[0].direction, Direction::Sent);
    EXPECT_TRUE(stored(listing.snapshots[0]) == edited);
    EXPECT_TRUE(listing.snapshots[1].beforeSend);
    EXPECT_FALSE(listing.snapshots[2].beforeSend);

    // The dialer holds what was sent now: a second send keeps no "before".
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("333")));
}

TEST_F(TransferLogTest, NoBeforeSnapshotWithoutAReadOfThatDialerOrWhenNothingChanges) {
    // Nothing is known about this port yet, so there is nothing to keep.
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("1")));
    log.readCompleted(withNumber("111"), {.port = "ttyUSB1"});
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("1")));   // another port
    EXPECT_FALSE(log.sendStarted("ttyUSB1", withNumber("111"))); // the same content
    // Only the read was stored: a sendStarted that returns nothing leaves no entry behind.
    EXPECT_EQ(store.list().snapshots.size(), 1u);
}

TEST_F(TransferLogTest, EveryTransferRecordsWhoMadeItWhenItWasMade) {
    // No one asked: nothing recorded.
    EXPECT_EQ(log.readCompleted(withNumber("1"), {.port = "A"}).author, Author{});
    Author now{"Jana", "van-2"};
    // The callback captures now by reference and is asked at each transfer, so the later
    // assignment takes effect without registering it again.
    log.recordAuthorsBy([&now] { return now; });
    log.readCompleted(withNumber("111"), {.port = "ttyUSB0"});
    // The technician changes before the send: the read stays hers, the rest is his.
    now = {"Peter", "van-2"};
    const auto before = log.sendStarted("ttyUSB0", withNumber("222"));
    ASSERT_TRUE(before);
    log.sendCompleted(withNumber("222"), {.port = "ttyUSB0"});

    const auto listing = store.list();
    ASSERT_EQ(listing.snapshots.size(), 4u);
    EXPECT_EQ(listing.snapshots[0].author, (Author{"Peter", "van-2"})); // the send
    EXPECT_EQ(listing.snapshots[1].author, (Author{"Peter", "van-2"})); // kept before it
    EXPECT_EQ(listing.snapshots[2].author, (Author{"Jana", "van-2"}));  // the read
    EXPECT_EQ(listing.snapshots[3].author, Author{});
}

TEST_F(TransferLogTest, TransfersOfASiteFileRecordTheSite) {
    std::vector<std::string> asked;
    // Notes every question, so the test can also check when the callback is not consulted. An
    // empty answer means the file belongs to no site.
    log.nameSitesBy([&](const std::string& file) {
        asked.push_back(file);
        return file == "bakery.tvl" ? std::string("Bakery") : std::string();
    });
    const Configuration inDialer = withNumber("111");
    EXPECT_EQ(log.readCompleted(inDialer, {.port = "ttyUSB0", .sourceFile = "bakery.tvl"}).site,
              "Bakery");
    // What the read found is kept before the send with the read's site.
    const auto before = log.sendStarted("ttyUSB0", withNumber("222"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->site, "Bakery");
    EXPECT_EQ(
        log.sendCompleted(withNumber("222"), {.port = "ttyUSB0", .sourceFile = "bakery.tvl"}).site,
        "Bakery");
    // A file of no site, no file, and a site the caller names itself.
    EXPECT_EQ(log.sendCompleted(withNumber("3"), {.port = "ttyS0", .sourceFile = "plain.tvl"}).site,
              "");
    EXPECT_EQ(log.readCompleted(withNumber("4"), {.port = "ttyS0"}).site, "");
    EXPECT_EQ(log.readCompleted(withNumber("5"), {.port = "ttyS0", .site = "Farm"}).site, "Farm");
    // Bakery was asked about for the read and for the send, but not for the snapshot kept between
    // them, which took over the read's site. A transfer with no file, or with a site already
    // given, asks nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"bakery.tvl", "bakery.tvl", "plain.tvl"}));

    const auto listing = store.list();
    ASSERT_EQ(listing.snapshots.size(), 6u);
    EXPECT_EQ(listing.snapshots[0].site, "Farm");
    // Counting back from the newest, 0 is Farm, 1 and 2 are the transfers without a site, and 3 is
    // the Bakery send.
    EXPECT_EQ(listing.snapshots[3].site, "Bakery");
}

TEST_F(TransferLogTest, WithoutARuleNoTransferRecordsASite) {
    EXPECT_EQ(
        log.sendCompleted(withNumber("1"), {.port = "ttyS0", .sourceFile = "bakery.tvl"}).site, "");
    EXPECT_EQ(log.siteOf("bakery.tvl"), "");
}

} // namespace
} // namespace tarvel::history
