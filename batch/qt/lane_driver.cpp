/*
 * Connects a lane to the Qt event loop. What the lane reports through its listener becomes signals
 * delivered from the loop, and its next deadline becomes the timeout of a single-shot timer. A
 * timeout advances the lane, and the timer is then set again from the deadline the lane names
 * next.
 */
#include "batch/qt/lane_driver.h"

namespace tarvel::batch {

class LaneDriver::Listener final : public LaneListener {
public:
    explicit Listener(LaneDriver& driver) : driver_(driver) {}
    void laneChanged(const LaneView& view) override {
        // Queued, so that a slot may stop lanes or end the loop.
        QMetaObject::invokeMethod(
            &driver_,
            [d = &driver_, view] {
                emit d->changed(view);
                // The lane is asked when the queued call runs, not when the change was reported;
                // the flag keeps over() to one emission.
                if (d->lane_->over() && !std::exchange(d->overSignalled_, true))
                    emit d->over();
            },
            Qt::QueuedConnection);
    }
    void deadlineChanged(std::optional<TimePoint> next) override { driver_.reschedule(next); }

private:
    LaneDriver& driver_;
};

LaneDriver::LaneDriver(SerialLine& line, LaneDesk& desk, Lane::Setup setup, QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>(*this)) {
    qRegisterMetaType<tarvel::batch::LaneView>();
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        lane_->advance();
        reschedule(lane_->nextDeadline());
    });
    lane_ = std::make_unique<Lane>(
        line, desk, *listener_, [this] { return now(); }, std::move(setup));
}

LaneDriver::~LaneDriver() {
    timer_.stop();
    // The lane goes while the listener and the clock it was given still exist.
    lane_.reset();
}

void LaneDriver::start() {
    lane_->start();
    reschedule(lane_->nextDeadline());
}

void LaneDriver::stop() {
    lane_->stop();
    reschedule(lane_->nextDeadline());
}

void LaneDriver::reschedule(std::optional<TimePoint> next) {
    if (!next) {
        timer_.stop();
        return;
    }
    // A deadline already past fires at once: due at 500, now 620, gives -120, raised to 0.
    const auto wait = std::max<std::int64_t>(0, (*next - now()).count());
    timer_.start(static_cast<int>(wait));
}

} // namespace tarvel::batch
