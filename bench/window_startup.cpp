// Start-up of the window to its first frame, offscreen, and its peak memory.
//
//   tarvel-startup-bench [--runs N]     prints "median_ms max_ms peak_kib" of N starts
//
// Each start is a fresh process (this program again, with --child) that builds
// the window through the same app::Program as app/main.cpp, shows it, and reports when the first
// paint of the window has been drawn and flushed: the time since its parent started it (dynamic
// loading and Qt's start included) and its peak resident memory.

#include "app/program.h"
#include "bench/first_frame.h"
#include "bench/process.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

using namespace tarvel::bench;

namespace {

int child(int argc, char* argv[]) {
    // As app/main.cpp does.
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tarvel::app::Program program(false);

    // The first paint of any of the window's widgets.
    FirstFrame first;
    app.installEventFilter(&first);
    program.window().show();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);

    int runs = 10;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string out = std::filesystem::temp_directory_path() /
                            ("tarvel-startup-" + std::to_string(::getpid()) + ".out");
    std::vector<double> startMs;
    long peakKiB = 0;
    for (int r = 0; r < runs; ++r) {
        const auto frame = timeFirstFrame({self, "--child"}, out, std::chrono::seconds(30));
        if (!frame) {
            std::fprintf(stderr, "tarvel-startup-bench: start %d showed no frame\n", r + 1);
            return 1;
        }
        startMs.push_back(frame->ms);
        peakKiB = std::max(peakKiB, frame->peakKiB);
    }
    std::filesystem::remove(out);
    std::printf("%.1f %.1f %ld\n", median(startMs), percentile(startMs, 1.0), peakKiB);
    return 0;
}
