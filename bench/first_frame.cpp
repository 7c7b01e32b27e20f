/*
 * Times a window across two processes. The parent puts its clock reading into the child's
 * environment; the child subtracts it from its own reading after the first paint and prints three
 * numbers, which the parent reads from the output file. The printf and sscanf formats must stay
 * alike.
 */
#include "bench/first_frame.h"

#include "bench/process.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace tarvel::bench {
namespace {

constexpr const char* kSpawnedAt = "TARVEL_BENCH_SPAWNED_NS";

std::int64_t spawnedAt() {
    const char* spawned = std::getenv(kSpawnedAt);
    // Started by hand, without the variable, the time runs from the making of FirstFrame instead.
    return spawned ? std::atoll(spawned) : monotonicNs();
}

} // namespace

FirstFrame::FirstFrame(std::function<long long()> extra)
    : spawnedAt_(spawnedAt()), extra_(std::move(extra)) {}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !seen_) {
        // Set at once, so paints that come before the timer fires do not queue a second report.
        seen_ = true;
        // The frame is drawn and flushed by the time the event loop comes back.
        QTimer::singleShot(0, this, [this] {
            // Read first, so the cost of extra() is not counted.
            const std::int64_t now = monotonicNs();
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            std::printf("%lld %ld %lld\n", static_cast<long long>(now - spawnedAt_),
                        usage.ru_maxrss, extra_ ? extra_() : 0LL);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

std::optional<FrameFigures> timeFirstFrame(const std::vector<std::string>& argv,
                                           const std::string& outPath,
                                           std::chrono::milliseconds limit) {
    const std::int64_t at = monotonicNs();
    Child child(argv, outPath, "/dev/null",
                {std::string(kSpawnedAt) + "=" + std::to_string(at), "QT_QPA_PLATFORM=offscreen"});
    const Finished finished = child.wait(limit);
    long long ns = 0;
    FrameFigures figures;
    if (finished.exitCode != 0 || std::sscanf(readFile(outPath).c_str(), "%lld %ld %lld", &ns,
                                              &figures.peakKiB, &figures.extra) != 3)
        return std::nullopt;
    // Nanoseconds to milliseconds: 250,000,000 gives 250.
    figures.ms = static_cast<double>(ns) / 1e6;
    return figures;
}

} // namespace tarvel::bench
