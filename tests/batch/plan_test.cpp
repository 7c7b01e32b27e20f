// The plan: CSV as spreadsheets write it, and every row built and checked as
// a send would check it, each problem named by row and key.
#include "batch/csv.h"
#include "batch/file_sources.h"
#include "batch/plan.h"
#include "files/configuration_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace tarvel::testing {
namespace {

using namespace batch;
namespace fs = std::filesystem;

// Cases compare fields alone, because `CsvLine` also carries a line number; that number is checked
// apart, at the end.
TEST(Csv, ReadsFieldsAsSpreadsheetsWriteThem) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<CsvRecord> records;
    };
    // A comma makes a cell even when nothing stands beside it, so `,,` is a record of three empty
    // cells, while a bare line break is no record. The pair of quotes in the last case is what
    // turns an otherwise blank line into a record of one empty cell.
    const Case cases[] = {
        {"plain-lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"crlf-and-no-last-break", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"empty-cells", "a,,c\n,,\n", {{"a", "", "c"}, {"", "", ""}}},
        {"quoted-comma-quote-and-break",
         "\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
         {{"x,y", "say \"hi\"", "two\r\nlines"}}},
        {"byte-order-mark", "\xEF\xBB\xBFsite\nA\n", {{"site"}, {"A"}}},
        {"blank-lines-left-out", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"quoted-empty-is-a-record", "\"\"\n", {{""}}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRecord> got;
        for (const CsvLine& line : parseCsv(c.text))
            got.push_back(line.fields);
        EXPECT_EQ(got, c.records) << c.name;
    }
    // The record a quoted line break spans starts on its own line.
    const auto lines = parseCsv("h\n\"a\nb\"\nc\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].line, 4);
}

TEST(Csv, RefusesWhatIsNoCsvNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb\"c\n", "line 2: a quote inside a field that does not start with one"},
        {"a\n\"b\"c\n", "line 2: text after a closing quote"},
        {"a\n\"b\n", "line 2: a quoted field does not end"},
    };
    for (const auto& [text, message] : cases) {
        try {
            parseCsv(text);
            // Reached only when `parseCsv` returned instead of throwing.
            ADD_FAILURE() << text;
        } catch (const CsvError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(Csv, WritesWhatItReadsBack) {
    // One field for each reason to quote, with an empty one last. That one is written as nothing,
    // which leaves the comma directly before the CRLF. The break inside a cell stays a plain LF,
    // so reading back gives the same bytes.
    const CsvRecord record = {"plain", "with,comma", "with \"quote\"", "two\nlines", ""};
    EXPECT_EQ(csvRecord(record), "plain,\"with,comma\",\"with \"\"quote\"\"\",\"two\nlines\",\r\n");
    EXPECT_EQ(parseCsv(csvRecord(record)).at(0).fields, record);
}

// Gives each test its own folder with one site, one usable template and one that names an unknown
// key. Plans are written to `plan.csv` in that folder, and the names in their cells are looked up
// from there.
class PlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device entropy;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  ("tarvel-plan-test-" + std::to_string(entropy()) + std::to_string(entropy()));
        fs::create_directories(folder_);
        // Just these two keys are set. Tests below count on the others being untouched, for
        // example on `editPCO_1` reading empty when no template fills it.
        Configuration site;
        site.setText("editTCV1_1", "0905111222");
        site.setText("memoSMSV1", "Alarm");
        saveConfiguration(site, folder_ / "gate.tvl");
        write("company.tvl", "[Template]\r\nName=Company\r\nSets=editPCO_1, editAKT_1\r\n"
                             "[PCO]\r\neditPCO_1=0800123123\r\n[AKT]\r\neditAKT_1=3A\r\n");
        // `Sets` lists the keys a template brings, and `noSuchKey` is no field, so using this file
        // must be reported as a problem of the row.
        write("bad-template.tvl", "[Template]\r\nSets=editPCO_1,noSuchKey\r\n");
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void write(const char* name, const std::string& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before anything reads it. Binary mode keeps line breaks and non-ASCII bytes exactly
        // as given.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    // Goes through a real file, so reading and decoding are tested too. Each call replaces the
    // plan before it, and a `PlanError` passes through to the caller.
    Plan plan(const std::string& text) {
        write("plan.csv", text);
        return readPlan(folder_ / "plan.csv");
    }
    // Runs the whole check and turns each problem into its text, in the order reported; tests that
    // compare the list therefore also fix that order.
    std::vector<std::string> problems(const std::string& text) {
        FileSources sources(folder_);
        std::vector<std::string> found;
        for (const PlanProblem& p : checkPlan(plan(text), sources))
            found.push_back(problemText(p));
        return found;
    }

    fs::path folder_;
};

TEST_F(PlanTest, ARowIsItsSiteThenItsTemplateThenItsCells) {
    FileSources sources(folder_);
    const Plan p = plan("site,template,editTCV1_2,memoSMSV1,rbVST1_2\n"
                        "gate.tvl,company.tvl,+421900,\"Nov\xC3\xA1 Ves, gate\",1\n"
                        "gate.tvl,,,,\n");
    // The index counts from 0 and the row's own number from 1, as the messages do.
    const BuiltRow first = buildRow(p, 0, sources);
    // The message after `<<` is evaluated only on failure, so `at(0)` is not reached when the list
    // is empty.
    EXPECT_TRUE(first.problems.empty()) << problemText(first.problems.at(0));
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.site, "gate.tvl");
    EXPECT_EQ(*first.config.text("editTCV1_1"), "0905111222"); // from the site
    EXPECT_EQ(*first.config.text("editTCV1_2"), "+421900");    // from its cell
    // The two UTF-8 bytes C3 A1 become the single byte E1, and the quoted comma stays part of the
    // text.
    EXPECT_EQ(*first.config.text("memoSMSV1"), "Nov\xE1 Ves, gate");
    EXPECT_EQ(*first.config.text("editPCO_1"), "0800123123"); // from the template
    EXPECT_EQ(*first.config.text("editAKT_1"), "3A");
    EXPECT_EQ(*first.config.text("rbVST1_2"), "1");
    EXPECT_EQ(*first.config.text("rbVST1_1"), "0");
    // Empty cells leave the site's values.
    const BuiltRow second = buildRow(p, 1, sources);
    EXPECT_TRUE(second.problems.empty());
    EXPECT_EQ(*second.config.text("memoSMSV1"), "Alarm");
    // The second row names no template, so the number the first row took from one must not show up
    // here.
    EXPECT_EQ(*second.config.text("editPCO_1"), "");
    EXPECT_NE(first.fingerprint, second.fingerprint);
}

TEST_F(PlanTest, EveryProblemIsNamedByRowAndKey) {
    // The whole list is compared, so one problem too many fails as well. Checking goes on after a
    // bad site: row 2 reports both its unknown site and its number out of range. Row 5 has one
    // cell more than the header, and its other cells are not reported.
    EXPECT_EQ(problems("site,editTCV1_1,spinINTERVAL,editAKT_1,memoSMSV1,rbVST1_1\n"
                       "gate.tvl,012345678901234567,,,,\n"
                       "missing.tvl,,300,,,\n"
                       ",,,zz,,\n"
                       "gate.tvl,,,,\xD0\x96 5,2\n"
                       "gate.tvl,,,,,,extra\n"
                       "gate.tvl,09AB12,,,,\n"),
              (std::vector<std::string>{
                  "row 1, editTCV1_1: 18 characters; the dialer takes 14",
                  "row 2, site: no site or file missing.tvl",
                  "row 2, spinINTERVAL: '300' is out of range for \"Send every\" (0 to 180)",
                  "row 3, site: no site named",
                  "row 3, editAKT_1: \"zz\" is not hexadecimal; the dialer would get 0 for it",
                  "row 4, memoSMSV1: \"\xD0\x96 5\" holds a letter windows-1252 has no byte for",
                  "row 4, rbVST1_1: \"2\" is neither 1 nor 0",
                  "row 5: 7 cells under 6 columns",
                  "row 6, editTCV1_1: \"A\" is not a phone number's character (0-9, +, *, #): "
                  "no read of the dialer could be confirmed",
              }));
}

// gate.tvl holds the first number of list 1 and not the second.
TEST_F(PlanTest, ANumberIsKeptWhateverTheColumnsOrderOrNamedWhenItsListCannotHoldIt) {
    struct Case {
        const char* name;
        std::string plan;
        std::vector<std::string> problems;
        // What the two fields must hold once the row is built, whether or not a problem was
        // reported.
        const char* second;
        const char* third;
    };
    // In reverse order 0903 comes up while the second place is still empty, yet both numbers must
    // be kept, so a cell cannot be judged before the whole row is known. With a gap, the second
    // place stays empty, and 0903 must be reported and its field left empty.
    const Case cases[] = {
        {"columns-in-list-order",
         "site,editTCV1_2,editTCV1_3\ngate.tvl,0902,0903\n",
         {},
         "0902",
         "0903"},
        {"columns-in-reverse-order",
         "site,editTCV1_3,editTCV1_2\ngate.tvl,0903,0902\n",
         {},
         "0902",
         "0903"},
        {"a-gap-before-the-number",
         "site,editTCV1_3\ngate.tvl,0903\n",
         {"row 1, editTCV1_3: \"0903\" is not kept: the number before it in the list is empty"},
         "",
         ""},
    };
    for (const Case& c : cases) {
        FileSources sources(folder_);
        const BuiltRow row = buildRow(plan(c.plan), 0, sources);
        std::vector<std::string> found;
        for (const PlanProblem& p : row.problems)
            found.push_back(problemText(p));
        EXPECT_EQ(found, c.problems) << c.name;
        EXPECT_EQ(*row.config.text("editTCV1_2"), c.second) << c.name;
        EXPECT_EQ(*row.config.text("editTCV1_3"), c.third) << c.name;
    }
}

TEST_F(PlanTest, CellsBecomeTheBytesOfTheCodePageOfTexts) {
    FileSources sources(folder_);
    // One plan is built twice: its cells stay text until `buildRow` turns them into bytes of the
    // code page it is given. Windows-1250 has both letters, as 8E and E8. Windows-1252 has the
    // first but not the second, which makes one problem for the cell.
    const Plan p = plan("site,memoSMSV1\ngate.tvl,\xC5\xBDilina \xC4\x8D\n");
    const BuiltRow central = buildRow(p, 0, sources, text::CodePage::Windows1250);
    EXPECT_TRUE(central.problems.empty());
    EXPECT_EQ(*central.config.text("memoSMSV1"), "\x8Eilina \xE8");
    const BuiltRow western = buildRow(p, 0, sources, text::CodePage::Windows1252);
    ASSERT_EQ(western.problems.size(), 1u);
    EXPECT_EQ(western.problems[0].key, "memoSMSV1");
}

TEST_F(PlanTest, TheHeaderNamesASourceAndFieldKeysOnce) {
    // The trailing comma makes a fourth column with an empty name. The row below it adds no
    // problem of its own.
    EXPECT_EQ(problems("editTCV1_1,editTCV1_1,editTCV9_9,\n1,2,3,4\n"),
              (std::vector<std::string>{
                  "header: no site or template column",
                  "header, editTCV1_1: the column is given twice",
                  "header, editTCV9_9: no field has this key",
                  "header: a column without a name",
              }));
    // A template column alone is enough for the header, and these rows are not blamed for naming
    // no site. The first message is compared at both ends only, leaving room for the folder's
    // path, which differs on each run.
    const auto found = problems("template\nbad-template.tvl\nnone.tvl\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].starts_with("row 1, template: ")) << found[0];
    EXPECT_TRUE(found[0].ends_with("bad-template.tvl: the template sets 'noSuchKey', which is no "
                                   "field"))
        << found[0];
    EXPECT_EQ(found[1], "row 2, template: no template none.tvl");
}

TEST_F(PlanTest, SitesAndTemplatesComeFromTheLibraryByName) {
    // The library files are called `north.tvl` and `c.tvl`, so the plan's names can match only
    // through their `Name` lines, and in other letter case. The folder also holds a `company.tvl`
    // with another number; reading 0800999 proves the library's template was taken.
    fs::create_directories(folder_ / "library" / "templates");
    write("library/north.tvl", "[Site]\r\nName=Gate North\r\n[TCV]\r\neditTCV1_1=0911222333\r\n");
    write("library/templates/c.tvl",
          "[Template]\r\nName=Company\r\nSets=editPCO_1\r\n[PCO]\r\neditPCO_1=0800999\r\n");
    write("plan.csv", "site,template\ngate north,company\nGate South,company\n");
    FileSources sources(folder_, folder_ / "library");
    const Plan p = readPlan(folder_ / "plan.csv");
    const BuiltRow row = buildRow(p, 0, sources);
    EXPECT_TRUE(row.problems.empty()) << problemText(row.problems.at(0));
    EXPECT_EQ(*row.config.text("editTCV1_1"), "0911222333");
    EXPECT_EQ(*row.config.text("editPCO_1"), "0800999");
    const BuiltRow missing = buildRow(p, 1, sources);
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(problemText(missing.problems[0]), "row 2, site: no site or file Gate South");
}

TEST_F(PlanTest, APlanThatCannotBeReadSaysWhy) {
    FileSources sources(folder_);
    EXPECT_THROW(readPlan(folder_ / "none.csv"), PlanError);
    EXPECT_THROW(plan(""), PlanError);
    // An open quote is a `CsvError` when parsed directly, but must reach the caller of `readPlan`
    // as a `PlanError`. The bytes in the next plan are not valid UTF-8.
    EXPECT_THROW(plan("site\n\"gate.tvl\n"), PlanError);
    EXPECT_THROW(plan("site\n\xFF\xFE\n"), PlanError);
}

} // namespace
} // namespace tarvel::testing
