// One look at a folder: every name once, with its kind, size and time of
// change, however many names it holds (a large folder's sizes are looked up on
// several cores while its names are still being read).

#include "platform/folder_listing.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace tarvel::testing {
namespace {

namespace fs = std::filesystem;

TEST(FolderListing, EveryNameOnceWithItsKindAndSizeWhateverTheFolderHolds) {
    for (const int files : {0, 3, 2048, 5000}) {
        TemporaryFolder folder;
        std::map<std::string, std::uintmax_t> made;
        for (int n = 0; n < files; ++n) {
            const std::string name = "snapshot " + std::to_string(n) + ".json";
            std::ofstream(folder.path() / name)
                << std::string(static_cast<std::size_t>(n % 97), 'x');
            made[name] = static_cast<std::uintmax_t>(n % 97);
        }
        fs::create_directory(folder.path() / "inner");
        int meanwhile = 0;
        const auto entries = platform::listFolder(folder.path(), [&] { ++meanwhile; });
        ASSERT_TRUE(entries) << files;
        EXPECT_EQ(meanwhile, 1) << files;
        ASSERT_EQ(entries->size(), made.size() + 1) << files;
        std::map<std::string, std::uintmax_t> listed;
        for (const platform::FolderEntry& entry : *entries) {
            const std::string name = entry.name.string();
            if (name == "inner") {
                EXPECT_EQ(entry.kind, platform::FolderEntry::Kind::Other);
                continue;
            }
            EXPECT_EQ(entry.kind, platform::FolderEntry::Kind::Regular) << name;
            EXPECT_NE(entry.modified, 0) << name;
            EXPECT_TRUE(listed.emplace(name, entry.size).second) << name << " twice";
        }
        EXPECT_EQ(listed, made) << files;
    }
    int meanwhile = 0;
    TemporaryFolder folder;
    EXPECT_FALSE(platform::listFolder(folder.path() / "missing", [&] { ++meanwhile; }));
    EXPECT_EQ(meanwhile, 0);
}

} // namespace
} // namespace tarvel::testing
