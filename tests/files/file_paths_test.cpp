// Saving and opening where the system's path rules bite: letters outside
// ASCII, paths past the old 260-character limit of Windows, and a target that
// another program holds open while it is replaced.
#include "files/configuration_file.h"
#include "files/file_access.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

fs::path fromUtf8(const char8_t* text) {
    return fs::path(std::u8string(text));
}

using testing::readBytes;

std::size_t entriesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

class FilePaths : public ::testing::Test {
protected:
    FilePaths() {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() / ("tarvel-paths-" + std::to_string(entropy()));
        fs::create_directories(folder_);
    }
    ~FilePaths() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    static Configuration sample() {
        Configuration c;
        c.setText("editTCV1_1", "0905123456");
        c.setText("memoSMSV1", "Poplach v pivnici");
        return c;
    }

    fs::path folder_;
};

TEST_F(FilePaths, NonAsciiNamesSaveOpenAndShowInMessages) {
    const fs::path folder = folder_ / fromUtf8(u8"Zákazníci Žilina 日本");
    fs::create_directories(folder);
    const fs::path file = folder / fromUtf8(u8"ústredňa č.1.tvl");

    saveConfiguration(sample(), file);
    Configuration reopened;
    openConfiguration(reopened, file);
    EXPECT_EQ(*reopened.text("memoSMSV1"), "Poplach v pivnici");
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), file.filename());

    const fs::path missing = folder / fromUtf8(u8"chýba.tvl");
    try {
        openConfiguration(reopened, missing);
        FAIL() << "opened a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to open " + displayPath(missing));
        EXPECT_NE(std::string(e.what()).find("chýba.tvl"), std::string::npos);
    }
}

TEST_F(FilePaths, PathsPastTheOldLengthLimitSaveAndOpen) {
    fs::path folder = folder_;
    while (folder.native().size() < 300)
        folder /= "a-folder-name-of-some-length";
    ASSERT_TRUE(fs::create_directories(folder));
    const fs::path file = folder / "long.tvl";
    // Another program's section, which every save keeps.
    ASSERT_TRUE(replaceFile(file, "[Site]\r\nName=Pivnica\r\n", std::nullopt));

    saveConfiguration(sample(), file);
    Configuration reopened;
    openConfiguration(reopened, file);
    EXPECT_EQ(*reopened.text("editTCV1_1"), "0905123456");

    // Saving again replaces the file. (The runtime's folder listing stops at the
    // old limit, so leftovers are checked by the other tests.)
    saveConfiguration(Configuration{}, file);
    openConfiguration(reopened, file);
    EXPECT_EQ(*reopened.text("editTCV1_1"), "");
    const auto bytes = readFileBytes(file);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->starts_with("[Site]\r\nName=Pivnica\r\n")) << *bytes;
}

// Windows refuses to replace a file that another program has open without
// sharing it for deletion; then the save fails whole and the old bytes stay.
// Systems that allow it replace the file, and the reader keeps the old bytes.
TEST_F(FilePaths, ReplacingAFileOpenElsewhereIsAllOrNothing) {
    const fs::path file = folder_ / "open-elsewhere.tvl";
    saveConfiguration(sample(), file);
    const std::string before = readBytes(file);

    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(reader.is_open());
    const std::string after = [&] {
        Configuration changed = sample();
        changed.setText("memoSMSV1", "Iny text");
        try {
            saveConfiguration(changed, file);
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + displayPath(file));
            return before;
        }
        ProfileDocument document = ProfileDocument::parse(before);
        writeConfiguration(changed, document);
        return document.bytes();
    }();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), before);
    reader.close();

    EXPECT_EQ(readBytes(file), after);
    EXPECT_EQ(entriesIn(folder_), 1u);
}

} // namespace
} // namespace tarvel
