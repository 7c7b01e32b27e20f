/*
 * Asks for the port list at each timer tick and emits portsChanged() when it differs from the last
 * one. In the background mode tick() starts a look on another thread and a second, faster timer
 * collects its result, so take() compares and reports on the event loop in both modes.
 */
#include "ui/window/port_watch.h"

namespace tarvel::ui {

PortWatch::PortWatch(Lister lister, std::vector<PortEntry> last, bool inBackground, QObject* parent)
    : QObject(parent), lister_(std::move(lister)), last_(std::move(last)),
      inBackground_(inBackground) {
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &PortWatch::tick);
    collector_.setInterval(kCollectInterval);
    connect(&collector_, &QTimer::timeout, this, &PortWatch::collect);
    timer_.start();
}

PortWatch::~PortWatch() {
    if (look_.valid())
        look_.wait();
}

void PortWatch::poll() {
    take(lister_());
}

void PortWatch::tick() {
    if (ready_ && !ready_())
        return;
    if (!inBackground_) {
        poll();
        return;
    }
    if (look_.valid())
        return; // the last look is still running
    look_ = std::async(std::launch::async, lister_);
    collector_.start();
}

void PortWatch::collect() {
    if (!look_.valid() || look_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    collector_.stop();
    // get() also empties the future, which lets the next tick start a new look.
    take(look_.get());
}

void PortWatch::take(std::vector<PortEntry> ports) {
    // Asked again because a transfer may have begun during the look. last_ stays unchanged, so a
    // later look finds the difference again.
    if (ready_ && !ready_())
        return;
    if (ports == last_)
        return;
    last_ = std::move(ports);
    emit portsChanged(last_);
}

} // namespace tarvel::ui
