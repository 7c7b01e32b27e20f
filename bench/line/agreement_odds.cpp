// The verified read by chance: many reads of the rich, a typical and a small
// configuration from the emulator under each noise model, in virtual time,
// each read a fresh draw of damage. Prints, per model and rate, how the reads
// ended, their passes and time against a clean read, and the agreement's own
// bound on the chance that a done read holds a wrong field.
//
//   tarvel-agreement-bench [--reads N] [--calibration N] [--calibration-rate R]
// --reads 0 prints the calibration alone.

#include "bench/line/rich_configuration.h"
#include "bench/line/typical_configuration.h"
#include "emulator/dialer_emulator.h"
#include "emulator/emulator_host.h"
#include "emulator/line_noise.h"
#include "link/read_back.h"
#include "link/read_decoder.h"
#include "link/read_transfer.h"
#include "link/record_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace tarvel;
using namespace std::chrono_literals;

namespace {

// Each format passed in must take exactly one double. The buffer holds 63 characters and the
// terminator, and snprintf cuts anything longer.
std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One finished read as readFrom fills it. The risk is the agreement's own estimate and says
// nothing by itself about whether config is right; the callers find that out by comparing config
// with that of a clean read.
struct Read {
    Configuration config;
    TransferResult result;
    double risk = 0;
    double seconds = 0; // virtual time from the first wake-up to the end
};

// Runs one read to its end on a host made for it, so the host's clock at the end is the length of
// this read alone. The dialer is the caller's and keeps its state and faults, which is why each
// caller here passes a newly made emulator.
Read readFrom(DialerEmulator& dialer, int passes = ReadOptions{}.passes) {
    Read read;
    EmulatorHost host(dialer);
    ReadOptions options;
    options.passes = passes;
    ReadTransfer transfer(read.config, host, {}, options);
    read.result = host.run(transfer);
    read.risk = transfer.agreement().risk();
    read.seconds = std::chrono::duration<double>(host.now()).count();
    return read;
}

// The time is a constant, so the image does not depend on the day the bench is run.
MemoryImage sentMemory(const Configuration& config) {
    return memoryAfterSend(fill(config, LocalTime{2026, 12, 20, 12, 0}));
}

const char* nameOf(Noise noise) {
    switch (noise) {
    case Noise::Bit:
        return "single bit flips";
    case Noise::Byte:
        return "bytes replaced";
    case Noise::Burst:
        return "bursts of 2-6 bytes";
    case Noise::SameBit:
        return "always the highest bit";
    case Noise::LowBits:
        return "one of the two lowest bits";
    case Noise::Records:
        return "a tenth of the records at ten times the rate";
    }
    // Reached only by a value that no case lists; the row then has an empty first cell. A new
    // noise model needs its case above.
    return "";
}

// One decoder takes all the frames in their order, starting from the unread configuration, so what
// no frame sets is equal in two results and cannot make them differ.
Configuration decoded(const std::vector<AnswerFrame>& frames) {
    Configuration config = unreadConfiguration();
    ReadDecoder decoder;
    for (const AnswerFrame& frame : frames)
        decoder.decode(frame, config, {});
    return config;
}

// One read of the agreement alone, each pass the dialer's answers `truth`
// damaged by `noise`, ended as a read ends: complete, or two passes in a row
// that confirm nothing new, or the most passes. The agreement when complete.
std::optional<PassAgreement> damagedRead(const std::vector<AnswerFrame>& truth, Noise noise,
                                         double rate, double threshold, std::uint32_t seed) {
    // Made once per read and carried on through its passes, so a later pass goes on in the
    // sequence instead of repeating the first pass's draws. The seed itself goes unchanged into
    // every damageAnswer call.
    std::mt19937 random(seed);
    PassAgreement agreement(truth.size(), {}, threshold);
    // The highest count of confirmed positions after any pass so far. The count is compared with
    // this and not with the previous pass, so regaining lost ground is no progress.
    std::size_t best = 0;
    int stalled = 0;
    // With 300, 320, 320 and 318 positions confirmed after passes 1 to 4, stalled goes 0, 0, 1, 2
    // and the read ends there.
    for (int pass = 1; pass <= ReadOptions::kDefaultPasses && stalled < 2; ++pass) {
        PassFrames copies;
        for (std::size_t p = 0; p < truth.size(); ++p) {
            // Damage is done to a copy: truth is the source of every later pass and must stay as
            // the clean read gave it. Frames are numbered from 1 for the noise, hence p + 1.
            AnswerFrame copy = truth[p];
            damageAnswer(copy, noise, rate, static_cast<int>(p + 1), seed, random);
            copies.push_back(copy);
        }
        // Completeness is tested before the stall count, so a pass that confirms the last position
        // ends the read as done whatever came before it.
        agreement.add(copies);
        if (agreement.complete())
            return agreement;
        const std::size_t confirmed = agreement.positions() - agreement.unconfirmed().size();
        // The first pass is exempt because best still stands at 0: a pass that confirms nothing
        // would otherwise count as stalled at once. Any gain over best sets the count back to 0.
        stalled = pass >= 2 && confirmed <= best ? stalled + 1 : 0;
        best = std::max(best, confirmed);
    }
    return std::nullopt;
}

// The agreement alone, fed the answers of `config` damaged by each model, its
// bound raised so that wrong reads come often enough to be counted: a bound
// that holds keeps the wrong reads at or below the sum of the bounds of the
// done reads (each done read's bound is its chance of being wrong).
void calibration(const Configuration& config, int reads, double rate) {
    DialerEmulator clean(sentMemory(config));
    Read once;
    EmulatorHost host(clean);
    ReadOptions options;
    // No faults are set on this emulator, so a single pass is asked for; its agreed frames become
    // the truth that the noise is laid over.
    options.passes = 1;
    ReadTransfer transfer(once.config, host, {}, options);
    if (host.run(transfer).outcome != Outcome::Done) {
        std::fprintf(stderr, "tarvel-agreement-bench: the clean read did not complete\n");
        return;
    }
    const std::vector<AnswerFrame> truth = transfer.agreement().agreed();
    // The reference goes through the same decoder as the damaged reads instead of being taken from
    // config, so a difference made by encoding and decoding is not counted as a wrong read.
    const Configuration held = decoded(truth);

    std::printf("| noise | damaged bytes | raised bound | reads | done | done wrong | sum of the "
                "bounds | wrong / sum |\n|---|---|---|---|---|---|---|---|\n");
    for (double threshold : {1e-1, 1e-2, 1e-4}) {
        for (Noise noise : {Noise::Bit, Noise::Byte, Noise::Burst, Noise::SameBit, Noise::LowBits,
                            Noise::Records}) {
            int done = 0, wrong = 0;
            double bounds = 0;
            for (int r = 1; r <= reads; ++r) {
                // The threshold shifts the seeds between the three blocks: read 1 at 0.1 gets
                // 104729 + 1000000 = 1104729. The noise model is not part of it, so all six models
                // start read r from the same seed.
                const auto seed = static_cast<std::uint32_t>(r * 104729 + threshold * 1e7);
                const auto agreement = damagedRead(truth, noise, rate, threshold, seed);
                // A read that did not complete adds neither to the wrong reads nor to the sum,
                // since a bound is a claim about done reads only.
                if (!agreement)
                    continue;
                ++done;
                bounds += agreement->risk();
                // Wrong is judged on the decoded configuration, not on the frames, so a wrong byte
                // that changes no field does not count.
                wrong += !(decoded(agreement->agreed()) == held);
            }
            // A last column of 1 or less means the bound held: 3 wrong reads against a sum of 4
            // print 0.75. Without a done read the sum is 0, and the dash stands in for the
            // division.
            std::printf("| %s | %g%% | %g | %d | %d | %d | %.3g | %s |\n", nameOf(noise),
                        rate * 100, threshold, reads, done, wrong, bounds,
                        bounds > 0 ? formatted("%.2f", wrong / bounds).c_str() : "-");
            std::fflush(stdout);
        }
    }
    std::printf("\n");
}

// The figures the goals are judged on, for one configuration.
struct Goals {
    int cleanTarget = 2; // the passes a clean line is to take
    int cleanPasses = 0;
    // The clean read's virtual time divided by that of a read limited to one pass.
    double cleanOverOnePass = 0;
    // Summed over all the rows of a configuration, every noise model and rate, unlike the bit flip
    // figures below, which come from one row each.
    int wrong = 0, done = 0;
    double worstBound = 0;
    // bitAt1 and bitAt03 count the reads that ended done, right or wrong, out of reads, at 1 % and
    // 0.3 % bit flips.
    int reads = 0, bitAt1 = 0, bitAt03 = 0, medianAt03 = 0;
    double timeAt03 = 0; // median over the clean read
};

// Takes its own copy to sort, so the caller's order stays. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::optional<Goals> rows(const char* name, const Configuration& config, int reads) {
    const MemoryImage memory = sentMemory(config);
    DialerEmulator clean(memory);
    const Read reference = readFrom(clean);
    // The one-pass read gets an emulator of its own, so nothing the first read left behind can
    // reach it. Both clean reads must end done, as every time below is divided by the first.
    DialerEmulator once(memory);
    const Read onePass = readFrom(once, 1);
    if (reference.result.outcome != Outcome::Done || onePass.result.outcome != Outcome::Done) {
        std::fprintf(stderr, "tarvel-agreement-bench: the clean read did not complete\n");
        return std::nullopt;
    }
    Goals goals;
    goals.reads = reads;
    goals.cleanPasses = reference.result.passes;
    goals.cleanOverOnePass = reference.seconds / onePass.seconds;
    std::printf("#### The %s configuration\n\n", name);
    std::printf("Clean line: done in %d passes, %.3f x the time of one pass, bound %.2g.\n\n",
                reference.result.passes, goals.cleanOverOnePass, reference.risk);
    std::printf("| noise | damaged bytes | reads | done exact | done wrong | failed | passes "
                "(median, most) | time vs clean (median) | the rule's bound, worst done read |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (Noise noise : {Noise::Bit, Noise::Byte, Noise::Burst}) {
        for (double rate : {0.001, 0.003, 0.01, 0.02}) {
            int exact = 0, wrong = 0, failed = 0;
            double worstRisk = 0;
            std::vector<int> passes;
            std::vector<double> times;
            for (int r = 1; r <= reads; ++r) {
                DialerEmulator dialer(memory);
                FaultScript script;
                script.corruptedFraction = rate;
                script.noise = noise;
                // Read 2 at a rate of 0.01 starts from 15838 + 10000 = 25838. A run of the bench
                // therefore repeats its draws, and the three noise models share their starts at
                // the same rate.
                script.randomStart = static_cast<std::uint32_t>(r * 7919 + rate * 1e6);
                dialer.setFaults(script);
                const Read read = readFrom(dialer);
                // Taken before the outcome is looked at: the passes column covers failed reads
                // too, while the time and the bound cover done reads only.
                passes.push_back(read.result.passes);
                if (read.result.outcome != Outcome::Done) {
                    ++failed;
                    continue;
                }
                times.push_back(read.seconds / reference.seconds);
                worstRisk = std::max(worstRisk, read.risk);
                // Measured against what the clean read gave, not against the configuration sent,
                // so only the effect of the noise counts as wrong.
                if (read.config == reference.config)
                    ++exact;
                else
                    ++wrong;
            }
            // Sorted here so that the middle element below is the median and the last one the
            // most.
            std::sort(passes.begin(), passes.end());
            goals.wrong += wrong;
            goals.done += exact + wrong;
            goals.worstBound = std::max(goals.worstBound, worstRisk);
            // The exact comparison of doubles works because the same literals stand in the list of
            // rates above. A rate changed there must be changed here as well, or its goal figures
            // stay at 0.
            if (noise == Noise::Bit && rate == 0.01)
                goals.bitAt1 = exact + wrong;
            if (noise == Noise::Bit && rate == 0.003) {
                goals.bitAt03 = exact + wrong;
                goals.medianAt03 = passes[passes.size() / 2];
                goals.timeAt03 = median(times);
            }
            std::printf("| %s | %g%% | %d | %d | %s | %d | %d, %d | %.2f | %.2g |\n", nameOf(noise),
                        rate * 100, reads, exact,
                        wrong == 0 ? "0" : ("**" + std::to_string(wrong) + "**").c_str(), failed,
                        passes[passes.size() / 2], passes.back(), median(times), worstRisk);
            std::fflush(stdout);
        }
    }
    std::printf("\n");
    return goals;
}

} // namespace

int main(int argc, char* argv[]) {
    int reads = 100;
    int calibrationReads = 0;
    double calibrationRate = 0.03;
    // The bound leaves room for a value after each name, so an option given last without one is
    // ignored, as are unknown words. Text that is no number reads as 0, which the limits turn into
    // a rate of 0.0001, no reads, or one calibration read.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--calibration-rate") == 0)
            calibrationRate = std::clamp(std::atof(argv[i + 1]), 0.0001, 0.2);
        if (std::strcmp(argv[i], "--reads") == 0)
            reads = std::max(0, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--calibration") == 0)
            calibrationReads = std::max(1, std::atoi(argv[i + 1]));
    }
    if (calibrationReads > 0) {
        std::printf("#### The rule's bound against wrong reads\n\n%d reads per row of the typical "
                    "configuration, the agreement alone fed copies damaged by each model, its "
                    "bound raised so that wrong reads can be counted. Where the bound holds, the "
                    "wrong reads stay at or below the sum of the done reads' bounds.\n\n",
                    calibrationReads);
        calibration(bench::typicalConfiguration(), calibrationReads, calibrationRate);
        if (reads <= 0)
            return 0;
    }

    std::printf("%d reads per row from the emulator, in virtual time (every answer whole and in "
                "time, so only the noise model damages), each read a fresh draw. The rich "
                "configuration has every list full and every text at its longest; the typical one "
                "7 phone numbers, 4 texts of 18 to 30 characters, the object code and the codes of "
                "two inputs; the small one 2 phone numbers and the object code. \"Time vs clean\" "
                "divides a done read's virtual time by the clean "
                "read's of the same configuration. \"The rule's bound\" is the agreement's own "
                "estimate of the chance that a done read holds a wrong field, for the worst done "
                "read of the row.\n\n",
                reads);
    // All three configurations run before the results are checked, so a clean read that fails in
    // one still leaves the tables of the others printed.
    auto rich = rows("rich", bench::richConfiguration(), reads);
    const auto typical = rows("typical", bench::typicalConfiguration(), reads);
    const auto small = rows("small", bench::smallConfiguration(), reads);
    if (!rich || !typical || !small)
        return 1;
    // Every list and text full: two alike copies of its bytes are not enough.
    rich->cleanTarget = 3;

    const auto verdict = [](bool met) { return met ? "met" : "**not met**"; };
    std::printf("| goal | rich | | typical | | small | |\n|---|---|---|---|---|---|---|\n");
    // Each goal gives two functions of Goals: measure makes the text of a cell and met decides the
    // verdict beside it. Both are applied to the three configurations in the order of the header.
    const auto row = [&](const char* goal, const auto& measure, const auto& met) {
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", goal, measure(*rich).c_str(),
                    verdict(met(*rich)), measure(*typical).c_str(), verdict(met(*typical)),
                    measure(*small).c_str(), verdict(met(*small)));
    };
    using std::to_string;
    row(
        "no read ends done with a wrong field",
        [](const Goals& g) { return to_string(g.wrong) + " of " + to_string(g.done) + " done"; },
        [](const Goals& g) { return g.wrong == 0; });
    row(
        "chance of a done read with a wrong field below 1 in 1,000,000",
        [](const Goals& g) { return "worst bound " + formatted("%.2g", g.worstBound); },
        [](const Goals& g) { return g.worstBound < 1e-6; });
    // The passes must equal the target, so finishing in fewer is not met either.
    row(
        "a clean line finishes in 2 passes (the rich configuration in 3)",
        [](const Goals& g) {
            return to_string(g.cleanPasses) + " passes, " + formatted("%.3f", g.cleanOverOnePass) +
                   " x one pass";
        },
        [](const Goals& g) { return g.cleanPasses == g.cleanTarget; });
    // Multiplied out to stay in whole numbers: of 100 reads, 95 give 1900 against 1900 and are
    // met, 94 give 1880 and are not.
    row(
        "bit flips at 1 %: at least 19 reads in 20 complete",
        [](const Goals& g) { return to_string(g.bitAt1) + " of " + to_string(g.reads); },
        [](const Goals& g) { return g.bitAt1 * 20 >= g.reads * 19; });
    row(
        "bit flips at 0.3 %: every read completes",
        [](const Goals& g) { return to_string(g.bitAt03) + " of " + to_string(g.reads); },
        [](const Goals& g) { return g.bitAt03 == g.reads; });
    row(
        "bit flips at 0.3 %: median at most 1.6 x a clean verified read",
        [](const Goals& g) {
            return "median " + to_string(g.medianAt03) + " passes against " +
                   to_string(g.cleanPasses) + ", " + formatted("%.2f", g.timeAt03) + " x";
        },
        [](const Goals& g) { return g.timeAt03 <= 1.6; });
    // The verdicts stand in the table only; the exit code is 0 even when a goal is not met.
    return 0;
}
