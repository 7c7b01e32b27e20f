// The port list that follows the cables, and Test connection.

#include "ui/window/uHlavny.h"

#include "link/check_transfer.h"
#include "link/qt/transfer_driver.h"
#include "ui/dialogs/error_box.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_selector.h"
#include "ui/window/port_watch.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>

namespace tarvel::ui {
namespace {

constexpr DialogShape kTestDialog{"fTest",
                                  "Test connection",
                                  {241, 72},
                                  "Waiting for answer...",
                                  CheckTransfer::kProgressMaximum,
                                  CheckTransfer::kWakeUpInterval};

} // namespace

// Without a lister no watch is created, and the list stays as it was filled.
void TfHlavny::watchPorts() {
    if (!parts_.listPorts)
        return;
    auto* selector = static_cast<PortSelector*>(comboPort_);
    // The watch starts from the entries the selector already holds, so a look that finds the same
    // list reports nothing. Its parent is the window, which deletes it.
    auto* watch =
        new PortWatch(parts_.listPorts, selector->ports(), parts_.listPortsInBackground, this);
    // A transfer keeps its port, and an open list keeps its items under the
    // mouse: a new list waits for both to end.
    watch->setReady(
        [this, selector] { return !driver_->running() && !selector->view()->isVisible(); });
    connect(watch, &PortWatch::portsChanged, selector,
            [selector](const std::vector<PortEntry>& ports) { selector->refresh(ports); });
}

void TfHlavny::testConnection() {
    // Built at the first test and kept for later ones, so the cancel signal is connected just once
    // and one click gives one cancel() call.
    if (!fTest_) {
        fTest_ = new ProgressDialog(kTestDialog, this);
        connect(fTest_, &ProgressDialog::cancelRequested, driver_, &TransferDriver::cancel);
    }
    std::string port;
    // The lambda may hold port by reference because runTransfer() returns only after the dialog
    // has closed. The name is fetched inside it, so an error from portName() is raised within
    // guarded().
    runTransfer(fTest_, [this, &port] {
        port = portName();
        driver_->startCheck(port, {CheckTransfer::kDefaultWakeUpLimit});
    });
    // ended_ stays empty when the start fails or Cancel closes the dialog first, so only a
    // completed check is announced. A result without a handshake time shows as 0 ms.
    if (ended_ && ended_->outcome == Outcome::Done)
        parts_.boxes.information(
            this, applicationTitle(),
            tr("The dialer answered on %1 in %2 ms.")
                .arg(QString::fromStdString(port))
                .arg(ended_->handshakeTime.value_or(std::chrono::milliseconds(0)).count()));
}

} // namespace tarvel::ui
