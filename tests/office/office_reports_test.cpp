/*
 * Checks the office's two reports and the way a table becomes a file. Snapshots pass through a
 * filter and are joined with the site list by name to give the transfers table, while sites are
 * compared with the templates saved in a library to give the sites table. Both come out as a Table
 * of a header and text rows, which is also what the CSV and workbook writers take. Expected rows
 * are matched by position, so the order of the input matters throughout.
 */
#include "office/office_reports.h"

#include "sites/site_template.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace tarvel::office {
namespace {

using namespace std::chrono;

// Every snapshot gets the same time point, 20 December 2026; only the local text differs. The day
// filter can therefore pass only by reading that text: "d", at 00:30+01:00 on the 21st, is still
// the 20th in UTC but must count as the 21st.
history::SnapshotInfo transfer(const std::string& id, const std::string& local,
                               const std::string& site, const std::string& technician) {
    history::SnapshotInfo info;
    info.id = id;
    info.time = {sys_days(year(2026) / 12 / 20), local};
    info.direction = history::Direction::Sent;
    info.port = "COM3";
    info.site = site;
    info.author = {technician, "van-2"};
    info.verified = true;
    info.verifyResult = "passed";
    return info;
}

// The id is the last column of a transfers row, so it is enough to tell which snapshots were
// chosen and in what order.
std::vector<std::string> ids(const Table& table) {
    std::vector<std::string> out;
    for (const auto& row : table.rows)
        out.push_back(row.back());
    return out;
}

TEST(OfficeReports, TransfersAreChosenByDaySiteAndTechnician) {
    // Newest first, as the history lists them; the days are the local ones.
    const std::vector<history::SnapshotInfo> history = {
        transfer("d", "2026-12-21T00:30:00+01:00", "Obchod Nová Ves", "Jana Nováková"),
        transfer("c", "2026-12-20T23:59:59+01:00", "Farm", "Peter"),
        transfer("b", "2026-12-20T08:00:00+01:00", "obchod nová ves", "peter"),
        transfer("a", "2026-12-19T10:00:00+01:00", "", "Jana Nováková"),
    };
    sites::SiteEntry shop;
    shop.info.name = "Obchod Nová Ves";
    shop.info.customer = "Jana, s.r.o.";
    const struct {
        const char* name;
        // Given in the order first day, last day, site, technician; an empty field sets no limit.
        // Both days are included, so the same day twice selects that whole day, up to 23:59:59 in
        // "c". Letter case is folded beyond ASCII too, as "Á" has to match "á".
        ReportFilter filter;
        std::vector<std::string> ids;
    } cases[] = {
        {"everything", {}, {"d", "c", "b", "a"}},
        {"one-day", {"2026-12-20", "2026-12-20", {}, {}}, {"c", "b"}},
        {"from-a-day-on", {"2026-12-21", {}, {}, {}}, {"d"}},
        {"until-a-day", {{}, "2026-12-19", {}, {}}, {"a"}},
        {"a-site-whatever-its-letter-case", {{}, {}, "OBCHOD NOVÁ VES", {}}, {"d", "b"}},
        {"a-technician-whatever-his-letter-case", {{}, {}, {}, "PETER"}, {"c", "b"}},
        {"all-at-once", {"2026-12-20", {}, "Obchod Nová Ves", "Peter"}, {"b"}},
        {"nothing-in-those-days", {"2027-01-01", {}, {}, {}}, {}},
    };
    for (const auto& c : cases) {
        const Table table = transfersReport(history, {shop}, c.filter);
        EXPECT_EQ(ids(table), c.ids) << c.name;
        EXPECT_EQ(table.header.size(), 9u) << c.name;
        for (const auto& row : table.rows)
            EXPECT_EQ(row.size(), table.header.size()) << c.name;
    }
    const Table all = transfersReport(history, {shop}, {});
    EXPECT_EQ(all.rows[0], (std::vector<std::string>{"2026-12-21T00:30:00+01:00", "Jana Nováková",
                                                     "van-2", "Obchod Nová Ves", "Jana, s.r.o.",
                                                     "sent", "passed", "COM3", "d"}));
    EXPECT_EQ(all.rows[2][4], "Jana, s.r.o."); // the site named in another letter case
    EXPECT_EQ(all.rows[1][4], "");             // no such site in the library
}

TEST(OfficeReports, DaysAreCheckedDays) {
    // Both the form and the calendar count: 29 February exists in 2024 but not in 2025, and a
    // month needs its two digits.
    for (const char* day : {"2026-12-20", "2024-02-29"})
        EXPECT_TRUE(isDate(day)) << day;
    for (const char* day : {"2026-12-32", "2025-02-29", "2026-1-20", "20261220", "2026-12-2x", ""})
        EXPECT_FALSE(isDate(day)) << day;
}

// The office reads each site's standing with its template as the Sites window
// tells it: a row left out of the preview is no site in line.
TEST(OfficeReports, SitesTellEachStandingWithTheirTemplate) {
    testing::TemporaryFolder folder;
    sites::SiteLibrary library(folder.path() / "sites");
    // The template covers this one field, so it alone decides whether a site is in line.
    const FieldId code = *catalogue::find("editPCO_3");
    Configuration values;
    values.setText(code, "1234");
    const sites::Template company = sites::makeTemplate("Firma", values, {code});
    library.saveTemplate(company);
    Configuration other;
    other.setText(code, "9999");
    const struct {
        const char* name;
        const char* templateName;
        bool recordsDigest;
        const Configuration& holds;
        // A site holding 9999 where the template has 1234 differs. With another digest recorded
        // the answer is "template changed", even though the site's value still equals the
        // template's.
        const char* state;
    } cases[] = {
        {"in-line", "Firma", true, values, "in line"},
        {"row-left-out", "Firma", true, other, "site differs"},
        {"template-changed-since", "Firma", false, values, "template changed"},
        {"template-gone", "Retired", true, values, "template not in the library"},
        {"no-template", "", false, values, ""},
    };
    std::vector<sites::SiteEntry> entries;
    for (const auto& c : cases) {
        sites::SiteEntry site;
        site.info.name = c.name;
        if (*c.templateName) {
            // Recorded first, so that the name and digest set below replace what it wrote.
            // "Retired" thus carries the digest of a real template under a name the library does
            // not hold.
            sites::recordTemplate(company, site.info);
            site.info.templateName = c.templateName;
            if (!c.recordsDigest)
                site.info.templateDigest = "an earlier version's digest";
        }
        site.configuration = c.holds;
        entries.push_back(site);
    }
    const Table table = sitesReport(library, entries, {}, {});
    // Stops here on a wrong count, since the loop below indexes rows and cases together.
    ASSERT_EQ(table.rows.size(), std::size(cases));
    EXPECT_EQ(table.header[3], "template state");
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        EXPECT_EQ(table.rows[i][3], cases[i].state) << cases[i].name;
}

TEST(ReportTable, CsvQuotesWhatNeedsItAndFilesAreWrittenByTheirExtension) {
    const Table table{"T", {"a", "b"}, {{"plain", "with, comma"}, {"say \"hi\"", "two\nlines"}}};
    // The byte order mark is a literal of its own because the "a" after it is a hex digit and
    // would be taken into the \xBF escape. Rows end in CRLF, while a line feed inside a quoted
    // cell stays as it is.
    EXPECT_EQ(csvText(table), "\xEF\xBB\xBF"
                              "a,b\r\n"
                              "plain,\"with, comma\"\r\n"
                              "\"say \"\"hi\"\"\",\"two\nlines\"\r\n");
    testing::TemporaryFolder folder;
    // The upper-case extension must still choose CSV.
    writeTable(table, folder.path() / "report.CSV");
    EXPECT_EQ(testing::readBytes(folder.path() / "report.CSV"), csvText(table));
    EXPECT_THROW(writeTable(table, folder.path() / "report.txt"), UnknownFormat);
    // A missing folder is an error; it is not created.
    EXPECT_THROW(writeTable(table, folder.path() / "missing" / "report.csv"), FileError);
    if (writesWorkbooks()) {
        writeTable(table, folder.path() / "report.xlsx");
        // A workbook is a zip archive.
        EXPECT_TRUE(testing::readBytes(folder.path() / "report.xlsx").starts_with("PK\x03\x04"));
        EXPECT_THROW(writeTable(table, folder.path() / "missing" / "report.xlsx"), FileError);
        // Nothing is left beside it.
        int files = 0;
        // The two are report.CSV and report.xlsx, so the refused and failed writes must have left
        // neither a partial file nor a new folder here.
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(folder.path()))
            ++files;
        EXPECT_EQ(files, 2);
    }
}

} // namespace
} // namespace tarvel::office
