// One run of a plan as both hosts take it: each sent row kept in the history
// as its site's transfer, with the site's real file; the sheets naming the
// site; a damaged progress or a changed finished row refused with what to do.
#include "batch/plan_job.h"
#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/leftover_files.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace tarvel::testing {
namespace {

using namespace batch;
namespace fs = std::filesystem;

class PlanJobTest : public ::testing::Test {
protected:
    // Row 1 names its site by name, in capitals with accented letters, so matching must ignore
    // case beyond ASCII; row 2 names a file beside the plan that has no site name. Each row's
    // editTCV1_1 comes from the site's file and its editTCV1_2 from the plan.
    void SetUp() override {
        fs::create_directories(folder_.path() / "sites");
        Configuration site;
        site.setText("editTCV1_1", "0905111222");
        saveConfiguration(site, folder_.path() / "beside.tvl");
        write("sites/posta.tvl", "[Site]\r\nName=Pošta Ôčová\r\nAddress=Hlavná 5\r\nText=UTF-8\r\n"
                                 "[TCV]\r\neditTCV1_1=0911222333\r\n");
        write("plan.csv", "site,editTCV1_2\r\nPOŠTA ÔČOVÁ,0905000001\r\nbeside.tvl,0905000002\r\n");
    }
    // The name is taken as UTF-8 and does not depend on the system's code page, and binary mode
    // keeps the \r\n as given. An existing file is replaced, and it is closed before the call
    // returns, so it can be read at once.
    void write(const char* name, const std::string& bytes) {
        std::ofstream(folder_.path() / fs::path(std::u8string(name, name + std::strlen(name))),
                      std::ios::binary)
            << bytes;
    }
    // Without a log no history is kept, and `warn` is left empty for the tests that need it to
    // fill in.
    JobSetup setup(history::TransferLog* log = nullptr) {
        return {folder_.path() / "sites", text::CodePage::Windows1250, log, {}};
    }
    fs::path plan() const { return folder_.path() / "plan.csv"; }

    // Every row taken and ended as `end` says.
    static void sendAll(BatchRun& run, RowEnd end) {
        // Ends when take() has nothing more to give. A failed row is offered once more, so two
        // rows that fail pass through here four times. `end` is a copy used for each job, which is
        // why its index is set anew each time.
        while (const auto job = run.take("ttyUSB0", "A1")) {
            end.index = job->index;
            run.ended(*job, end);
        }
    }
    // The index is not set here: whoever ends the job has to copy it from that job first.
    static RowEnd confirmed() {
        RowEnd end;
        end.sent = true;
        end.verify = VerifyResult::Confirmed;
        end.port = "ttyUSB0";
        return end;
    }

    TemporaryFolder folder_;
};

TEST_F(PlanJobTest, ASentRowIsItsSitesTransferWithTheSitesRealFileAndItsSheetNamesTheSite) {
    history::HistoryStore store(folder_.path() / "history");
    // A fixed clock. Its two parts are the same instant, as a count of seconds and as text one
    // hour ahead of UTC, so they have to be changed together.
    history::TransferLog log(store, [] {
        return history::Moment{std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)),
                               "2027-01-15T09:00:00+01:00"};
    });
    PlanJob job(plan(), setup(&log));
    // at(0) would throw on an empty list, but the message after << is evaluated only when the
    // assertion fails, and then there is a problem to show.
    ASSERT_TRUE(job.problems().empty()) << problemText(job.problems().at(0));
    BatchRun& run = job.begin({}, {});
    sendAll(run, confirmed());
    EXPECT_EQ(job.doneCount(), 2u);
    EXPECT_TRUE(job.notDone().empty());

    const auto snapshots = store.list().snapshots;
    ASSERT_EQ(snapshots.size(), 2u);
    struct Expected {
        std::string site;
        fs::path file;
    };
    const Expected expected[] = {{"Pošta Ôčová", folder_.path() / "sites" / "posta.tvl"},
                                 {"", folder_.path() / "beside.tvl"}};
    for (std::size_t n = 0; n < 2; ++n) {
        const std::string& id = run.records()[n].historyId;
        ASSERT_FALSE(id.empty());
        // Looked up by the id in the row's record, so the test does not depend on the order in
        // which the store lists its snapshots.
        const auto found = std::find_if(snapshots.begin(), snapshots.end(),
                                        [&](const auto& s) { return s.id == id; });
        ASSERT_NE(found, snapshots.end());
        EXPECT_EQ(found->site, expected[n].site);
        // Asks whether both paths lead to the same file, so a different spelling of the path does
        // not fail the test. The stored path is read as UTF-8.
        EXPECT_TRUE(fs::equivalent(
            fs::path(std::u8string(found->sourceFile.begin(), found->sourceFile.end())),
            expected[n].file))
            << found->sourceFile;
        EXPECT_NE(found->note.find("row " + std::to_string(n + 1)), std::string::npos);
    }

    std::vector<RowSheet> sheets;
    const auto failed = job.writeSheets(folder_.path() / "sheets", [&](const RowSheet& sheet) {
        sheets.push_back(sheet);
        // Returning false reports the sheet as not written; its path must then come back in
        // `failed`, while row 1's sheet is not affected.
        return sheet.row != 2; // the second cannot be written
    });
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].siteName, "Pošta Ôčová");
    EXPECT_EQ(sheets[0].siteAddress, "Hlavná 5");
    EXPECT_TRUE(fs::equivalent(sheets[0].siteFile, expected[0].file));
    // The sheet shows the built row: the first number is from the site's file, the second from the
    // plan's column.
    EXPECT_EQ(*sheets[0].config->text("editTCV1_1"), "0911222333");
    EXPECT_EQ(*sheets[0].config->text("editTCV1_2"), "0905000001");
    EXPECT_EQ(sheets[0].path, folder_.path() / "sheets" / "row-1.pdf");
    EXPECT_EQ(sheets[1].siteName, "");
    EXPECT_EQ(failed, std::vector<fs::path>{folder_.path() / "sheets" / "row-2.pdf"});
}

TEST_F(PlanJobTest, RowsNotDoneAreNamedTryByTryAndGetNoSheet) {
    PlanJob job(plan(), setup());
    BatchRun& run = job.begin({}, {});
    RowEnd failed;
    failed.port = "ttyUSB0";
    failed.partlySent = true;
    failed.reason = Message::sentence("The dialer stopped answering at record 57 of 294.");
    // Both rows fail twice, and the lines are grouped by row: 0 and 1 are the tries of row 1, 2
    // and 3 those of row 2.
    sendAll(run, failed);
    // Named as the Sites window names the site, not as the plan spelled it.
    const std::vector<Message> lines = job.notDone();
    ASSERT_EQ(lines.size(), 4u); // two tries of each row
    EXPECT_EQ(lines[0].english(),
              "row 1 (Pošta Ôčová) on ttyUSB0: The dialer stopped answering at record 57 of 294. "
              "The dialer now holds part of the old and part of the new configuration and must "
              "be sent again.");
    EXPECT_EQ(lines[2].english().substr(0, 28), "row 2 (beside.tvl) on ttyUSB");
    int written = 0;
    // An empty result alone could also mean that every sheet was written; the count of zero shows
    // that none was even asked for.
    EXPECT_TRUE(job.writeSheets(folder_.path() / "sheets",
                                [&](const RowSheet&) {
                                    ++written;
                                    return true;
                                })
                    .empty());
    EXPECT_EQ(written, 0);
}

TEST_F(PlanJobTest, ARunThatCannotBeginSaysWhyAndWhatToDo) {
    {
        // The block ends this job before the plan is changed, leaving its progress file for the
        // cases below.
        PlanJob first(plan(), setup());
        sendAll(first.begin({}, {}), confirmed());
    }
    // Row 1 was done; now it says something else.
    write("plan.csv", "site,editTCV1_2\r\nPOŠTA ÔČOVÁ,0905000009\r\nbeside.tvl,0905000002\r\n");
    struct Case {
        const char* name;
        std::string progress; // empty: as the first run left it
        std::string message;
        std::string hint;
    };
    const std::string progress = displayPath(progressFileOf(plan()));
    // The order matters: the first case needs the progress as the first run left it, and the
    // second overwrites it.
    const Case cases[] = {
        {"a-finished-row-changed", "",
         "Row 1 was programmed and confirmed, and has changed since in " + displayPath(plan()),
         "Restore the row, or move " + progress + " away to start the plan afresh."},
        {"damaged-progress", "row,site\r\n",
         progress + " is damaged: line 1: not the header of a progress file",
         "Move it away to start the plan afresh."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.progress.empty())
            write("plan.csv.progress", c.progress);
        PlanJob job(plan(), setup());
        try {
            job.begin({}, {});
            ADD_FAILURE() << "began";
        } catch (const JobError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.hint(), c.hint);
        }
        // A begin() that throws must leave no run behind that a host could go on taking rows from.
        EXPECT_EQ(job.run(), nullptr);
    }
}

TEST_F(PlanJobTest, AProgressThatCannotBeKeptIsSaidOnceWithItsReason) {
    JobSetup warned = setup();
    std::vector<std::string> warnings;
    warned.warn = [&](const Message& m) { warnings.push_back(m.english()); };
    PlanJob job(plan(), warned);
    int said = 0;
    BatchRun& run = job.begin({}, [&] { ++said; });
    // Made after begin(), so the run starts normally and the loss comes with the first change it
    // tries to keep. A folder with that name cannot be replaced by a file.
    fs::create_directories(job.progressFile()); // a folder in its place
    sendAll(run, confirmed());
    EXPECT_TRUE(job.progressLost());
    // Two rows are taken and ended, which gives several chances to fail, yet the callback and the
    // warning must each come once.
    EXPECT_EQ(said, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(displayPath(job.progressFile())), std::string::npos) << warnings[0];
    EXPECT_EQ(job.progressLossReason().english(), warnings[0]);
}

// A run killed while keeping its progress left its temporary file; the next
// run's start removes it and keeps the progress.
TEST_F(PlanJobTest, TheNextRunRemovesWhatAKilledRunLeftBesideThePlan) {
    const std::string mine = temporarySuffix(0x1a2b3c4d);
    // Everything from the '@' on is copied from a suffix made here, so the part before it is what
    // differs; it reads ".00000001.2147483632".
    const std::string gone =
        ".00000001." + std::to_string(0x7FFFFFF0u) + mine.substr(mine.find('@'));
    PlanJob job(plan(), setup());
    // += appends to the file name itself, where / would have made a path below it.
    const fs::path left = fs::path(job.progressFile()) += gone;
    // Cut off in the middle of the header, so it would be refused as damaged if it were ever taken
    // for the progress.
    std::ofstream(left, std::ios::binary) << "row,";
    sendAll(job.begin({}, {}), confirmed());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(job.doneCount(), 2u);
    EXPECT_TRUE(readFileBytes(job.progressFile()));
}

// Two runs of one plan at once: the second's first change of the progress
// finds the first's there and is not written; it stops, naming the file.
TEST_F(PlanJobTest, ASecondRunOfThePlanAtOnceLeavesTheFirstsProgress) {
    PlanJob first(plan(), setup());
    JobSetup second = setup();
    std::vector<Message> warnings;
    second.warn = [&](const Message& m) { warnings.push_back(m); };
    PlanJob other(plan(), second);
    // Both runs begin before either has kept anything, so each starts from a plan without
    // progress. That is what makes the second one's later change a conflict.
    BatchRun& run = first.begin({}, {});
    int lost = 0;
    BatchRun& otherRun = other.begin({}, [&] { ++lost; });

    const auto job = run.take("ttyUSB0", "A1");
    ASSERT_TRUE(job);
    RowEnd end = confirmed();
    end.index = job->index;
    run.ended(*job, end);
    const std::string kept = *readFileBytes(first.progressFile());

    // The row is still handed out although its progress could not be kept. Taking a row is already
    // a change of the progress, so the loss shows here, before anything has ended.
    EXPECT_TRUE(otherRun.take("ttyUSB1", "B2"));
    EXPECT_TRUE(other.progressLost());
    EXPECT_EQ(lost, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].english().find(displayPath(other.progressFile()) +
                                         " was changed by another program"),
              std::string::npos)
        << warnings[0].english();
    // Compared byte for byte: the second run must not have rewritten the file, not even with equal
    // rows.
    EXPECT_EQ(*readFileBytes(first.progressFile()), kept);

    // The first goes on keeping its own.
    sendAll(run, confirmed());
    EXPECT_FALSE(first.progressLost());
    EXPECT_EQ(first.doneCount(), 2u);
    // The file has to change again once row 2 is done, which shows that the first run still writes
    // it after the second one's attempt.
    EXPECT_NE(*readFileBytes(first.progressFile()), kept);
}

} // namespace
} // namespace tarvel::testing
