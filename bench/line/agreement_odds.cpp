// The verified read by chance: many reads of the rich configuration from the
// emulator under each noise model, in virtual time, each read a fresh draw of
// damage. Prints, per model and rate, how the reads ended and the agreement's
// own bound on the chance that a done read holds a wrong field.
//
//   tarvel-agreement-bench [--reads N]

#include "bench/line/rich_configuration.h"
#include "emulator/dialer_emulator.h"
#include "emulator/emulator_host.h"
#include "link/read_transfer.h"
#include "link/record_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace tarvel;
using namespace std::chrono_literals;

namespace {

struct Read {
    Configuration config;
    TransferResult result;
    double risk = 0;
};

Read readFrom(DialerEmulator& dialer) {
    Read read;
    EmulatorHost host(dialer);
    ReadTransfer transfer(read.config, host);
    read.result = host.run(transfer);
    read.risk = transfer.agreement().risk();
    return read;
}

MemoryImage sentMemory() {
    return memoryAfterSend(fill(bench::richConfiguration(), LocalTime{2026, 12, 20, 12, 0}));
}

const char* nameOf(Noise noise) {
    switch (noise) {
    case Noise::Bit:
        return "single bit flips";
    case Noise::Byte:
        return "bytes replaced";
    case Noise::Burst:
        return "bursts of 2-6 bytes";
    }
    return "";
}

} // namespace

int main(int argc, char* argv[]) {
    int reads = 100;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--reads") == 0)
            reads = std::max(1, std::atoi(argv[i + 1]));

    const MemoryImage memory = sentMemory();
    DialerEmulator clean(memory);
    const Read reference = readFrom(clean);
    if (reference.result.outcome != Outcome::Done) {
        std::fprintf(stderr, "tarvel-agreement-bench: the clean read did not complete\n");
        return 1;
    }
    std::printf("%d reads per row of the rich configuration from the emulator, in virtual time "
                "(every answer whole and in time, so only the noise model damages), each read a "
                "fresh draw. \"The rule's bound\" is the agreement's own estimate of the chance "
                "that a done read holds a wrong frame, for the worst done read of the row.\n\n",
                reads);
    std::printf("Clean line: done in %d passes, bound %.2g.\n\n", reference.result.passes,
                reference.risk);
    std::printf("| noise | damaged bytes | reads | done exact | done wrong | failed | passes "
                "(median, most) | the rule's bound, worst done read |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int allWrong = 0, allDone = 0;
    double worstOfAll = 0;
    int bitAt1 = 0, bitAt03 = 0, medianAt03 = 0;
    for (Noise noise : {Noise::Bit, Noise::Byte, Noise::Burst}) {
        for (double rate : {0.001, 0.003, 0.01, 0.02}) {
            int exact = 0, wrong = 0, failed = 0;
            double worstRisk = 0;
            std::vector<int> passes;
            for (int r = 1; r <= reads; ++r) {
                DialerEmulator dialer(memory);
                FaultScript script;
                script.corruptedFraction = rate;
                script.noise = noise;
                script.randomStart = static_cast<std::uint32_t>(r * 7919 + rate * 1e6);
                dialer.setFaults(script);
                const Read read = readFrom(dialer);
                passes.push_back(read.result.passes);
                if (read.result.outcome != Outcome::Done) {
                    ++failed;
                    continue;
                }
                worstRisk = std::max(worstRisk, read.risk);
                if (read.config == reference.config)
                    ++exact;
                else
                    ++wrong;
            }
            std::sort(passes.begin(), passes.end());
            allWrong += wrong;
            allDone += exact + wrong;
            worstOfAll = std::max(worstOfAll, worstRisk);
            if (noise == Noise::Bit && rate == 0.01)
                bitAt1 = exact + wrong;
            if (noise == Noise::Bit && rate == 0.003) {
                bitAt03 = exact + wrong;
                medianAt03 = passes[passes.size() / 2];
            }
            std::printf("| %s | %g%% | %d | %d | %s | %d | %d, %d | %.2g |\n", nameOf(noise),
                        rate * 100, reads, exact,
                        wrong == 0 ? "0" : ("**" + std::to_string(wrong) + "**").c_str(), failed,
                        passes[passes.size() / 2], passes.back(), worstRisk);
            std::fflush(stdout);
        }
    }
    const auto verdict = [](bool met) { return met ? "met" : "**not met**"; };
    std::printf("\n| goal | measured | |\n|---|---|---|\n");
    std::printf("| no read ends done with a wrong field | %d of %d done reads | %s |\n", allWrong,
                allDone, verdict(allWrong == 0));
    std::printf("| chance of a done read with a wrong field below 1 in 1,000,000 | worst bound "
                "%.2g | %s |\n",
                worstOfAll, verdict(worstOfAll < 1e-6));
    std::printf("| a clean line finishes in 2 passes | %d passes | %s |\n", reference.result.passes,
                verdict(reference.result.passes == 2));
    std::printf("| bit flips at 1 %%: at least 19 reads in 20 complete | %d of %d | %s |\n", bitAt1,
                reads, verdict(bitAt1 * 20 >= reads * 19));
    std::printf("| bit flips at 0.3 %%: every read completes | %d of %d | %s |\n", bitAt03, reads,
                verdict(bitAt03 == reads));
    std::printf("| bit flips at 0.3 %%: median at most 1.6 x a clean verified read | median %d "
                "passes against %d clean (%.2f x) | %s |\n",
                medianAt03, reference.result.passes,
                static_cast<double>(medianAt03) / reference.result.passes,
                verdict(medianAt03 <= 1.6 * reference.result.passes));
    return 0;
}
