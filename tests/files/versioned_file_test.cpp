// Compare-and-replace and the temporary files a crash leaves.
#include "files/leftover_files.h"
#include "files/versioned_file.h"

#include "files/file_access.h"
#include "platform/process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(displayPath(entry.path().filename()));
    std::ranges::sort(names);
    return names;
}

// What another program did between the read and the replacement decides.
TEST(VersionedFile, ReplacesOnlyTheVersionThatWasRead) {
    const struct {
        const char* name;
        const char* meanwhile; // what the other program leaves; nullptr: removes it
        bool replaced;
    } cases[] = {
        {"nothing-changed", "first", true}, {"same-bytes-written-again", "first", true},
        {"other-bytes", "second", false},   {"same-size-other-bytes", "firsT", false},
        {"removed", nullptr, false},
    };
    for (const auto& c : cases) {
        testing::TemporaryFolder folder;
        const fs::path file = folder.path() / "site.tvl";
        writeBytes(file, "first");
        const VersionedBytes read = readVersioned(file);
        ASSERT_TRUE(read.bytes);
        if (c.meanwhile)
            writeBytes(file, c.meanwhile);
        else
            fs::remove(file);
        try {
            replaceIfUnchanged(file, read.version, "mine");
            EXPECT_TRUE(c.replaced) << c.name;
            EXPECT_EQ(readBytes(file), "mine") << c.name;
        } catch (const FileChanged& e) {
            EXPECT_FALSE(c.replaced) << c.name;
            EXPECT_NE(std::string(e.what()).find(displayPath(file)), std::string::npos) << e.what();
            EXPECT_EQ(fs::exists(file), c.meanwhile != nullptr) << c.name;
            if (c.meanwhile)
                EXPECT_EQ(readBytes(file), c.meanwhile) << c.name;
        }
        EXPECT_EQ(namesIn(folder.path()).size(), c.meanwhile ? 1u : 0u)
            << c.name << ": no temporary file stays";
    }
}

TEST(VersionedFile, AMissingFileIsCreatedAndAMoveChecksItsVersion) {
    testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "new.tvl";
    replaceIfUnchanged(file, versionOf(std::nullopt), "made");
    EXPECT_EQ(readBytes(file), "made");
    EXPECT_THROW(replaceIfUnchanged(file, versionOf(std::nullopt), "again"), FileChanged);

    const FileVersion made = readVersioned(file).version;
    const fs::path to = folder.path() / "moved.tvl";
    writeBytes(to, ""); // the reserved name
    writeBytes(file, "changed");
    EXPECT_THROW(moveIfUnchanged(file, made, to), FileChanged);
    EXPECT_EQ(readBytes(file), "changed");
    moveIfUnchanged(file, readVersioned(file).version, to);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readBytes(to), "changed");

    // A writer that takes the file as it is now.
    const FileVersion written = rewriteLocked(
        to, [](const std::optional<std::string>& now) { return now.value_or("") + " and more"; });
    EXPECT_EQ(readBytes(to), "changed and more");
    EXPECT_EQ(written, readVersioned(to).version);
}

TEST(VersionedFile, ALinkIsRefusedNotWrittenThrough) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.path() / "target.tvl";
    const fs::path link = folder.path() / "link.tvl";
    writeBytes(target, "target");
    std::error_code noLinks;
    fs::create_symlink(target, link, noLinks);
    if (noLinks)
        GTEST_SKIP() << "this system makes no links here";
    try {
        replaceIfUnchanged(link, readVersioned(link).version, "through");
        ADD_FAILURE() << "written through a link";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readBytes(target), "target");
}

// Which temporary files the next start removes: those whose writer is gone.
TEST(LeftoverFiles, OnlyTheFilesOfWritersThatAreGoneAreRemoved) {
    testing::TemporaryFolder folder;
    const std::string mine = temporarySuffix(0x1a2b3c4d);
    const std::string tag = mine.substr(mine.find('@')); // "@<computer>.tmp"
    // A process id no system hands out.
    const std::string gone = ".00000001." + std::to_string(0x7FFFFFF0u) + tag;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    const struct {
        std::string name;
        bool old;
        bool removed;
    } cases[] = {
        {"site.tvl" + gone, false, true},                    // this computer, writer gone
        {"site.tvl" + mine, false, false},                   // a live writer: this process
        {"site.tvl.1a2b3c4d.tmp", true, true},               // an earlier version's, long ago
        {"site.tvl.1a2b3c4d.tmp", false, false},             // an earlier version's, just now
        {"site.tvl.1a2b3c4d.42@00000000.tmp", false, false}, // another computer, just now
        {"site.tvl.1a2b3c4d.42@00000000.tmp", true, true},   // another computer, long ago
        {"notes.tmp", true, false},                          // none of ours
        {"report.docx.1a2b3c4d.tmp", true, false}, // another program's, in the user's folder
        {"site.tvl", true, false},
    };
    for (const auto& c : cases) {
        testing::TemporaryFolder one;
        const fs::path file = one.path() / fs::path(c.name);
        writeBytes(file, "[TC");
        if (c.old)
            fs::last_write_time(file, old);
        EXPECT_EQ(removeLeftoverTemporaries(one.path()), c.removed ? 1 : 0) << c.name;
        EXPECT_EQ(fs::exists(file), !c.removed) << c.name;
    }
    EXPECT_TRUE(platform::processRunning(platform::processId()));
    EXPECT_EQ(removeLeftoverTemporaries(folder.path() / "missing"), 0);
}

} // namespace
} // namespace tarvel
