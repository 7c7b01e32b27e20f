// What a compare-and-replace costs with its locks (this computer's and the
// folder lock other computers see) against the bare replacement it guards,
// for a site of 6 KB in a folder of its own.
//
//   tarvel-write-bench [--writes N] [--folder PATH]
//
// Prints "writes locked_median_ms locked_max_ms bare_median_ms bare_max_ms".
// --folder puts the site in a folder of your choice (a shared one, to see
// what the server adds).

#include "files/file_access.h"
#include "files/versioned_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tarvel;
using Clock = std::chrono::steady_clock;

namespace {

double milliseconds(Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    int writes = 500;
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--writes") == 0)
            writes = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--folder") == 0)
            base = argv[++i];
    }
    const std::filesystem::path folder =
        base / ("tarvel-write-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path site = folder / "Shop.tvl";
    std::vector<double> locked;
    std::vector<double> bare;
    FileVersion version = versionOf(std::nullopt);
    for (int n = 0; n < writes; ++n) {
        const std::string bytes(6000, static_cast<char>('a' + n % 26));
        const auto start = Clock::now();
        replaceIfUnchanged(site, version, bytes);
        locked.push_back(milliseconds(Clock::now() - start));
        version = versionOf(bytes);
        const auto bareStart = Clock::now();
        if (!replaceFile(folder / "Bare.tvl", bytes, std::nullopt))
            return 1;
        bare.push_back(milliseconds(Clock::now() - bareStart));
    }
    std::printf("writes locked_median_ms locked_max_ms bare_median_ms bare_max_ms\n");
    std::printf("%d %.3f %.3f %.3f %.3f\n", writes, median(locked),
                *std::ranges::max_element(locked), median(bare), *std::ranges::max_element(bare));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
