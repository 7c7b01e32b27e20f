// Copies sync services leave beside a site: listed with their site, never as
// sites of their own, and merged into it field by field.

#include "sites/conflict_copies.h"

#include "files/file_access.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Puts files named as sync services name their copies beside a site's own file, then checks how
// the library lists them and how a copy is merged. The library's create makes the site under a
// name of its own choosing, while createSiteFile writes the copy under exactly the name a test
// wants. Listing must attach the copy to its site; merging must write the chosen fields, then put
// the copy among the deleted sites. Results are read from disk again, and refused merges must
// leave both files in place.
Configuration withNumbers(const std::string& first, const std::string& second) {
    Configuration config;
    config.setText("editTCV1_1", first);
    config.setText("editTCV1_2", second);
    return config;
}

// Every site made with this has the same customer, computer and day; only name and technician
// vary. The merge test relies on the customer coming through unchanged.
SiteInfo named(const std::string& name, const std::string& technician) {
    SiteInfo info;
    info.name = name;
    info.customer = "Jana, s.r.o.";
    stampSave(info, {technician, "van-2"}, sys_days(year(2026) / 12 / 20));
    return info;
}

// Joins each listed file name with its number of copies, so one comparison checks both what is
// listed as a site and what is attached to it: "Shop.tvl:0" is a site without copies.
std::vector<std::string> namesOf(const SiteLibrary::Listing& listing) {
    std::vector<std::string> names;
    for (const SiteEntry& site : listing.sites)
        names.push_back(displayPath(site.file.filename()) + ":" +
                        std::to_string(site.conflictCopies.size()));
    return names;
}

TEST(ConflictCopies, EachSyncServicesCopyIsListedWithItsSite) {
    const struct {
        const char* service;
        const char* copy;
    } cases[] = {
        {"dropbox", "Obchod Nová Ves (Jana's conflicted copy 2026-12-20).tvl"},
        {"dropbox-plain", "Obchod Nová Ves (conflicted copy 2026-12-20).tvl"},
        {"nextcloud", "Obchod Nová Ves (conflicted copy 2026-12-20 131030).tvl"},
        {"owncloud-older", "Obchod Nová Ves_conflict-20261220-131030.tvl"},
        {"onedrive", "Obchod Nová Ves-LAPTOP7.tvl"},
        {"onedrive-dashed-computer", "Obchod Nová Ves-DESKTOP-AB12C.tvl"},
        {"syncthing", "Obchod Nová Ves.sync-conflict-20261220-131030-ABCDEFG.tvl"},
    };
    testing::TemporaryFolder folder;
    for (const auto& c : cases) {
        // A folder for each service keeps the cases apart; in a shared one the copies would gather
        // and the expected count of 1 would not hold.
        const fs::path place = folder.path() / c.service;
        SiteLibrary library(place);
        const fs::path site =
            library.create(withNumbers("0911", "0922"), named("Obchod Nová Ves", "Jana"));
        // The copy's name is UTF-8 in the table. Passing it as char8_t makes the path decode it as
        // such, where a plain char string would be read in the system's own narrow encoding and
        // could spoil "Nová".
        ASSERT_TRUE(createSiteFile(
            place / fs::path(std::u8string(reinterpret_cast<const char8_t*>(c.copy))),
            withNumbers("0911", "0933"), named("Obchod Nová Ves", "Peter")))
            << c.service;
        // A lock file beside them is no site either.
        testing::writeBytes(place / (displayPath(site.filename()) + ".lock"), "Jana\n");
        const auto listing = library.list();
        // Gathered just for the failure message, to show which files the folder really held.
        std::string there;
        for (const auto& entry : fs::directory_iterator(place))
            there += displayPath(entry.path().filename()) + "; ";
        EXPECT_EQ(namesOf(listing), std::vector<std::string>{"Obchod Nová Ves.tvl:1"})
            << c.service << ": " << there;
        // Stops before sites[0] is read from an empty list.
        ASSERT_EQ(listing.sites.size(), 1u) << c.service;
        EXPECT_EQ(displayPath(listing.sites[0].conflictCopies.at(0).filename()), c.copy)
            << c.service;
        EXPECT_TRUE(listing.warnings.empty()) << c.service;
    }
}

// A fitting file name is not enough to make a copy. "Shop-Nitra" fits the pattern of a computer's
// name after a dash, but the site inside is called "Shop Nitra", not "Shop"; the Farm file has no
// Farm.tvl beside it to belong to. Both must be listed, or the technician would lose sight of
// them.
TEST(ConflictCopies, NamesLikeACopysThatAreSitesOfTheirOwnStaySites) {
    testing::TemporaryFolder folder;
    SiteLibrary library(folder.path());
    library.create(withNumbers("1", "2"), named("Shop", "Jana"));
    // Another site whose file's name looks like OneDrive's copy of the first.
    createSiteFile(folder.path() / "Shop-Nitra.tvl", withNumbers("3", "4"),
                   named("Shop Nitra", "Eva"));
    // A copy whose site's file is gone.
    createSiteFile(folder.path() / "Farm (conflicted copy 2026-12-20).tvl", withNumbers("5", "6"),
                   named("Farm", "Eva"));
    auto names = namesOf(library.list());
    // Sorted because the order of the listing is not under test here.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Farm (conflicted copy 2026-12-20).tvl:0",
                                               "Shop-Nitra.tvl:0", "Shop.tvl:0"}));
    // Names no sync service gives a copy.
    for (const char* plain :
         {"Shop", "Shop (2)", "Shop (copy)", "Shop.sync-conflict-2026", "Shop_conflict-1"}) {
        // The result holds the site names that a file name could be a copy of. "Shop" must not be
        // its own base, and the last two names carry a service's marker but not its full date and
        // time.
        const auto bases = conflictCopyBases(plain);
        EXPECT_TRUE(std::ranges::find(bases, std::string("Shop")) == bases.end()) << plain;
    }
}

TEST(ConflictCopies, AMergeTakesTheTickedFieldsAndPutsTheCopyAway) {
    testing::TemporaryFolder folder;
    SiteLibrary library(folder.path());
    const fs::path site = library.create(withNumbers("0911", "0922"), named("Shop", "Jana"));
    const fs::path copyFile = folder.path() / "Shop (Peter's conflicted copy 2026-12-20).tvl";
    // Both numbers differ from the site's, 0911 against 0999 and 0922 against 0933, so there are
    // two rows and the second is editTCV1_2.
    Configuration theirs = withNumbers("0999", "0933");
    createSiteFile(copyFile, theirs, named("Shop", "Peter"));

    SiteFile mine = SiteFile::open(site);
    const SiteFile copy = SiteFile::open(copyFile);
    const auto rows = differences(mine.configuration(), copy.configuration());
    ASSERT_EQ(rows.size(), 2u);
    // Only the second number is taken from the copy.
    const std::vector<FieldDifference> taken = {rows[1]};
    mergeConflictCopy(library, mine, copy, taken, {"Eva", "office"},
                      sys_days(year(2026) / 12 / 21));

    const SiteFile merged = SiteFile::open(site);
    // Stays 0911 although the copy has 0999, because that row was not handed to the merge.
    EXPECT_EQ(merged.configuration().text(*catalogue::find("editTCV1_1")), "0911");
    EXPECT_EQ(merged.configuration().text(*catalogue::find("editTCV1_2")), "0933");
    EXPECT_EQ(merged.info().technician, "Eva");
    EXPECT_EQ(merged.info().customer, "Jana, s.r.o.");
    EXPECT_FALSE(fs::exists(copyFile));
    // The copy is moved to the deleted sites rather than erased, so it can still be found after
    // the merge.
    EXPECT_EQ(library.listDeleted().sites.size(), 1u);
    EXPECT_EQ(namesOf(library.list()), std::vector<std::string>{"Shop.tvl:0"});

    // A site changed by another program meanwhile is not overwritten; the copy stays.
    createSiteFile(copyFile, theirs, named("Shop", "Peter"));
    // Must be opened before the other program's write below; opened after it, the object would
    // already know the new bytes and the merge would find nothing changed.
    SiteFile stale = SiteFile::open(site);
    testing::writeBytes(site, testing::readBytes(site) + "[Other]\r\nx=1\r\n");
    EXPECT_THROW(mergeConflictCopy(library, stale, SiteFile::open(copyFile), taken,
                                   {"Eva", "office"}, sys_days(year(2026) / 12 / 22)),
                 SiteChanged);
    EXPECT_TRUE(fs::exists(copyFile));
}

TEST(ConflictCopies, ANumberTheSitesListCannotHoldIsRefusedByNameAndNothingIsWritten) {
    testing::TemporaryFolder folder;
    SiteLibrary library(folder.path());
    // The empty second number matters: with the copy's third number alone the list would read
    // 0911, blank, 0933. The rows are then editTCV1_2 at 0 and editTCV1_3 at 1.
    const fs::path site = library.create(withNumbers("0911", ""), named("Shop", "Jana"));
    const fs::path copyFile = folder.path() / "Shop.sync-conflict-20261220-094000-VAN2.tvl";
    Configuration theirs = withNumbers("0911", "0922");
    theirs.setText("editTCV1_3", "0933");
    createSiteFile(copyFile, theirs, named("Shop", "Peter"));
    const std::string before = testing::readBytes(site);

    SiteFile mine = SiteFile::open(site);
    const SiteFile copy = SiteFile::open(copyFile);
    const auto rows = differences(mine.configuration(), copy.configuration());
    ASSERT_EQ(rows.size(), 2u);
    // The third number without the second: the list would drop it unseen.
    try {
        mergeConflictCopy(library, mine, copy, {rows[1]}, {"Eva", "office"},
                          sys_days(year(2026) / 12 / 21));
        FAIL() << "the merge dropped editTCV1_3";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("'editTCV1_3' is not kept"), std::string::npos)
            << e.what();
    }
    // Compared byte for byte, so even a changed signature or time in the site would show that
    // something had been written.
    EXPECT_EQ(testing::readBytes(site), before);
    EXPECT_TRUE(fs::exists(copyFile));

    // Both numbers taken: both land.
    mergeConflictCopy(library, mine, copy, rows, {"Eva", "office"}, sys_days(year(2026) / 12 / 21));
    // The merge above used the same site object as the refused one: a refusal changes neither the
    // file nor the object's claim to it, so no reopening is needed.
    const SiteFile merged = SiteFile::open(site);
    EXPECT_EQ(merged.configuration().text(*catalogue::find("editTCV1_2")), "0922");
    EXPECT_EQ(merged.configuration().text(*catalogue::find("editTCV1_3")), "0933");
    EXPECT_FALSE(fs::exists(copyFile));
}

} // namespace
} // namespace tarvel::sites
