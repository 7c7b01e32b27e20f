#include "sites/site_library.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "sites/site_file.h"
#include "tests/support/site_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::SiteFolder;
using testing::writeBytes;

FieldId field(std::string_view name) {
    return *catalogue::find(name);
}

Configuration configurationWith(const std::string& number) {
    Configuration config;
    config.setText(field("editTCV1_1"), number);
    return config;
}

SiteInfo siteNamed(std::string name, std::string customer = {}, std::string address = {}) {
    SiteInfo info;
    info.name = std::move(name);
    info.customer = std::move(customer);
    info.address = std::move(address);
    return info;
}

std::vector<std::string> namesOf(const std::vector<SiteEntry>& sites) {
    std::vector<std::string> names;
    for (const SiteEntry& site : sites)
        names.push_back(site.info.name);
    return names;
}

class SiteLibraryTest : public ::testing::Test {
protected:
    SiteFolder folder;
    SiteLibrary library{folder.path() / "sites"};
};

TEST_F(SiteLibraryTest, NewSitesAreListedByNameAndFoundByAnyWordOfTheirTexts) {
    const fs::path shop = library.create(
        configurationWith("0911"), siteNamed("Obchod Nov\u00E1 Ves", "Jana Kov\u00E1\u010Dov\u00E1",
                                             "Hlavn\u00E1 12, Nov\u00E1 Ves"));
    SiteInfo farm = siteNamed("farm", "Peter", "Dolina 3");
    farm.notes = "dog in the yard\nkey under the mat";
    library.create(configurationWith("0922"), farm);
    library.create(configurationWith("0933"), siteNamed("Bakery", "Peter"));
    // Two sites of one name get two files.
    const fs::path second = library.create(configurationWith("0944"), siteNamed("Bakery"));

    EXPECT_EQ(shop.filename(), fs::path(u8"Obchod Nová Ves.tvl"));
    EXPECT_EQ(second.filename(), fs::path("Bakery (2).tvl"));
    const auto listing = library.list();
    EXPECT_TRUE(listing.warnings.empty());
    EXPECT_EQ(namesOf(listing.sites),
              (std::vector<std::string>{"Bakery", "Bakery", "farm", "Obchod Nov\u00E1 Ves"}));
    EXPECT_EQ(listing.sites[2].info.notes, "dog in the yard key under the mat");

    const struct {
        const char* query;
        std::vector<std::string> names;
    } searches[] = {
        {"", {"Bakery", "Bakery", "farm", "Obchod Nov\u00E1 Ves"}},
        {"peter", {"Bakery", "farm"}},
        {"PETER dolina", {"farm"}},
        {"under the MAT", {"farm"}},
        {"nov\u00E1", {"Obchod Nov\u00E1 Ves"}},
        {"nova ves", {"Obchod Nov\u00E1 Ves"}}, // typed without diacritics
        {"KOVACOVA hlavna", {"Obchod Nov\u00E1 Ves"}},
        {"peter cellar", {}},
    };
    for (const auto& s : searches)
        EXPECT_EQ(namesOf(SiteLibrary::search(listing.sites, s.query)), s.names) << s.query;

    const auto found = library.findSite("FARM");
    ASSERT_TRUE(found);
    EXPECT_EQ(SiteFile::open(found->file).configuration().text(field("editTCV1_1")), "0922");
    EXPECT_TRUE(library.findSite(displayPath(shop)));
    EXPECT_FALSE(library.findSite("cellar"));
}

TEST_F(SiteLibraryTest, RenameDuplicateDeleteAndRestoreKeepEveryByteButTheName) {
    const fs::path original = library.create(configurationWith("0911"), siteNamed("Shop", "Jana"));
    // Another program's section and comment in the site file.
    writeBytes(original, readBytes(original) + "[Installer]\r\n; blue cable\r\nCable=blue\r\n");

    const fs::path renamed = library.rename(original, "Shop: new/old");
    EXPECT_EQ(renamed.filename(), fs::path("Shop_ new_old.tvl"));
    EXPECT_FALSE(fs::exists(original));
    const std::string bytes = readBytes(renamed);
    EXPECT_NE(bytes.find("Name=Shop: new/old\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("; blue cable\r\nCable=blue\r\n"), std::string::npos) << bytes;

    const fs::path copy = library.duplicate(renamed, "Shop 2");
    const SiteFile copied = SiteFile::open(copy);
    EXPECT_EQ(copied.info().name, "Shop 2");
    EXPECT_EQ(copied.info().customer, "Jana");
    EXPECT_EQ(copied.configuration().text(field("editTCV1_1")), "0911");
    EXPECT_NE(readBytes(copy).find("Cable=blue"), std::string::npos);

    const fs::path gone = library.remove(renamed);
    EXPECT_EQ(gone.parent_path(), library.deletedFolder());
    EXPECT_EQ(namesOf(library.list().sites), std::vector<std::string>{"Shop 2"});
    EXPECT_EQ(namesOf(library.listDeleted().sites), std::vector<std::string>{"Shop: new/old"});
    // A new site takes the deleted one's name meanwhile; the restored one gets another.
    library.create(configurationWith("0999"), siteNamed("Shop: new/old"));
    const fs::path back = library.restore(gone);
    EXPECT_EQ(back.filename(), fs::path("Shop_ new_old (2).tvl"));
    EXPECT_EQ(readBytes(back), bytes);
    EXPECT_TRUE(library.listDeleted().sites.empty());
}

// A delete from the list moves the site only as it was listed: one another
// program changed since stays, and so does its change.
TEST_F(SiteLibraryTest, ADeleteLeavesASiteChangedSinceItWasListed) {
    const fs::path path = library.create(configurationWith("0911"), siteNamed("Shop"));
    const SiteEntry listed = library.list().sites.front();
    saveConfiguration(configurationWith("0922"), path); // the other program
    EXPECT_THROW(library.remove(path, listed.version), FileChanged);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(SiteFile::open(path).configuration().text(field("editTCV1_1")), "0922");
    EXPECT_TRUE(library.listDeleted().sites.empty()) << "the reserved name is given back";
    std::vector<std::string> left;
    if (fs::exists(library.deletedFolder()))
        for (const auto& entry : fs::directory_iterator(library.deletedFolder()))
            left.push_back(displayPath(entry.path().filename()));
    EXPECT_TRUE(left.empty()) << left.front();

    const fs::path gone = library.remove(path, library.list().sites.front().version);
    EXPECT_EQ(gone.parent_path(), library.deletedFolder());
}

// The site's section survives every save of the configuration alone, as a
// configuration file keeps every section it does not know.
TEST_F(SiteLibraryTest, SavingTheFieldsAloneKeepsTheSiteSection) {
    const fs::path site = library.create(configurationWith("0911"), siteNamed("Shop", "Jana"));
    saveConfiguration(configurationWith("0922"), site);
    const SiteFile reopened = SiteFile::open(site);
    EXPECT_EQ(reopened.info(), siteNamed("Shop", "Jana"));
    EXPECT_EQ(reopened.configuration().text(field("editTCV1_1")), "0922");
}

// Two programs have one site open; the second to save learns of the first's
// save instead of overwriting it, and may overwrite when the installer says so.
TEST_F(SiteLibraryTest, SecondProgramSavingASiteLearnsItChanged) {
    const fs::path path = library.create(configurationWith("0911"), siteNamed("Shop"));
    SiteFile first = SiteFile::open(path);
    SiteFile second = SiteFile::open(path);

    first.save(configurationWith("0922"), first.info());
    EXPECT_FALSE(first.changedOnDisk());
    EXPECT_TRUE(second.changedOnDisk());
    EXPECT_THROW(second.save(configurationWith("0933"), second.info()), SiteChanged);
    EXPECT_EQ(SiteFile::open(path).configuration().text(field("editTCV1_1")), "0922");
    // Saving again after one's own save needs no question.
    first.save(configurationWith("0944"), first.info());
    second.save(configurationWith("0955"), second.info(), true);
    EXPECT_EQ(SiteFile::open(path).configuration().text(field("editTCV1_1")), "0955");
    // A site deleted meanwhile has changed too.
    fs::remove(path);
    EXPECT_THROW(second.save(configurationWith("0966"), second.info()), SiteChanged);
}

// A template applied to a site that another program changed since it was
// opened: the save of the result asks, and the other program's change is kept
// until the installer chooses.
TEST_F(SiteLibraryTest, TemplateAppliedToASiteThatChangedMeanwhileIsNotSavedUnasked) {
    Configuration values;
    values.setText(field("editPCO_3"), "12AB");
    const Template company = makeTemplate("Company", values, {field("editPCO_3")});
    const fs::path path = library.create(configurationWith("0911"), siteNamed("Shop"));
    SiteFile open = SiteFile::open(path);
    saveConfiguration(configurationWith("0922"), path); // the other program

    Configuration form = open.configuration();
    applyChanges(templateChanges(company, form), form);
    SiteInfo info = open.info();
    recordTemplate(company, info);
    EXPECT_THROW(open.save(form, info), SiteChanged);
    EXPECT_EQ(SiteFile::open(path).configuration().text(field("editTCV1_1")), "0922");

    // Applied to the file as it is now, the change of both is kept.
    applyTemplateToFile(company, path, path, false, text::CodePage::Windows1250);
    const SiteFile now = SiteFile::open(path);
    EXPECT_EQ(now.configuration().text(field("editTCV1_1")), "0922");
    EXPECT_EQ(now.configuration().text(field("editPCO_3")), "12AB");
    EXPECT_EQ(now.info().templateDigest, company.digest());
}

TEST_F(SiteLibraryTest, TemplatesAreFoundByNameAndSitesKnowWhetherTheirsChanged) {
    Configuration values;
    values.setText(field("editPCO_3"), "12AB");
    const Template company = makeTemplate("Company", values, {field("editPCO_3")});
    const fs::path saved = library.saveTemplate(company);
    EXPECT_EQ(saved, library.templatesFolder() / "Company.tvl");
    EXPECT_EQ(library.findTemplate("company").digest(), company.digest());
    EXPECT_EQ(library.findTemplate(displayPath(saved)).name, "Company");
    EXPECT_THROW(library.findTemplate("Other"), FileError);

    SiteInfo applied = siteNamed("Shop");
    recordTemplate(company, applied);
    SiteInfo gone = applied;
    gone.templateName = "Retired";
    EXPECT_EQ(library.templateCurrent(siteNamed("Shop"), library.templates()), std::nullopt);
    EXPECT_EQ(library.templateCurrent(applied, library.templates()), true);
    EXPECT_EQ(library.templateCurrent(gone, library.templates()), false);

    values.setText(field("editPCO_3"), "12AC");
    library.saveTemplate(makeTemplate("Company", values, {field("editPCO_3")}));
    EXPECT_EQ(library.templates().size(), 1u) << "replaced, not added";
    EXPECT_EQ(library.templateCurrent(applied, library.templates()), false);
}

// A site's state is told by the fields its template sets, a number as well:
// a third number is the site's only where its first two are filled.
TEST_F(SiteLibraryTest, TemplateStateComparesTheSetFieldsAsTheSiteHoldsThem) {
    writeBytes(folder.path() / "third.tvl", "[Template]\r\nName=Third\r\nSets=editTCV1_3\r\n"
                                            "[TCV]\r\neditTCV1_3=0905333444\r\n");
    fs::create_directories(library.templatesFolder());
    fs::rename(folder.path() / "third.tvl", library.templatesFolder() / "Third.tvl");
    const Template third = library.findTemplate("Third");
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> numbers; // the site's, before
        const char* recorded;                                     // its record's template
        bool applied;                                             // the template's rows written
        TemplateState state;
    } cases[] = {
        {"two numbers, applied",
         {{"editTCV1_1", "0911"}, {"editTCV1_2", "0922"}},
         "Third",
         true,
         TemplateState::Current},
        {"two numbers, not applied",
         {{"editTCV1_1", "0911"}, {"editTCV1_2", "0922"}},
         "Third",
         false,
         TemplateState::SiteDiffers},
        {"one number", {{"editTCV1_1", "0911"}}, "Third", false, TemplateState::SiteDiffers},
        {"another template", {{"editTCV1_1", "0911"}}, "Gone", false, TemplateState::NotInLibrary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SiteEntry site;
        for (const auto& [key, number] : c.numbers)
            site.configuration.setText(field(key), number);
        if (c.applied)
            applyTemplateRows(templateChanges(third, site.configuration), site.configuration);
        recordTemplate(third, site.info);
        site.info.templateName = c.recorded;
        EXPECT_EQ(SiteLibrary::templateState(site, library.templates()), c.state);
    }
    SiteEntry changed;
    recordTemplate(third, changed.info);
    changed.info.templateDigest = makeTemplate("Third", Configuration(), {}).digest();
    EXPECT_EQ(SiteLibrary::templateState(changed, library.templates()),
              TemplateState::TemplateChanged);
}

// Files of the library that are no sites are warnings, and so are links,
// which the library's writes refuse; other files are passed over.
// The history names a transfer's site by its file: the [Site] Name in UTF-8,
// the file's stem for a section without one, nothing for any other file.
TEST_F(SiteLibraryTest, ASiteFileNamesItsSiteForTheHistory) {
    const fs::path named = library.create(configurationWith("1"), siteNamed("Nov\u00E1 Ves"));
    EXPECT_EQ(siteNameOf(named, text::CodePage::Windows1250), "Nov\u00E1 Ves");
    const fs::path unnamed = folder.path() / "Farm.tvl";
    writeBytes(unnamed, "[Site]\r\nCustomer=Jana\r\n");
    EXPECT_EQ(siteNameOf(unnamed, text::CodePage::Windows1250), "Farm");
    const fs::path plain = folder.path() / "plain.tvl";
    saveConfiguration(configurationWith("2"), plain);
    EXPECT_EQ(siteNameOf(plain, text::CodePage::Windows1250), "");
    EXPECT_EQ(siteNameOf(folder.path() / "missing.tvl", text::CodePage::Windows1250), "");
}

TEST_F(SiteLibraryTest, FilesThatAreNoSitesAreWarnedAbout) {
    library.create(configurationWith("0911"), siteNamed("Shop"));
    writeBytes(library.folder() / "noise.tvl", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    writeBytes(library.folder() / "notes.txt", "not a site");
    // A plain configuration file is a site named after its file.
    writeBytes(library.folder() / "plain.tvl", "[TCV]\r\neditTCV1_1=0977\r\n");
    std::error_code noLinks;
    fs::create_symlink("/etc/passwd", library.folder() / "system.tvl", noLinks);

    const auto listing = library.list();
    EXPECT_EQ(namesOf(listing.sites), (std::vector<std::string>{"plain", "Shop"}));
    std::vector<std::string> warned;
    for (const Message& warning : listing.warnings)
        warned.push_back(warning.english());
    std::ranges::sort(warned);
    std::vector<std::string> expected = {displayPath(library.folder() / "noise.tvl") +
                                         " is not a configuration file"};
    if (!noLinks)
        expected.insert(expected.begin(),
                        displayPath(library.folder() / "system.tvl") +
                            " is a symbolic link, which the site library does not take");
    std::ranges::sort(expected);
    EXPECT_EQ(warned, expected);
}

// A file the folder lists but whose kind the system cannot tell (here its
// path is longer than the system takes, while the folder's is not; under
// Wine a name its code page cannot map back) is named, not passed over.
TEST_F(SiteLibraryTest, AFileTheSystemCannotReadIsNamedNotLeftOutSilently) {
    if constexpr (!std::is_same_v<fs::path::value_type, char>) {
        GTEST_SKIP() << "Windows takes long paths through their own prefix";
    } else {
        fs::path deep = folder.path();
        while (deep.native().size() < 3900)
            deep /= std::string(200, 'd');
        SiteLibrary far(deep);
        fs::create_directories(deep);
        far.create(configurationWith("0911"), siteNamed("Shop"));
        // Made from inside the folder: its whole path is past what open() takes.
        const fs::path before = fs::current_path();
        fs::current_path(deep);
        const std::string name = std::string(240, 'n') + ".tvl";
        writeBytes(name, "[TCV]\r\neditTCV1_1=0977\r\n");
        fs::current_path(before);
        ASSERT_TRUE(fs::exists(deep / "Shop.tvl"));

        const auto listing = far.list();
        EXPECT_EQ(namesOf(listing.sites), std::vector<std::string>{"Shop"});
        ASSERT_EQ(listing.warnings.size(), 1u);
        EXPECT_EQ(listing.warnings[0].english(), "Unable to open " + displayPath(deep / name));
    }
}

} // namespace
} // namespace tarvel::sites
