/*
 * Runs a Session from the Qt event loop and turns its reports into signals. The session names its
 * next deadline, one single-shot timer waits for it, and the timeout calls advance(). View changes
 * are emitted straight from the session's call, while refusals and a transfer's end are queued for
 * a later turn of the loop.
 */
#include "link/qt/transfer_driver.h"

namespace tarvel {

class TransferDriver::Listener final : public SessionListener {
public:
    explicit Listener(TransferDriver& driver) : driver_(driver) {}

    void viewChanged(const TransferView& view) override { driver_.viewChanged(view); }
    void deadlineChanged(std::optional<TimePoint> next) override { driver_.deadlineChanged(next); }
    void writeNotCompleted() override {
        QMetaObject::invokeMethod(
            &driver_, [d = &driver_] { emit d->writingNotCompleted(); }, Qt::QueuedConnection);
    }
    void writeRefused(const LinkError& error) override {
        QMetaObject::invokeMethod(
            &driver_, [d = &driver_, error] { emit d->writeRefused(error); }, Qt::QueuedConnection);
    }
    void finished(const TransferResult& result) override {
        driver_.lastResult_ = result;
        // The result is captured by value: a start before this call is delivered may reset
        // lastResult_, and the signal must still carry the old outcome.
        QMetaObject::invokeMethod(
            &driver_, [d = &driver_, result] { emit d->finished(result); }, Qt::QueuedConnection);
    }

private:
    TransferDriver& driver_;
};

TransferDriver::TransferDriver(SerialLine& line, QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>(*this)) {
    qRegisterMetaType<tarvel::TransferResult>();
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { session_->advance(); });
    session_ = std::make_unique<Session>(line, *listener_, [this] { return now(); });
}

TransferDriver::~TransferDriver() {
    // The session goes first, while view_ and lastResult_ still exist; by member order they would
    // be destroyed before it, and a report made while it closes would touch them.
    timer_.stop();
    session_.reset();
}

void TransferDriver::startSend(const std::string& portName, const Configuration& config,
                               const LocalTime& time, TransferOptions options) {
    // Set before the call, since the session may report its first view from inside it. If the
    // start throws, the previous result is already gone.
    fresh_ = true;
    lastResult_.reset();
    session_->startSend(portName, config, time, options);
}

void TransferDriver::startRead(const std::string& portName, Configuration& config,
                               TransferOptions options, ReadOptions read) {
    fresh_ = true;
    lastResult_.reset();
    session_->startRead(portName, config, options, std::move(read));
}

void TransferDriver::startCheck(const std::string& portName, TransferOptions options) {
    fresh_ = true;
    session_->startCheck(portName, options);
}

std::optional<ConfirmedRead> TransferDriver::readAsFarAsConfirmed(const Configuration& form) const {
    if (const ReadTransfer* read = session_->read())
        return asFarAsConfirmed(*read, form);
    return std::nullopt;
}

void TransferDriver::cancel() {
    session_->cancel();
}

void TransferDriver::viewChanged(const TransferView& view) {
    // view_ is replaced before any signal goes out, so a slot that calls view() sees the new
    // state.
    const bool all = std::exchange(fresh_, false);
    const TransferView before = std::exchange(view_, view);
    if (all || view.status != before.status)
        emit statusChanged(QString::fromStdString(view.status));
    if (all || view.progress != before.progress || view.maximum != before.maximum)
        emit progressChanged(view.progress, view.maximum);
    if (all || view.cancelVisible != before.cancelVisible)
        emit cancelVisibleChanged(view.cancelVisible);
    if (all || view.pass != before.pass)
        emit passChanged(view.pass);
    // A change in unconfirmedFields alone is enough here, though it emits no passChanged; at pass
    // 0 nothing is emitted.
    if (view.pass > 0 && (all || view.pass != before.pass || view.mostPasses != before.mostPasses ||
                          view.unconfirmedFields != before.unconfirmedFields))
        emit passesChanged(view.pass, view.mostPasses, view.unconfirmedFields);
}

void TransferDriver::deadlineChanged(std::optional<TimePoint> next) {
    if (!next) {
        timer_.stop();
        return;
    }
    // A deadline of 500 handled at 512 gives -12, held to 0 so that the timer fires on the next
    // turn of the loop.
    const auto wait = std::max<std::int64_t>(0, (*next - now()).count());
    timer_.start(static_cast<int>(wait));
}

} // namespace tarvel
