/*
 * Calls the lister from a timer and keeps the last list for comparison.
 */
#include "ui/port_watch.h"

namespace tarvel::ui {

PortWatch::PortWatch(Lister lister, std::vector<PortEntry> last, QObject* parent)
    : QObject(parent), lister_(std::move(lister)), last_(std::move(last)) {
    timer_.setInterval(kInterval);
    connect(&timer_, &QTimer::timeout, this, &PortWatch::poll);
    timer_.start();
}

void PortWatch::poll() {
    if (ready_ && !ready_())
        return;
    std::vector<PortEntry> ports = lister_();
    if (ports == last_)
        return;
    // Stored before the signal, so a slot that calls poll() compares with the new list.
    last_ = std::move(ports);
    emit portsChanged(last_);
}

} // namespace tarvel::ui
