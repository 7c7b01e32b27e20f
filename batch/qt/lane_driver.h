#pragma once
// Runs one lane on the Qt event loop: its serial port (without the close
// pause, which the lane keeps as a deadline), one timer for its deadlines, and
// a signal whenever what the lane shows changes. Many drivers share one loop.

#include "batch/lane.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

namespace tarvel::batch {

class LaneDriver final : public QObject {
    Q_OBJECT

public:
    // The line must outlive the driver; so must the desk.
    LaneDriver(SerialLine& line, LaneDesk& desk, Lane::Setup setup, QObject* parent = nullptr);
    ~LaneDriver() override;

    Lane& lane() { return *lane_; }

public slots:
    void start();
    void stop();

signals:
    void changed(const tarvel::batch::LaneView& view);
    // The lane finished or stopped.
    void over();

private:
    class Listener;
    void reschedule(std::optional<TimePoint> next);
    TimePoint now() const { return TimePoint(clock_.elapsed()); }

    QElapsedTimer clock_;
    QTimer timer_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Lane> lane_;
    bool overSignalled_ = false;
};

} // namespace tarvel::batch

Q_DECLARE_METATYPE(tarvel::batch::LaneView)
