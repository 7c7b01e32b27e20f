// Compare-and-replace and the temporary files a crash leaves.
#include "files/leftover_files.h"
#include "files/versioned_file.h"

#include "files/file_access.h"
#include "platform/folder_lock.h"
#include "platform/process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

// Names are sorted because a directory iterator gives them in no set order, and callers compare
// the result with a fixed list. Lock files and temporary files are listed as well, so a test that
// expects just site.tvl also shows that nothing else stayed behind.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(displayPath(entry.path().filename()));
    std::ranges::sort(names);
    return names;
}

// What another program did between the read and the replacement decides.
TEST(VersionedFile, ReplacesOnlyTheVersionThatWasRead) {
    // A row passes when the outcome matches replaced: true wants the new bytes, false wants
    // FileChanged. The version follows the content, so writing the same bytes again still counts
    // as unchanged, while firsT, five bytes like first, shows that an equal size is not enough.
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
        // The version has to be taken before the other program's step below; read after it, the
        // version would match and no row would be refused.
        const VersionedBytes read = readVersioned(file);
        ASSERT_TRUE(read.bytes);
        if (c.meanwhile)
            writeBytes(file, c.meanwhile);
        else
            fs::remove(file);
        // Both ways out check c.replaced, so a missing exception fails as surely as an unexpected
        // FileChanged. In the row other-bytes the call throws, the catch finds replaced false, and
        // the file must still hold second.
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
    // A version made from nullopt stands for no file. The first call finds none and creates it;
    // the second finds the file just made and throws.
    replaceIfUnchanged(file, versionOf(std::nullopt), "made");
    EXPECT_EQ(readBytes(file), "made");
    EXPECT_THROW(replaceIfUnchanged(file, versionOf(std::nullopt), "again"), FileChanged);

    const FileVersion made = readVersioned(file).version;
    const fs::path to = folder.path() / "moved.tvl";
    writeBytes(to, ""); // the reserved name
    // The version in made was read before this write, so the first move carries an outdated one
    // and must leave the file as it is. The second move reads the version afresh and goes through.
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
    // With an error code the call reports failure instead of throwing, so a system that does not
    // let this user make links skips the test rather than failing it.
    std::error_code noLinks;
    fs::create_symlink(target, link, noLinks);
    if (noLinks)
        GTEST_SKIP() << "this system makes no links here";
    try {
        // Reading the link's version sits inside the try too, so the refusal may come from the
        // read or from the replacement; either must be a FileError that mentions the symbolic
        // link.
        replaceIfUnchanged(link, readVersioned(link).version, "through");
        ADD_FAILURE() << "written through a link";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readBytes(target), "target");
}

// A lock file as a holder writes it.
std::string lockBytes(const std::string& computer, std::uint64_t process) {
    return "Tarvel writing lock\ntechnician=Jana\ncomputer=" + computer +
           "\nprocess=" + std::to_string(process) + "\nsince=2027-01-03 14:05:02 UTC\ntoken=1\n";
}

// The folder lock, which other computers see, is held from the check to the
// rename, and is gone after every way a write ends.
TEST(VersionedFile, HoldsTheFolderLockFromTheCheckToTheRename) {
    testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "site.tvl";
    const fs::path lock = platform::folderLockFileOf(file);
    writeBytes(file, "first");
    rewriteLocked(file, [&](const std::optional<std::string>& now) {
        // EXPECT and a plain if are used because ASSERT returns without a value, which a lambda
        // returning a string does not allow. The if keeps an empty holder from being dereferenced.
        const auto holder = platform::holderOf(readBytes(lock));
        EXPECT_TRUE(holder) << "no folder lock while the new bytes are made";
        if (holder) {
            EXPECT_EQ(holder->writer.process, platform::processId());
            EXPECT_EQ(holder->writer.computer, platform::computerName());
        }
        return now.value_or("") + " second";
    });
    EXPECT_EQ(readBytes(file), "first second");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"site.tvl"});

    // The rows share one file, so bytes or a lock left behind by one ending would show in the
    // checks after it. EXPECT_THROW with FileError also accepts FileChanged, which derives from
    // it.
    const struct {
        const char* name;
        std::function<void()> write;
    } endings[] = {
        {"changed", [&] { replaceIfUnchanged(file, versionOf(std::string("other")), "x"); }},
        {"edit-refused",
         [&] {
             // The return type is spelled out because the body only throws; without it the lambda
             // would return void and not fit a callback that yields the new bytes.
             rewriteLocked(file, [](const std::optional<std::string>&) -> std::string {
                 throw FileError(Message("refused"));
             });
         }},
        {"new-file-there-already", [&] { replaceIfUnchanged(file, versionOf(std::nullopt), "x"); }},
        {"moved-file-changed",
         [&] { moveIfUnchanged(file, versionOf(std::string("other")), folder.path() / "to.tvl"); }},
    };
    for (const auto& ending : endings) {
        EXPECT_THROW(ending.write(), FileError) << ending.name;
        EXPECT_EQ(readBytes(file), "first second") << ending.name;
        EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"site.tvl"}) << ending.name;
    }

    // One a crash of this computer left is taken over at once; a new file is
    // made under the lock too.
    writeBytes(lock, lockBytes(platform::computerName(), 0x7FFFFFF0u));
    replaceIfUnchanged(file, readVersioned(file).version, "third");
    EXPECT_EQ(readBytes(file), "third");
    const fs::path made = folder.path() / "new.tvl";
    replaceIfUnchanged(made, versionOf(std::nullopt), "made");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"new.tvl", "site.tvl"}));
}

// A writer stopped past the stale time (a suspended laptop) finds its lock
// taken over by another computer and writes nothing.
TEST(VersionedFile, AWriterWhoseLockWasTakenOverWritesNothing) {
    testing::TemporaryFolder folder;
    const fs::path file = folder.path() / "site.tvl";
    const fs::path lock = platform::folderLockFileOf(file);
    writeBytes(file, "first");
    const std::string other = lockBytes("van-3", 42);
    try {
        // The swap happens inside the callback, after the lock was taken and before the bytes are
        // written. The writer therefore has to look at the lock again once the callback returns; a
        // single check at the start would let mine overwrite first.
        rewriteLocked(file, [&](const std::optional<std::string>&) {
            fs::remove(lock);
            writeBytes(lock, other);
            return std::string("mine");
        });
        ADD_FAILURE() << "written without the lock";
    } catch (const FileBusy& e) {
        EXPECT_NE(std::string(e.what()).find("by Jana on computer van-3"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(readBytes(file), "first");
    // Cleaning up must not remove a lock that belongs to someone else by now, or a third writer
    // could get in beside the new holder.
    EXPECT_EQ(readBytes(lock), other) << "the new holder's lock stays";
}

TEST(VersionedFile, AWriterThatFindsTheLockHeldNamesItsHolder) {
    platform::FolderLockHolder holder{{"van-2", 4711, "Jana Nováková"}, "2027-01-03 14:05:02 UTC"};
    EXPECT_STREQ(FileBusy("site.tvl", holder).what(),
                 "site.tvl is being written by Jana Nováková on computer van-2 (process 4711, "
                 "since 2027-01-03 14:05:02 UTC); nothing was written to it");
    EXPECT_STREQ(FileBusy("site.tvl", std::nullopt).what(),
                 "site.tvl is being written by another program; nothing was written to it");
}

// Which temporary files the next start removes: those whose writer is gone.
TEST(LeftoverFiles, OnlyTheFilesOfWritersThatAreGoneAreRemoved) {
    testing::TemporaryFolder folder;
    const std::string mine = temporarySuffix(0x1a2b3c4d);
    // Keeping the part from @ on makes gone look like a file of this computer with another
    // process: .00000001.2147483632 followed by the tag.
    const std::string tag = mine.substr(mine.find('@')); // "@<computer>.tmp"
    // A process id no system hands out.
    const std::string gone = ".00000001." + std::to_string(0x7FFFFFF0u) + tag;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // For files of this computer the process decides, not the age: a dead writer's file goes at
    // once, and a live one's lock stays even when two hours old. For another computer the age
    // decides. Files not recognised as the program's own stay however old they are, so those of
    // other programs in the same folder survive.
    const struct {
        std::string name;
        bool old;
        bool removed;
        std::string bytes = "[TC";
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
        // Folder locks: their writer is told inside.
        {"site.tvl.writing", false, true, lockBytes(platform::computerName(), 0x7FFFFFF0u)},
        {"site.tvl.writing", true, false,
         lockBytes(platform::computerName(), platform::processId())},
        {"site.tvl.writing", false, false, lockBytes("another computer", 42)},
        {"site.tvl.writing", true, true, lockBytes("another computer", 42)},
        {"notes.writing", true, false, "another program's"},
        {"site.tvl.writing.0123456789abcdef.taken", false, false},
        {"site.tvl.writing.0123456789abcdef.taken", true, true},
    };
    for (const auto& c : cases) {
        testing::TemporaryFolder one;
        const fs::path file = one.path() / fs::path(c.name);
        writeBytes(file, c.bytes);
        if (c.old)
            fs::last_write_time(file, old);
        EXPECT_EQ(removeLeftoverTemporaries(one.path()), c.removed ? 1 : 0) << c.name;
        EXPECT_EQ(fs::exists(file), !c.removed) << c.name;
    }
    EXPECT_TRUE(platform::processRunning(platform::processId()));
    // A folder that does not exist yields 0 and no exception.
    EXPECT_EQ(removeLeftoverTemporaries(folder.path() / "missing"), 0);
}

} // namespace
} // namespace tarvel
