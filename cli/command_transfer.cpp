// send, read and check: the window's Send, Read and Test connection on a terminal.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/history_hook.h"
#include "cli/port_argument.h"
#include "cli/signal_watcher.h"
#include "cli/transfer_checks.h"

#include "files/configuration_file.h"
#include "link/check_transfer.h"
#include "link/line_trace.h"
#include "link/qt/transfer_driver.h"
#include "link/qt/transfer_trace.h"
#include "link/read_back.h"
#include "link/transfer_end.h"
#include "model/field_catalogue.h"
#include "ports/qt/qt_serial_line.h"

#include <QEventLoop>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace tarvel::cli {

namespace {

using namespace std::chrono_literals;

// The wake-up limit of send and read when --wait is not given. The help text of kWaitOption states
// the same 30 by hand, so the two change together.
constexpr std::chrono::milliseconds kDefaultWait = 30s;
// Check has its own limit, taken from CheckTransfer. The help text of its --wait option states the
// default separately.
constexpr std::chrono::milliseconds kDefaultCheckWait = CheckTransfer::kDefaultWakeUpLimit;
// The doctor says why a cable that is plugged in gives no usable port.
constexpr const char* kDoctorHint =
    "Run 'tarvel doctor' to learn why the cable gives no usable port.";

// The port, its trace (printed as it comes with --trace, kept in the history
// when the command ends) and the driver over it.
class Link {
public:
    // The trace is attached to the line, and its printer set, before the driver exists, so the
    // driver only ever works on a line that is already recorded.
    explicit Link(bool printTrace) : traced_(port_) {
        traced_.recordInto(&trace_);
        if (printTrace)
            trace_.onLine = [](const std::string& line) { writeErr(line); };
        driver_ = std::make_unique<TransferDriver>(traced_);
        noteTransfers(*driver_, traced_);
    }
    TransferDriver& driver() { return *driver_; }
    LineTrace& trace() { return trace_; }
    KeptTrace& kept() { return kept_; }

private:
    // The order of these members matters: traced_ is built over port_ and kept_ over trace_, so
    // what they refer to must come first. Destruction runs backwards, so kept_ and then driver_ go
    // while the trace and the port still exist.
    QtSerialLine port_;
    LineTrace trace_;
    TracedLine traced_;
    std::unique_ptr<TransferDriver> driver_;
    KeptTrace kept_{trace_};
};

// A one-line progress display on stderr, drawn only on a terminal.
class ProgressBar {
public:
    explicit ProgressBar(TransferDriver& driver) {
        // With stderr sent to a file or a pipe nothing is connected, so draw() never runs and the
        // destructor writes nothing either.
        if (!::isatty(STDERR_FILENO))
            return;
        QObject::connect(&driver, &TransferDriver::statusChanged, &driver,
                         [this](const QString& text) {
                             status_ = text.toStdString();
                             draw();
                         });
        QObject::connect(&driver, &TransferDriver::progressChanged, &driver,
                         [this](int value, int maximum) {
                             value_ = value;
                             maximum_ = maximum;
                             draw();
                         });
        QObject::connect(&driver, &TransferDriver::passesChanged, &driver,
                         [this](int pass, int most, int unconfirmed) {
                             pass_ = pass;
                             most_ = most;
                             unconfirmed_ = unconfirmed;
                             draw();
                         });
    }
    // The bar leaves the cursor at the end of its line; the line feed makes the next message start
    // on a line of its own.
    ~ProgressBar() {
        if (drawn_)
            writeErr("\n");
    }

private:
    void draw() {
        constexpr int kWidth = 30;
        // Integer share of the 30 cells: value 35 of 140 gives 35 * 30 / 140 = 7 marks and 23
        // dots. A maximum of 0, as before the first progressChanged, gives an empty bar instead of
        // a division by zero. The value must lie between 0 and the maximum, since both cell counts
        // are cast to an unsigned size below.
        const int filled = maximum_ > 0 ? value_ * kWidth / maximum_ : 0;
        char line[200];
        // Left out while pass_ is 0, as it is until passesChanged reports a pass. Pass 2 of 12
        // with one field open reads " pass 2 of at most 12: 1 field not yet confirmed".
        const std::string pass =
            pass_ > 0 ? " pass " + std::to_string(pass_) + " of at most " + std::to_string(most_) +
                            ": " + std::to_string(unconfirmed_) +
                            (unconfirmed_ == 1 ? " field" : " fields") + " not yet confirmed"
                      : "";
        // The carriage return takes each drawing back to the start of the line, over the one
        // before. The status is padded to 28 characters so that the bar stays in place, and
        // snprintf cuts whatever exceeds the buffer.
        std::snprintf(line, sizeof line, "\r%-28s [%s%s] %3d/%d%s", status_.c_str(),
                      std::string(static_cast<std::size_t>(filled), '#').c_str(),
                      std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), value_,
                      maximum_, pass.c_str());
        writeErr(line);
        drawn_ = true;
    }

    std::string status_;
    int value_ = 0;
    int maximum_ = 0;
    int pass_ = 0;
    int most_ = 0;
    int unconfirmed_ = 0;
    bool drawn_ = false;
};

// Keeps the link's own message and hint and appends the doctor's hint for a device that was not
// found. The case is recognised by the start of the message text, so a new wording there must be
// followed here.
CommandFailure failureOfStart(const LinkError& e) {
    std::string hint = e.hint();
    if (std::string_view(e.what()).starts_with("Specified device not found"))
        hint += (hint.empty() ? "" : " ") + std::string(kDoctorHint);
    return {e.what(), hint};
}

// Starts a transfer and runs the event loop until it ends, done. Ctrl+C
// cancels; a wake-up byte that cannot be written ends it at once.
TransferResult runTransfer(Link& link, const std::function<void()>& start) {
    TransferDriver& driver = link.driver();
    QEventLoop loop;
    SignalWatcher watcher;
    // Stays empty if the loop ends without finished having arrived; the code after the loop then
    // reports a cancelled transfer.
    std::optional<TransferResult> result;
    int interrupted = 0; // the signal
    bool notWritten = false;

    // The handlers are connected before start() so that no signal of the transfer is missed. This
    // one alone ends the loop: the others call cancel() and leave the loop running until finished
    // follows.
    QObject::connect(&driver, &TransferDriver::finished, &loop, [&](const TransferResult& r) {
        result = r;
        loop.quit();
    });
    QObject::connect(&watcher, &SignalWatcher::interrupted, &loop, [&](int signal) {
        // The first signal decides the exit status; a second Ctrl+C only calls cancel() again.
        if (interrupted == 0)
            interrupted = signal;
        driver.cancel();
    });
    QObject::connect(&driver, &TransferDriver::writingNotCompleted, &loop, [&] {
        notWritten = true;
        driver.cancel();
    });
    // A refused write is reported at once and does not end the transfer here; its outcome still
    // comes with finished.
    QObject::connect(&driver, &TransferDriver::writeRefused, &loop,
                     [](const LinkError& error) { report(error.what(), {}); });

    {
        // The inner block destroys the bar, and so ends its line, before any failure below is
        // thrown and printed. The same holds when start() throws.
        ProgressBar bar(driver);
        try {
            start();
        } catch (const LinkError& e) {
            throw failureOfStart(e);
        }
        loop.exec();
    }
    // The driver belongs to the Link and outlives this call, and a send with --verify runs a
    // second transfer over it. These handlers refer to locals of this function, so they must not
    // stay connected.
    QObject::disconnect(&driver, nullptr, &loop, nullptr);

    // Tested first because this case cancels the transfer itself: further down it would be
    // reported as an ordinary cancellation, without the hint about cable and port.
    if (notWritten)
        throw CommandFailure{texts::kWritingNotCompleted, hints::kCableAndPort};
    // A send that ended after its first record left the dialer half written.
    const bool partlySent = result && result->partlySent;
    // An interruption outranks the result, even one that finished well after the signal came. It
    // is the one failure here that sets its own exit status, by which verify() recognises it.
    if (interrupted)
        throw CommandFailure{
            cancelledEnd(partlySent).text(" "), {}, {}, SignalWatcher::exitStatus(interrupted)};
    const std::optional<TransferEnd> end = result ? transferEnd(*result) : cancelledEnd(false);
    // More passes are suggested only while there are more to be had: a read that gave up after 12
    // passes with a limit of 16 is told to use --passes 16, while one that used all 16 gets the
    // end's own hint below.
    if (end && result && result->failure.reason == FailureReason::AnswersUnconfirmed &&
        result->passes < ReadOptions::kMostPasses)
        throw CommandFailure{end->text(" "),
                             "Read again with --passes " +
                                 std::to_string(ReadOptions::kMostPasses) +
                                 "; should that fail too, the cable or its connector is the "
                                 "likely cause.",
                             end->fieldKeys()};
    if (end)
        throw CommandFailure{end->text(" "), end->hint, end->fieldKeys()};
    // The result cannot be empty here: without one, end was set to cancelledEnd(false) and the
    // throw above was taken.
    return *result;
}

// Exit status of a send whose read-back could not confirm the dialer's content.
constexpr int kSentNotConfirmed = 3;

// Reads the dialer back after `sent` went out as `table`: a frame that equals
// what was sent confirms the position that holds its address, one that
// differs counts only when its copies agree as a read's must, so that damage
// on the way back is never taken for a wrong dialer. Throws for a difference
// (exit 1) and for a read-back that confirms nothing (exit 3, the send
// itself went through).
void verify(Link& link, const std::string& port, const Configuration& sent,
            const RecordTable& table, std::chrono::milliseconds wait, SentSnapshot& snapshot) {
    // Declared outside the lambda because the read goes on after startRead() returns, while
    // runTransfer() runs its loop.
    Configuration readBack = unreadConfiguration();
    try {
        runTransfer(link, [&] {
            link.driver().startRead(port, readBack, {wait}, readBackOptions(sent, table));
        });
    } catch (const CommandFailure& failure) {
        snapshot.ended(ReadBackOutcome::NotConfirmed);
        link.trace().note(verdictNote(ReadBackOutcome::NotConfirmed));
        // Tells Ctrl+C from other failures by the exit status. A dialer that stops answering turns
        // into exit 3, while an interruption keeps the status of its signal. Message and details
        // are carried over, but the hint is replaced by the advice to read back again.
        const bool interrupted = failure.exit != kFailure;
        throw CommandFailure{std::string(texts::kSentNotConfirmed) + " " + failure.message,
                             texts::kReadBackAgain, failure.details,
                             interrupted ? failure.exit : kSentNotConfirmed};
    }

    // The sent configuration goes first, so d.a is the value sent and d.b the value read; the
    // labels in the lines below depend on that order.
    const auto found = readBackDifferences(sent, readBack);
    std::string lines;
    for (const FieldDifference& d : found)
        lines +=
            "  " + catalogue::spec(d.field).name + ": sent \"" + d.a + "\", read \"" + d.b + "\"\n";
    // The verdict goes into the snapshot and the trace before the throw, so both hold it whichever
    // way the comparison ends.
    snapshot.ended(found.empty() ? ReadBackOutcome::Holds : ReadBackOutcome::Differs);
    link.trace().note(
        verdictNote(found.empty() ? ReadBackOutcome::Holds : ReadBackOutcome::Differs));
    if (!found.empty())
        throw CommandFailure{"The dialer holds other values than were sent in " +
                                 std::to_string(found.size()) +
                                 (found.size() == 1 ? " field:\n" : " fields:\n") + lines,
                             "Send again; a field that differs again does not fit the dialer."};
}

// The options both transfers take.
const QCommandLineOption kPortOption("port",
                                     "The serial port: a name 'tarvel ports' lists, a device "
                                     "path, or 'auto' for the remembered cable or the only "
                                     "USB serial adapter.",
                                     "PORT");
// Shared by send and read. Check builds its own option of the same name, since its default
// differs.
const QCommandLineOption kWaitOption("wait", "How long to wake the dialer (default 30).",
                                     "SECONDS");
const QCommandLineOption
    kTraceOption("trace", "Print the transfer's trace on stderr as it goes: every byte exchanged, "
                          "time-stamped, with the frames, retries, passes and verdict.");

} // namespace

int runSend(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Sends a configuration file to the dialer.");
    const QCommandLineOption check("verify",
                                   "Read the dialer back and compare: exit 0 when it holds what "
                                   "was sent, 1 when it holds other values, 3 when the read-back "
                                   "could not confirm either.");
    parser.addOptions({kPortOption, kWaitOption, check, kTraceOption, allowCutOption()});
    if (!parseCommand(parser, args, 1, "FILE", "The configuration file (.tvl)."))
        return kSuccess;
    const std::string portName = portToOpen(requiredValue(parser, "port"));
    const auto wakeUpLimit = seconds(parser, "wait", kDefaultWait);

    const Configuration config = openFile(parser.positionalArguments().at(0));
    // The file is opened and checked before the Link is made, so a configuration refused here
    // stops the command before any transfer starts.
    refuseFieldsNotSentWhole(config, parser.isSet(allowCutOption()));
    Link link(parser.isSet(kTraceOption));
    // The time is taken once and used twice: for the send, and in fill() for the table the
    // read-back is compared with. A second look at the clock could give a table that differs from
    // what was sent.
    const LocalTime time = currentLocalTime();
    runTransfer(link, [&] { link.driver().startSend(portName, config, time, {wakeUpLimit}); });
    writeOut("Configuration sent to the dialer.\n");
    // Reached only after a completed send, as runTransfer() throws otherwise. Declared after link,
    // so it is destroyed before the trace it was given.
    SentSnapshot snapshot(config, portName, parser.positionalArguments().at(0), link.kept());
    if (parser.isSet(check)) {
        // Every outcome verify() reaches is passed to ended(). It throws unless all fields agree,
        // so the sentence below is printed only then.
        snapshot.checking();
        verify(link, portName, config, fill(config, time), wakeUpLimit, snapshot);
        writeOut(std::string(texts::kHoldsWhatWasSent) + "\n");
    }
    return kSuccess;
}

int runRead(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Reads the dialer's configuration and saves it to a file.");
    const QCommandLineOption output(
        "output", "The configuration file to write; '-' for standard output.", "FILE");
    const QCommandLineOption passes(
        "passes",
        "Read at most N times (2 to 16, default 12), going on while passes confirm more "
        "answers.",
        "N");
    const QCommandLineOption single("single", "Read once, without verifying the answers.");
    parser.addOptions({kPortOption, output, passes, single, kWaitOption, kTraceOption});
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const std::string portName = portToOpen(requiredValue(parser, "port"));
    const QString path = requiredValue(parser, "output");
    const bool toStandardOutput = path == QLatin1String("-");
    const auto wakeUpLimit = seconds(parser, "wait", kDefaultWait);
    if (parser.isSet(single) && parser.isSet(passes))
        throw UsageError{"Give either --passes N or --single."};
    ReadOptions read;
    // --single means one pass and --passes starts at 2, which is why giving both is refused above.
    // With neither option the default number applies.
    read.passes = parser.isSet(single)
                      ? 1
                      : static_cast<int>(wholeNumber(parser, "passes", 2, ReadOptions::kMostPasses)
                                             .value_or(ReadOptions::kDefaultPasses));
    // Checked before the transfer, so that an unsuitable path is found before the dialer is read.
    if (!toStandardOutput)
        checkOutputFile(path);

    Configuration config;
    Link link(parser.isSet(kTraceOption));
    // The options are moved out inside the lambda, which is sound because runTransfer() calls
    // start just once.
    const TransferResult result = runTransfer(
        link, [&] { link.driver().startRead(portName, config, {wakeUpLimit}, std::move(read)); });
    reportReadNotes(result.notes);
    // The read is complete: it is kept in the history before its output,
    // which may still fail.
    if (toStandardOutput) {
        // No path is given, as no file is written. The fourth argument is false for --single,
        // whose answers were not verified.
        keepRead(config, portName, {}, !parser.isSet(single), link.kept());
        ProfileDocument document;
        writeConfiguration(config, document);
        writeOut(document.bytes());
    } else {
        // Here the file is saved first, so that the history can name its path. If saving fails,
        // the read is kept without a path and the failure passed on; keepRead() thus runs once on
        // either way.
        try {
            saveReadConfiguration(config, path);
        } catch (const CommandFailure&) {
            keepRead(config, portName, {}, !parser.isSet(single), link.kept());
            throw;
        }
        keepRead(config, portName, path, !parser.isSet(single), link.kept());
        writeOut("Configuration read from the dialer and saved to " + path.toStdString() + ".\n");
    }
    // Written to stderr so that it does not mix with a configuration sent to standard output by
    // "--output -".
    if (parser.isSet(single))
        writeErr("The configuration was read once and is unverified: a damaged answer would "
                 "not show. Read without --single to verify it.\n");
    return kSuccess;
}

int runCheck(const QStringList& args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tests the connection: wakes the dialer and waits for its answer, without reading or "
        "writing the configuration. A send or read may follow at once.");
    const QCommandLineOption wait("wait", "How long to wake the dialer (default 10).", "SECONDS");
    parser.addOptions({kPortOption, wait, kTraceOption});
    if (!parseCommand(parser, args, 0, "", ""))
        return kSuccess;
    const std::string portName = portToOpen(requiredValue(parser, "port"));
    const auto wakeUpLimit = seconds(parser, "wait", kDefaultCheckWait);

    Link link(parser.isSet(kTraceOption));
    const TransferResult result =
        runTransfer(link, [&] { link.driver().startCheck(portName, {wakeUpLimit}); });
    // An answer without a measured time is shown as 0 ms.
    const auto took = result.handshakeTime.value_or(std::chrono::milliseconds(0));
    writeOut("The dialer answered on " + portName + " in " + std::to_string(took.count()) +
             " ms.\n");
    return kSuccess;
}

} // namespace tarvel::cli
