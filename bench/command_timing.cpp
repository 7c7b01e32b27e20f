// Run time and peak memory of a command, over several runs.
//
//   tarvel-command-bench [--runs N] [--stop-after MS] -- PROGRAM ARGS...
//
// Prints "median_ms max_ms peak_kib" of N runs, from the start of the process
// to its end. With --stop-after the program is ended after MS milliseconds (a
// window that would run on); the times are then of no interest, the peak memory is.

#include "bench/process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tarvel::bench;

int main(int argc, char* argv[]) {
    int runs = 10;
    int stopAfterMs = 0;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--stop-after") == 0 && i + 1 < argc)
            stopAfterMs = std::max(1, std::atoi(argv[++i]));
    }
    std::vector<std::string> command(argv + std::min(i + 1, argc), argv + argc);
    if (command.empty()) {
        std::fprintf(
            stderr,
            "usage: tarvel-command-bench [--runs N] [--stop-after MS] -- PROGRAM ARGS...\n");
        return 2;
    }
    const std::string out = std::filesystem::temp_directory_path() /
                            ("tarvel-command-" + std::to_string(::getpid()) + ".out");
    std::vector<double> elapsedMs;
    long peakKiB = 0;
    for (int r = 0; r < runs; ++r) {
        Child child(command, out, "/dev/null");
        Finished f;
        if (stopAfterMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(stopAfterMs));
            f = child.stop();
            if (f.exitCode != 0 && f.exitCode != -1) {
                std::fprintf(stderr,
                             "tarvel-command-bench: %s ended with %d before it was stopped\n",
                             command[0].c_str(), f.exitCode);
                return 1;
            }
        } else {
            f = child.wait(std::chrono::seconds(60));
            if (f.exitCode != 0) {
                std::fprintf(stderr, "tarvel-command-bench: %s ended with %d\n", command[0].c_str(),
                             f.exitCode);
                return 1;
            }
        }
        elapsedMs.push_back(static_cast<double>(f.endedAt - child.startedAt()) / 1e6);
        peakKiB = std::max(peakKiB, f.peakKiB);
    }
    std::filesystem::remove(out);
    std::printf("%.1f %.1f %ld\n", median(elapsedMs), percentile(elapsedMs, 1.0), peakKiB);
    return 0;
}
