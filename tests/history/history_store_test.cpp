/*
 * Runs HistoryStore against a real temporary folder: snapshots go in through add and come back
 * through info, configuration and list, while many tests plant, damage or move files behind the
 * store's back. A snapshot is a pair of files sharing one id, a .tvl configuration and a .json
 * record, and the id comes from the UTC second plus a numeric suffix when that second is taken. A
 * bad entry is mostly made by adding a good snapshot and then spoiling one of its two files, after
 * which the listing and its warnings are compared. Each test has its own fixture and folder, so
 * nothing carries over between them.
 */
#include "history/history_store.h"

#include "files/configuration_file.h"
#include "files/leftover_files.h"
#include "history/snapshot_id.h"
#include "history/snapshot_metadata.h"
#include "tests/support/file_bytes.h"
#include "tests/support/history_samples.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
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

using testing::writeBytes;

// Keeps the listing's order, so comparing the result with a vector checks the sorting as well as
// which snapshots are there.
std::vector<std::string> idsOf(const HistoryStore::Listing& listing) {
    std::vector<std::string> ids;
    for (const SnapshotInfo& info : listing.snapshots)
        ids.push_back(info.id);
    return ids;
}

class HistoryStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // The initializer reads folder, so folder has to be declared first. Files put directly into
    // folder lie outside the store, which several tests rely on.
    HistoryStore store{folder.path() / "history"};
};

TEST_F(HistoryStoreTest, SnapshotKeepsItsConfigurationAndEveryMetadataMember) {
    SnapshotInfo info = readOn("ttyUSB0", kNoon);
    info.direction = Direction::Sent;
    info.verified = true;
    info.verifyResult = "passed";
    info.sourceFile = "/home/installer/Obchod Nová Ves.tvl";
    // Quotes and a tab need escaping in JSON, so a record writer that pastes text in unescaped
    // would fail here.
    info.note = "Panel in the cellar, \"old\" cable\tnew SIM";
    info.site = "Obchod Nová Ves";
    info.author = {"Jana Nováková", "servis-van-2"};
    const Configuration config = configurationWith("Alarm 1");

    // info has no id yet: add picks one from the time, here 12:01:30 UTC, and the info it returns
    // carries it.
    const SnapshotInfo stored = store.add(config, info);
    EXPECT_EQ(stored.id, "20261220T120130Z");

    const SnapshotInfo back = store.info(stored.id);
    EXPECT_EQ(back.id, stored.id);
    EXPECT_EQ(back.time.utc, kNoon);
    EXPECT_EQ(back.time.local, info.time.local);
    EXPECT_EQ(back.direction, Direction::Sent);
    EXPECT_EQ(back.port, "ttyUSB0");
    EXPECT_TRUE(back.verified);
    EXPECT_EQ(back.verifyResult, "passed");
    EXPECT_EQ(back.sourceFile, info.sourceFile);
    EXPECT_EQ(back.note, info.note);
    EXPECT_EQ(back.site, info.site);
    EXPECT_EQ(back.author, info.author);
    // Never set above, so this checks that the default survives the round trip.
    EXPECT_FALSE(back.beforeSend);
    EXPECT_TRUE(store.configuration(stored.id) == config);

    // The snapshot's file is a configuration file as Save writes it.
    Configuration opened;
    // Reads the file through the ordinary opening routine instead of the store, so a private
    // format that only the store understands would not pass.
    openConfiguration(opened, store.configurationPath(stored.id));
    EXPECT_TRUE(opened == config);
}

TEST_F(HistoryStoreTest, RecordsWithoutATechnicianReadAndListAsNull) {
    SnapshotInfo made = readOn("COM3", kNoon);
    made.author = {"Peter", "office"};
    made = store.add(configurationWith("x"), made);
    // A record of a program that kept no technician: the same without both members.
    SnapshotInfo old = readOn("COM3", kNoon - hours(24));
    // This record bypasses add, so its id is written by hand. It has to match the time: kNoon less
    // 24 hours is 12:01:30 on the 19th.
    old.id = "20261219T120130Z";
    auto record = nlohmann::ordered_json::parse(metadataJson(old));
    // erase returns how many members it removed, so a sum of 2 proves that both were there to
    // begin with and that the record now lacks them.
    ASSERT_EQ(record.erase("technician") + record.erase("computer"), 2u);
    writeBytes(store.folder() / (old.id + ".json"), record.dump());
    // A bare section heading is enough for the listing to accept the configuration file. Without
    // the file the entry would be skipped with a warning, and the size check below would fail.
    writeBytes(store.folder() / (old.id + ".tvl"), "[TCV]\r\n");

    const auto listing = store.list();
    ASSERT_EQ(listing.snapshots.size(), 2u)
        << (listing.warnings.empty() ? "" : listing.warnings[0].english());
    EXPECT_EQ(listing.snapshots[1].author, Author{});
    // Parsed with a const result, where indexing a missing key is not allowed. The members
    // therefore have to be present as null, not left out, for the last checks to hold.
    const auto records = nlohmann::json::parse(recordsJson(listing.snapshots));
    ASSERT_TRUE(records.is_array());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["id"], made.id);
    EXPECT_EQ(records[0]["technician"], "Peter");
    EXPECT_EQ(records[0]["computer"], "office");
    EXPECT_EQ(records[1]["id"], old.id);
    EXPECT_TRUE(records[1]["technician"].is_null());
    EXPECT_TRUE(records[1]["computer"].is_null());
    // A member of the wrong type damages the record.
    std::string json = metadataJson(made);
    const auto at = json.find("\"Peter\"");
    // Seven characters are the name and its two quotes, so a bare number takes their place: the
    // text is still valid JSON and only the type is wrong.
    json.replace(at, 7, "42");
    EXPECT_THROW(parseMetadata(json), DamagedRecord);
}

TEST_F(HistoryStoreTest, SnapshotsOfOneSecondGetSuffixesAndListNewestFirst) {
    store.add(configurationWith("earlier"), readOn("a", kNoon - seconds(1)));
    std::vector<std::string> ids;
    // Eleven in one second takes the suffix to two digits. The first gets the plain id and the
    // second -2, so the eleventh ends in -11 and there is no -1. Compared as text, -10 would sort
    // below -2, so the order expected below needs the suffix compared as a number.
    for (int n = 1; n <= 11; ++n)
        ids.push_back(store.add(configurationWith(std::to_string(n)), readOn("a", kNoon)).id);
    store.add(configurationWith("later"), readOn("a", kNoon + seconds(1)));

    EXPECT_EQ(ids[0], "20261220T120130Z");
    EXPECT_EQ(ids[1], "20261220T120130Z-2");
    EXPECT_EQ(ids[10], "20261220T120130Z-11");

    const auto listing = store.list();
    EXPECT_TRUE(listing.warnings.empty());
    const std::vector<std::string> expected = {
        "20261220T120131Z",   "20261220T120130Z-11", "20261220T120130Z-10", "20261220T120130Z-9",
        "20261220T120130Z-8", "20261220T120130Z-7",  "20261220T120130Z-6",  "20261220T120130Z-5",
        "20261220T120130Z-4", "20261220T120130Z-3",  "20261220T120130Z-2",  "20261220T120130Z",
        "20261220T120129Z"};
    EXPECT_EQ(idsOf(listing), expected);
    // Each id keeps its own configuration.
    EXPECT_EQ(store.configuration("20261220T120130Z-10").text(field("memoSMSV1")), "10");
}

TEST_F(HistoryStoreTest, DamagedEntriesAreSkippedWithAWarningAndTheOthersListed) {
    const std::string good1 = store.add(configurationWith("one"), readOn("a", kNoon)).id;
    // Five seconds later than the first, so it lists first, and the damaged entries made below
    // fall between the two: a bad entry must not end the listing early.
    const std::string good2 = store.add(configurationWith("two"), readOn("a", kNoon + 5s)).id;
    const fs::path dir = store.folder();

    // Not JSON (a half-written record from another writer).
    writeBytes(dir / "20261220T120131Z.tvl", "[TCV]\r\n");
    // The text stops inside a string, so parsing fails. The configuration file beside it is in
    // order, which leaves the record as the only cause.
    writeBytes(dir / "20261220T120131Z.json", "{\"format\": 1, \"id\": \"2026");
    // A record whose configuration has gone.
    const std::string orphan = store.add(configurationWith("x"), readOn("a", kNoon + 2s)).id;
    fs::remove(dir / (orphan + ".tvl"));
    // A member of the wrong type.
    const std::string typed = store.add(configurationWith("y"), readOn("a", kNoon + 3s)).id;
    SnapshotInfo wrong = store.info(typed);
    std::string json = metadataJson(wrong);
    // Seventeen is the length of the text searched for, quotes, colon and space included. It
    // depends on how metadataJson spaces its members; if that changes, replace throws instead of
    // quietly leaving the record whole.
    json.replace(json.find("\"verified\": false"), 17, "\"verified\": \"no\"");
    writeBytes(dir / (typed + ".json"), json);
    // Files that are none of the store's: left alone, no warning.
    writeBytes(dir / "notes.json", "{}");
    // Begins with a well-formed id but does not end in .tvl or .json, so it must not count as half
    // of a snapshot.
    writeBytes(dir / "20261220T120140Z.tvl.1a2b3c4d.tmp", "[TC");

    const auto listing = store.list();
    EXPECT_EQ(idsOf(listing), (std::vector<std::string>{good2, good1}));
    ASSERT_EQ(listing.warnings.size(), 3u);
    std::string warnings;
    for (const Message& w : listing.warnings)
        warnings += w.english() + "\n";
    // Warnings are joined and searched by substring, so their order is not part of what this test
    // fixes.
    EXPECT_NE(warnings.find("20261220T120131Z is damaged: not JSON"), std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(orphan + " is damaged: its configuration file is missing"),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find(typed + " is damaged: \"verified\" has the wrong type"),
              std::string::npos)
        << warnings;
}

// Entries whose files are not what their names claim: a configuration of
// random bytes, and links (to a system file, to a record elsewhere). Each is a
// warning, and only whole snapshots are listed.
TEST_F(HistoryStoreTest, EntriesThatAreNotWhatTheyClaimAreWarnedAbout) {
    const std::string good = store.add(configurationWith("one"), readOn("a", kNoon)).id;
    const fs::path dir = store.folder();
    const std::string randomBytes = store.add(configurationWith("r"), readOn("a", kNoon + 1s)).id;
    // A fixed seed gives the same 3000 bytes on every run, since the standard defines this
    // generator's sequence.
    std::mt19937 random(21);
    std::string noise(3000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    writeBytes(dir / (randomBytes + ".tvl"), noise);

    const std::string systemLink = store.add(configurationWith("s"), readOn("a", kNoon + 2s)).id;
    const std::string recordLink = store.add(configurationWith("j"), readOn("a", kNoon + 3s)).id;
    const fs::path elsewhere = folder.path() / "elsewhere.json";
    // Moved, not rewritten: the record stays valid and is linked back below, so being a link is
    // the only thing wrong with it.
    fs::rename(dir / (recordLink + ".json"), elsewhere);
    std::error_code noLinks;
    // The name has to be free, because create_symlink fails on one that exists.
    fs::remove(dir / (systemLink + ".tvl"));
    // The target does not exist yet, which a symbolic link permits. Some systems or accounts may
    // not create links; the error code turns that into a skipped test instead of a failure.
    fs::create_symlink(folder.path() / "system-file.tvl", dir / (systemLink + ".tvl"), noLinks);
    if (noLinks)
        GTEST_SKIP() << "no symbolic links here: " << noLinks.message();
    // The link's target holds a configuration section, as a system file may.
    writeBytes(folder.path() / "system-file.tvl", "[TCV]\nroot:x:0:0\n");
    // No error code this time: links are known to work by now, so a failure here throws.
    fs::create_symlink(elsewhere, dir / (recordLink + ".json"));

    const auto listing = store.list();
    EXPECT_EQ(idsOf(listing), std::vector<std::string>{good});
    std::string warnings;
    for (const Message& w : listing.warnings)
        warnings += w.english() + "\n";
    EXPECT_EQ(listing.warnings.size(), 3u) << warnings;
    for (const std::string& expected :
         {randomBytes + " is damaged: its configuration file is not a configuration file",
          systemLink + " is damaged: its configuration file is a link",
          recordLink + " is damaged: its record is a link"})
        EXPECT_NE(warnings.find(expected), std::string::npos) << expected << "\n" << warnings;
    // Asking by id directly is refused too, although the link's target starts with a section that
    // would pass for a configuration.
    EXPECT_THROW(store.configuration(systemLink), FileError);
}

// Something planted at the name the next snapshot would take, a link most of
// all: the snapshot is neither written through it nor lost for it; it takes
// the next id, and what was planted stays as it was.
TEST_F(HistoryStoreTest, PlantedLinksNeitherRedirectNorDefeatASnapshot) {
    const fs::path dir = store.folder();
    // The folder is made by hand because the links must be in place before the first add.
    fs::create_directories(dir);
    const fs::path existing = folder.path() / "victim.tvl";
    writeBytes(existing, "kept\n");
    // The three plants block three ids in turn: a dangling link at the plain id, a link to a real
    // file at -2, and a dangling link at the record's name for -3. The first id with both names
    // free is therefore -4. A dangling link is the hard case, since exists follows links and
    // reports such a name as absent.
    const struct {
        const char* name;
        fs::path target;
    } plants[] = {
        {"20261220T120130Z.tvl", folder.path() / "dangling.tvl"},
        {"20261220T120130Z-2.tvl", existing},
        {"20261220T120130Z-3.json", folder.path() / "dangling.json"},
    };
    std::error_code noLinks;
    for (const auto& plant : plants) {
        fs::create_symlink(plant.target, dir / plant.name, noLinks);
        if (noLinks)
            GTEST_SKIP() << "no symbolic links here: " << noLinks.message();
    }

    const SnapshotInfo stored =
        store.add(configurationWith("after the plants"), readOn("a", kNoon));

    EXPECT_EQ(stored.id, "20261220T120130Z-4");
    EXPECT_EQ(store.configuration(stored.id).text(field("memoSMSV1")), "after the plants");
    // Writing through the link would have created its target, so the target's absence shows that
    // nothing went that way.
    EXPECT_FALSE(fs::exists(folder.path() / "dangling.tvl"));
    EXPECT_FALSE(fs::exists(folder.path() / "dangling.json"));
    std::ifstream victim(existing, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "kept\n");
    // is_symlink looks at the link itself, so it holds for the dangling ones too, and fails if a
    // link was replaced by a regular file.
    for (const auto& plant : plants)
        EXPECT_TRUE(fs::is_symlink(dir / plant.name)) << plant.name;
    EXPECT_EQ(idsOf(store.list()), std::vector<std::string>{stored.id});
}

// A history folder under a user name with letters outside ASCII, and files of
// such names that are not the store's: they are skipped without a warning.
TEST_F(HistoryStoreTest, FolderAndStrayFilesWithNonAsciiNames) {
    // The u8 literals are converted as UTF-8 whatever the system's narrow encoding is, so the
    // folder has the same name on every platform.
    HistoryStore local{folder.path() / fs::path(u8"Používateľ Čierny") / "history"};
    const std::string id = local.add(configurationWith("Poplach"), readOn("a", kNoon)).id;
    EXPECT_EQ(local.configuration(id).text(field("memoSMSV1")), "Poplach");
    local.setNote(id, "pivnica");

    const fs::path dir = local.folder();
    writeBytes(dir / fs::path(u8"čaj.json"), "{}");
    writeBytes(dir / fs::path(u8"čaj.tvl"), "[TCV]\r\n");
    // Starts with a valid id, but what follows the dash is not a number, so the whole name is no
    // id.
    writeBytes(dir / fs::path(u8"20261220T120131Z-č.json"), "{}");

    const auto listing = local.list();
    EXPECT_EQ(idsOf(listing), std::vector<std::string>{id});
    EXPECT_TRUE(listing.warnings.empty());
    EXPECT_EQ(listing.snapshots.at(0).note, "pivnica");
    EXPECT_TRUE(local.remove(id));
    EXPECT_TRUE(local.list().snapshots.empty());
}

TEST_F(HistoryStoreTest, DeleteRemovesBothFilesAndIdsNeverReachOutsideTheFolder) {
    const std::string id = store.add(configurationWith("one"), readOn("a", kNoon)).id;
    EXPECT_TRUE(store.remove(id));
    // A second removal answers false and does not throw: a snapshot that is already gone is an
    // ordinary outcome.
    EXPECT_FALSE(store.remove(id));
    EXPECT_TRUE(fs::is_empty(store.folder()));
    EXPECT_TRUE(store.list().snapshots.empty());

    // A real file with valid content, exactly where "../secret" would lead from the history
    // folder. Only the check of the id can keep it from being opened or deleted.
    writeBytes(folder.path() / "secret.tvl", "[TCV]\r\neditTCV1_1=1\r\n");
    // Besides paths and the empty text, these are near misses: -1 is never given out, -02 has a
    // leading zero, and the last two have month 13 and hour 24. Refusing them leaves a snapshot a
    // single spelling of its id.
    for (const char* bad : {"../secret", "20261220T120130Z/../../secret", "", "20261220T120130Z-1",
                            "20261220T120130Z-02", "20261320T120130Z", "20261220T240130Z"}) {
        EXPECT_FALSE(parseSnapshotId(bad)) << bad;
        // The same bad id is an error when a path is asked for, but a plain false from remove.
        EXPECT_THROW(store.configurationPath(bad), FileError) << bad;
        EXPECT_FALSE(store.remove(bad)) << bad;
    }
    EXPECT_TRUE(fs::exists(folder.path() / "secret.tvl"));
}

TEST_F(HistoryStoreTest, NoteIsReplacedInPlace) {
    const std::string id = store.add(configurationWith("one"), readOn("a", kNoon)).id;
    store.setNote(id, "Site: Nová Ves, gate 2");
    EXPECT_EQ(store.info(id).note, "Site: Nová Ves, gate 2");
    EXPECT_EQ(store.list().snapshots.size(), 1u);
    // The id is well formed but names no snapshot, so a note cannot bring a record into being.
    EXPECT_THROW(store.setNote("20261220T120131Z", "x"), FileError);
}

// The temporary file of a writer that is gone goes at the next start; a
// live writer's stays, and so do the snapshots.
TEST_F(HistoryStoreTest, TheNextStartRemovesOnlyTheTemporaryFilesOfGoneWriters) {
    const std::string id = store.add(configurationWith("one"), readOn("a", kNoon)).id;
    // The suffix this running process would use. The part from the '@' on is reused below, so the
    // two names differ only in what stands before it.
    const std::string mine = temporarySuffix(0x1a2b3c4d);
    // A process id no system hands out, on this computer.
    const std::string gone =
        ".00000001." + std::to_string(0x7FFFFFF0u) + mine.substr(mine.find('@'));
    const fs::path dead = store.folder() / (id + ".json" + gone);
    const fs::path live = store.folder() / (id + ".json" + mine);
    writeBytes(dead, "{\"form");
    writeBytes(live, "{\"form");
    EXPECT_EQ(store.removeLeftovers(), 1);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_EQ(idsOf(store.list()), std::vector<std::string>{id});
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(HistoryStore(folder.path() / "missing").removeLeftovers(), 0);
}

TEST_F(HistoryStoreTest, FolderThatCannotBeMadeIsAFileError) {
    // A regular file in the middle of the path stops the folder from being created for every user,
    // so the test needs no change of permissions.
    writeBytes(folder.path() / "blocked", "a file where the folder should be");
    HistoryStore blocked(folder.path() / "blocked" / "history");
    EXPECT_THROW(blocked.add(configurationWith("one"), readOn("a", kNoon)), FileError);
}

} // namespace
} // namespace tarvel::history
