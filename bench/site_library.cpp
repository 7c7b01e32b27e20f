// The site library with many sites: how long listing them and searching
// them takes, in process, as the Sites window and 'tarvel sites' do it.
//
//   tarvel-sites-bench [--sites N] [--runs R]
//
// Prints "sites list_median_ms list_max_ms search_median_ms search_max_ms".

#include "sites/site_library.h"
#include "model/field_catalogue.h"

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

// Needs at least one value, which main ensures by keeping runs at 1 or more. An even count takes
// the upper of the two middle values: index 2 of four.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// A site as installers fill them: most fields set.
Configuration siteConfiguration(int n) {
    Configuration config;
    // Walks the whole catalogue and fills the phone number and SMS text fields; other kinds keep
    // what a new Configuration holds.
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& field = catalogue::spec(id);
        // Adding 100000 keeps the last part six digits long for n below 900000: site 42 gets
        // 0905100042.
        if (field.kind == FieldKind::PhoneNumber)
            config.setText(id, "0905" + std::to_string(100000 + n));
        else if (field.kind == FieldKind::SmsText)
            config.setText(id, "Alarm at site " + std::to_string(n) + ", zone " + field.name);
    }
    return config;
}

} // namespace

int main(int argc, char* argv[]) {
    int count = 2000;
    int runs = 5;
    // Stopping one short of argc guarantees that an option has a value after it. A value that
    // isn't a number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--sites") == 0)
            count = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
    }
    // The process id keeps benchmarks running at the same time in separate folders.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarvel-sites-bench-" + std::to_string(::getpid()));
    sites::SiteLibrary library(folder);
    for (int n = 0; n < count; ++n) {
        sites::SiteInfo info;
        info.name = "Site " + std::to_string(n);
        // The remainders repeat names across sites in a fixed pattern. Site 42 gets Customer 42
        // and Town 3 (42 % 13), the pair named in the search below; it comes round again every 97
        // * 13 = 1261 sites, next at 1303.
        info.customer = "Customer " + std::to_string(n % 97);
        info.address = "Street " + std::to_string(n % 311) + ", Town " + std::to_string(n % 13);
        info.notes = "panel in the cellar";
        library.create(siteConfiguration(n), info);
    }

    std::vector<double> listMs, searchMs;
    std::size_t found = 0;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        const auto listing = library.list();
        // One reading both ends the listing time and starts the search time, so nothing between
        // them goes uncounted.
        const auto listed = Clock::now();
        found = sites::SiteLibrary::search(listing.sites, "customer 42 town 3").size();
        const auto searched = Clock::now();
        // An incomplete listing would make the times meaningless, so the run fails. The check
        // comes after the last clock reading and isn't timed.
        if (listing.sites.size() != static_cast<std::size_t>(count)) {
            std::fprintf(stderr, "tarvel-sites-bench: listed %zu of %d sites\n",
                         listing.sites.size(), count);
            return 1;
        }
        listMs.push_back(std::chrono::duration<double, std::milli>(listed - start).count());
        searchMs.push_back(std::chrono::duration<double, std::milli>(searched - listed).count());
    }
    // The error_code overload reports a failed removal without throwing, so the measured results
    // are still printed.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // Goes to stderr so that stdout carries just the line of figures.
    std::fprintf(stderr, "tarvel-sites-bench: %zu sites matched the search\n", found);
    std::printf("%d %.1f %.1f %.2f %.2f\n", count, median(listMs),
                *std::ranges::max_element(listMs), median(searchMs),
                *std::ranges::max_element(searchMs));
    return 0;
}
