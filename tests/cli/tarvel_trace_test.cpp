// The trace every transfer of the command line keeps: what `history trace`
// prints equals what --trace printed while the transfer ran, for a send that
// is read back and for a read; a transfer that failed keeps its trace too,
// and a snapshot without one says why.
#include "tests/support/pty_pair.h"
#include "tests/support/tarvel_process.h"

#include <QDir>
#include <QFile>
#include <regex>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

// Runs tarvel against an emulated dialer and compares what it printed with what it stored. The
// fixture owns a temporary history folder and hands it to each run through the environment, so a
// transfer and the history command after it meet in the same place. A test makes its transfer
// first, then finds the id, then asks for the trace. The id comes from the listing when the
// transfer left a snapshot, and from the trace file's name when it failed.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

class TarvelTraceTest : public ::testing::Test {
protected:
    RunResult run(const QStringList& args, std::chrono::milliseconds limit = 60s) {
        RunSetup setup;
        setup.environment = {{"TARVEL_HISTORY_DIR", dir.filePath("history")}};
        return runTarvel(args, limit, setup);
    }
    QString link() const { return dir.filePath(portLinkName()); }
    // The newest snapshot's id.
    std::string newestSnapshot() {
        // Relies on the listing being newest first with the id before the first tab. An empty
        // listing gives an empty string, because substr takes npos as the rest of the text.
        const RunResult listed = run({"history"});
        return listed.out.substr(0, listed.out.find('\t'));
    }
    QStringList traceFiles() const {
        return QDir(dir.filePath("history")).entryList({"*.trace"}, QDir::Files, QDir::Name);
    }

    // Google Test builds a new fixture for each test, so the history starts empty and is deleted
    // with this folder.
    QTemporaryDir dir;
};

TEST_F(TarvelTraceTest, KeptTraceEqualsWhatTraceOptionPrinted) {
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    const struct {
        const char* name;
        QStringList args;
        const char* frames;
        const char* verdict;
    } transfers[] = {
        {"send",
         {"send", kRich, "--verify", "--trace", "--port", link()},
         "= record frame ",
         "= verdict: the dialer holds what was sent\n"},
        {"read",
         {"read", "--trace", "--port", link(), "--output", dir.filePath("read.tvl")},
         "= answer frame ",
         "= done after "},
    };
    for (const auto& transfer : transfers) {
        SCOPED_TRACE(transfer.name);
        const RunResult done = run(transfer.args);
        ASSERT_EQ(done.exitCode, 0) << done.err;
        // Asked right after the transfer: both rounds share one history folder, and the first row
        // has to be the transfer just made.
        const std::string id = newestSnapshot();
        const RunResult kept = run({"history", "trace", QString::fromStdString(id)});
        ASSERT_EQ(kept.exitCode, 0) << kept.err;
        // The live trace goes to standard error, so one extra message there would break this
        // equality.
        EXPECT_EQ(kept.out, done.err);
        // The open is the first line; its time is whatever the machine took to get there.
        EXPECT_TRUE(std::regex_search(kept.out, std::regex(R"(^\[ *[0-9]+\.[0-9]{3}\] open )")))
            << kept.out.substr(0, 80);
        EXPECT_NE(kept.out.find(transfer.frames), std::string::npos);
        EXPECT_NE(kept.out.find(transfer.verdict), std::string::npos);
    }
}

TEST_F(TarvelTraceTest, AFailedTransferKeepsItsTraceUnderAnIdOfItsOwn) {
    PtyPair pty; // nobody answers on the far side
    ASSERT_TRUE(pty.ok());
    const RunResult failed =
        run({"check", "--port", QString::fromStdString(pty.path()), "--wait", "1"}, 20s);
    ASSERT_EQ(failed.exitCode, 1) << failed.err;
    // Checked before first() below, which needs a list that is not empty.
    ASSERT_EQ(traceFiles().size(), 1) << traceFiles().join(' ').toStdString();
    // Drops the six characters of ".trace": "20200101T000000Z.trace" becomes "20200101T000000Z".
    const QString id = traceFiles().first().chopped(6);
    EXPECT_FALSE(QFile::exists(dir.filePath("history/" + id + ".json")));
    const RunResult kept = run({"history", "trace", id});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.out.find("] > "), std::string::npos) << kept.out;
    EXPECT_NE(kept.out.find("= failed: The dialer did not answer.\n"), std::string::npos)
        << kept.out;
}

TEST_F(TarvelTraceTest, ATransferWithoutTraceSaysWhy) {
    PtyEmulator dialer(link(), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    ASSERT_EQ(run({"send", kRich, "--port", link()}).exitCode, 0);
    const std::string id = newestSnapshot();
    // Only the trace is removed. The snapshot stays, so its id is still known and the answer is
    // about the trace; an id that was never kept gets the other message below.
    ASSERT_TRUE(QFile::remove(dir.filePath("history/" + QString::fromStdString(id) + ".trace")));
    const RunResult dropped = run({"history", "trace", QString::fromStdString(id)});
    EXPECT_EQ(dropped.exitCode, 1);
    EXPECT_EQ(dropped.err, "tarvel history: No trace is kept for " + id +
                               ": it was made before traces were kept, or its trace was dropped "
                               "to keep the newest 50 within 20 MB.\n");
    const RunResult none = run({"history", "trace", "20200101T000000Z"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "tarvel history: No transfer 20200101T000000Z in the history. Run "
                        "'tarvel history' to list the snapshots.\n");
}

} // namespace
} // namespace tarvel::testing
