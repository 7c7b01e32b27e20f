// Who last changed each field of a site: recorded by every library write that
// changes a field (a save, a template applied, a merge of versions), per field,
// in the site's own section; files without the record read as they always did.

#include "sites/field_changes.h"

#include "files/configuration_file.h"
#include "sites/conflict_copies.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "sites/site_template.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::readBytes;
using testing::writeBytes;

// Saves sites under fixed signatures and times, then checks which technician, computer and time
// the record names for each field. The helpers build on each other: a time from here goes through
// signedBy into the site's info, saveChange writes it with one changed field, and changerOf turns
// the record read back into one comparable string. The tests follow the record through plain
// saves, a rename, a template and a merge, and through a file that began without one. The last
// test hands raw entries straight to the reader, with no file on disk.
sys_seconds at(int hour, int minute = 0) {
    return sys_days(year(2026) / 12 / 20) + hours(hour) + minutes(minute);
}

// The name must be one the catalogue knows, since the result is dereferenced at once.
FieldId field(const char* name) {
    return *catalogue::find(name);
}

// "technician@computer@time" for a field, or "-" when the record holds none.
std::string changerOf(const ChangeRecord& record, const char* name) {
    const FieldChange* change = record.of(field(name));
    return change ? change->author.technician + "@" + change->author.computer + "@" + change->when
                  : "-";
}

// Takes the info by value, so the caller's own keeps its old signature and can be signed again for
// another save.
SiteInfo signedBy(SiteInfo info, const history::Author& author, sys_seconds when) {
    stampSave(info, author, when);
    return info;
}

// Saves `site` with `name` set to `value`, signed by `author` at `when`.
void saveChange(SiteFile& site, const char* name, const std::string& value,
                const history::Author& author, sys_seconds when) {
    // Starts from what the site holds now, so that just the named field differs. A fresh
    // Configuration would blank the other fields, and the record would name this author for those
    // as well.
    Configuration config = site.configuration();
    config.setText(name, value);
    site.save(config, signedBy(site.info(), author, when));
}

TEST(FieldChanges, EachFieldNamesTheTechnicianWhoseSaveChangedItLast) {
    testing::TemporaryFolder folder;
    SiteLibrary library(folder.path() / "sites");
    Configuration config;
    config.setText("editTCV1_1", "0905111222");
    SiteInfo info;
    info.name = "Pekáreň";
    const fs::path file = library.create(config, signedBy(info, {"Jana", "OFFICE-PC"}, at(8)));
    // A name and a computer holding the separator and the escape come back whole.
    const history::Author odd{"Peter; \\Horváth", "LAP;TOP\\7"};
    {
        // Each save opens the file anew, as another computer would, so earlier entries survive
        // only if they were read from the file and written back.
        SiteFile site = SiteFile::open(file);
        saveChange(site, "editPCO_3", "0413", odd, at(9));
    }
    {
        SiteFile site = SiteFile::open(file);
        saveChange(site, "memoSMSV1", "Poplach", {"Eva", "VAN-2"}, at(10));
        // Saved again with nothing changed: no field is said to be changed by it.
        site.save(site.configuration(), signedBy(site.info(), {"Ivan", "HOME"}, at(11)));
    }
    library.rename(file, "Pekáreň Hlavná");
    // The site is looked up by its new name because the path from before the rename may no longer
    // be its file.
    const auto renamed = library.findSite("Pekáreň Hlavná");
    ASSERT_TRUE(renamed);
    const ChangeRecord record = SiteFile::open(renamed->file).changes();
    const struct {
        const char* field;
        std::string changer;
    } cases[] = {
        {"editTCV1_1", "Jana@OFFICE-PC@2026-12-20T08:00:00Z"}, // set when the site was made
        {"editPCO_3", "Peter; \\Horváth@LAP;TOP\\7@2026-12-20T09:00:00Z"},
        {"memoSMSV1", "Eva@VAN-2@2026-12-20T10:00:00Z"},
        {"editTCV1_2", "-"}, // as the start left it
        {"rbVST1_1", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(changerOf(record, c.field), c.changer) << c.field;
    // The record still begins at the save that made the site, 08:00; the later saves at 9, 10 and
    // 11 do not move it.
    EXPECT_EQ(record.since, "2026-12-20T08:00:00Z");
}

TEST(FieldChanges, TheConfigurationsSectionsStayAsTheyAreWrittenWithoutTheRecord) {
    testing::TemporaryFolder folder;
    Configuration config;
    config.setText("editTCV1_1", "0905111222");
    config.setText("memoSMSV2", "Požiar");
    config.setChecked("rbVST2_2", true);
    SiteInfo info;
    info.name = "Sklad";
    const fs::path file = folder.path() / "Sklad.tvl";
    ASSERT_TRUE(createSiteFile(file, config, signedBy(info, {"Jana", "PC"}, at(8))));
    SiteFile site = SiteFile::open(file);
    config.setText("editPCO_1", "0900");
    // The same configuration with one more number, so editPCO_1 is the one field this save
    // changes.
    site.save(config, signedBy(site.info(), {"Eva", "PC2"}, at(9)));

    // The fields alone, written to an empty document, give the bytes that the site's file must
    // begin with. If the record added anything among them, the comparison of the first part would
    // fail.
    ProfileDocument fieldsOnly;
    writeConfiguration(config, fieldsOnly);
    const std::string bytes = readBytes(file);
    ASSERT_EQ(bytes.substr(0, fieldsOnly.bytes().size()), fieldsOnly.bytes());
    const std::string rest = bytes.substr(fieldsOnly.bytes().size());
    // What follows the fields has to start with the site's own section, which leaves no room for
    // another section between them.
    EXPECT_EQ(rest.rfind("[Site]\r\n", 0), 0u) << rest;
    // In the file an entry runs time, computer, technician, unlike the order changerOf uses. The
    // line ends on both sides make the search match the entire line.
    EXPECT_NE(rest.find("\r\nChanged.editPCO_1=2026-12-20T09:00:00Z;PC2;Eva\r\n"),
              std::string::npos)
        << rest;
}

TEST(FieldChanges, AFileOfAnEarlierVersionReadsTheSameAndItsFirstSaveBeginsTheRecord) {
    testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "Old.tvl";
    // An earlier version's site: texts in the code page, no mark, no record.
    const std::string old = "[TCV]\r\neditTCV1_1=0905\r\n[PCO]\r\neditPCO_3=12\r\n"
                            "[Site]\r\nName=Obchod \xE8\xED\xF2\r\nTechnician=Jana\r\n"
                            "Computer=PC\r\nSaved=2026-12-01T07:00:00Z\r\n";
    writeBytes(file, old);
    // Opened before the save and kept, so the old contents remain at hand for the comparison after
    // it. The bytes E8 ED F2 in the name are č, í and ň in Windows-1250, hence the code page
    // given.
    const SiteFile before = SiteFile::open(file, text::CodePage::Windows1250);
    // Equal to a default record: a file without entries gives an empty record, not an error.
    EXPECT_EQ(before.changes(), ChangeRecord{});
    EXPECT_EQ(before.info().name, "Obchod číň");
    EXPECT_EQ(*before.configuration().text("editPCO_3"), "12");

    // The same file with a record reads the same fields and texts.
    SiteFile site = SiteFile::open(file, text::CodePage::Windows1250);
    saveChange(site, "editPCO_3", "0413", {"Eva", "VAN"}, at(9));
    const SiteFile after = SiteFile::open(file, text::CodePage::Windows1250);
    // The old fields with the one change made to them. No differences from this means that the
    // first save under the record altered nothing else.
    Configuration expected = before.configuration();
    expected.setText("editPCO_3", "0413");
    EXPECT_TRUE(differences(after.configuration(), expected).empty());
    EXPECT_EQ(after.info().name, "Obchod číň");
    // The record begins with the save at 9, not with the older Saved time of 1 December that the
    // file came with.
    EXPECT_EQ(after.changes().since, "2026-12-20T09:00:00Z");
    EXPECT_EQ(changerOf(after.changes(), "editPCO_3"), "Eva@VAN@2026-12-20T09:00:00Z");
    EXPECT_EQ(changerOf(after.changes(), "editTCV1_1"), "-"); // older than the record
}

TEST(FieldChanges, ATemplateAppliedNamesItsSignerOnTheFieldsItChanged) {
    testing::TemporaryFolder folder;
    Configuration config;
    config.setText("editPCO_1", "0900");
    SiteInfo info;
    info.name = "Dom";
    const fs::path file = folder.path() / "Dom.tvl";
    ASSERT_TRUE(createSiteFile(file, config, signedBy(info, {"Jana", "PC"}, at(8))));
    Configuration values;
    values.setText("editPCO_1", "0900"); // as the site has it: no change
    values.setText("editAKT_1", "3A");   // a change
    values.setChecked("rbVST1_2", true); // a change of both members of the pair
    // Both members of the pair are among the template's fields, though the values set just one of
    // them; checking rbVST1_2 turns rbVST1_1 off, and the record must name the signer for both.
    const Template applied = makeTemplate(
        "Shop", values,
        {field("editPCO_1"), field("editAKT_1"), field("rbVST1_1"), field("rbVST1_2")});
    // The same path is given twice, so the site is changed in place. The function passed in signs
    // the site's info, and that signature is the one the record takes for the changed fields.
    applyTemplateToFile(applied, file, file, false, text::CodePage::Windows1250,
                        [](SiteInfo& site) {
                            stampSave(site, {"Eva", "VAN"}, at(9));
                        });
    const ChangeRecord record = SiteFile::open(file).changes();
    // The template's 0900 equals the site's value, so applying it changes nothing and Jana's entry
    // from 08:00 stays.
    EXPECT_EQ(changerOf(record, "editPCO_1"), "Jana@PC@2026-12-20T08:00:00Z");
    EXPECT_EQ(changerOf(record, "editAKT_1"), "Eva@VAN@2026-12-20T09:00:00Z");
    EXPECT_EQ(changerOf(record, "rbVST1_1"), "Eva@VAN@2026-12-20T09:00:00Z");
    EXPECT_EQ(changerOf(record, "rbVST1_2"), "Eva@VAN@2026-12-20T09:00:00Z");
}

TEST(FieldChanges, AMergedFieldKeepsWhoChangedItInTheCopy) {
    testing::TemporaryFolder folder;
    SiteLibrary library(folder.path() / "sites");
    Configuration config;
    config.setText("editTCV1_1", "0905");
    SiteInfo info;
    info.name = "Shop";
    const fs::path file = library.create(config, signedBy(info, {"Jana", "PC"}, at(8)));
    // Two laptops offline: the sync service keeps the other one's save as a copy.
    const fs::path copyFile = file.parent_path() / "Shop (Peter's conflicted copy 2026-12-20).tvl";
    // Copied after the first save, so both files start with the same entries and part ways with
    // the saves at 9 and 10.
    fs::copy_file(file, copyFile);
    {
        SiteFile copy = SiteFile::open(copyFile);
        saveChange(copy, "editPCO_3", "0413", {"Peter", "LAPTOP-7"}, at(9));
        // A field an earlier version changed in the copy, unrecorded there.
        std::string bytes = readBytes(copyFile);
        // The 11 characters replaced are the key with its equals sign, so 0911 lands in front of
        // the empty value that the file holds for this field. Editing the bytes goes round the
        // save, which is why the copy's record knows nothing of this change.
        bytes.replace(bytes.find("editTCV1_2="), 11, "editTCV1_2=0911");
        writeBytes(copyFile, bytes);
    }
    SiteFile site = SiteFile::open(file);
    saveChange(site, "memoSMSV1", "Alarm", {"Jana", "PC"}, at(10));
    const SiteFile copy = SiteFile::open(copyFile);
    std::vector<FieldDifference> taken;
    // The differences also include memoSMSV1, which the site changed at 10. It is left out, so the
    // site's own text and its entry must outlast the merge.
    for (const FieldDifference& d : differences(site.configuration(), copy.configuration()))
        if (d.field == field("editPCO_3") || d.field == field("editTCV1_2"))
            taken.push_back(d);
    ASSERT_EQ(taken.size(), 2u);
    mergeConflictCopy(library, site, copy, taken, {"Eva", "OFFICE"}, at(11));
    const ChangeRecord record = SiteFile::open(file).changes();
    // The copy's record names Peter for this value, so his entry moves over with it and the one
    // who merges is not named.
    EXPECT_EQ(changerOf(record, "editPCO_3"), "Peter@LAPTOP-7@2026-12-20T09:00:00Z");
    // The copy has no entry for this value, so the merge's own author and time stand in: Eva at
    // 11.
    EXPECT_EQ(changerOf(record, "editTCV1_2"), "Eva@OFFICE@2026-12-20T11:00:00Z");
    EXPECT_EQ(changerOf(record, "memoSMSV1"), "Jana@PC@2026-12-20T10:00:00Z");
    EXPECT_EQ(changerOf(record, "editTCV1_1"), "Jana@PC@2026-12-20T08:00:00Z");
}

} // namespace
} // namespace tarvel::sites

namespace tarvel::sites {
namespace {

// An entry is time, computer and technician with semicolons between. A backslash keeps the next
// character as it is, so P\;C is the computer P;C. Once the first two parts are split off, the
// rest is the technician, which is why "; Jr" needs no escape. Quotes preserve a blank at the end,
// and letter case in the key does not matter. An entry with too few parts, no time or an unknown
// field is passed over without an error.
TEST(FieldChanges, RecordEntriesAreReadAsWrittenAndOthersPlayNoPart) {
    const struct {
        const char* name;
        const char* entry; // in [Site], after the UTF-8 mark
        const char* field;
        const char* changer; // as changerOf() tells it
    } cases[] = {
        {"plain", "Changed.editPCO_3=2026-12-20T09:40:00Z;PC;Jana", "editPCO_3",
         "Jana@PC@2026-12-20T09:40:00Z"},
        {"escaped", "Changed.editPCO_3=2026-12-20T09:40:00Z;P\\;C;Ja\\\\na; Jr", "editPCO_3",
         "Ja\\na; Jr@P;C@2026-12-20T09:40:00Z"},
        {"quoted-blanks", "Changed.editPCO_3=\"2026-12-20T09:40:00Z;PC;Jana \"", "editPCO_3",
         "Jana @PC@2026-12-20T09:40:00Z"},
        {"other-letter-case", "changed.EDITPCO_3=2026-12-20T09:40:00Z;PC;Jana", "editPCO_3",
         "Jana@PC@2026-12-20T09:40:00Z"},
        {"two-parts", "Changed.editPCO_3=2026-12-20T09:40:00Z;Jana", "editPCO_3", "-"},
        {"no-time", "Changed.editPCO_3=;PC;Jana", "editPCO_3", "-"},
        {"no-field", "Changed.editXYZ=2026-12-20T09:40:00Z;PC;Jana", "editPCO_3", "-"},
    };
    for (const auto& c : cases) {
        const std::string bytes =
            std::string("[PCO]\r\neditPCO_3=12\r\n[Site]\r\nName=Shop\r\nText=UTF-8\r\n") +
            c.entry + "\r\n";
        // Parsed from memory, so the reader is tested apart from the saving code, with entries a
        // save might not write itself.
        const ChangeRecord record =
            readChangeRecord(ProfileDocument::parse(bytes), text::CodePage::Windows1250);
        EXPECT_EQ(changerOf(record, c.field), c.changer) << c.name;
        // Each case holds a single entry, so more than one recorded field would mean that it was
        // counted for a field it does not name.
        EXPECT_LE(record.fields.size(), 1u) << c.name;
    }
}

} // namespace
} // namespace tarvel::sites
