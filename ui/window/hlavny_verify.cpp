// The read-back after a completed Send: the dialer is read into a
// configuration of its own (the form stays as it is) and the fields whose
// value in the dialer differs from the form are listed, or that all match.

#include "ui/window/uHlavny.h"

#include "link/qt/transfer_driver.h"
#include "link/read_back.h"
#include "ui/dialogs/read_back_option.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/verify_report.h"

namespace tarvel::ui {

void TfHlavny::readBackAfterSend(const Configuration& sent, const LocalTime& time) {
    if (!readBackOption_->isOn())
        return;
    const RecordTable table = fill(sent, time);
    readBack_ = unreadConfiguration();
    runTransfer(
        fNacitat_,
        [&] { driver_->startRead(portName(), readBack_, {}, readBackOptions(sent, table)); },
        false);
    if (!ended_ || ended_->outcome != Outcome::Done)
        return;
    if (!verifyReport_)
        verifyReport_ = new VerifyReport(this);
    verifyReport_->showDifferences(readBackDifferences(sent, readBack_));
    verifyReport_->show();
    verifyReport_->raise();
}

} // namespace tarvel::ui
