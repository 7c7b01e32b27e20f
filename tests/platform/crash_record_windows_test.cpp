// Crash records on Windows: a process that crashes leaves one minidump whose
// comment names the program, what stopped it and the time.
#include "platform/crash_record.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;

struct Crash {
    const char* kind;
    const char* cause;
};

const Crash kCrashes[] = {
    {"access", "access violation"},
    {"abort", "SIGABRT (aborted)"},
    {"terminate", "std::terminate"},
};

// Runs the crashing child to its end; false when it cannot be started.
bool runChild(const fs::path& folder, const char* kind) {
    std::wstring command = L"\"" + fs::path(MINIDUMP_CHILD).wstring() + L"\" \"" +
                           folder.wstring() + L"\" " + fs::path(kind).wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // No box asks what to do about the crash.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

TEST(CrashRecordsWindows, EachCrashLeavesOneMinidumpNamingItsCause) {
    for (const Crash& crash : kCrashes) {
        SCOPED_TRACE(crash.kind);
        std::random_device entropy;
        const fs::path temporary =
            fs::temp_directory_path() / ("tarvel-crash-" + std::to_string(entropy()));
        // A first crash may come before the data folder exists.
        const fs::path folder = temporary / "data" / "crashes";
        ASSERT_TRUE(runChild(folder, crash.kind));
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            found.push_back(entry.path());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].filename().string().rfind(kCrashRecordPrefix, 0), 0u);
        EXPECT_EQ(found[0].extension(), ".dmp");
        std::ifstream in(found[0], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();
        // "MDMP", the minidump's signature.
        EXPECT_EQ(bytes.substr(0, 4), "MDMP");
        EXPECT_NE(bytes.find(std::string("Crash child 9.8.7 stopped: ") + crash.cause),
                  std::string::npos);
        EXPECT_NE(bytes.find(" UTC\n"), std::string::npos);
        fs::remove_all(temporary, ec);
    }
}

} // namespace
} // namespace tarvel::platform
