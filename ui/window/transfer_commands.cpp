#include "ui/window/transfer_commands.h"

#include <QProgressBar>

#include "history/trace_store.h"
#include "history/transfer_log.h"
#include "link/check_transfer.h"
#include "link/confirmed_read.h"
#include "link/line_trace.h"
#include "link/qt/transfer_driver.h"
#include "link/qt/transfer_trace.h"
#include "link/read_back.h"
#include "link/record_table.h"
#include "link/transfer_end.h"
#include "link/unreadable_values.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/failed_read.h"
#include "ui/dialogs/number_mend.h"
#include "ui/dialogs/read_back_option.h"
#include "ui/dialogs/read_report.h"
#include "ui/dialogs/send_question.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/dialogs/verify_report.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_document.h"
#include "ui/form/form_texts.h"
#include "ui/form/form_undo.h"
#include "ui/window/compare_commands.h"
#include "ui/window/document_commands.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace tarvel::ui {
namespace {

constexpr DialogShape kTestDialog{"fTest",
                                  QT_TRANSLATE_NOOP("Dialogs", "Test connection"),
                                  {241, 72},
                                  QT_TRANSLATE_NOOP("Messages", "Waiting for answer..."),
                                  CheckTransfer::kProgressMaximum,
                                  CheckTransfer::kWakeUpInterval};

history::TransferLog::Details detailsOf(const std::string& port, const QString& file) {
    // Whole, so that the history names it wherever the program starts from.
    return {.port = port,
            .sourceFile =
                file.isEmpty() ? std::string() : QFileInfo(file).absoluteFilePath().toStdString()};
}

} // namespace

// The most captions a failure box lists; the fields past them are counted.
static constexpr std::size_t kListedFields = 10;

// A failure's message and the captions of the fields it leaves in doubt, as
// many as a box can show.
static QString failureWithFields(const TransferEnd& end) {
    QString text = messageText(end.said);
    if (end.fields.empty())
        return text;
    if (end.fields.size() <= kListedFields + 2)
        return text + QStringLiteral("\n\n") + fieldCaptionList(end.fields);
    const std::vector<FieldId> listed(end.fields.begin(), end.fields.begin() + kListedFields);
    return text + QStringLiteral("\n\n") + fieldCaptionList(listed) + QLatin1Char('\n') +
           QCoreApplication::translate("tarvel::ui::TransferCommands", "... and %1 more fields")
               .arg(end.fields.size() - kListedFields);
}

TransferCommands::TransferCommands(const CommandContext& context, DocumentCommands& document,
                                   CompareCommands& compare, PortCommands& ports)
    : QObject(&context.window), context_(context), document_(document), compare_(compare),
      ports_(ports) {
    MainMenu& m = context_.menu;
    connect(m.send, &QAction::triggered, this, [this] { send(); });
    connect(m.read, &QAction::triggered, this, [this] { read(); });
    connect(m.testConnection, &QAction::triggered, this, &TransferCommands::testConnection);
    readBackOption_ = new ReadBackOption(context_.parts.settings, this);
    m.dialerMenu()->insertAction(m.history, readBackOption_->action());
    m.dialerMenu()->insertSeparator(m.history);

    QWidget* window = &context_.window;
    fOdoslat_ = new TfOdoslat(window);
    fNacitat_ = new TfNacitat(window);
    traced_ = std::make_unique<TracedLine>(context_.parts.line);
    driver_ = new TransferDriver(*traced_, this);
    noteTransfers(*driver_, *traced_);
    for (ProgressDialog* dialog :
         {static_cast<ProgressDialog*>(fOdoslat_), static_cast<ProgressDialog*>(fNacitat_)})
        connect(dialog, &ProgressDialog::cancelRequested, driver_, &TransferDriver::cancel);

    connect(driver_, &TransferDriver::statusChanged, this, [this](const QString& text) {
        if (running_)
            running_->setStatus(text);
    });
    connect(driver_, &TransferDriver::progressChanged, this, [this](int value, int maximum) {
        if (running_)
            running_->setProgress(value, maximum);
    });
    // The read dialog's bar tells how far the passes came.
    connect(driver_, &TransferDriver::passesChanged, this,
            [this](int pass, int most, int unconfirmed) {
                if (running_)
                    running_->setPasses(pass, most, unconfirmed);
            });
    connect(driver_, &TransferDriver::cancelVisibleChanged, this, [this](bool visible) {
        if (running_)
            running_->setCancelVisible(visible);
    });
    connect(driver_, &TransferDriver::writingNotCompleted, this, [this] {
        context_.parts.boxes.error(messageParent(), messageText(texts::kErrorCaption),
                                   messageText(texts::kWritingNotCompleted));
    });
    connect(driver_, &TransferDriver::writeRefused, this, [this](const LinkError& error) {
        showCommandError(context_.parts.boxes, messageParent(), error);
    });
    connect(driver_, &TransferDriver::finished, this, [this](const TransferResult& result) {
        if (!running_)
            return; // cancelled: its dialog has already gone
        ended_ = result;
        running_->accept();
    });
}

// The driver goes before the line it runs over.
TransferCommands::~TransferCommands() {
    delete driver_;
}

class TransferCommands::CommandTrace {
public:
    explicit CommandTrace(TransferCommands& commands) : commands_(commands) {
        commands_.trace_ = std::make_unique<LineTrace>();
        commands_.tracedSnapshot_.reset();
        commands_.traced_->recordInto(commands_.trace_.get());
    }
    ~CommandTrace() { commands_.keepTrace(); }

private:
    TransferCommands& commands_;
};

// A trace that cannot be kept costs the installer nothing: it is told on the
// program's log, never in a box.
void TransferCommands::keepTrace() {
    traced_->recordInto(nullptr);
    const std::unique_ptr<LineTrace> trace = std::move(trace_);
    if (!log_ || !trace || trace->empty())
        return;
    try {
        history::TraceStore store(log_->store().folder());
        if (tracedSnapshot_)
            store.keep(*tracedSnapshot_, trace->text());
        else
            store.keepUnlisted(
                std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
                trace->text());
    } catch (const std::exception& e) {
        qWarning("The transfer's trace was not kept: %s", e.what());
    }
}

bool TransferCommands::running() const {
    return driver_->running();
}

QWidget* TransferCommands::messageParent() const {
    return running_ ? static_cast<QWidget*>(running_) : &context_.window;
}

void TransferCommands::runTransfer(ProgressDialog* dialog, const std::function<void()>& start,
                                   bool reportNotes, const EndTeller& tellEnd) {
    MessageBoxes& boxes = context_.parts.boxes;
    QWidget* window = &context_.window;
    context_.guarded([&] {
        ended_.reset();
        start(); // the port does not open, or a number field is at fault: no dialog
        running_ = dialog;
        dialog->showView(driver_->view());
        dialog->exec();
        running_ = nullptr;
        // Cancel closes the dialog before finished() comes.
        const std::optional<TransferResult> result = ended_ ? ended_ : driver_->lastResult();
        if (!result)
            return;
        const std::optional<TransferEnd> end = transferEnd(*result);
        // A cancel says nothing unless it left the dialer half written.
        if (end && (end->failed || end->partlySent) && !(tellEnd && tellEnd(*end, *result))) {
            // An unconfirmed read names the fields left in doubt; each part in
            // the window's language.
            QString text = messageText(end->said);
            if (!end->fields.empty())
                text += QStringLiteral("\n\n") + fieldCaptionList(end->fields);
            if (end->partlySent)
                text += QStringLiteral("\n\n") + messageText(texts::kPartlySent);
            const FailureReason reason = result->failure.reason;
            if (reason == FailureReason::NoAnswer || reason == FailureReason::AnswersStopped ||
                reason == FailureReason::RecordNotConfirmed) {
                // A dialer that does not answer, or stops, is most often a cable's trouble.
                const QString hint = messageText(end->hint);
                if (boxes.question(
                        window, applicationTitle(),
                        errorBoxText(text) +
                            (hint.isEmpty() ? QString() : QStringLiteral("\n\n") + hint) +
                            QStringLiteral("\n\n") + tr("Check the cable now?")))
                    emit cableCheckAsked();
            } else {
                showCommandError(boxes, window, text, messageText(end->hint));
            }
        }
        if (reportNotes && ended_ && ended_->outcome == Outcome::Done)
            reportReadNotes(boxes, window, ended_->notes);
    });
}

void TransferCommands::send(const std::string& restoredFrom) {
    Configuration& config = context_.parts.config;
    if (!goOnNotConfirmed(context_.parts.boxes, &context_.window, compare_.notConfirmedCount(),
                          NotConfirmedUse::Send))
        return;
    if (!numberFieldsReady(context_.parts.boxes, &context_.window, config))
        return;
    const auto unreadable = unreadableValues(config);
    if (!nothingRefused(context_.parts.boxes, &context_.window, unreadable) ||
        !sendAnyway(context_.parts.boxes, &context_.window, unreadable))
        return;
    const LocalTime time = currentLocalTime();
    const Configuration sent = config;
    const CommandTrace trace(*this);
    runTransfer(fOdoslat_, [this, &config, &time] {
        driver_->startSend(ports_.portName(), config, time);
        keepBeforeSend();
    });
    if (ended_ && ended_->outcome == Outcome::Done) {
        document_.document().markSent(); // the dialer holds the form now; its file does not
        // The sent snapshot carries what its read-back found.
        const std::optional<ReadBackOutcome> readBack = readBackAfterSend(sent, time);
        if (readBack && trace_)
            trace_->note(verdictNote(*readBack));
        keepSent(readBack, restoredFrom);
    }
}

std::string TransferCommands::portName() const {
    return ports_.portName();
}

void TransferCommands::read() {
    read(ReadOptions::kDefaultPasses);
}

void TransferCommands::read(int passes) {
    if (!document_.maySetFormAside())
        return;
    const CommandTrace trace(*this);
    for (;;) {
        std::optional<ConfirmedRead> confirmed;
        FailedReadChoice choice = FailedReadChoice::Close;
        // The passes did not agree: the installer chooses what comes next.
        const auto tellFailedRead = [&](const TransferEnd& end, const TransferResult& result) {
            if (result.failure.reason != FailureReason::AnswersUnconfirmed &&
                result.failure.reason != FailureReason::AnswersChanged &&
                result.failure.reason != FailureReason::AnswersUnreadable)
                return false;
            confirmed = driver_->readAsFarAsConfirmed(context_.parts.config);
            const FailedReadOffer offer{confirmed && !confirmed->confirmed.empty(),
                                        passes < ReadOptions::kMostPasses};
            choice = context_.parts.boxes.afterFailedRead(&context_.window,
                                                          failedReadText(end, offer), offer);
            return true;
        };
        document_.undo().record(tr("Read from dialer"), [&] {
            ReadOptions options;
            options.passes = passes;
            runTransfer(
                fNacitat_,
                [&] { driver_->startRead(ports_.portName(), context_.parts.config, {}, options); },
                true, tellFailedRead);
            if (ended_ && ended_->outcome == Outcome::Done) {
                const QString formFile = document_.document().path();
                document_.document().markKept(QString());
                compare_.clearMarks(); // the form is the dialer's now, whatever was compared
                keepRead(formFile);
            }
        });
        if (choice == FailedReadChoice::ReadAgain) {
            passes = ReadOptions::kMostPasses;
            continue;
        }
        if (choice == FailedReadChoice::OpenConfirmed && confirmed)
            openAsFarAsConfirmed(*confirmed);
        return;
    }
}

QString TransferCommands::failedReadText(const TransferEnd& end, const FailedReadOffer& offer) {
    QString text = errorBoxText(failureWithFields(end)) + QStringLiteral("\n\n") +
                   (offer.readAgain ? tr("Read again with more passes; should that fail too, "
                                         "the cable or its connector is the likely cause.")
                                    : messageText(end.hint));
    if (offer.openConfirmed)
        text += QStringLiteral("\n\n") +
                tr("Or open the read as far as it was confirmed: the form then holds the "
                   "confirmed fields, the others keep their values and are marked as not "
                   "confirmed. Nothing is sent or saved.");
    return text;
}

void TransferCommands::openAsFarAsConfirmed(const ConfirmedRead& read) {
    // The marks belong to the step: undone, the form is as before the read
    // and holds nothing of it; redone, it is the read's again.
    document_.undo().record(tr("Open the read as far as confirmed"), [&] {
        writeValues(context_.parts.config, read.config);
        // No file holds this form, nor could it: it stays modified until saved.
        document_.document().restore({QString(), unreadConfiguration(), std::nullopt});
        compare_.markNotConfirmed(read.doubtful);
    });
    // A form written whole drops a failed read's marks: these are this one's.
    compare_.markNotConfirmed(read.doubtful);
    reportReadNotes(context_.parts.boxes, &context_.window, read.notes);
}

// The dialer is read into a configuration of its own (the form stays as it
// is) and the fields whose value in the dialer differs from the form are
// listed, or that all match. A read-back that fails may be run again, with
// the most passes a read may have.
std::optional<ReadBackOutcome> TransferCommands::readBackAfterSend(const Configuration& sent,
                                                                   const LocalTime& time) {
    if (!readBackOption_->isOn())
        return std::nullopt;
    const RecordTable table = fill(sent, time);
    MessageBoxes& boxes = context_.parts.boxes;
    for (int passes = ReadOptions::kDefaultPasses;; passes = ReadOptions::kMostPasses) {
        readBack_ = unreadConfiguration();
        std::optional<TransferEnd> failed;
        runTransfer(
            fNacitat_,
            [&] {
                driver_->startRead(ports_.portName(), readBack_, {},
                                   readBackOptions(sent, table, passes));
            },
            false,
            [&](const TransferEnd& end, const TransferResult&) {
                failed = end; // told below, with what it means for the send
                return true;
            });
        if (ended_ && ended_->outcome == Outcome::Done) {
            if (!verifyReport_)
                verifyReport_ = new VerifyReport(&context_.window);
            const auto differences = readBackDifferences(sent, readBack_);
            verifyReport_->showDifferences(differences);
            verifyReport_->show();
            verifyReport_->raise();
            return differences.empty() ? ReadBackOutcome::Holds : ReadBackOutcome::Differs;
        }
        // The send went through all the same; a cancelled read-back too
        // leaves the dialer's content not confirmed, not failed.
        const QString notConfirmed = messageText(texts::kSentNotConfirmed);
        if (!failed) {
            boxes.information(&context_.window, applicationTitle(),
                              notConfirmed + QLatin1Char(' ') + messageText(texts::kReadBackAgain));
            return ReadBackOutcome::NotConfirmed;
        }
        QString text = notConfirmed + QStringLiteral("\n\n") +
                       errorBoxText(failureWithFields(*failed)) + QStringLiteral("\n\n") +
                       tr("Read the dialer back again now?");
        if (!boxes.question(&context_.window, applicationTitle(), text))
            return ReadBackOutcome::NotConfirmed;
    }
}

void TransferCommands::testConnection() {
    if (!fTest_) {
        fTest_ = new ProgressDialog(kTestDialog, &context_.window);
        connect(fTest_, &ProgressDialog::cancelRequested, driver_, &TransferDriver::cancel);
    }
    std::string port;
    const CommandTrace trace(*this);
    runTransfer(fTest_, [this, &port] {
        port = ports_.portName();
        driver_->startCheck(port, {CheckTransfer::kDefaultWakeUpLimit});
    });
    if (ended_ && ended_->outcome == Outcome::Done)
        context_.parts.boxes.information(
            &context_.window, applicationTitle(),
            tr("The dialer answered on %1 in %2 ms.")
                .arg(portText(port))
                .arg(ended_->handshakeTime.value_or(std::chrono::milliseconds(0)).count()));
}

// Each keeping step stands alone: a history that cannot be written says so
// once per transfer and leaves the form and the dialer as the transfer left them.
template <typename Keep> static void keepInHistory(const CommandContext& context, Keep&& keep) {
    try {
        keep();
    } catch (const std::exception& e) {
        showCommandError(
            context.parts.boxes, &context.window,
            TransferCommands::tr("The transfer is done, but the history could not keep it: %1")
                .arg(errorText(e)));
    }
}

// The send is under way here: no box may stop it. A history that cannot be
// written fails the sent snapshot too, and that one is shown after the send.
void TransferCommands::keepBeforeSend() {
    if (!log_)
        return;
    try {
        log_->sendStarted(ports_.portName(), context_.parts.config);
    } catch (const std::exception& e) {
        qWarning("The history could not keep what the dialer held before the send: %s", e.what());
    }
}

void TransferCommands::keepSent(std::optional<ReadBackOutcome> readBack,
                                const std::string& restoredFrom) {
    if (!log_)
        return;
    keepInHistory(context_, [&] {
        auto details = detailsOf(ports_.portName(), document_.document().path());
        details.verified = readBack.has_value();
        details.verifyResult = readBack ? historyWord(*readBack) : "";
        details.restoredFrom = restoredFrom;
        tracedSnapshot_ = log_->sendCompleted(context_.parts.config, details).id;
    });
    emit kept();
}

void TransferCommands::keepRead(const QString& formFile) {
    if (!log_)
        return;
    keepInHistory(context_, [&] {
        // The read passes agreed before the form was written.
        auto details = detailsOf(ports_.portName(), QString());
        // Read into a site's form, it is that site's dialer the read found.
        details.site = log_->siteOf(detailsOf({}, formFile).sourceFile);
        details.verified = true;
        details.verifyResult = "passed";
        tracedSnapshot_ = log_->readCompleted(context_.parts.config, details).id;
    });
    emit kept();
}

} // namespace tarvel::ui
