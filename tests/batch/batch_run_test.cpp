// The desk of a run: rows given once, progress kept after every change, and
// a resume that never gives out a row an earlier run finished.
#include "batch/batch_run.h"

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

using namespace batch;

// Plays the lanes of a batch by hand: a test takes a job from a BatchRun, makes up how the send
// ended, hands that back through ended() and checks what is given out next. No dialer and no file
// is involved. The progress text reaches the tests through the saveProgress hook, and a resume is
// played by parsing that text into a second BatchRun with the same rows. A row's number starts at
// 1 and its index at 0, so row 1 is index 0 in records(), retry() and skip().
std::vector<BuiltRow> rows(int count) {
    std::vector<BuiltRow> built;
    for (int n = 1; n <= count; ++n)
        built.push_back({n, "s" + std::to_string(n), Configuration(), {}, "f" + std::to_string(n)});
    return built;
}

// The best end a row can have: sent, and found right when verified. The index is copied from the
// job so that the end names the row it belongs to.
RowEnd confirmed(const LaneJob& job) {
    RowEnd end;
    end.index = job.index;
    end.sent = true;
    end.verify = VerifyResult::Confirmed;
    return end;
}

// A send that broke off: sent stays false, so the row counts as failed and may be tried again.
RowEnd failedSend(const LaneJob& job) {
    RowEnd end;
    end.index = job.index;
    end.partlySent = true;
    end.reason = std::string("The dialer stopped answering at record 57 of 294.");
    return end;
}

TEST(BatchRun, GivesEveryRowOnceAndKeepsTheProgressAfterEveryChange) {
    std::vector<std::string> saved;
    // Numbers the ids in the order the hook is called. Row 1 fails before row 2 is confirmed, yet
    // row 2 gets "id1": a failed send does not ask for a history id.
    int kept = 0;
    BatchRun run(rows(3), {},
                 {.saveProgress = [&](const std::string& text) { saved.push_back(text); },
                  .keepInHistory = [&](const LaneJob&,
                                       const RowEnd&) { return "id" + std::to_string(++kept); },
                  .rowChanged = {},
                  .author = {"Jana", "van-2"}});
    const auto a = run.take("A", "SA");
    const auto b = run.take("B", "SB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->row, 1);
    EXPECT_EQ(b->row, 2);
    // Two takes, two saves: giving a row out is itself a change, kept before its end is known. A
    // resume relies on this to tell which row was under way.
    EXPECT_EQ(saved.size(), 2u);
    // Row 1 fails on A: the next lane to ask gets it again before row 3.
    run.ended(*a, failedSend(*a));
    run.ended(*b, confirmed(*b));
    const auto again = run.take("B", "SB");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->row, 1);
    const auto c = run.take("A", "SA");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->row, 3);
    // Failed a second time: not offered a third.
    run.ended(*again, failedSend(*again));
    // Row 1 has now failed on A and on B, and row 3 is still out on A, so there is nothing to
    // give.
    EXPECT_FALSE(run.take("B", "SB"));
    EXPECT_TRUE(run.rowsLeft()); // row 3 is under way
    run.ended(*c, confirmed(*c));
    EXPECT_FALSE(run.rowsLeft());
    // Nothing is left to give out, but row 1 failed, so the run is over without being all done.
    EXPECT_FALSE(run.allDone());

    // The last text alone holds the three rows: a save writes the whole progress, not just the
    // change.
    const auto progress = parseProgress(saved.back());
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].result, RowResult::Failed);
    EXPECT_EQ(progress[0].port, "B"); // its last try
    EXPECT_EQ(progress[1].result, RowResult::Sent);
    EXPECT_EQ(progress[1].verify, VerifyResult::Confirmed);
    EXPECT_EQ(progress[1].port, "B");
    EXPECT_EQ(progress[1].usbSerial, "SB");
    EXPECT_EQ(progress[1].historyId, "id1");
    EXPECT_EQ(progress[2].historyId, "id2");
    for (const RowRecord& r : progress) {
        EXPECT_EQ(r.technician, "Jana");
        EXPECT_EQ(r.computer, "van-2");
    }
    // The report has both tries of row 1, oldest first.
    const RowRecord& first = run.records()[0];
    ASSERT_EQ(first.earlier.size(), 1u);
    EXPECT_EQ(first.earlier[0].port, "A");
    EXPECT_EQ(first.earlier[0].result, RowResult::Failed);
    // The report gives a line to a try, not to a row: three rows make four lines here, as row 1
    // was tried twice. The start and end columns are empty, so the run puts in no times of its
    // own.
    EXPECT_EQ(reportText(run.records()),
              "row,site,port,usb serial,start,end,result,verify,history id,technician,computer\r\n"
              "1,s1,A,SA,,,failed,,,Jana,van-2\r\n"
              "1,s1,B,SB,,,failed,,,Jana,van-2\r\n"
              "2,s2,B,SB,,,sent,confirmed,id1,Jana,van-2\r\n"
              "3,s3,A,SA,,,sent,confirmed,id2,Jana,van-2\r\n");

    // Retry gives the failed row out again; skip keeps it back.
    EXPECT_TRUE(run.retry(0));
    // Skipping takes back the retry just granted, so the next take gives nothing. The retry after
    // it shows that a skipped row can still be brought back.
    EXPECT_TRUE(run.skip(0));
    EXPECT_FALSE(run.take("A", "SA"));
    EXPECT_TRUE(run.retry(0));
    EXPECT_EQ(run.take("A", "SA")->row, 1);
    EXPECT_FALSE(run.skip(0)); // under way
}

// These ends differ from a plain failure: the dialer may already hold the data, or the send was
// stopped on purpose, so no lane gets the row without being told to.
TEST(BatchRun, ARowThatWasSentOrStoppedIsNotOfferedAgain) {
    struct Case {
        const char* name;
        RowEnd end;
    };
    RowEnd notConfirmed;
    notConfirmed.sent = true;
    notConfirmed.verify = VerifyResult::NotConfirmed;
    RowEnd differs;
    differs.sent = true;
    differs.verify = VerifyResult::Differs;
    RowEnd stopped;
    stopped.partlySent = true;
    // failedSend() sets partlySent too, and its row is offered again; the stopped flag is what
    // keeps this one back.
    stopped.stopped = true;
    const Case cases[] = {{"sent-not-confirmed", notConfirmed},
                          {"sent-and-differs", differs},
                          {"stopped-during-the-send", stopped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BatchRun run(rows(1), {}, {});
        const auto job = run.take("A", "");
        // The cases are made before there is a job, so the index is filled in on a copy.
        RowEnd end = c.end;
        end.index = job->index;
        run.ended(*job, end);
        EXPECT_FALSE(run.take("B", ""));
        EXPECT_FALSE(run.rowsLeft());
        // Both are false together: no row waits and none is under way, but the one row did not end
        // as done.
        EXPECT_FALSE(run.allDone());
    }
}

TEST(BatchRun, AResumeGivesOutOnlyWhatAnEarlierRunDidNotFinish) {
    // Overwritten at each save, so it holds what would be on disk at the moment the run dies.
    std::string saved;
    BatchRun first(rows(3), {}, {.saveProgress = [&](const std::string& t) { saved = t; }});
    const auto one = first.take("A", "");
    first.ended(*one, confirmed(*one));
    first.take("B", ""); // row 2 is under way when the run dies

    BatchRun second(rows(3), parseProgress(saved), {});
    // Row numbers, not indexes: row 2 is index 1.
    EXPECT_EQ(second.leftUnderWay(), std::vector<int>{2});
    std::vector<int> given;
    // Ends although no job is handed back, because a row under way is not given out a second time.
    // Row 2 comes first, then row 3, then nothing.
    while (const auto job = second.take("A", ""))
        given.push_back(job->row);
    EXPECT_EQ(given, (std::vector<int>{2, 3}));
    EXPECT_TRUE(second.records()[0].done());
}

TEST(BatchRun, ARowThatChangedAfterItWasDoneIsRefused) {
    std::string saved;
    BatchRun first(rows(2), {}, {.saveProgress = [&](const std::string& t) { saved = t; }});
    const auto one = first.take("A", "");
    first.ended(*one, confirmed(*one));

    // Row 1 was done with fingerprint "f1". Resuming with "other" in its place would pass off the
    // old result as belonging to the new content, so the constructor throws.
    auto changed = rows(2);
    changed[0].fingerprint = "other";
    EXPECT_THROW(BatchRun(changed, parseProgress(saved), {}), std::runtime_error);
    // A row not yet done may change freely.
    changed = rows(2);
    // Row 2 was never given out in the first run, so there is no finished result its new
    // fingerprint could contradict.
    changed[1].fingerprint = "other";
    EXPECT_NO_THROW(BatchRun(changed, parseProgress(saved), {}));
}

TEST(RowRecords, ProgressAndReportAreCsvWithTheirHeaders) {
    RowRecord r;
    r.row = 4;
    r.fingerprint = "00ff";
    // The comma forces the field into quotes and the inner quotes are doubled, as the expected
    // report shows.
    r.site = "Gate, north \"B\"";
    r.result = RowResult::Sent;
    r.verify = VerifyResult::NotConfirmed;
    r.port = "ttyUSB0";
    r.usbSerial = "A50285BI";
    r.start = "2026-12-20T21:00:00+01:00";
    r.end = "2026-12-20T21:00:20+01:00";
    r.historyId = "20261220T200020Z";
    r.technician = "Jana Nováková";
    r.computer = "office-pc";
    EXPECT_EQ(reportText({r}),
              "row,site,port,usb serial,start,end,result,verify,history id,technician,computer\r\n"
              "4,\"Gate, north \"\"B\"\"\",ttyUSB0,A50285BI,2026-12-20T21:00:00+01:00,"
              "2026-12-20T21:00:20+01:00,sent,not confirmed,20261220T200020Z,Jana Nováková,"
              "office-pc\r\n");
    // The report leaves out the fingerprint; the progress text has it, since a resume compares it.
    const auto back = parseProgress(progressText({r}));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].row, 4);
    EXPECT_EQ(back[0].verify, VerifyResult::NotConfirmed);
    EXPECT_EQ(back[0].historyId, r.historyId);
    EXPECT_EQ(back[0].technician, r.technician);
    EXPECT_EQ(back[0].computer, r.computer);
    // A progress file of a run made before technicians were kept.
    const auto old = parseProgress("row,fingerprint,result,verify,port,usb serial,start,end,"
                                   "history id\r\n4,00ff,sent,confirmed,ttyUSB0,,,,1\r\n");
    ASSERT_EQ(old.size(), 1u);
    EXPECT_TRUE(old[0].done());
    EXPECT_EQ(old[0].technician, "");
    // Eleven fields under the older header of nine columns: a row must not carry more than its
    // header names.
    EXPECT_THROW(parseProgress("row,fingerprint,result,verify,port,usb serial,start,end,"
                               "history id\r\n4,00ff,sent,confirmed,ttyUSB0,,,,1,Jana,pc\r\n"),
                 std::runtime_error);
    EXPECT_THROW(parseProgress("row,site\r\n"), std::runtime_error);
    EXPECT_THROW(parseProgress(progressText({}) + "x,f,sent,,,,,,\r\n"), std::runtime_error);
    EXPECT_THROW(parseProgress(progressText({}) + "1,f,lost,,,,,,\r\n"), std::runtime_error);
}

} // namespace
} // namespace tarvel::testing
