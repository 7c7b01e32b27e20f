#pragma once
// Notices ports coming and going: the port list is asked for again every
// second, and a list that differs from the last is reported.
//
// One look at the system's ports takes about 10 ms on Linux (udev), so in the
// background mode the timer's looks run on a thread of their own and only the
// comparison and the report happen on the event loop.

#include "ports/port_entry.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

namespace tarvel::ui {

class PortWatch final : public QObject {
    Q_OBJECT

public:
    using Lister = std::function<std::vector<PortEntry>()>;
    static constexpr std::chrono::milliseconds kInterval{1000};
    static constexpr std::chrono::milliseconds kCollectInterval{10};

    // Starts watching; `last` is the list the window already shows. With
    // `inBackground` the lister runs on another thread and must be safe there.
    PortWatch(Lister lister, std::vector<PortEntry> last, bool inBackground,
              QObject* parent = nullptr);
    // Waits for a look still running.
    ~PortWatch() override;

    // Looks now, on this thread; reports the list when it changed.
    void poll();
    // While `ready` says no, a new list is not reported; the next look tries again.
    void setReady(std::function<bool()> ready) { ready_ = std::move(ready); }

signals:
    void portsChanged(const std::vector<tarvel::PortEntry>& ports);

private:
    void tick();
    void collect();
    void take(std::vector<PortEntry> ports);

    Lister lister_;
    std::function<bool()> ready_;
    std::vector<PortEntry> last_;
    bool inBackground_;
    QTimer timer_;
    QTimer collector_; // while a background look runs
    std::future<std::vector<PortEntry>> look_;
};

} // namespace tarvel::ui
