#include "history/transfer_log.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tarvel::history {
namespace {

using namespace std::chrono;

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
    TransferLog log{store, [this] {
                        now += seconds(1);
                        return Moment{now, "local"};
                    }};
};

TEST_F(TransferLogTest, SendAfterAReadOnThatPortKeepsWhatTheDialerHeldFirst) {
    const Configuration inDialer = withNumber("111");
    log.readCompleted(inDialer, {.port = "ttyUSB0", .sourceFile = "site.tvl"});
    const Configuration edited = withNumber("222");

    const auto before = log.sendStarted("ttyUSB0", edited);
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->beforeSend);
    EXPECT_EQ(before->direction, Direction::Read);
    EXPECT_EQ(before->port, "ttyUSB0");
    EXPECT_EQ(before->sourceFile, "site.tvl");
    EXPECT_TRUE(stored(*before) == inDialer);
    log.sendCompleted(edited, {.port = "ttyUSB0"});

    const auto listing = store.list();
    ASSERT_EQ(listing.snapshots.size(), 3u);
    EXPECT_EQ(listing.snapshots[0].direction, Direction::Sent);
    EXPECT_TRUE(stored(listing.snapshots[0]) == edited);
    EXPECT_TRUE(listing.snapshots[1].beforeSend);
    EXPECT_FALSE(listing.snapshots[2].beforeSend);

    // The dialer holds what was sent now: a second send keeps no "before".
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("333")));
}

TEST_F(TransferLogTest, NoBeforeSnapshotWithoutAReadOfThatDialerOrWhenNothingChanges) {
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("1")));
    log.readCompleted(withNumber("111"), {.port = "ttyUSB1"});
    EXPECT_FALSE(log.sendStarted("ttyUSB0", withNumber("1")));   // another port
    EXPECT_FALSE(log.sendStarted("ttyUSB1", withNumber("111"))); // the same content
    EXPECT_EQ(store.list().snapshots.size(), 1u);
}

} // namespace
} // namespace tarvel::history
