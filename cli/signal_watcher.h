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

    // The exit status a shell expects after `signal`: 128 + its number.
    static int exitStatus(int signal) { return 128 + signal; }

signals:
    // SIGINT, SIGTERM or SIGHUP arrived; the first one since the last report.
    void interrupted(int signal);

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tarvel::cli
