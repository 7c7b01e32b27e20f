// Send and Read through the window: the button, the modal progress dialog and
// the link's driver against the dialer emulator, in process (the demo dialer
// of the port selector) and over a pseudo-terminal with the real serial
// adapter. Every transfer is bounded: a dialog still open after the limit is
// cancelled and the test fails.

#include "app/demo_dialer.h"
#include "ports/qt/qt_serial_line.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/read_back_option.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/dialogs/verify_report.h"
#include "ui/form/field_widgets.h"
#include "ui/form/number_field.h"
#include "ui/window/main_menu.h"

#include "tests/support/pty_pair.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace tarvel;
using namespace tarvel::testing;
using namespace std::chrono_literals;

namespace {

// It applies to one press() call, so a test that sends and then reads gets the full time twice.
constexpr int kTransferLimitMs = 30000;

// What a dialog showed while it was open.
struct Seen {
    // Stays false when the command ends before its dialog appears; the tests of a faulty port or
    // field rely on that.
    bool shown = false;
    QString caption;
    QSize size;
    // This and the other values are taken once, at the first look after the dialog became visible,
    // so later progress does not change them.
    QString status;
    bool cancelVisible = false;
    int maximum = 0;
    // Tells a transfer ended by the limit from one that ended by itself or through a test's own
    // Cancel.
    bool timedOut = false;
};

// Presses the button and waits for its command to end; `whileOpen` runs once
// the dialog is up (it may press Cancel).
Seen press(WindowHarness& h, const char* button, ui::ProgressDialog* dialog,
           const std::function<void(ui::ProgressDialog*)>& whileOpen = {}) {
    // The click below runs the whole command and returns when it has ended, so both timers fire
    // from the event loop that runs while the modal dialog is open. They capture locals by
    // reference, which holds because the timers are destroyed when this function returns.
    Seen seen;
    QTimer look;
    // An interval of 0 fires on each pass of the event loop, so the dialog is caught soon after it
    // shows.
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!dialog->isVisible())
            return;
        // Stopped before the callback, so `whileOpen` runs once even if it lets events be
        // processed.
        look.stop();
        seen.shown = true;
        seen.caption = dialog->windowTitle();
        seen.size = dialog->size();
        seen.status = dialog->Label1->text();
        seen.cancelVisible = dialog->btnStorno->isVisible();
        seen.maximum = dialog->Gauge1->maximum();
        if (whileOpen)
            whileOpen(dialog);
    });
    look.start();
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        seen.timedOut = true;
        // Cancel ends the command in the ordinary way, so the click returns and the test can
        // report the timeout.
        dialog->btnStorno->click();
    });
    // Both timers must be running before the click, because nothing after it executes until the
    // command is over.
    limit.start(kTransferLimitMs);
    // `button` must be the object name of a push button in the window, since the result of the
    // search is used unchecked.
    h.window->findChild<QPushButton*>(button)->click();
    return seen;
}

void choosePort(WindowHarness& h, const QString& name) {
    QComboBox* combo = h.window->comboPort();
    // findText gives -1 for a name that is not in the list. QVERIFY then records the failure and
    // returns from this helper, not from the test that called it.
    const int index = combo->findText(name);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit `activated`, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to let the window react as to a real pick.
    emit combo->activated(index);
}

// A configuration that the form and the dialer both carry whole.
void fillThroughTheForm(WindowHarness& h) {
    // Typed as key events, so the text passes through the field's own input handling instead of
    // being put straight into the configuration.
    QTest::keyClicks(h.editor("editTCV1_1"), "+421905123456");
    QTest::keyClicks(h.editor("editTCV1_2"), "0905765432");
    QTest::keyClicks(h.editor("editPZS3_1"), "112");
    QTest::keyClicks(h.editor("editTCPO_1"), "+420777111222");
    QTest::keyClicks(h.editor("memoSMSV1"), "Alarm: front door opened at the warehouse");
    QTest::keyClicks(h.editor("memoSMSZAP2"), "ARM 1234");
    QTest::keyClicks(h.editor("editPCO_3"), "12ab");
    QTest::keyClicks(h.editor("editServisSamotest"), "7e");
    h.editor<ui::PairRadio>("rbVST2_2")->click();
    auto* interval = h.editor<ui::NumberField>("spinINTERVAL");
    // Emptied first, so that the digits typed next make up the whole value and do not join a
    // number already shown.
    interval->showText({});
    QTest::keyClicks(interval, "30");
    // Set in the configuration directly, not typed, unlike the fields above.
    h.config.setText("spinCAS", "23");
}

// Fields a read carries back: all but the hidden SMS texts.
void compareReadable(const Configuration& got, const Configuration& want) {
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const FieldSpec& f = catalogue::spec(id);
        // Both conditions must hold for a field to be skipped: hidden fields of other kinds and
        // visible SMS texts are still compared.
        if (f.hidden && f.kind == FieldKind::SmsText)
            continue;
        // Ends at the first field that differs, with its name, the text got and the text wanted in
        // the message.
        QVERIFY2(got.text(id) == want.text(id),
                 qPrintable(QString::fromStdString(f.name + ": " + got.text(id) + " vs " +
                                                   want.text(id))));
    }
}

// The dialer at the far end of a pseudo-terminal, answering as bytes arrive.
class PtyDialer {
public:
    PtyDialer() {
        // Started before any byte can arrive, because the emulator is given the time elapsed on
        // this clock with each piece of input.
        clock_.start();
        // Without a pseudo-terminal there is no descriptor to watch; the notifier stays null and
        // ok() lets the test skip.
        if (!pty_.ok())
            return;
        // The notifier works from the test's own event loop, so the dialer answers while the modal
        // dialog is open and needs no thread.
        notifier_ = std::make_unique<QSocketNotifier>(pty_.masterFd(), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            std::uint8_t buffer[4096];
            // Takes at most 4096 bytes at a time; whatever is left in the terminal makes the
            // notifier fire again.
            const ssize_t n = ::read(pty_.masterFd(), buffer, sizeof buffer);
            // Covers both end of file and a failed read. A result of -1 must not reach the cast
            // below, where it would become a huge length.
            if (n <= 0)
                return;
            // The span points into the local buffer and covers just the n bytes read; the elapsed
            // milliseconds go along as a chrono duration.
            const EmulatorAnswer answer = emulator.receive(
                std::span(buffer, static_cast<std::size_t>(n)), 1ms * clock_.elapsed());
            pty_.send(answer.bytes);
        });
    }
    bool ok() const { return pty_.ok(); }
    std::string path() const { return pty_.path(); }
    DialerEmulator emulator;

private:
    // Declared before the notifier, so it is destroyed after it: the notifier stops watching the
    // descriptor before the terminal goes away.
    testing::PtyPair pty_;
    QElapsedTimer clock_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace

// Qt Test runs the private slots below one by one as tests. Each builds its own window harness and
// line or dialer, so none depends on what another left behind.
class TransferTest : public QObject {
    Q_OBJECT

private slots:
    void sendThenReadRoundTripThroughTheDemoDialer();
    void sendThenReadOverAPseudoTerminal();
    void cancelWhileWakingEndsWithoutMessage();
    void cancelWhileSendingSaysTheDialerIsHalfWritten();
    void sendIsReadBackAndAllFieldsMatch();
    void damageOnTheWayBackIsNoDifference();
    void fieldTheDialerHoldsOtherwiseIsListed();
    void readBackChoiceIsInTheDialerMenuAndRemembered();
    void unconfirmedReadLeavesTheFormAndListsTheFields();
    void lostLineReportsItsReasonOnce();
    void wakeUpNotWrittenShowsTheProgramsOwnBox();
    void portThatDoesNotOpenStopsBeforeTheDialog();
    void numberFieldAtFaultStopsBeforeAnyByte();
};

void TransferTest::sendThenReadRoundTripThroughTheDemoDialer() {
    app::DemoDialer dialer;
    FakeLine serial;
    // Puts the fake serial line and the demo dialer's line behind one line; the port picked below
    // has to lead to the demo dialer for the transfer to reach it.
    app::RoutedLine line(serial, dialer.line());
    WindowHarness h(&line, {{"ttyS0", "", {}}, app::demoPortEntry()});
    h.window->show();
    choosePort(h, app::kDemoPortName);
    QVERIFY(h.boxes.shown.empty());
    // Picking a port that opens stores its name under "COM";
    // portThatDoesNotOpenStopsBeforeTheDialog covers the opposite case.
    QCOMPARE(h.store.values["COM"], std::string(app::kDemoPortName));
    fillThroughTheForm(h);
    // A copy, because Clear and the read both change the harness's own configuration.
    const Configuration sent = h.config;

    const Seen send = press(h, "btnOdoslat", h.window->sendDialog());
    QVERIFY(!send.timedOut);
    QVERIFY(send.shown);
    QCOMPARE(send.caption, QString("Send data to dialer"));
    QCOMPARE(send.size, QSize(241, 72));
    QCOMPARE(send.status, QString("Waiting for answer..."));
    QVERIFY(send.cancelVisible);
    // One more than the last record: the send ends at record 294, and the bar is later found at
    // 294 too, not at its maximum.
    QCOMPARE(send.maximum, 295);
    QVERIFY(h.boxes.shown.empty());
    QCOMPARE(dialer.emulator().sendRecord(), 294);
    QVERIFY(dialer.emulator().violations().empty());
    QVERIFY(!line.isOpen());
    QVERIFY(!h.window->sendDialog()->isVisible());
    QCOMPARE(h.window->sendDialog()->Gauge1->value(), 294);

    // Emptied before the read, so that the values compared afterwards can only have come from the
    // dialer.
    h.window->findChild<QPushButton*>("btnVycistit")->click();
    QCOMPARE(h.editor<ui::TextField>("editTCV1_1")->text(), QString());

    const Seen read = press(h, "btnNacitat", h.window->readDialog());
    QVERIFY(!read.timedOut);
    QCOMPARE(read.caption, QString("Read data from dialer"));
    // As the send's, widened so that the line of passes fits its bar.
    QCOMPARE(read.size.height(), 72);
    QVERIFY(read.size.width() >= 257);
    QCOMPARE(read.maximum, 336);
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(!line.isOpen());
    compareReadable(h.config, sent);
    // The form shows what the read brought.
    QCOMPARE(h.editor<ui::TextField>("editTCV1_2")->text(), QString("0905765432"));
    QVERIFY(h.editor("editTCV1_3")->isEnabled());
    QCOMPARE(h.editor<ui::SmsMemo>("memoSMSZAP2")->text(), QString("ARM 1234"));
    // Typed as "12ab": the field shows its letters in capitals.
    QCOMPARE(h.editor<ui::TextField>("editPCO_3")->text(), QString("12AB"));
    QCOMPARE(h.editor<ui::NumberField>("spinINTERVAL")->text(), QString("30"));
    QVERIFY(h.editor<ui::PairRadio>("rbVST2_2")->isChecked());
    // Both halves of the pair are checked, as a read has to clear the one button as well as set
    // the other.
    QVERIFY(!h.editor<ui::PairRadio>("rbVST2_1")->isChecked());
}

void TransferTest::sendThenReadOverAPseudoTerminal() {
    PtyDialer dialer;
    // A system that offers no pseudo-terminal skips this test instead of failing it.
    if (!dialer.ok())
        QSKIP("no pseudo-terminal");
    QtSerialLine line(QtSerialLine::Timing{0ms, 1000ms});
    // The terminal is the only port in the list, and the test sends without a call to choosePort.
    WindowHarness h(&line, {{dialer.path(), "pseudo-terminal", {}}});
    h.window->show();
    fillThroughTheForm(h);
    const Configuration sent = h.config;

    const Seen send = press(h, "btnOdoslat", h.window->sendDialog());
    QVERIFY(!send.timedOut);
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    QCOMPARE(dialer.emulator.sendRecord(), 294);
    QVERIFY(!line.isOpen());

    h.window->btnVycistitClick();
    const Seen read = press(h, "btnNacitat", h.window->readDialog());
    QVERIFY(!read.timedOut);
    QVERIFY(h.boxes.shown.empty());
    compareReadable(h.config, sent);
    QCOMPARE(h.editor<ui::TextField>("editTCPO_1")->text(), QString("+420777111222"));
}

void TransferTest::cancelWhileWakingEndsWithoutMessage() {
    app::DemoDialer dialer;
    FaultScript silent;
    // Silent from the very first answer of the send, so the dialog is still waiting when Cancel is
    // pressed.
    silent.silentFrom = AnswerPoint{Exchange::Send, 0};
    dialer.emulator().setFaults(silent);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    const Seen send =
        press(h, "btnOdoslat", h.window->sendDialog(), [](ui::ProgressDialog* dialog) {
            // Pressed 600 ms after the dialog appeared, far inside the limit. The button is the
            // timer's context object, so the click is dropped should the button be gone by then.
            QTimer::singleShot(600, dialog->btnStorno, &QPushButton::click);
        });
    QVERIFY(!send.timedOut);
    QVERIFY(send.cancelVisible);
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(!dialer.line().isOpen());
    QVERIFY(!h.window->sendDialog()->isVisible());
    // No record was written, which is why this cancel needs no message, unlike the one in the next
    // test.
    QCOMPARE(dialer.emulator().sendRecord(), 0);
}

void TransferTest::cancelWhileSendingSaysTheDialerIsHalfWritten() {
    app::DemoDialer dialer;
    FaultScript silent;
    // The dialer answers at first and falls silent from point 5, so the cancel comes when part of
    // the configuration has already been written.
    silent.silentFrom = AnswerPoint{Exchange::Send, 5};
    dialer.emulator().setFaults(silent);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    const Seen send =
        press(h, "btnOdoslat", h.window->sendDialog(), [](ui::ProgressDialog* dialog) {
            // Longer than in the waking test, to leave time for the first records to go out before
            // the cancel.
            QTimer::singleShot(1500, dialog->btnStorno, &QPushButton::click);
        });
    QVERIFY(!send.timedOut);
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QCOMPARE(h.boxes.shown[0].caption, ui::applicationTitle());
    QCOMPARE(h.boxes.shown[0].text,
             QString("Cancelled.\n\nThe dialer now holds part of the old and part of the new "
                     "configuration and must be sent again."));
    QVERIFY(!dialer.line().isOpen());
}

// Sends the form through the demo dialer; `whileReadingBack` runs once the
// read-back's dialog is up.
void sendAndReadBack(WindowHarness& h, app::DemoDialer& dialer,
                     const std::function<void()>& whileReadingBack = {}) {
    // Works beside the timer inside press(): that one watches the send dialog, this one the read
    // dialog, which opens during the same button press. With the read-back switched off it never
    // finds its dialog and simply ends with the function.
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!h.window->readDialog()->isVisible())
            return;
        look.stop();
        if (whileReadingBack)
            whileReadingBack();
    });
    look.start();
    // Returns after the read-back as well, so callers can look at the report at once.
    const Seen send = press(h, "btnOdoslat", h.window->sendDialog());
    QVERIFY(!send.timedOut);
    QCOMPARE(dialer.emulator().sendRecord(), 294);
}

void TransferTest::sendIsReadBackAndAllFieldsMatch() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    fillThroughTheForm(h);
    const Configuration form = h.config;
    sendAndReadBack(h, dialer);
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    // Compares the whole configuration, hidden fields included, which compareReadable would leave
    // out.
    QVERIFY2(h.config == form, "the read-back leaves the form alone");
    ui::VerifyReport* report = h.window->verifyReport();
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(report->summary()->text(),
             QString("All fields match: the dialer holds what the form shows."));
    std::vector<EmulatorEvent::Kind> kinds;
    for (const EmulatorEvent& e : dialer.emulator().events())
        kinds.push_back(e.kind);
    // The sent frames count as one copy of what is read back: two passes.
    QVERIFY(kinds == (std::vector<EmulatorEvent::Kind>{
                         EmulatorEvent::SendStarted, EmulatorEvent::SendCompleted,
                         EmulatorEvent::ReadStarted, EmulatorEvent::ReadCompleted,
                         EmulatorEvent::ReadStarted, EmulatorEvent::ReadCompleted}));
}

void TransferTest::damageOnTheWayBackIsNoDifference() {
    app::DemoDialer dialer;
    FaultScript faults;
    // Both losses concern answers to a read, so the send before it runs undisturbed.
    faults.lostBytes = {{Exchange::Read, 5}, {Exchange::Read, 200}};
    dialer.emulator().setFaults(faults);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    fillThroughTheForm(h);
    sendAndReadBack(h, dialer, [&] {
        // Damaged, not lost: a copy that matches no frame sent.
        FaultScript more = faults;
        // Added to a copy of the first script, since setFaults is given a complete script and the
        // lost bytes should stay in it.
        more.corruptedFraction = 0.002;
        dialer.emulator().setFaults(more);
    });
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    QVERIFY(h.window->verifyReport());
    QCOMPARE(h.window->verifyReport()->summary()->text(),
             QString("All fields match: the dialer holds what the form shows."));
}

void TransferTest::fieldTheDialerHoldsOtherwiseIsListed() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    fillThroughTheForm(h);
    // Runs once the read dialog is up, when the send is complete; changed any earlier, the record
    // could be overwritten by the send itself.
    sendAndReadBack(h, dialer, [&] {
        // As if the dialer had kept another number for SMS list 1, entry 2.
        RecordData other{};
        const std::string number = "0905000111";
        // The record starts with the length, followed by the digits: here byte 0 is 10, bytes 1 to
        // 10 hold "0905000111" and the rest stays zero.
        other[0] = static_cast<std::uint8_t>(number.size());
        std::copy(number.begin(), number.end(), other.begin() + 1);
        dialer.emulator().memory().store(0x2210, other);
    });
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    ui::VerifyReport* report = h.window->verifyReport();
    QVERIFY(report);
    // Exactly one row: the other fields agree and are not listed. Its columns are the field's
    // name, the form's value and the dialer's value.
    QCOMPARE(report->list()->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = report->list()->topLevelItem(0);
    QCOMPARE(row->text(0), QString("Ph. num. for SMS, 1st input, 2. Num."));
    QCOMPARE(row->text(1), QString("0905765432"));
    QCOMPARE(row->text(2), QString("0905000111"));
    QCOMPARE(h.editor<ui::TextField>("editTCV1_2")->text(), QString("0905765432"));
}

void TransferTest::readBackChoiceIsInTheDialerMenuAndRemembered() {
    QTemporaryDir dir;
    const QString ini = dir.filePath("settings.ini");
    {
        // The block matters: the window goes first, then the settings object, which writes its
        // changes to the file when destroyed. The second window below can then read them.
        QSettings settings(ini, QSettings::IniFormat);
        app::DemoDialer dialer;
        WindowHarness h(&dialer.line(), {app::demoPortEntry()}, &settings);
        QAction* action = h.window->readBackOption().action();
        QVERIFY(h.window->menu().dialerMenu()->actions().contains(action));
        QCOMPARE(action->text(), QString("Read back and compare after sending"));
        QVERIFY(action->isCheckable());
        QVERIFY2(action->isChecked(), "on by default");
        action->trigger();
        QVERIFY(!action->isChecked());

        h.window->show();
        sendAndReadBack(h, dialer);
        QVERIFY2(!h.window->verifyReport(), "no read-back when it is off");
        // The last event is the end of the send, so no read was even started.
        QCOMPARE(dialer.emulator().events().back().kind, EmulatorEvent::SendCompleted);
    }
    // A new settings object on the same file stands for the next start of the program.
    QSettings again(ini, QSettings::IniFormat);
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()}, &again);
    QVERIFY(!h.window->readBackOption().isOn());
}

void TransferTest::unconfirmedReadLeavesTheFormAndListsTheFields() {
    app::DemoDialer dialer;
    FaultScript lost;
    // Answer 291 (editPCO_1) loses a byte in each of the four passes.
    lost.lostBytes.assign(4, AnswerPoint{Exchange::Read, 291});
    dialer.emulator().setFaults(lost);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    fillThroughTheForm(h);
    const Configuration before = h.config;
    const Seen read = press(h, "btnNacitat", h.window->readDialog());
    QVERIFY(!read.timedOut);
    // One doubtful field is enough to hold back the whole read, including the fields that were
    // confirmed.
    QVERIFY(h.config == before);
    QCOMPARE(h.editor<ui::TextField>("editTCV1_1")->text(), QString("+421905123456"));
    QVERIFY(h.boxes.shown.empty());
    // A failed read is recorded in a list of its own, apart from the ordinary message boxes, which
    // stay empty here.
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{1});
    QCOMPARE(h.boxes.failedReads[0].text,
             QString("After 4 passes the dialer's answers for 1 field still do not agree, so "
                     "nothing was read.\n\nCentral security control console, 1. Number.\n\nRead "
                     "again with more passes; should that fail too, the cable or its connector is "
                     "the likely cause.\n\nOr open the read as far as it was confirmed: the form "
                     "then holds the confirmed fields, the others keep their values and are marked "
                     "as not confirmed. Nothing is sent or saved."));
}

void TransferTest::lostLineReportsItsReasonOnce() {
    // Runs once for each direction with a new dialer and window, so the count of one box holds for
    // each alone.
    for (Exchange exchange : {Exchange::Send, Exchange::Read}) {
        app::DemoDialer dialer;
        FaultScript drop;
        drop.dropLineAt = AnswerPoint{exchange, 10};
        dialer.emulator().setFaults(drop);
        WindowHarness h(&dialer.line(), {app::demoPortEntry()});
        h.window->show();
        const bool send = exchange == Exchange::Send;
        const Seen seen = press(h, send ? "btnOdoslat" : "btnNacitat",
                                send ? static_cast<ui::ProgressDialog*>(h.window->sendDialog())
                                     : h.window->readDialog());
        QVERIFY(!seen.timedOut);
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
        QCOMPARE(h.boxes.shown[0].caption, ui::applicationTitle());
        QCOMPARE(h.boxes.shown[0].parent, static_cast<QWidget*>(h.window.get()));
        // Only the beginning is compared, so text that follows the reason does not matter to this
        // test.
        QVERIFY2(
            h.boxes.shown[0].text.startsWith(QString::fromStdString(failures::lineLost().message)),
            qPrintable(h.boxes.shown[0].text));
        QVERIFY(!dialer.line().isOpen());
    }
}

void TransferTest::wakeUpNotWrittenShowsTheProgramsOwnBox() {
    WindowHarness h;
    h.line.takeNothing();
    h.window->show();
    ui::ProgressDialog* dialog = h.window->readDialog();
    // Set before the press, because the box appears while press() is still inside the click.
    h.boxes.onShown = [dialog](const ShownBox&) {
        // The dialog stays open with Cancel after the box.
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible() && dialog->btnStorno->isVisible())
                dialog->btnStorno->click();
        });
    };
    const Seen seen = press(h, "btnNacitat", dialog);
    QVERIFY(!seen.timedOut);
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QCOMPARE(h.boxes.shown[0].caption, QString("Error"));
    QCOMPARE(h.boxes.shown[0].text, QString("Writing not completed!"));
    // This box belongs to the progress dialog, whereas the message for a lost line belongs to the
    // main window.
    QCOMPARE(h.boxes.shown[0].parent, static_cast<QWidget*>(dialog));
    QVERIFY(!h.line.isOpen());
}

void TransferTest::portThatDoesNotOpenStopsBeforeTheDialog() {
    WindowHarness h;
    h.window->show();
    // Must be set before the port is picked, because picking it already tries to open it and shows
    // the first box.
    h.line.openError = "Can't open specified device ttyUSB0 (Error 16, Device or resource busy)";
    choosePort(h, "ttyUSB0");
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QCOMPARE(h.boxes.shown[0].caption, ui::applicationTitle());
    QCOMPARE(h.boxes.shown[0].text, QString::fromStdString(*h.line.openError));
    QVERIFY(h.store.values.empty());                                    // nothing remembered
    QCOMPARE(h.window->comboPort()->currentText(), QString("ttyUSB0")); // still picked

    // A message ending in a letter gets its full stop.
    h.line.openError = "Can't open specified device ttyUSB0 (Error 13, Permission denied) now";
    // Read tries the port again and gets the new error, so a second box appears and the dialog
    // never does.
    const Seen seen = press(h, "btnNacitat", h.window->readDialog());
    QVERIFY(!seen.shown);
    QCOMPARE(h.boxes.shown.size(), std::size_t{2});
    // The first message ended in a bracket and was shown unchanged; this one ends in "now" and is
    // shown as "now.".
    QCOMPARE(h.boxes.shown[1].text, QString::fromStdString(*h.line.openError + "."));
    QCOMPARE(h.line.deviceName(), std::string("ttyUSB0"));
}

void TransferTest::numberFieldAtFaultStopsBeforeAnyByte() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    // The field can take the keyboard focus only in an active window, and the test needs it to be
    // in the middle of an edit.
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    auto* interval = h.editor<ui::NumberField>("spinINTERVAL");
    interval->setFocus();
    interval->showText({});
    QTest::keyClicks(interval, "300"); // held until the field is left
    // A click made by code does not move the focus, so the field still has it, with 300 unchecked,
    // when the command starts.
    const Seen seen = press(h, "btnOdoslat", h.window->sendDialog());
    QVERIFY(!seen.shown);
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QVERIFY2(h.boxes.shown[0].text.startsWith(
                 QString("'300' is out of range for \"Send every\" (0 to 180)")),
             qPrintable(h.boxes.shown[0].text));
    // The emulator saw no event at all, so the fault was found before the transfer began.
    QVERIFY(dialer.emulator().events().empty());
    QVERIFY(!dialer.line().isOpen());

    // Written past the form, so that the bad text reaches the check made before sending.
    h.config.setText("spinCAS", "1x");
    // Puts the interval back within 0 to 180, leaving "1x" as the fault to be reported.
    h.config.setText("spinINTERVAL", "1");
    press(h, "btnOdoslat", h.window->sendDialog());
    QCOMPARE(h.boxes.shown.size(), std::size_t{2});
    QVERIFY2(h.boxes.shown[1].text.startsWith(QString("'1x' is not a valid integer value")),
             qPrintable(h.boxes.shown[1].text));
}

// Supplies main() with the application object that widgets need. The include after it brings in
// the moc code, as the test class is declared in a source file and not in a header.
QTEST_MAIN(TransferTest)
#include "transfer_test.moc"
