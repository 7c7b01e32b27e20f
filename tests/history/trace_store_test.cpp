// The traces beside the snapshots: kept whole under the snapshot's id or an
// id of their own that no later snapshot takes, read back as they were, the
// oldest dropped first beyond the count and the size.
#include "history/history_store.h"
#include "history/snapshot_id.h"
#include "history/trace_store.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvel::history {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Noon exactly, so the plain id of this second is 20270103T120000Z, the one spelled out in a
// malformed id below.
const std::chrono::sys_seconds kNoon{std::chrono::sys_days{2027y / 1 / 3} + 12h};

// The 1 stands for the first entry of its second, which is written without a suffix.
std::string idAt(std::chrono::seconds after) {
    return SnapshotId{kNoon + after, 1}.text();
}

TEST(TraceStore, KeepsATraceWholeBesideItsSnapshotAndReadsItBack) {
    testing::TemporaryFolder folder;
    TraceStore traces(folder.path());
    const std::string text = "[   0.000] open ttyUSB0\n[   0.512] > AA\n";
    traces.keep(idAt(0s), text);
    EXPECT_EQ(traces.trace(idAt(0s)), text);
    EXPECT_TRUE(fs::exists(folder.path() / (idAt(0s) + ".trace")));
    EXPECT_EQ(traces.trace(idAt(1s)), std::nullopt);
    // Malformed ids answer the same as an id without a trace: no value, and no exception.
    for (const char* notAnId : {"../escape", "", "20270103T120000Z/../x"})
        EXPECT_EQ(traces.trace(notAnId), std::nullopt) << notAnId;
    // Kept again: replaced whole.
    traces.keep(idAt(0s), "again\n");
    EXPECT_EQ(traces.trace(idAt(0s)), "again\n");
}

// Both stores work in the same folder, and that is how each sees the names the other has used.
TEST(TraceStore, AFailedTransfersIdIsNeverTakenByASnapshotOfTheSameSecond) {
    testing::TemporaryFolder folder;
    TraceStore traces(folder.path());
    HistoryStore store(folder.path());
    SnapshotInfo before;
    before.time = {kNoon, "2027-01-03 13:00:00"};
    const std::string taken = store.add(Configuration(), before).id;
    // keepUnlisted chooses the id itself. The snapshot holds the plain one, so the two failed
    // transfers get -2 and -3.
    const std::string failed = traces.keepUnlisted(kNoon, "failed\n");
    const std::string second = traces.keepUnlisted(kNoon, "failed too\n");
    EXPECT_EQ(taken, idAt(0s));
    EXPECT_EQ(failed, idAt(0s) + "-2");
    EXPECT_EQ(second, idAt(0s) + "-3");
    SnapshotInfo after = before;
    // No snapshot has -2 or -3, only traces do. add has to pass over those as well and arrive at
    // -4, or a failed transfer's trace would appear to belong to this snapshot.
    EXPECT_EQ(store.add(Configuration(), after).id, idAt(0s) + "-4");
    EXPECT_EQ(traces.trace(failed), "failed\n");
    EXPECT_EQ(traces.trace(second), "failed too\n");
    // A snapshot removed takes its trace along.
    traces.keep(taken, "kept\n");
    EXPECT_TRUE(store.remove(taken));
    EXPECT_EQ(traces.trace(taken), std::nullopt);
}

struct BoundCase {
    const char* name;
    std::size_t mostTraces;
    std::uintmax_t mostBytes;
    std::vector<std::size_t> sizes; // oldest first, one second apart
    std::size_t left;               // the newest this many remain
};

// GoogleTest finds this by its name and prints the case with it; otherwise a failure would show
// the struct as raw bytes.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class TraceBoundsTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(TraceBoundsTest, OldestAreDroppedFirstAndTheNewestAlwaysStays) {
    const BoundCase& c = GetParam();
    testing::TemporaryFolder folder;
    TraceStore traces(folder.path(), c.mostTraces, c.mostBytes);
    // Nothing but keep is called before ids, so keeping a trace must itself bring the folder back
    // within the bounds.
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
        traces.keep(idAt(std::chrono::seconds(i)), std::string(c.sizes[i], 'x'));
    std::vector<std::string> expected;
    // Counts down to give newest first, as ids does. With 4 sizes and 2 left, i takes 4 and 3,
    // which gives the ids of seconds 3 and 2. left must not exceed the number of sizes, or the
    // unsigned subtraction wraps.
    for (std::size_t i = c.sizes.size(); i > c.sizes.size() - c.left; --i)
        expected.push_back(idAt(std::chrono::seconds(i - 1)));
    EXPECT_EQ(traces.ids(), expected);
}

// In the size case two traces of 40 make 80 and fit in 100, while a third would make 120, so two
// remain. In the last case 500 is over the bound by itself, yet the newest is kept and both older
// ones go.
const BoundCase kBounds[] = {
    {"WithinBothBoundsAllStay", 5, 1000, {10, 10, 10}, 3},
    {"CountDropsTheOldest", 3, 1000, {10, 10, 10, 10, 10}, 3},
    {"SizeDropsTheOldest", 50, 100, {40, 40, 40, 40}, 2},
    {"ANewestOverTheSizeStaysAlone", 50, 100, {10, 10, 500}, 1},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Bounds, TraceBoundsTest, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceStore, DefaultBoundsAreFiftyTracesAndTwentyMegabytes) {
    EXPECT_EQ(TraceStore::kMostTraces, 50u);
    EXPECT_EQ(TraceStore::kMostBytes, 20u * 1024u * 1024u);
}

} // namespace
} // namespace tarvel::history
