// Crash records: a process that crashes leaves one record naming what ended
// it, the program, the time and a backtrace, and the window's next start
// tells of it once.

#include "app/crash_notice.h"
#include "platform/crash_record.h"
#include "tests/support/temporary_folder.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Crashes a child process on purpose and checks what it leaves behind; the crash must happen in
// another process, since it would end the test itself. runChild() starts the child and waits for
// its end, after which records() and contents() read the folder it was given. The second test also
// hands that folder to app::crashRecordToTell() together with one settings object kept across the
// calls, so its steps build on each other and their order matters.
extern char** environ;

namespace tarvel::testing {
namespace {

namespace fs = std::filesystem;

// `signal` is what the parent sees end the child, `cause` the text expected right after "stopped:
// " in the record. They can differ: an uncaught exception ends in SIGABRT, but the record must
// name std::terminate and, on the next line, the exception's message.
struct Crash {
    const char* kind;
    int signal;
    const char* cause;
};

const Crash kCrashes[] = {
    {"segv", SIGSEGV, "SIGSEGV"}, {"abort", SIGABRT, "SIGABRT"},
    {"fpe", SIGFPE, "SIGFPE"},    {"ill", SIGILL, "SIGILL"},
    {"bus", SIGBUS, "SIGBUS"},    {"terminate", SIGABRT, "std::terminate\nthe form went away"},
};

// Runs the crashing child; gives the signal that ended it, 0 when none did.
int runChild(const fs::path& folder, const char* kind) {
    std::string program = CRASH_CHILD;
    std::string place = folder.string();
    std::string what = kind;
    // posix_spawn takes pointers to non-const characters, hence the local strings; the list must
    // end with a null pointer.
    char* arguments[] = {program.data(), place.data(), what.data(), nullptr};
    pid_t child = 0;
    // A failed start gives -1, which matches no signal, so it cannot pass for a crash.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return -1;
    int status = 0;
    // A wait cut short by a signal returns below zero and is tried again, as `status` is filled
    // only once the child has ended.
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

std::vector<fs::path> records(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts lines, not matches, and only from the heading on, so an address elsewhere in the record
// adds nothing. Without the heading the result is 0.
int frameLines(const std::string& text) {
    const auto backtrace = text.find("Backtrace:\n");
    if (backtrace == std::string::npos)
        return 0;
    int count = 0;
    std::istringstream lines(text.substr(backtrace));
    for (std::string line; std::getline(lines, line);)
        count += line.find("[0x") != std::string::npos ? 1 : 0;
    return count;
}

TEST(CrashRecords, EachCrashLeavesOneRecordNamingItsCauseWithABacktrace) {
    for (const Crash& crash : kCrashes) {
        SCOPED_TRACE(crash.kind);
        // A new folder for each kind, so that exactly one record can be expected every time.
        TemporaryFolder temporary;
        // A first crash may come before the data folder exists.
        const fs::path folder = temporary.path() / "data" / "tarvel-programmer" / "crashes";
        // The signal still ends the process as it would have.
        EXPECT_EQ(runChild(folder, crash.kind), crash.signal);
        const auto found = records(folder);
        ASSERT_EQ(found.size(), 1u);
        const std::string name = found[0].filename().string();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(name.rfind(platform::kCrashRecordPrefix, 0), 0u) << name;
        EXPECT_EQ(found[0].extension(), ".txt");
        const std::string text = contents(found[0]);
        EXPECT_NE(text.find(std::string("Crash child 9.8.7 stopped: ") + crash.cause),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Time: 20"), std::string::npos) << text;
        EXPECT_NE(text.find(" UTC\n"), std::string::npos) << text;
        EXPECT_NE(text.find("nothing was sent"), std::string::npos) << text;
        // main, the crashing step and the handler at least.
        EXPECT_GE(frameLines(text), 3) << text;
    }
}

TEST(CrashRecords, TheNextStartTellsOfTheNewestRecordOnce) {
    TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "crashes";
    QSettings settings(QString::fromStdString((temporary.path() / "settings.ini").string()),
                       QSettings::IniFormat);
    // Nothing has made the folder yet, so this also covers a start before any crash.
    EXPECT_FALSE(app::crashRecordToTell(folder, settings)) << "no record, nothing to tell";

    ASSERT_EQ(runChild(folder, "segv"), SIGSEGV);
    const auto first = records(folder);
    ASSERT_EQ(first.size(), 1u);
    const auto told = app::crashRecordToTell(folder, settings);
    ASSERT_TRUE(told);
    EXPECT_EQ(*told, first[0]);
    EXPECT_FALSE(app::crashRecordToTell(folder, settings)) << "told once only";

    // A later crash is told of again, and only it.
    ASSERT_EQ(runChild(folder, "abort"), SIGABRT);
    const auto both = records(folder);
    ASSERT_EQ(both.size(), 2u);
    // The list is sorted by name, which need not be the order of the crashes, so the new record is
    // found as the one that is not the first.
    const fs::path second = both[0] == first[0] ? both[1] : both[0];
    // Both crashes may come so close together that their file times do not tell them apart; five
    // seconds are added so the test need not wait.
    fs::last_write_time(second, fs::last_write_time(first[0]) + std::chrono::seconds(5));
    const auto toldAgain = app::crashRecordToTell(folder, settings);
    ASSERT_TRUE(toldAgain);
    EXPECT_EQ(*toldAgain, second);
    // The older record must not come up again now that the newer one has been told.
    EXPECT_FALSE(app::crashRecordToTell(folder, settings));
}

} // namespace
} // namespace tarvel::testing
