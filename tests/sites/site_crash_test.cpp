// A crash, stood in for by fork and SIGKILL (tests/support/killed_writer.h).
#include "sites/site_file.h"
#include "sites/site_library.h"

#include "tests/support/killed_writer.h"
#include "tests/support/site_folder.h"

#include <gtest/gtest.h>

#include <chrono>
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

} // namespace
} // namespace tarvel::sites
