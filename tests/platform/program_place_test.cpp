// A portable copy is told by its settings file beside the programs; its data
// folder beside them counts only where a file can really be made in it.

#include "platform/program_place.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarvel::testing {
namespace {

namespace fs = std::filesystem;

// What stands under the data folder's name before the place is looked up. FolderWithLeftProbe is a
// folder that already holds a probe file, as a copy stopped halfway would leave it.
enum class Data { Missing, Folder, FolderWithLeftProbe, File };

// The flags up to `data` say what the test puts on disk, the last two what it expects. A row sets
// at most one of settingsFile and settingsFolder, because both would take the same name.
struct PlaceCase {
    const char* name;
    bool settingsFile;   // the .ini beside the programs
    bool settingsFolder; // a folder of that name instead
    Data data;
    bool portable;
    // Compared only for portable rows, since the test returns before it for the others.
    bool writable;
};

// The temporary stream closes at the end of the statement, so the file exists by the next line. A
// file already there would be emptied.
void touch(const fs::path& path) {
    std::ofstream(path) << "";
}

class PortablePlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PortablePlaceTest, IsToldByTheSettingsFileAndAWriteThatWorks) {
    const PlaceCase& c = GetParam();
    TemporaryFolder programs;
    ASSERT_FALSE(programs.path().empty());
    if (c.settingsFile)
        touch(programs.path() / platform::kPortableSettingsName);
    if (c.settingsFolder)
        fs::create_directory(programs.path() / platform::kPortableSettingsName);
    const fs::path data = programs.path() / platform::kPortableDataName;
    if (c.data == Data::Folder || c.data == Data::FolderWithLeftProbe)
        fs::create_directory(data);
    if (c.data == Data::FolderWithLeftProbe)
        touch(data / ".tarvel-write-probe");
    if (c.data == Data::File)
        touch(data);

    const auto place = platform::portablePlaceIn(programs.path());
    // The assertion ends the test on a mismatch, so past the early return below `place` holds a
    // value.
    ASSERT_EQ(place.has_value(), c.portable);
    if (!place) {
        // Only the Missing rows can fail here, as in the Folder row the test made the folder
        // itself.
        EXPECT_FALSE(fs::exists(data) && c.data == Data::Missing) << "made a folder for no copy";
        return;
    }
    EXPECT_EQ(place->settings, programs.path() / platform::kPortableSettingsName);
    EXPECT_EQ(place->data, data);
    EXPECT_EQ(place->dataWritable, c.writable);
    // With a file under the data name the copy still counts as portable but not writable, and
    // there is no folder to check.
    if (c.writable) {
        EXPECT_TRUE(fs::is_directory(data));
        // The probe is gone again: the folder holds only what the programs keep.
        EXPECT_TRUE(fs::is_empty(data));
    }
}

const PlaceCase kPlaces[] = {
    {"installed-copy-has-no-settings-file", false, false, Data::Missing, false, false},
    {"installed-copy-with-a-data-folder-is-still-installed", false, false, Data::Folder, false,
     false},
    {"settings-name-taken-by-a-folder", false, true, Data::Missing, false, false},
    {"portable-copy-makes-its-data-folder", true, false, Data::Missing, true, true},
    {"portable-copy-with-its-data-folder", true, false, Data::Folder, true, true},
    {"probe-left-by-a-copy-that-stopped", true, false, Data::FolderWithLeftProbe, true, true},
    {"data-name-taken-by-a-file", true, false, Data::File, true, false},
};

INSTANTIATE_TEST_SUITE_P(Places, PortablePlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "data-name-taken-by-a-file" runs as
                             // "data_name_taken_by_a_file".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

TEST(ProgramFolder, IsTheFolderOfTheRunningTestProgram) {
    const fs::path folder = platform::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    // Unlike portablePlaceIn above, this takes no folder, so a settings file lying beside the test
    // binary would make it fail.
    EXPECT_FALSE(platform::portablePlace().has_value()) << "no .ini beside the test programs";
}

} // namespace
} // namespace tarvel::testing
