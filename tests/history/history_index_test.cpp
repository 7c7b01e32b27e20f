// The index beside the history: whatever was done to the folder, by the
// store, by another writer or by hand, a listing through the index is the
// listing a full read of every record gives.

#include "history/history_index.h"
#include "history/history_store.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"
#include "tests/support/file_bytes.h"
#include "tests/support/history_samples.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace tarvel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using samples::configurationWith;
using samples::kNoon;
using samples::readOn;
using testing::readBytes;
using testing::writeBytes;

// A listing as text: every member of every snapshot, then the warnings.
std::string shown(const HistoryStore::Listing& listing) {
    std::string text;
    for (const SnapshotInfo& info : listing.snapshots)
        text += metadataJson(info);
    for (const Message& warning : listing.warnings)
        text += "warning: " + warning.english() + "\n";
    return text;
}

// Twelve snapshots are stored before each test, and their ids are kept in the order of storing.
// Tests then change the folder or the index and compare list(), which goes through the index, with
// scan(), which reads the records.
class HistoryIndexTest : public ::testing::Test {
protected:
    HistoryIndexTest() {
        for (int n = 0; n < 12; ++n)
            ids.push_back(add(n).id);
    }

    // Three calls in a row share a time, so their ids have to differ by more than the second: n =
    // 3, 4 and 5 all give kNoon plus one minute. The note carries a tab, a backslash, quotes and a
    // line break, which a format made of text lines has to escape. As an example, n = 4 gives
    // COM3, an empty author name, van-0 and no verification.
    SnapshotInfo add(int n) {
        SnapshotInfo info = readOn(n % 2 ? "ttyUSB0" : "COM3", kNoon + minutes(n / 3));
        info.note = "visit " + std::to_string(n) + "\ttab\\ and \"quotes\"\nnext line";
        info.site = n % 3 ? "Obchod Nová Ves" : "";
        info.author = {n % 2 ? "Jana Nováková" : "", "van-" + std::to_string(n % 4)};
        info.verified = n % 5 == 0;
        info.verifyResult = info.verified ? "passed" : "";
        return store.add(configurationWith("SMS " + std::to_string(n)), info);
    }

    fs::path file(const std::string& id, const char* extension) const {
        return store.folder() / (id + extension);
    }
    fs::path index() const { return store.folder() / kIndexFileName; }

    // A file rewritten by hand: its time of change moved, as an editor's save moves it.
    void rewrite(const fs::path& path, const std::string& bytes) {
        const auto before = fs::last_write_time(path);
        writeBytes(path, bytes);
        // Set explicitly because two writes close together can get the same time on a coarse file
        // clock; an edit that keeps the size would then look like no change.
        fs::last_write_time(path, before + seconds(7));
    }

    testing::TemporaryFolder folder;
    HistoryStore store{folder.path() / "history"};
    std::vector<std::string> ids; // oldest first
};

TEST_F(HistoryIndexTest, ListsWhatAFullReadListsWhateverWasDoneToTheFolder) {
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // ID is a placeholder; the step record-edited-by-hand puts the real id there. The search is
    // case-sensitive, so it passes over the lower-case key and finds the value.
    const std::string editedNote =
        "{\"format\":1,\"id\":\"ID\",\"timeUtc\":\"2026-12-20T12:01:30Z\",\"timeLocal\":\"x\","
        "\"direction\":\"sent\",\"port\":\"COM9\",\"verified\":false,\"sourceFile\":\"\","
        "\"note\":\"edited by hand\",\"beforeSend\":false}";
    // The steps run in this order on one store and add up: the record removed by hand is still
    // missing when the index is damaged later. A step put in or moved changes what the later ones
    // start from.
    const Step steps[] = {
        {"first-listing-builds-the-index", [] {}},
        {"added-by-this-store", [&] { add(20); }},
        {"added-by-another-writer",
         [&] {
             HistoryStore other(store.folder());
             SnapshotInfo info = readOn("COM7", kNoon);
             info.author = {"Peter", "office"};
             other.add(configurationWith("other"), info);
         }},
        {"removed-by-the-store", [&] { store.remove(ids[3]); }},
        {"record-removed-by-hand", [&] { fs::remove(file(ids[4], ".json")); }},
        {"configuration-removed-by-hand", [&] { fs::remove(file(ids[5], ".tvl")); }},
        {"record-damaged-by-hand", [&] { rewrite(file(ids[6], ".json"), "{\"format\": 1,"); }},
        {"record-edited-by-hand",
         [&] {
             std::string json = editedNote;
             json.replace(json.find("ID"), 2, ids[7]);
             rewrite(file(ids[7], ".json"), json);
         }},
        {"record-edited-to-the-same-size",
         [&] {
             std::string json = readBytes(file(ids[8], ".json"));
             // Both port names take 6 characters with their quotes, so the size stays and the time
             // moved by rewrite is what tells of the edit. ids[8] was stored with n = 8, an even
             // number, hence COM3.
             json.replace(json.find("\"COM3\""), 6, "\"COM4\"");
             rewrite(file(ids[8], ".json"), json);
         }},
        {"configuration-damaged-by-hand",
         [&] { rewrite(file(ids[9], ".tvl"), "no configuration at all"); }},
        {"damaged-record-mended", [&] { rewrite(file(ids[6], ".json"), editedNote); }},
        {"note-set-by-the-store", [&] { store.setNote(ids[10], "after the visit"); }},
        {"index-garbage", [&] { writeBytes(index(), "garbage\n"); }},
        {"index-cut-short",
         [&] {
             const std::string bytes = readBytes(index());
             writeBytes(index(), bytes.substr(0, bytes.size() / 2));
         }},
        {"index-one-byte-changed",
         [&] {
             std::string bytes = readBytes(index());
             const auto at = bytes.find("ttyUSB0");
             ASSERT_NE(at, std::string::npos);
             // Position 6 is the digit at the end: ttyUSB0 becomes ttyUSB9. That is still a
             // plausible port name, so it takes a check over the contents to notice the change.
             bytes[at + 6] = '9';
             writeBytes(index(), bytes);
         }},
        {"index-removed", [&] { fs::remove(index()); }},
        {"index-is-a-folder",
         [&] {
             fs::remove(index());
             fs::create_directory(index());
         }},
        {"everything-removed",
         [&] {
             for (const auto& listed : store.scan().snapshots)
                 store.remove(listed.id);
         }},
    };
    for (const Step& step : steps) {
        step.change();
        const std::string full = shown(store.scan());
        EXPECT_EQ(shown(store.list()), full) << step.name;
        // Listed again, from the index it brought up to date.
        EXPECT_EQ(shown(store.list()), full) << step.name << ", listed again";
    }
}

TEST_F(HistoryIndexTest, AnUpToDateIndexIsWhatTheListingTakes) {
    // Called for its side effect: it writes the index that is read below.
    store.list();
    // The metadata comes from the index while both files are as it recorded
    // them: a snapshot the index names differently is listed as the index says.
    const auto entries = parseIndex(readBytes(index()));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->snapshots.size(), ids.size());
    HistoryIndex changed = *entries;
    // Just the index is altered, not the snapshot's files, so their stamps still match. The new
    // note from list() and the old one from scan() show which source each takes.
    changed.snapshots.setNote(0, "from the index");
    writeBytes(index(), indexText(changed));
    EXPECT_EQ(store.list().snapshots.front().note, "from the index");
    EXPECT_NE(store.scan().snapshots.front().note, "from the index");
}

TEST(HistoryIndexText, EntriesComeBackAsWrittenAndDamageIsRefused) {
    SnapshotInfo info = readOn("COM3\tx", kNoon);
    info.id = "20261220T120130Z-2";
    // A hex escape takes in the hex digits that follow, so the note ends in the single control
    // character 0x1F, not in 0x01 and an f.
    info.note = "a\\b\nc\rd\te\x01f";
    info.author = {"Jana Nováková", "van\\2"};
    info.beforeSend = true;
    info.restoredFrom = "20261219T080000Z";
    info.time.utc += hours(30); // a record whose time is not its id's
    // The negative number and the one beyond 2^53 must come back exactly; passing through a 32-bit
    // integer or a double would alter the second.
    const IndexStamps stamps{{123, -5}, {456, 1'700'000'000'123'456'789}};
    SnapshotInfo first = readOn("COM1", kNoon);
    first.id = "20261220T120130Z";
    first.site = "Obchod Nová Ves";
    info.site = first.site; // one text for both
    HistoryIndex written;
    for (const SnapshotInfo* each : {&first, &info})
        written.snapshots.add(*parseSnapshotId(each->id), *each);
    written.stamps = {{}, stamps};
    const std::string text = indexText(written);
    EXPECT_EQ(text.find(first.site), text.rfind(first.site));
    const auto back = parseIndex(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->snapshots.size(), 2u);
    EXPECT_EQ(metadataJson(back->snapshots.info(0)), metadataJson(first));
    EXPECT_EQ(metadataJson(back->snapshots.info(1)), metadataJson(info));
    EXPECT_EQ(back->stamps[1], stamps);
    EXPECT_EQ(indexText(*back), text);
    EXPECT_TRUE(parseIndex(indexText({})));

    // The start of the second line. The row a-line-dropped cuts from here to the next line break,
    // and a-byte-changed writes over the character three further on.
    const std::size_t line = text.find('\n') + 1;
    const struct {
        const char* name;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"another-format", "tarvel-history-index\t1\n" + text.substr(line)},
        {"no-end-line", text.substr(0, text.rfind("end\t"))},
        {"cut-in-the-end-line", text.substr(0, text.size() - 3)},
        {"a-line-dropped", text.substr(0, line) + text.substr(text.find('\n', line) + 1)},
        {"a-byte-changed", std::string(text).replace(line + 3, 1, "7")},
    };
    for (const auto& d : damaged)
        EXPECT_FALSE(parseIndex(d.text)) << d.name;
}

TEST(HistoryIndexText, AFileIsReadAsItsTextWhateverItsLength) {
    // Thousands of rows and a note longer than the pieces a file is read in.
    HistoryIndex written;
    for (int n = 0; n < 3000; ++n) {
        SnapshotInfo info = readOn(n % 2 ? "COM3" : "ttyUSB0", kNoon - minutes(n));
        info.site = "Site " + std::to_string(n % 40);
        info.note = n == 1500 ? std::string(600'000, 'x') + "\tend" : "";
        written.snapshots.add({info.time.utc, 1}, info);
        written.stamps.push_back({{std::uintmax_t(n), n}, {std::uintmax_t(n) * 7, -n}});
    }
    const std::string text = indexText(written);
    testing::TemporaryFolder folder;
    const fs::path file = folder.path() / kIndexFileName;
    writeBytes(file, text);
    const auto back = readIndexFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(indexText(*back), text);

    // Damage at the very end counts as much as damage in the middle: the whole read must fail
    // rather than return the rows that came before it. The byte 1000 from the end lies well behind
    // the long note.
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"cut-by-one-byte", text.substr(0, text.size() - 1)},
        {"cut-in-a-row", text.substr(0, text.size() / 2)},
        {"more-after-the-end", text + "x\n"},
        {"a-byte-changed-far-in", std::string(text).replace(text.size() - 1000, 1, "~")},
    };
    for (const auto& d : damaged) {
        writeBytes(file, d.bytes);
        EXPECT_FALSE(readIndexFile(file)) << d.name;
    }
    // A missing file and a folder in its place give an empty result instead of an exception.
    EXPECT_FALSE(readIndexFile(folder.path() / "missing"));
    EXPECT_FALSE(readIndexFile(folder.path()));
}

TEST_F(HistoryIndexTest, WritersAndListersAtOnceLoseNoSnapshot) {
    // Two writers store snapshots of the same seconds while a third lists
    // (and so rewrites the index) all the time.
    constexpr int kEach = 40;
    // Atomic because the lister reads it while the writers add to it. Each writer counts itself
    // after its last snapshot, so the lister runs until both are done.
    std::atomic<int> writersDone{0};
    const auto writer = [&](const char* port) {
        HistoryStore mine(store.folder());
        // n / 4 puts four snapshots of each writer into one second, so up to eight compete for ids
        // in it, over ten seconds (40 / 4). The hour keeps them clear of the fixture's own, which
        // end three minutes after kNoon.
        for (int n = 0; n < kEach; ++n)
            mine.add(configurationWith(port), readOn(port, kNoon + hours(1) + seconds(n / 4)));
        ++writersDone;
    };
    std::thread a(writer, "A");
    std::thread b(writer, "B");
    std::thread lister([&] {
        HistoryStore mine(store.folder());
        while (writersDone < 2)
            mine.list();
    });
    a.join();
    b.join();
    lister.join();
    const auto listed = store.list();
    // 12 from the fixture and 2 * 40 from the writers make 92; a snapshot overwritten by one with
    // the same id would leave fewer.
    EXPECT_EQ(listed.snapshots.size(), ids.size() + 2 * kEach);
    EXPECT_TRUE(listed.warnings.empty());
    EXPECT_EQ(shown(listed), shown(store.scan()));
}

} // namespace
} // namespace tarvel::history
