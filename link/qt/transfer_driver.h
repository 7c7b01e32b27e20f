#pragma once
// Runs the link's send and read transfers on the Qt event loop: one timer for
// their deadlines, the line's received-bytes and line-lost reports, and
// signals for a progress dialog or a terminal. The window's dialogs and the
// command line use it alike.

#include "link/confirmed_read.h"
#include "link/session.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace tarvel {

class TransferDriver final : public QObject {
    Q_OBJECT

public:
    // The line must outlive the driver, which takes over its callbacks.
    explicit TransferDriver(SerialLine& line, QObject* parent = nullptr);
    ~TransferDriver() override;

    // Re-open the line on portName and start the transfer. Throw LinkError when
    // nothing starts: the port does not open, or (send) a number field is at
    // fault. The configuration of a read must outlive the transfer.
    void startSend(const std::string& portName, const Configuration& config, const LocalTime& time,
                   TransferOptions options = {});
    void startRead(const std::string& portName, Configuration& config, TransferOptions options = {},
                   ReadOptions read = {});

    // The connection test; throws LinkError when the port does not open.
    void startCheck(const std::string& portName, TransferOptions options = {});

    bool running() const { return session_->running(); }
    // What the dialog shows now.
    const TransferView& view() const { return view_; }
    // How the last transfer ended, known as soon as it ends (finished() follows
    // from the event loop); empty while one runs or before the first.
    const std::optional<TransferResult>& lastResult() const { return lastResult_; }
    // The running or last transfer; null before the first.
    const Transfer* transfer() const { return session_->transfer(); }
    // The last read, taken as far as its passes confirmed over `form`; nothing
    // when the last transfer was no read.
    std::optional<ConfirmedRead> readAsFarAsConfirmed(const Configuration& form) const;

public slots:
    // Ends a running transfer, cancelled.
    void cancel();

signals:
    // The dialog's parts; each is emitted when it changes and once when a
    // transfer starts.
    void statusChanged(const QString& text);
    void progressChanged(int value, int maximum);
    void cancelVisibleChanged(bool visible);
    void passChanged(int pass); // a read's pass, from 1; 0 for a send
    // A read: its pass, its budget of passes and the fields still to confirm.
    void passesChanged(int pass, int mostPasses, int unconfirmedFields);
    // Emitted from the event loop, after the transfer's step is over, so that
    // a slot may show a modal message box.
    void writingNotCompleted(); // "Writing not completed!", caption "Error"
    void writeRefused(const tarvel::LinkError& error);
    void finished(const tarvel::TransferResult& result);

private:
    class Listener;

    void viewChanged(const TransferView& view);
    void deadlineChanged(std::optional<TimePoint> next);
    TimePoint now() const { return TimePoint(clock_.elapsed()); }

    QElapsedTimer clock_;
    QTimer timer_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Session> session_;
    TransferView view_;
    std::optional<TransferResult> lastResult_;
    bool fresh_ = true; // the next view is a new transfer's first
};

} // namespace tarvel

Q_DECLARE_METATYPE(tarvel::TransferResult)
