// A crash, stood in for by fork and SIGKILL (tests/support/killed_writer.h).
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "sites/site_template.h"

#include "tests/support/killed_writer.h"
#include "tests/support/site_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

Configuration configurationWith(const std::string& sms) {
    Configuration config;
    config.setText(*catalogue::find("memoSMSV1"), sms);
    config.setText(*catalogue::find("editTCV1_1"), "0911000111");
    return config;
}

// A program saving a site over and over is killed at random moments: the
// site file is always one whole save, the old or the new, never half.
TEST(SiteCrash, KilledWriterLeavesTheOldOrTheNewSite) {
    testing::SiteFolder folder;
    SiteLibrary library(folder.path() / "sites");
    SiteInfo info;
    info.name = "Shop";
    info.customer = "Jana";
    const fs::path path = library.create(configurationWith("first"), info);

    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> delay(0, 3000);
    for (int round = 0; round < 25; ++round) {
        SiteFile site = SiteFile::open(path);
        const auto save = [&](int n) {
            site.save(
                configurationWith("round " + std::to_string(round) + " n " + std::to_string(n)),
                site.info());
        };
        ASSERT_TRUE(testing::killedWhileWriting(save, microseconds(delay(random))));

        const SiteFile after = SiteFile::open(path);
        const std::string sms = after.configuration().text(*catalogue::find("memoSMSV1"));
        ASSERT_EQ(sms.rfind("round " + std::to_string(round) + " n ", 0), 0u) << sms;
        EXPECT_TRUE(after.configuration() == configurationWith(sms)) << sms;
        EXPECT_EQ(after.info(), info);
    }
    const auto listing = library.list();
    EXPECT_TRUE(listing.warnings.empty());
    EXPECT_EQ(listing.sites.size(), 1u) << "the temporary files a kill leaves are no sites";
}

// A template applied over and over is killed at random moments: the site is
// always whole, and the next start of the library removes every temporary
// file the kills left.
TEST(SiteCrash, KilledApplyLeavesNoTemporaryFileAfterTheNextStart) {
    testing::SiteFolder folder;
    SiteLibrary library(folder.path() / "sites", text::CodePage::Windows1250);
    SiteInfo info;
    info.name = "Shop";
    const fs::path path = library.create(configurationWith("first"), info);

    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> delay(0, 3000);
    int left = 0;
    for (int round = 0; round < 25; ++round) {
        const auto apply = [&](int n) {
            Configuration values;
            values.setText(*catalogue::find("memoSMSV1"),
                           "round " + std::to_string(round) + " n " + std::to_string(n));
            const Template made =
                makeTemplate("T" + std::to_string(n % 2), values, {*catalogue::find("memoSMSV1")});
            applyTemplateToFile(made, path, path, false, text::CodePage::Windows1250);
        };
        ASSERT_TRUE(testing::killedWhileWriting(apply, microseconds(delay(random))));
        for (const auto& entry : fs::directory_iterator(library.folder()))
            left += entry.path().extension() == ".tmp";

        library.removeLeftovers(); // the next start
        for (const auto& entry : fs::directory_iterator(library.folder()))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        const SiteFile after = SiteFile::open(path, text::CodePage::Windows1250);
        EXPECT_EQ(after.info().name, "Shop");
    }
    std::printf("temporary files left by 25 kills and removed: %d\n", left);
}

} // namespace
} // namespace tarvel::sites
