#pragma once
// Ctrl+C, SIGTERM and SIGHUP as a Qt signal on the event loop, so that a
// command can close its port or remove its link before it ends.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace tarvel::cli {

class SignalWatcher final : public QObject {
    Q_OBJECT

public:
    SignalWatcher();
    ~SignalWatcher() override;

signals:
    void interrupted();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tarvel::cli
