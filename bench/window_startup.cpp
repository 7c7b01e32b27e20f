// Start-up of the window to its first frame, offscreen, and its peak memory.
//
//   tarvel-startup-bench [--runs N]     prints "median_ms max_ms peak_kib" of N starts
//
// Each start is a fresh process (this program again, with --child) that builds
// the window through the same app::Program as app/main.cpp, shows it, and reports when the first
// paint of the window has been drawn and flushed: the time since its parent started it (dynamic
// loading and Qt's start included) and its peak resident memory.

#include "app/program.h"
#include "bench/process.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

using namespace tarvel::bench;

namespace {

constexpr const char* kSpawnedAt = "TARVEL_BENCH_SPAWNED_NS";

// Sees the first paint event and reports once the event loop is past it.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(std::int64_t spawnedAt) : spawnedAt_(spawnedAt) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                const std::int64_t now = monotonicNs();
                rusage usage{};
                ::getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %ld\n", static_cast<long long>(now - spawnedAt_),
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::int64_t spawnedAt_;
    bool seen_ = false;
};

int child(int argc, char* argv[]) {
    const char* spawned = std::getenv(kSpawnedAt);
    const std::int64_t spawnedAt = spawned ? std::atoll(spawned) : monotonicNs();

    // As app/main.cpp does.
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tarvel::app::Program program(false);

    // The first paint of any of the window's widgets: the frame is drawn and
    // flushed by the time the event loop comes back.
    FirstFrame first(spawnedAt);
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
        const std::int64_t at = monotonicNs();
        Child c({self, "--child"}, out, "/dev/null",
                {std::string(kSpawnedAt) + "=" + std::to_string(at), "QT_QPA_PLATFORM=offscreen"});
        const Finished f = c.wait(std::chrono::seconds(30));
        long long ns = 0;
        long kib = 0;
        if (f.exitCode != 0 || std::sscanf(readFile(out).c_str(), "%lld %ld", &ns, &kib) != 2) {
            std::fprintf(stderr, "tarvel-startup-bench: start %d showed no frame\n", r + 1);
            return 1;
        }
        startMs.push_back(static_cast<double>(ns) / 1e6);
        peakKiB = std::max(peakKiB, kib);
    }
    std::filesystem::remove(out);
    std::printf("%.1f %.1f %ld\n", median(startMs), percentile(startMs, 1.0), peakKiB);
    return 0;
}
