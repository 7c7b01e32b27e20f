#include "sites/site_template.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/versioned_file.h"
#include "tests/support/site_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::SiteFolder;
using testing::writeBytes;

// `name` must be a key in the catalogue, because the lookup's result is dereferenced straight
// away.
FieldId field(std::string_view name) {
    return *catalogue::find(name);
}

// The company's settings: the console's number, the object code and the
// input type of input 1 (Normal Closed).
const std::string kTemplateFile = "[Template]\r\n"
                                  "Name=Company defaults\r\n"
                                  "Sets=editPCO_1, editPCO_3,rbVST1_2\r\n"
                                  "[PCO]\r\neditPCO_1=0905111222\r\neditPCO_2=ignored\r\n"
                                  "editPCO_3=12AB\r\n"
                                  "[AKT-DEAKT]\r\nrbVST1_1=0\r\nrbVST1_2=1\r\n";

// A site with its own phone numbers, an object code of its own, a comment
// and a section no configuration knows.
const std::string kSiteFile = "; written by hand\r\n"
                              "[Site]\r\nName=Obchod Nov\xE1 Ves\r\nCustomer=Jana\r\n"
                              "[TCV]\r\neditTCV1_1=0911000111\r\n"
                              "[PCO]\r\neditPCO_1=0905111222\r\neditPCO_3=77\r\n"
                              "[AKT-DEAKT]\r\nrbVST1_1=1\r\nrbVST1_2=0\r\n"
                              "[Installer]\r\nCable=blue\r\n";

constexpr text::CodePage kLegacy = text::CodePage::Windows1250;

class TemplateTest : public ::testing::Test {
protected:
    fs::path path(const char* name) const { return folder.path() / name; }
    Template company() {
        writeBytes(path("company.tvl"), kTemplateFile);
        return loadTemplate(path("company.tvl"));
    }

    SiteFolder folder;
};

TEST_F(TemplateTest, ReadsItsNameAndTheFieldsItSetsInCatalogueOrder) {
    const Template loaded = company();
    EXPECT_EQ(loaded.name, "Company defaults");
    EXPECT_EQ(loaded.sets(),
              (std::vector<FieldId>{field("editPCO_1"), field("editPCO_3"), field("rbVST1_2")}));
    EXPECT_EQ(*loaded.value(field("editPCO_3")), "12AB");
    EXPECT_EQ(loaded.value(field("editPCO_2")), nullptr) << "a field it does not set has none";
}

// The digest is SHA-256 of "key=value\n" for each set field in catalogue
// order; the figure here was worked out apart from the code.
TEST_F(TemplateTest, DigestCoversTheSetFieldsValuesAndNothingElse) {
    const Template loaded = company();
    // Sites a template was applied to store this digest under TemplateDigest, so a change in how
    // it is computed would no longer match digests already written.
    EXPECT_EQ(loaded.digest(), "979accca5632774eef95c38d15892022892b5432522426ace1344450c962ff70");

    std::string reordered = kTemplateFile;
    const std::string sets = "Sets=editPCO_1, editPCO_3,rbVST1_2";
    // The same three fields in another order, with one key in lower case, an empty entry and a
    // repeat; none of this may move the digest.
    reordered.replace(reordered.find(sets), sets.size(),
                      "Sets=rbvst1_2,editPCO_3,,editPCO_1,editPCO_1");
    writeBytes(path("reordered.tvl"), reordered);
    EXPECT_EQ(loadTemplate(path("reordered.tvl")).digest(), loaded.digest());

    std::string otherIgnored = kTemplateFile;
    // editPCO_2 is in the file but not in Sets, so its value must not reach the digest.
    otherIgnored.replace(otherIgnored.find("ignored"), 7, "changed");
    writeBytes(path("ignored.tvl"), otherIgnored);
    EXPECT_EQ(loadTemplate(path("ignored.tvl")).digest(), loaded.digest());

    std::string otherValue = kTemplateFile;
    otherValue.replace(otherValue.find("12AB"), 4, "12AC");
    writeBytes(path("value.tvl"), otherValue);
    EXPECT_NE(loadTemplate(path("value.tvl")).digest(), loaded.digest());
}

TEST_F(TemplateTest, RefusesWhatIsNoTemplateNamingTheFault) {
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"no-field.tvl", "[Template]\r\nName=x\r\nSets=editPCO_1,editPCO_9\r\n",
         "no-field.tvl: the template sets 'editPCO_9', which is no field"},
        {"plain.tvl", "[PCO]\r\neditPCO_1=1\r\n", "plain.tvl is not a template"},
    };
    for (const auto& c : cases) {
        writeBytes(path(c.name), c.bytes);
        try {
            loadTemplate(path(c.name));
            ADD_FAILURE() << c.name << " was taken";
        } catch (const FileError& e) {
            // Only a part of the text is compared, which leaves room for a folder in front of the
            // file name.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(loadTemplate(path("missing.tvl")), FileError);
}

// Applying writes only the changed entries: every other byte of the site,
// its comment, its own fields and the foreign section, stays as it was.
TEST_F(TemplateTest, ApplyingChangesTheSetFieldsAndKeepsEveryOtherByte) {
    writeBytes(path("site.tvl"), kSiteFile);
    const Template loaded = company();

    const auto preview =
        applyTemplateToFile(loaded, path("site.tvl"), path("site.tvl"), true, kLegacy);
    EXPECT_EQ(readBytes(path("site.tvl")), kSiteFile) << "a dry run writes nothing";
    const auto changes =
        applyTemplateToFile(loaded, path("site.tvl"), path("site.tvl"), false, kLegacy);
    EXPECT_EQ(changes, preview);
    EXPECT_EQ(changes, (std::vector<FieldDifference>{{field("editPCO_3"), "77", "12AB"},
                                                     {field("rbVST1_1"), "1", "0"},
                                                     {field("rbVST1_2"), "0", "1"}}));
    std::string expected = kSiteFile;
    expected.replace(expected.find("editPCO_3=77"), 12, "editPCO_3=12AB");
    expected.replace(expected.find("rbVST1_1=1"), 10, "rbVST1_1=0");
    expected.replace(expected.find("rbVST1_2=0"), 10, "rbVST1_2=1");
    // The earlier version's windows-1250 name becomes UTF-8, which the section now says.
    expected.replace(expected.find("Nov\xE1"), 4, "Nov\xC3\xA1");
    expected.replace(expected.find("Customer=Jana\r\n") + 15, 0,
                     "Template=Company defaults\r\nTemplateDigest=" + loaded.digest() +
                         "\r\nText=UTF-8\r\n");
    EXPECT_EQ(readBytes(path("site.tvl")), expected);

    // Once more: nothing changes, and the file stays as it is.
    EXPECT_TRUE(
        applyTemplateToFile(loaded, path("site.tvl"), path("site.tvl"), false, kLegacy).empty());
    EXPECT_EQ(readBytes(path("site.tvl")), expected);
}

TEST_F(TemplateTest, ApplyingToAnotherOutputLeavesTheFileAndAddsNoSiteToAPlainFile) {
    const std::string plain = "[PCO]\r\neditPCO_3=77\r\n";
    writeBytes(path("plain.tvl"), plain);
    const auto changes =
        applyTemplateToFile(company(), path("plain.tvl"), path("out.tvl"), false, kLegacy);
    EXPECT_EQ(readBytes(path("plain.tvl")), plain);
    const std::string out = readBytes(path("out.tvl"));
    EXPECT_EQ(out.find("[Site]"), std::string::npos) << out;
    Configuration config;
    openConfiguration(config, path("out.tvl"));
    EXPECT_EQ(config.text(field("editPCO_1")), "0905111222");
    EXPECT_EQ(config.text(field("editPCO_3")), "12AB");
    EXPECT_TRUE(config.isChecked(field("rbVST1_2")));
    EXPECT_EQ(changes.size(), 4u); // editPCO_1 was empty, and the radio pair
}

// Another program writes while the apply works out its changes (the moment
// the save is signed, between the apply's read and its write). Whatever names
// the output, that change is kept and the apply fails naming the output;
// with nothing written meanwhile the apply lands.
TEST_F(TemplateTest, AChangeMadeWhileApplyingIsNeverOverwritten) {
    const Template loaded = company();
    const std::string theirs = "[Site]\r\nName=Theirs\r\n[PCO]\r\neditPCO_1=0944000444\r\n";
    const struct {
        const char* name;
        const char* output;  // nullptr: the site's own path
        bool hardLink;       // the output is a second name of the site
        const char* changed; // what the other program writes to meanwhile; nullptr: nothing
    } cases[] = {
        {"same-path", nullptr, false, "site.tvl"},
        {"same-path-untouched", nullptr, false, nullptr},
        {"other-spelling", "./site.tvl", false, "site.tvl"},
        {"second-name", "link.tvl", true, "site.tvl"},
        {"other-file", "out.tvl", false, "out.tvl"},
        {"other-file-untouched", "out.tvl", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path("out.tvl"));
        fs::remove(path("link.tvl"));
        writeBytes(path("site.tvl"), kSiteFile);
        writeBytes(path("out.tvl"), "[PCO]\r\neditPCO_3=1\r\n");
        if (c.hardLink) {
            std::error_code noLinks;
            fs::create_hard_link(path("site.tvl"), path("link.tvl"), noLinks);
            if (noLinks)
                continue; // this file system makes no second names
        }
        const fs::path output = c.output ? path(c.output) : path("site.tvl");
        const auto meanwhile = [&](SiteInfo&) {
            if (c.changed)
                writeBytes(path(c.changed), theirs); // in place, as an editor saves
        };
        try {
            applyTemplateToFile(loaded, path("site.tvl"), output, false, kLegacy, meanwhile);
            EXPECT_EQ(c.changed, nullptr) << "applied over the other program's change";
            EXPECT_NE(readBytes(output).find("editPCO_3=12AB"), std::string::npos);
        } catch (const FileChanged& e) {
            EXPECT_NE(c.changed, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(displayPath(output)), std::string::npos)
                << e.what();
        }
        if (c.changed)
            EXPECT_EQ(readBytes(path(c.changed)), theirs);
    }
}

TEST_F(TemplateTest, ChosenRowsOnlyAreAppliedInMemory) {
    Configuration site;
    site.setText(field("editPCO_3"), "77");
    site.setText(field("editTCV1_1"), "0911000111");
    const Template loaded = company();
    auto rows = templateChanges(loaded, site);
    // Asserted and not merely expected, since erasing from an empty list below would be undefined.
    ASSERT_EQ(rows.size(), 4u);
    // Rows come in catalogue order, which puts editPCO_1 first; without its row applyChanges
    // leaves that field empty.
    rows.erase(rows.begin()); // the installer unticks the console's number
    applyChanges(rows, site);
    EXPECT_EQ(site.text(field("editPCO_1")), "");
    EXPECT_EQ(site.text(field("editPCO_3")), "12AB");
    EXPECT_TRUE(site.isChecked(field("rbVST1_2")));
    EXPECT_FALSE(site.isChecked(field("rbVST1_1")));
    EXPECT_EQ(site.text(field("editTCV1_1")), "0911000111");
}

TEST_F(TemplateTest, MadeFromAFormItSavesAndLoadsTheSame) {
    Configuration form;
    form.setText(field("editServisVypadok"), "3A");
    form.setText(field("memoSMSV1"), "  Fire  ");
    const Template made = makeTemplate(
        "Servis", form, {field("memoSMSV1"), field("editServisVypadok"), field("memoSMSV1")});
    saveTemplate(made, path("servis.tvl"));
    const Template back = loadTemplate(path("servis.tvl"));
    EXPECT_EQ(back.name, "Servis");
    EXPECT_EQ(back.values, made.values);
    EXPECT_EQ(back.digest(), made.digest());
    EXPECT_EQ(*back.value(field("memoSMSV1")), "  Fire  ");
}

// A template is written over a file only while it holds the version read.
TEST_F(TemplateTest, ASaveReplacesOnlyTheTemplateFileAsItWasRead) {
    const Template made = company();
    const std::string other = "[Template]\r\nName=Other\r\nSets=\r\n";
    const struct {
        const char* name;
        const char* there;     // the file before; nullptr: none
        bool readFirst;        // the save expects the version read before the change
        const char* meanwhile; // written after the read; nullptr: nothing
        bool saved;
    } cases[] = {
        {"new-name", nullptr, false, nullptr, true},
        {"made-meanwhile", nullptr, false, "made by another", false},
        {"existing-unread", "old", false, nullptr, false},
        {"existing-as-read", "old", true, nullptr, true},
        {"changed-since-read", "old", true, "changed by another", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = path("saved.tvl");
        fs::remove(file);
        if (c.there)
            writeBytes(file, c.there);
        const FileVersion read = c.readFirst ? readVersioned(file).version : FileVersion{};
        if (c.meanwhile)
            writeBytes(file, c.meanwhile);
        const std::optional<std::string> before = readFileBytes(file);
        try {
            saveTemplate(made, file, read);
            EXPECT_TRUE(c.saved);
            EXPECT_EQ(loadTemplate(file).digest(), made.digest());
        } catch (const FileChanged& e) {
            EXPECT_FALSE(c.saved) << e.what();
            EXPECT_NE(std::string(e.what()).find(displayPath(file)), std::string::npos);
            EXPECT_EQ(readFileBytes(file), before);
        }
    }
}

// A template keeps every number it sets, whatever it sets before it: the
// list rule (a number is kept only while the one before it is filled) is the
// site's. Applied, the number lands where the site's earlier entry is filled
// and is refused by name, with nothing written, where the site would empty it.
TEST_F(TemplateTest, ANumberIsKeptAsSetAndLandsOnlyWhereTheSiteHoldsIt) {
    struct Case {
        const char* what;
        std::string templateNumbers; // the template's Sets and its [TCV] lines
        const char* key;             // the number looked at
        std::string siteNumbers;     // the site's [TCV] lines
        bool refused;                // else applied
    };
    const std::string third = "Sets=editTCV1_3\r\n[TCV]\r\neditTCV1_3=0905333444\r\n";
    const std::string second = "Sets=editTCV1_2\r\n[TCV]\r\neditTCV1_2=0905333444\r\n";
    const Case cases[] = {
        {"third number, site with two", third, "editTCV1_3",
         "editTCV1_1=0911000111\r\neditTCV1_2=0911000222\r\n", false},
        {"third number, site with one", third, "editTCV1_3", "editTCV1_1=0911000111\r\n", true},
        {"second number, site with one", second, "editTCV1_2", "editTCV1_1=0911000111\r\n", false},
        {"second number, site with none", second, "editTCV1_2", "", true},
        {"second number, template's own first not set, site with one",
         "Sets=editTCV1_2\r\n[TCV]\r\neditTCV1_1=0944\r\neditTCV1_2=0905333444\r\n", "editTCV1_2",
         "editTCV1_1=0911000111\r\n", false},
        {"first and second, site with none",
         "Sets=editTCV1_1,editTCV1_2\r\n[TCV]\r\neditTCV1_1=0911\r\n"
         "editTCV1_2=0905333444\r\n",
         "editTCV1_2", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path("template.tvl"), "[Template]\r\nName=Numbers\r\n" + c.templateNumbers);
        const std::string site = "[Site]\r\nName=Shop\r\n[TCV]\r\n" + c.siteNumbers;
        writeBytes(path("site.tvl"), site);
        const Template made = loadTemplate(path("template.tvl"));
        ASSERT_NE(made.value(field(c.key)), nullptr);
        EXPECT_EQ(*made.value(field(c.key)), "0905333444");
        for (const bool dryRun : {true, false}) {
            try {
                const auto rows = applyTemplateToFile(made, path("site.tvl"), path("site.tvl"),
                                                      dryRun, kLegacy, {});
                EXPECT_FALSE(c.refused) << "applied";
                EXPECT_NE(std::ranges::find(rows, field(c.key), &FieldDifference::field),
                          rows.end());
            } catch (const FileError& error) {
                EXPECT_TRUE(c.refused) << error.what();
                EXPECT_EQ(std::string(error.what()),
                          displayPath(path("site.tvl")) + ": '" + c.key +
                              "' is not kept: the number before it in the list is empty");
            }
        }
        Configuration after;
        openConfiguration(after, path("site.tvl"));
        if (c.refused)
            EXPECT_EQ(readBytes(path("site.tvl")), site); // nothing written
        else
            EXPECT_EQ(after.text(field(c.key)), "0905333444");
    }
}

// In memory, as the window applies its preview's ticked rows: a number whose
// earlier entry was left unticked is refused by name and nothing is written.
TEST_F(TemplateTest, TickedRowsThatLeaveANumberBehindAnEmptyOneAreRefused) {
    Configuration values;
    values.setText(field("editTCV1_1"), "0911");
    values.setText(field("editTCV1_2"), "0905333444");
    const Template numbers =
        makeTemplate("Numbers", values, {field("editTCV1_1"), field("editTCV1_2")});
    const Configuration empty;
    auto rows = templateChanges(numbers, empty);
    ASSERT_EQ(rows.size(), 2u);

    Configuration site = empty;
    applyTemplateRows(rows, site, std::string("Shop"));
    EXPECT_EQ(site.text(field("editTCV1_2")), "0905333444");

    rows.erase(rows.begin()); // the installer unticks the first number
    site = empty;
    for (const char* where : {"Shop", ""}) {
        try {
            applyTemplateRows(rows, site, std::string(where));
            ADD_FAILURE() << "applied";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string(*where ? "Shop: " : "") +
                          "'editTCV1_2' is not kept: the number before it in the list is empty");
        }
        EXPECT_EQ(site, empty);
    }
}

// A template that empties a number takes the site's numbers after it along:
// they are rows of the preview and of the file's changes, never a silent loss,
// and leaving such a row out is refused by name.
TEST_F(TemplateTest, NumbersTheListEmptiesWithATemplatesNumberAreRowsToo) {
    writeBytes(path("template.tvl"), "[Template]\r\nName=None\r\nSets=editTCV1_2\r\n");
    const std::string site = "[Site]\r\nName=Shop\r\n[TCV]\r\neditTCV1_1=0911\r\n"
                             "editTCV1_2=0922\r\neditTCV1_3=0933\r\n";
    writeBytes(path("site.tvl"), site);
    const Template none = loadTemplate(path("template.tvl"));
    const std::vector<FieldDifference> expected{{field("editTCV1_2"), "0922", ""},
                                                {field("editTCV1_3"), "0933", ""}};

    Configuration read;
    openConfiguration(read, path("site.tvl"));
    auto rows = templateChanges(none, read);
    EXPECT_EQ(rows, expected);
    rows.pop_back(); // the installer unticks the third number
    Configuration kept = read;
    try {
        applyTemplateRows(rows, kept, std::string("Shop"));
        ADD_FAILURE() << "applied";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Shop: 'editTCV1_3' would be emptied: the number before it in the list is "
                  "emptied");
    }
    EXPECT_EQ(kept, read);

    EXPECT_EQ(applyTemplateToFile(none, path("site.tvl"), path("site.tvl"), false, kLegacy),
              expected);
    const std::string written = readBytes(path("site.tvl"));
    EXPECT_NE(written.find("editTCV1_3=\r\n"), std::string::npos) << written;
    Configuration after;
    openConfiguration(after, path("site.tvl"));
    EXPECT_EQ(after.text(field("editTCV1_1")), "0911");
    EXPECT_TRUE(templateChanges(none, after).empty());
}

// A radio pair is one choice: the member a template sets decides both, and a
// pair whose members are both set is read as a configuration reads it.
TEST_F(TemplateTest, ARadioPairIsAppliedAsTheMembersItSetsSay) {
    const struct {
        const char* lines; // the template's Sets and [AKT-DEAKT] lines
        bool second;       // the second member is the one applied
    } cases[] = {
        {"Sets=rbVST1_1\r\n[AKT-DEAKT]\r\nrbVST1_1=1\r\n", false},
        {"Sets=rbVST1_1\r\n[AKT-DEAKT]\r\nrbVST1_1=0\r\n", true},
        {"Sets=rbVST1_2\r\n[AKT-DEAKT]\r\nrbVST1_2=1\r\n", true},
        {"Sets=rbVST1_2\r\n[AKT-DEAKT]\r\nrbVST1_2=0\r\n", false},
        {"Sets=rbVST1_1,rbVST1_2\r\n[AKT-DEAKT]\r\nrbVST1_1=0\r\nrbVST1_2=0\r\n", false},
        {"Sets=rbVST1_1,rbVST1_2\r\n[AKT-DEAKT]\r\nrbVST1_1=1\r\nrbVST1_2=1\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        writeBytes(path("pair.tvl"), std::string("[Template]\r\nName=Pair\r\n") + c.lines);
        const Template pair = loadTemplate(path("pair.tvl"));
        for (const bool siteSecond : {false, true}) {
            Configuration site;
            site.setChecked(field(siteSecond ? "rbVST1_2" : "rbVST1_1"), true);
            applyTemplateRows(templateChanges(pair, site), site);
            EXPECT_EQ(site.isChecked(field("rbVST1_2")), c.second);
            EXPECT_EQ(site.isChecked(field("rbVST1_1")), !c.second);
            EXPECT_TRUE(templateChanges(pair, site).empty());
        }
    }
}

} // namespace
} // namespace tarvel::sites
