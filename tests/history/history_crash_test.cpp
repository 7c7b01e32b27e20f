// A crash, stood in for by fork and SIGKILL (tests/support/killed_writer.h).
#include "history/history_store.h"

#include "tests/support/history_samples.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace tarvel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::TemporaryFolder;

using samples::configurationWith;
using samples::field;
using samples::kNoon;
using samples::readOn;

// A process storing snapshots is killed at random moments, as a crash or a
// power cut would stop it; whatever it left, the listing holds only whole
// snapshots, each with the configuration it was stored with.
TEST(HistoryCrash, KilledWriterLeavesOnlyWholeSnapshotsListed) {
    TemporaryFolder folder;
    const fs::path dir = folder.path() / "history";
    HistoryStore store(dir);
    const Configuration first = configurationWith("stored before any crash");
    const std::string firstId = store.add(first, readOn("a", kNoon - 3600s)).id;

    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> delay(0, 4000);
    for (int round = 0; round < 25; ++round) {
        HistoryStore writer(dir);
        const auto add = [&](int n) {
            const std::string sms = "round " + std::to_string(round) + " n " + std::to_string(n);
            writer.add(configurationWith(sms), readOn("a", kNoon + seconds(round)));
        };
        ASSERT_TRUE(testing::killedWhileWriting(add, microseconds(delay(random))));
    }

    // The kills did land inside writes: files of unfinished snapshots are there.
    int unfinished = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".tmp" ||
            (path.extension() == ".tvl" && !fs::exists(fs::path(path).replace_extension(".json"))))
            ++unfinished;
    }
    EXPECT_GT(unfinished, 0);

    const auto listing = store.list();
    EXPECT_TRUE(listing.warnings.empty()) << listing.warnings.front().english();
    ASSERT_FALSE(listing.snapshots.empty());
    for (const SnapshotInfo& info : listing.snapshots) {
        const Configuration config = store.configuration(info.id);
        const std::string& sms = config.text(field("memoSMSV1"));
        if (info.id == firstId) {
            EXPECT_TRUE(config == first);
            continue;
        }
        // A whole configuration: the text the writer stored and the other fields with it.
        EXPECT_EQ(sms.rfind("round ", 0), 0u) << info.id;
        EXPECT_TRUE(config == configurationWith(sms)) << info.id;
    }
    // The next start removes the temporary files the kills left, and nothing else.
    const auto names = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            found.push_back(entry.path().filename());
        std::ranges::sort(found);
        return found;
    };
    std::vector<fs::path> kept;
    int temporary = 0;
    for (const fs::path& name : names()) {
        if (name.extension() == ".tmp")
            ++temporary;
        else
            kept.push_back(name);
    }
    EXPECT_EQ(store.removeLeftovers(), temporary);
    EXPECT_EQ(names(), kept);
    // The store goes on after the crashes: new snapshots find free ids.
    EXPECT_NO_THROW(store.add(first, readOn("a", kNoon)));
}

} // namespace
} // namespace tarvel::history
