// Site names as text: file names made from them, lookups, the rule for the
// [Site] texts of an earlier version's files, and names that are no text.
#include "files/file_access.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "tests/support/site_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using testing::SiteFolder;
using testing::writeBytes;

SiteInfo siteNamed(std::string name) {
    SiteInfo info;
    info.name = std::move(name);
    return info;
}

// Precondition: the file's name can be read as text, since the result is dereferenced without a
// check.
std::string fileNameOf(const fs::path& path) {
    return *fileNameText(path);
}

// Characters that file systems refuse become underscores, while control and direction marks are
// dropped. Dots and blanks are trimmed at both ends, and a letter with a separate accent is joined
// into one. A reserved device name gets an underscore after the part before its first dot, so
// con.backup becomes con_.backup, while COM10 and Console are left alone. A name with nothing left
// becomes "site".
TEST(SiteFileNamesTest, KeepTheLettersAndAvoidWhatSystemsRefuse) {
    const struct {
        const char* name;
        std::string stem;
    } cases[] = {
        {"\u017Dabka \u0164ahanovce", "\u017Dabka \u0164ahanovce"},
        {"Lek\u00E1re\u0148 \u013Dubochn\u030Ca", "Lek\u00E1re\u0148 \u013Dubo\u0063h\u0148a"},
        {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there\nnext\x7F", "tabherenext"},
        {"C1 \u0080\u008E\u009F end", "C1  end"},
        {"left\u200E\u202Eright", "leftright"},
        {"Report. ", "Report"},
        {" . hidden", "hidden"},
        {"CON", "CON_"},
        {"con.backup", "con_.backup"},
        {"Nul ", "Nul_"},
        {"COM1", "COM1_"},
        {"lpt9", "lpt9_"},
        {"COM\u00B9", "COM\u00B9_"},
        {"COM10", "COM10"},
        {"Console", "Console"},
        {"CONIN$", "CONIN$_"},
        {"", "site"},
        {"...", "site"},
        {"\x01\x02", "site"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileStemFor(c.name), c.stem) << c.name;

    // A long name is cut between letters, never inside one.
    std::string longName;
    // Each letter takes two bytes in UTF-8, so the name is 400 bytes long and must come down to
    // 180 or fewer. An odd length would mean that a letter was cut in half.
    for (int i = 0; i < 200; ++i)
        longName += "\u017E";
    const std::string cut = fileStemFor(longName);
    EXPECT_LE(cut.size(), 180u);
    EXPECT_EQ(cut.size() % 2, 0u);
    EXPECT_EQ(cut, longName.substr(0, cut.size()));
}

class SiteNamesTest : public ::testing::Test {
protected:
    SiteFolder folder;
    // Declared after folder because its initializer reads folder's path. The code page is the one
    // used for [Site] texts that do not say they are UTF-8. The "sites" directory does not exist
    // yet at this point.
    SiteLibrary library{folder.path() / "sites", text::CodePage::Windows1250};
};

// The three names differ only in letter case or in how the accents are stored, so they count as
// one file name and the later two get (2) and (3). The third is also written with its accents
// joined.
TEST_F(SiteNamesTest, FileNamesAreUniqueWithoutRegardToLetterCase) {
    const fs::path first = library.create({}, siteNamed("Kov\u00E1\u010D \u2013 diel\u0148a"));
    const fs::path second = library.create({}, siteNamed("KOV\u00C1\u010C \u2013 DIEL\u0147A"));
    const fs::path third = library.create({}, siteNamed("kova\u0301c\u030C \u2013 diel\u0148a"));
    EXPECT_EQ(fileNameOf(first), "Kov\u00E1\u010D \u2013 diel\u0148a.tvl");
    EXPECT_EQ(fileNameOf(second), "KOV\u00C1\u010C \u2013 DIEL\u0147A (2).tvl");
    EXPECT_EQ(fileNameOf(third), "kov\u00E1\u010D \u2013 diel\u0148a (3).tvl");
    // A new name that differs only in letter case keeps the file's place.
    const fs::path renamed = library.rename(first, "KOV\u00C1\u010C \u2013 diel\u0148a");
    // No number is added, because the only file with an equal name is the one being renamed.
    EXPECT_EQ(fileNameOf(renamed), "KOV\u00C1\u010C \u2013 diel\u0148a.tvl");
    EXPECT_EQ(library.list().sites.size(), 3u);
}

// Files written by today's version keep their [Site] texts in the code page;
// a name taken from a file's name is UTF-8; both are found by what is typed.
TEST_F(SiteNamesTest, SitesStoredEitherWayAreFoundByTheirNames) {
    // The files below are written without the library, so its folder has to be made first.
    fs::create_directories(library.folder());
    // The texts are single windows-1250 bytes, such as 9A for š and E8 for č, and the section has
    // no Text line to say otherwise.
    writeBytes(library.folder() / "posta.tvl",
               "[Site]\r\nName=Po\x9Ata \xD4\xE8ov\xE1\r\nCustomer=Slovensk\xE1 po\x9Ata\r\n"
               "[TCV]\r\neditTCV1_1=0911\r\n");
    // Has no [Site] section, so the site takes its name from the file's stem.
    writeBytes(library.folder() / u8"Lekáreň Ľubochňa.tvl", "[TCV]\r\neditTCV1_1=0922\r\n");
    const fs::path made = library.create({}, siteNamed("\u017Dabka \u0164ahanovce"));

    const auto listing = library.list();
    EXPECT_TRUE(listing.warnings.empty());
    std::vector<std::string> names;
    for (const SiteEntry& site : listing.sites)
        names.push_back(site.info.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Lek\u00E1re\u0148 \u013Dubo\u0063h\u0148a",
                                               "Po\u0161ta \u00D4\u010Dov\u00E1",
                                               "\u017Dabka \u0164ahanovce"}));
    EXPECT_EQ(listing.sites[1].info.customer, "Slovensk\u00E1 po\u0161ta");

    // A lookup by name ignores letter case and the way accents are stored, but not the accents
    // themselves. It is stricter than SiteLibrary::search, which finds words typed without them.
    const struct {
        const char* typed;
        const char* file;
    } lookups[] = {
        {"Po\u0161ta \u00D4\u010Dov\u00E1", "posta.tvl"},
        {"PO\u0160TA \u00F4\u010Dov\u00E1", "posta.tvl"},
        {"Pos\u030Cta O\u0302c\u030Cova\u0301", "posta.tvl"},
        {"lek\u00E1re\u0148 \u013Eubochn\u030Ca", "Lek\u00E1re\u0148 \u013Dubo\u0063h\u0148a.tvl"},
        {"\u017Eabka \u0165ahanovce", "\u017Dabka \u0164ahanovce.tvl"},
        {"Posta Ocova", nullptr}, // the marks are letters of the name
    };
    for (const auto& l : lookups) {
        const auto found = library.findSite(l.typed);
        ASSERT_EQ(found.has_value(), l.file != nullptr) << l.typed;
        if (found)
            EXPECT_EQ(fileNameOf(found->file), l.file) << l.typed;
    }
    // A displayed path is accepted in place of a name.
    EXPECT_EQ(library.findSite(displayPath(made))->info.name, "\u017Dabka \u0164ahanovce");

    // Saved once by this version, the section is UTF-8 and says so.
    SiteFile posta = SiteFile::open(library.folder() / "posta.tvl", text::CodePage::Windows1250);
    // Nothing is changed in the values; the save alone turns the section into UTF-8 and adds the
    // Text line checked below.
    posta.save(posta.configuration(), posta.info());
    const std::string bytes = testing::readBytes(library.folder() / "posta.tvl");
    EXPECT_NE(bytes.find("Name=Po\u0161ta \u00D4\u010Dov\u00E1\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Text=UTF-8\r\n"), std::string::npos) << bytes;
    // Opened with another code page on purpose. Byte E8 is č in windows-1250 but è in
    // windows-1252, so a section still stored as single bytes would give a different name here.
    EXPECT_EQ(SiteFile::open(library.folder() / "posta.tvl", text::CodePage::Windows1252).info(),
              posta.info())
        << "a marked section no longer depends on the code page";
}

TEST_F(SiteNamesTest, TwoSitesOfOneNameAreNamedBothWhenLookedUp) {
    const fs::path one = library.create({}, siteNamed("Twin"));
    const fs::path two = library.create({}, siteNamed("twin"));
    library.create({}, siteNamed("Single"));
    // sitesNamed returns every match, whereas findSite must give one site and throws when there
    // are two.
    EXPECT_EQ(library.sitesNamed("TWIN").size(), 2u);
    try {
        // Caught by hand rather than with EXPECT_THROW because the message is checked too: it has
        // to give the paths of both files, since the name cannot tell them apart.
        library.findSite("Twin");
        ADD_FAILURE() << "two sites were taken for one";
    } catch (const FileError& e) {
        const std::string said = e.what();
        EXPECT_NE(said.find("More than one site is named Twin"), std::string::npos) << said;
        EXPECT_NE(said.find(displayPath(one)), std::string::npos) << said;
        EXPECT_NE(said.find(displayPath(two)), std::string::npos) << said;
    }
    EXPECT_TRUE(library.findSite("single"));
}

TEST_F(SiteNamesTest, AFileNameThatIsNoTextIsListedWithAWarning) {
    if constexpr (!std::is_same_v<fs::path::value_type, char>) {
        GTEST_SKIP() << "Windows names are UTF-16";
    } else {
        // Comes first because creating a site also makes the library's folder, which the direct
        // write below needs.
        library.create({}, siteNamed("Shop"));
        // A name in windows-1250, as an old copy tool leaves it.
        writeBytes(library.folder() / fs::path(std::string("Ko\x9A\x69\x63\x65.tvl")),
                   "[TCV]\r\neditTCV1_1=1\r\n");
        const auto listing = library.list();
        ASSERT_EQ(listing.sites.size(), 2u);
        // Byte 9A is not valid UTF-8 here, so U+FFFD stands in its place. The site is still
        // listed, and the warning comes in addition to it.
        EXPECT_EQ(listing.sites[0].info.name, "Ko\uFFFDice");
        ASSERT_EQ(listing.warnings.size(), 1u);
        EXPECT_NE(listing.warnings[0].english().find("is not valid text"), std::string::npos);
    }
}

} // namespace
} // namespace tarvel::sites
