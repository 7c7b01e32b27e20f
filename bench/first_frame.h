#pragma once
// A window's first frame, timed from the start of its process, and the
// process's peak memory by then: the child side reports once the first paint
// is drawn, the parent side starts such a child offscreen and reads what it
// reported. The window benchmarks measure their windows alike through it.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::bench {

// In the child, installed on the application: once the first paint of any
// widget has been drawn and the event loop is past it, prints the time since
// the parent started this process, the peak memory and `extra()`, and quits.
class FirstFrame final : public QObject {
public:
    explicit FirstFrame(std::function<long long()> extra = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t spawnedAt_;
    std::function<long long()> extra_;
    bool seen_ = false;
};

struct FrameFigures {
    double ms = 0;       // from the start of the process to its first frame
    long peakKiB = 0;    // its peak resident memory by then
    long long extra = 0; // what the child reported beside them
};

// In the parent: starts `argv` (a program that installs FirstFrame) offscreen
// and reads its figures; nothing when it ended without a frame within `limit`.
std::optional<FrameFigures> timeFirstFrame(const std::vector<std::string>& argv,
                                           const std::string& outPath,
                                           std::chrono::milliseconds limit);

} // namespace tarvel::bench
