// Send and read of a rich configuration (or, with --typical, a typical one) by
// the real `tarvel` program over a pseudo-terminal whose far end is the dialer
// emulator on a modelled 9600-baud line, clean and with faults. Prints
// Markdown tables, one per scenario family.
//
//   tarvel-line-bench --tarvel PATH --work DIR [--runs N] [--only TEXT] [--typical] [--trace]

#include "bench/line/reference_reader.h"
#include "bench/line/runner.h"
#include "bench/line/scenarios.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

using namespace tarvel::bench;

namespace {

// The families in the order they run; the clean runs come first, since the
// others are set against them, and the targets last.
struct Scenario {
    const char* file;
    void (*run)(Runner&);
};
constexpr Scenario kScenarios[] = {
    {"bench/line/clean_transfers.cpp", cleanTransfers},
    {"bench/line/verified_reads.cpp", verifiedReads},
    {"bench/line/send_recovery.cpp", sendRecovery},
    {"bench/line/line_faults.cpp", lineFaults},
    {"bench/line/noise_rows.cpp", noiseRows},
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--reference-reader") == 0)
        return referenceReader(argv[2]);
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--trace") {
            options.trace = true;
            continue;
        }
        if (option == "--typical") {
            options.typical = true;
            continue;
        }
        if (option == "--tarvel")
            options.tarvel = value;
        else if (option == "--work")
            options.work = value;
        else if (option == "--runs")
            options.runs = std::max(1, std::atoi(value));
        else if (option == "--clean-runs")
            options.cleanRuns = std::max(1, std::atoi(value));
        else if (option == "--only")
            options.only = value;
        ++i;
    }
    if (options.tarvel.empty() || options.work.empty()) {
        std::fprintf(stderr, "usage: tarvel-line-bench --tarvel PATH --work DIR [--runs N] "
                             "[--only TEXT] [--typical] [--trace]\n");
        return 2;
    }
    // Timers as exact as the kernel gives them: the pacing is to the microsecond.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    try {
        Runner runner(options);
        for (const Scenario& scenario : kScenarios) {
            std::fprintf(stderr, "tarvel-line-bench: %s\n", scenario.file);
            scenario.run(runner);
        }
        targets(runner);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvel-line-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
