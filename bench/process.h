#pragma once
// Child processes for the benchmarks: start one with its output in files, wait
// for it with a limit, and keep its exit status, peak memory and run time.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::bench {

// A steady clock in nanoseconds (CLOCK_MONOTONIC, the same in every process).
std::int64_t monotonicNs();

struct Finished {
    int exitCode = -1;        // -1 when killed by a signal
    bool timedOut = false;    // killed because it outran its limit
    std::int64_t endedAt = 0; // monotonicNs() when it was reaped
    long peakKiB = 0;         // maximum resident set size
};

class Child {
public:
    // Starts argv[0] (a path) with argv; stdout and stderr go to the files, and
    // `environment` entries ("NAME=value") are added to this process's own.
    Child(const std::vector<std::string>& argv, const std::string& outPath,
          const std::string& errPath, const std::vector<std::string>& environment = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    std::int64_t startedAt() const { return startedAt_; }
    // Reaps the child if it has ended; never blocks.
    std::optional<Finished> poll();
    // Waits until it ends, killing it after `limit`.
    Finished wait(std::chrono::milliseconds limit);
    // Ends it with SIGTERM, then SIGKILL, and reaps it.
    Finished stop();

private:
    int pid_ = -1;
    std::int64_t startedAt_ = 0;
    std::optional<Finished> finished_;
};

std::string readFile(const std::string& path);

// The middle value and the one at or above fraction p (0..1) of a sample; 0
// for an empty one.
double median(std::vector<double> values);
double percentile(std::vector<double> values, double p);

} // namespace tarvel::bench
