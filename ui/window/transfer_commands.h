#pragma once
// Send, Read, Test connection and the read-back after a send: the link's
// driver runs the transfer, the modal dialog shows it and offers Cancel
// throughout. A transfer that fails reports its reason once, after its dialog
// has closed; completion says nothing, nor does Cancel unless it left the
// dialer half written. A read whose passes did not confirm every field offers
// to read again with the most passes a read may have, and to open the read as
// far as it was confirmed. Every completed transfer is kept in the history,
// when there is one.

#include "link/read_back.h"
#include "link/transfer.h"
#include "model/configuration.h"
#include "ui/window/command_context.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarvel {
class LineTrace;
class TracedLine;
class TransferDriver;
struct ConfirmedRead;
struct LocalTime;
struct TransferEnd;
} // namespace tarvel

namespace tarvel::history {
class TransferLog;
} // namespace tarvel::history

namespace tarvel::ui {

struct FailedReadOffer;
class CompareCommands;
class DocumentCommands;
class PortCommands;
class ProgressDialog;
class ReadBackOption;
class TfNacitat;
class TfOdoslat;
class VerifyReport;

class TransferCommands final : public QObject {
    Q_OBJECT

public:
    // Puts "Read back and compare after sending" into the Dialer menu.
    TransferCommands(const CommandContext& context, DocumentCommands& document,
                     CompareCommands& compare, PortCommands& ports);
    ~TransferCommands() override;

    // `restoredFrom`: the snapshot this send puts back, for its record.
    void send(const std::string& restoredFrom = {});
    // The port a transfer goes to: the selector's.
    std::string portName() const;
    // A completed read is one undo step; the form read belongs to no file.
    // `passes`: the most passes the read may take.
    void read(int passes);
    void read();
    // Wakes the dialer on the selector's port and says whether it answered.
    void testConnection();
    bool running() const;

    // Keeps every completed transfer in `log`; none: nothing is kept.
    void keepIn(history::TransferLog* log) { log_ = log; }

    TfOdoslat* sendDialog() const { return fOdoslat_; }
    TfNacitat* readDialog() const { return fNacitat_; }
    ReadBackOption& readBackOption() const { return *readBackOption_; }
    // What the last read-back after a send found; none before the first.
    VerifyReport* verifyReport() const { return verifyReport_; }

signals:
    // A completed transfer was kept in the history.
    void kept();
    // The dialer did not answer (or stopped answering, or kept not confirming
    // a record), and the installer asked to check the cable.
    void cableCheckAsked();

private:
    // The trace of one command's transfers (a send and its read-back, a read
    // and its reads again), kept in the history when the command ends.
    class CommandTrace;
    void keepTrace();

    // Takes over telling how a transfer ended; false leaves it to the error box.
    using EndTeller = std::function<bool(const TransferEnd& end, const TransferResult& result)>;
    // Starts a transfer and shows its dialog until the transfer ends or is
    // cancelled; `reportNotes`: a completed read tells what the form could not
    // take as the dialer holds it.
    void runTransfer(ProgressDialog* dialog, const std::function<void()>& start,
                     bool reportNotes = true, const EndTeller& tellEnd = {});
    // Puts the confirmed fields of a failed read into the form, marks the
    // others, and leaves the form to no file: one undo step.
    void openAsFarAsConfirmed(const ConfirmedRead& read);
    // What a read whose passes did not agree tells, before `offer`'s choices.
    static QString failedReadText(const TransferEnd& end, const FailedReadOffer& offer);
    // After a completed Send, when the option is on: reads the dialer back into
    // a configuration of its own and reports how it compares with `sent`.
    // How the read-back after a send ended; nothing when none ran.
    std::optional<ReadBackOutcome> readBackAfterSend(const Configuration& sent,
                                                     const LocalTime& time);
    // The history's side of a transfer; a failure to keep one is shown, the
    // transfer stands.
    void keepBeforeSend();
    void keepSent(std::optional<ReadBackOutcome> readBack, const std::string& restoredFrom);
    // `formFile`: the file the form belonged to before the read, whose site it names.
    void keepRead(const QString& formFile);
    // The dialog a message about the running transfer belongs to.
    QWidget* messageParent() const;

    CommandContext context_;
    DocumentCommands& document_;
    CompareCommands& compare_;
    PortCommands& ports_;
    TfOdoslat* fOdoslat_ = nullptr;
    TfNacitat* fNacitat_ = nullptr;
    ProgressDialog* fTest_ = nullptr;           // Test connection's
    std::unique_ptr<TracedLine> traced_;        // the window's line, recorded into trace_
    std::unique_ptr<LineTrace> trace_;          // the running command's; none between commands
    std::optional<std::string> tracedSnapshot_; // the snapshot the command kept
    TransferDriver* driver_ = nullptr;
    ProgressDialog* running_ = nullptr; // the dialog of the running transfer
    std::optional<TransferResult> ended_;
    ReadBackOption* readBackOption_ = nullptr;
    VerifyReport* verifyReport_ = nullptr;
    Configuration readBack_; // what the read-back after a send decodes into
    history::TransferLog* log_ = nullptr;
};

} // namespace tarvel::ui
