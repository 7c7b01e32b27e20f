// Send and Read: the link's driver runs the transfer, the modal dialog shows
// it and offers Cancel throughout. A transfer that fails reports its reason
// once, after its dialog has closed; completion says nothing, nor does Cancel
// unless it left the dialer half written.

#include "ui/window/uHlavny.h"

#include "link/qt/transfer_driver.h"
#include "link/record_fit.h"
#include "link/record_table.h"
#include "link/transfer_end.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/number_mend.h"
#include "ui/dialogs/read_report.h"
#include "ui/dialogs/send_question.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"

namespace tarvel::ui {

void TfHlavny::createDialogs() {
    fOdoslat_ = new TfOdoslat(this);
    fNacitat_ = new TfNacitat(this);
    driver_ = new TransferDriver(parts_.line, this);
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
    connect(driver_, &TransferDriver::cancelVisibleChanged, this, [this](bool visible) {
        if (running_)
            running_->setCancelVisible(visible);
    });
    connect(driver_, &TransferDriver::writingNotCompleted, this, [this] {
        parts_.boxes.error(running_ ? static_cast<QWidget*>(running_) : this,
                           QString::fromLatin1(texts::kErrorCaption),
                           QString::fromLatin1(texts::kWritingNotCompleted));
    });
    connect(driver_, &TransferDriver::writeRefused, this, [this](const QString& message) {
        showCommandError(parts_.boxes, running_ ? static_cast<QWidget*>(running_) : this, message);
    });
    connect(driver_, &TransferDriver::finished, this, [this](const TransferResult& result) {
        if (!running_)
            return; // cancelled: its dialog has already gone
        ended_ = result;
        running_->accept();
    });
}

void TfHlavny::runTransfer(ProgressDialog* dialog, const std::function<void()>& start,
                           bool reportNotes) {
    guarded([&] {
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
        if (end && (end->failed || end->partlySent)) {
            // An unconfirmed read names the fields left in doubt.
            const std::string fields =
                end->fields.empty() ? std::string() : fieldCaptionList(end->fields).toStdString();
            showCommandError(parts_.boxes, this, QString::fromStdString(end->text("\n\n", fields)),
                             QString::fromStdString(end->hint));
        }
        if (reportNotes && ended_ && ended_->outcome == Outcome::Done)
            reportReadNotes(parts_.boxes, this, ended_->notes);
    });
}

void TfHlavny::btnOdoslatClick() {
    if (!numberFieldsReady(parts_.boxes, this, parts_.config) ||
        !sendAnyway(parts_.boxes, this, fieldsNotSentWhole(parts_.config)))
        return;
    const LocalTime time = currentLocalTime();
    const Configuration sent = parts_.config;
    runTransfer(fOdoslat_, [this, &time] {
        driver_->startSend(portName(), parts_.config, time);
        keepBeforeSend();
    });
    if (ended_ && ended_->outcome == Outcome::Done) {
        document_->markSent(); // the dialer holds the form now; its file does not
        keepSent();
        readBackAfterSend(sent, time);
    }
}

// A completed read is one undo step; the form read belongs to no file.
void TfHlavny::btnNacitatClick() {
    if (!maySetFormAside())
        return;
    undo_->record(tr("Read from dialer"), [this] {
        runTransfer(fNacitat_, [this] { driver_->startRead(portName(), parts_.config); });
        if (ended_ && ended_->outcome == Outcome::Done) {
            document_->markKept(QString());
            keepRead();
        }
    });
}

} // namespace tarvel::ui
