#pragma once
// Notices ports coming and going: the port list is asked for again every
// second, and a list that differs from the last is reported.

#include "link/port_entry.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

namespace tarvel::ui {

class PortWatch final : public QObject {
    Q_OBJECT

public:
    using Lister = std::function<std::vector<PortEntry>()>;
    static constexpr std::chrono::milliseconds kInterval{1000};

    // Starts watching; `last` is the list the window already shows.
    PortWatch(Lister lister, std::vector<PortEntry> last, QObject* parent = nullptr);

    // Asks for the list now; reports it when it changed. While `ready` says
    // no, nothing is asked and nothing reported.
    void poll();
    void setReady(std::function<bool()> ready) { ready_ = std::move(ready); }

signals:
    void portsChanged(const std::vector<tarvel::PortEntry>& ports);

private:
    Lister lister_;
    std::function<bool()> ready_;
    std::vector<PortEntry> last_;
    QTimer timer_;
};

} // namespace tarvel::ui
