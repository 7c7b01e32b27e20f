// What a path names, as the saves see it: the same answers std::filesystem
// gives where both can see the file, and answers past the old length limit,
// where the runtime's calls see nothing on Windows as it is shipped.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tarvel::platform {
namespace {

namespace fs = std::filesystem;

// Tests compare the masked bits with none, so they ask whether anyone at all may write and do not
// depend on which of the three bits the status reports.
constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// TEST_F builds a new fixture for each test, so what one test does to the files cannot reach the
// next. The random number in the folder name keeps concurrent runs apart.
class FileStatus : public testing::Test {
protected:
    FileStatus() {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() / ("tarvel-status-" + std::to_string(entropy()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / L"súbor.tvl") << "[TCV]\r\n";
        std::ofstream(folder_ / L"chránený.tvl") << "[TCV]\r\n";
        // This comes after the write because the file could not be opened for writing afterwards.
        // With no write bit left, Windows gets the read-only attribute.
        fs::permissions(folder_ / L"chránený.tvl", fs::perms::owner_read);
    }
    ~FileStatus() override {
        std::error_code ec;
        // Made writable first, since Windows can refuse to delete a read-only file. The error_code
        // overloads keep the destructor from throwing.
        fs::permissions(folder_ / L"chránený.tvl", fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }

    fs::path folder_;
};

TEST_F(FileStatus, AgreesWithTheRuntimeWhereItSeesTheFile) {
    struct Case {
        const char* name;
        fs::path path;
    };
    const Case cases[] = {
        {"folder", folder_},
        {"file", folder_ / L"súbor.tvl"},
        {"read-only file", folder_ / L"chránený.tvl"},
        {"missing file", folder_ / L"chýba.tvl"},
        {"in a missing folder", folder_ / L"chýba" / L"x.tvl"},
        {"in a file", folder_ / L"súbor.tvl" / L"x.tvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ours;
        std::error_code theirs;
        const fs::file_status expected = fs::status(c.path, theirs);
        const fs::file_status status = fileStatus(c.path, ours);
        EXPECT_EQ(status.type(), expected.type());
        // A missing file has no permissions worth comparing, so there only the type and the error
        // have to agree.
        if (fs::exists(expected)) {
            EXPECT_EQ(status.permissions(), expected.permissions());
        }
        // Only success or failure is compared; the two sides may report different codes for the
        // same path.
        EXPECT_EQ(bool(ours), bool(theirs));
    }
    std::error_code ec;
    // Agreement alone would also pass if both sides reported the file as writable, so the
    // read-only answer is checked by itself.
    EXPECT_EQ(fileStatus(folder_ / L"chránený.tvl", ec).permissions() & kAnyWrite, fs::perms::none);
}

TEST_F(FileStatus, SeesAndChangesFilesPastTheOldLengthLimit) {
    fs::path folder = folder_;
    // Each pass adds a separator and 28 characters, so the folder ends up between 300 and 328
    // long, while each single name stays far below the 255 characters NTFS allows.
    while (folder.native().size() < 300)
        folder /= L"a-folder-name-of-some-length";
    // The folder calls of the runtime stop at the old limit; the prefixed form
    // goes on.
    ASSERT_TRUE(fs::create_directories(L"\\\\?\\" + folder.native()));
    const fs::path file = folder / L"ústredňa.tvl";
    std::FILE* created = createNewFile(file);
    ASSERT_NE(created, nullptr);
    std::fclose(created);

    std::error_code ec;
    EXPECT_EQ(fileStatus(folder, ec).type(), fs::file_type::directory);
    fs::file_status status = fileStatus(file, ec);
    EXPECT_EQ(status.type(), fs::file_type::regular);
    EXPECT_NE(status.permissions() & kAnyWrite, fs::perms::none);
    // Checked here, after two lookups that must succeed; the next one asks for a missing file and
    // may set the code.
    EXPECT_FALSE(ec);
    EXPECT_EQ(fileStatus(folder / L"chýba.tvl", ec).type(), fs::file_type::not_found);

    ASSERT_TRUE(setPermissions(file, fs::perms::owner_read | fs::perms::group_read));
    EXPECT_EQ(fileStatus(file, ec).permissions() & kAnyWrite, fs::perms::none);
    // Also needed for the clean-up: the destructor makes only its own read-only file writable, not
    // this one.
    ASSERT_TRUE(setPermissions(file, fs::perms::owner_read | fs::perms::owner_write));
    EXPECT_NE(fileStatus(file, ec).permissions() & kAnyWrite, fs::perms::none);
    EXPECT_FALSE(setPermissions(folder / L"chýba.tvl", fs::perms::owner_all));
    EXPECT_TRUE(removeFile(file));
    EXPECT_EQ(fileStatus(file, ec).type(), fs::file_type::not_found);
}

} // namespace
} // namespace tarvel::platform
