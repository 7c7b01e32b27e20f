// The port selector following the cables: the remembered cable found under a
// new name, a list that refreshes by itself but never under a transfer, and
// Test connection against the demo dialer.

#include "app/demo_dialer.h"
#include "emulator/emulator_line.h"
#include "tests/support/window_harness.h"
#include "ui/batch_window.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/window/main_menu.h"
#include "ui/window/port_commands.h"
#include "ui/window/port_selector.h"
#include "ui/window/port_watch.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// The three entries differ in what a port can be recognised by: this one has no USB identity at
// all, kCable has one with a serial number, and kOtherAdapter has one whose serial number is
// empty.
const PortEntry kBuiltIn{"ttyS0", "Communications port", std::nullopt, {}, "/dev/ttyS0"};
const PortEntry kCable{"ttyUSB1", "FT232R USB UART", UsbIdentity{0x0403, 0x6001, "A50285BI"},
                       "FTDI", "/dev/ttyUSB1"};
const PortEntry kOtherAdapter{"ttyUSB0", "USB Serial", UsbIdentity{0x1a86, 0x7523, ""}, "",
                              "/dev/ttyUSB0"};

// A window whose port list the test changes, as cables are plugged in and pulled.
struct HotPlugWindow {
    // The remembered values go into the store before the window is built, because the choice at
    // start-up is read from them. The window gets the first list as a value and later lists
    // through the callback, which captures `this`, so the object must stay where it was built.
    explicit HotPlugWindow(std::vector<PortEntry> first, SerialLine* useLine = nullptr,
                           std::map<std::string, std::string> remembered = {})
        : listed(std::move(first)) {
        h.store.values = std::move(remembered);
        h.window = std::make_unique<ui::TfHlavny>(
            ui::TfHlavny::Parts{h.config, useLine ? *useLine : h.line, h.store, listed, h.paths,
                                h.boxes, nullptr, [this] { return listed; }});
    }
    ui::PortSelector* selector() const {
        return static_cast<ui::PortSelector*>(h.window->comboPort());
    }
    // The ports change and the watch looks, as its timer would.
    void plug(std::vector<PortEntry> ports) {
        // The list is replaced before the poll, since the callback hands out whatever `listed`
        // holds at that moment. Tests check the box right after plug(), so they count on poll()
        // applying the result before it returns.
        listed = std::move(ports);
        h.window->findChild<ui::PortWatch*>()->poll();
    }

    // Declared before the harness, so it is destroyed after it: the window's callback reads this
    // vector and must not outlive it.
    std::vector<PortEntry> listed;
    WindowHarness h;
};

// Runs `start` and waits (bounded) for `dialog` to come and go; `whileOpen`
// runs once it is up.
bool runDialog(ui::ProgressDialog* dialog, const std::function<void()>& start,
               const std::function<void()>& whileOpen = {}) {
    // `start` has to block in its own event loop until the dialog closes. Both timers fire only
    // inside that loop, and the result is read as soon as `start` returns. True means the time
    // limit was not reached; a caller that needs proof that the dialog came up has to check
    // something `whileOpen` sets.
    bool timedOut = false;
    bool seen = false;
    QTimer look;
    // An interval of 0 looks on each pass of the event loop, so even a dialog that is up only
    // briefly can be noticed.
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!dialog || !dialog->isVisible() || seen)
            return;
        // Set before `whileOpen` runs, because that call may process events itself and let this
        // timer fire again.
        seen = true;
        if (whileOpen)
            whileOpen();
    });
    look.start();
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        // Cancelling the dialog lets the blocked `start` return, so a stuck transfer fails the
        // test after 20 seconds instead of hanging the run.
        if (dialog)
            dialog->btnStorno->click();
    });
    limit.start(20000);
    start();
    return !timedOut;
}

} // namespace

// Qt Test runs each private slot as a test of its own, so a new test must be declared there to
// run. Each one builds its own window or watch and leaves no state for the next.
class PortsTest : public QObject {
    Q_OBJECT

private slots:
    void listShowsShortNamesWithTheIdentityInTheTooltip();
    void pickedPortIsRememberedWithItsIdentity();
    void rememberedCableIsFoundUnderItsNewName();
    void listFollowsCablesPluggedInAndPulled();
    void nothingRememberedTakesTheAdapterPluggedInLater();
    void typedPathIsChosenRememberedAndKeptAcrossLists();
    void rememberedTypedPathIsChosenAtStartUp();
    void listWaitsWhileATransferRuns();
    void testConnectionThenSendWorkAtOnce();
    void backgroundLooksReportOnTheEventLoop();
    void batchWindowLeavesOutThePortsTheProgramAnswersOnItself();
};

void PortsTest::listShowsShortNamesWithTheIdentityInTheTooltip() {
    HotPlugWindow w({kBuiltIn, kCable});
    QComboBox* combo = w.h.window->comboPort();
    QCOMPARE(combo->itemText(1), QString("ttyUSB1"));
    // The USB numbers are shown as four hex digits with leading zeros, so 0x0403 reads 0403.
    QCOMPARE(combo->itemData(1, Qt::ToolTipRole).toString(),
             QString("FT232R USB UART\nUSB 0403:6001 (FTDI FT232R), FTDI, serial A50285BI"));
    // the only adapter is chosen
    QCOMPARE(combo->currentText(), QString("ttyUSB1"));
}

void PortsTest::pickedPortIsRememberedWithItsIdentity() {
    HotPlugWindow w({kBuiltIn, kOtherAdapter, kCable});
    w.h.window->comboPort()->setCurrentIndex(2);
    // The handler is called by hand with the index, standing in for the user's pick; the test does
    // not rely on setCurrentIndex to trigger it.
    w.h.window->comboPortChange(2);
    QCOMPARE(w.h.store.values["COM"], std::string("ttyUSB1"));
    QCOMPARE(w.h.store.values["COMI"], std::string("2"));
    // The stored form is vendor, product and serial number joined by colons. This is what later
    // finds the cable when its name has changed.
    QCOMPARE(w.h.store.values["COMUSB"], std::string("0403:6001:A50285BI"));
    w.h.window->comboPortChange(0);
    // a built-in port has no identity
    QCOMPARE(w.h.store.values["COMUSB"], std::string());
}

// Only the identity can lead to the right port here. The remembered name ttyUSB1 is not in the
// list, index 1 is now the other adapter, and with two adapters present there is no single one to
// fall back on.
void PortsTest::rememberedCableIsFoundUnderItsNewName() {
    PortEntry renamed = kCable;
    renamed.name = "ttyUSB3";
    HotPlugWindow w({kBuiltIn, kOtherAdapter, renamed}, nullptr,
                    {{"COM", "ttyUSB1"}, {"COMI", "1"}, {"COMUSB", "0403:6001:A50285BI"}});
    QCOMPARE(w.h.window->comboPort()->currentText(), QString("ttyUSB3"));
    QCOMPARE(w.h.line.openAttempts, 0);
}

void PortsTest::listFollowsCablesPluggedInAndPulled() {
    HotPlugWindow w({kBuiltIn}, nullptr,
                    {{"COM", "ttyUSB1"}, {"COMI", "1"}, {"COMUSB", "0403:6001:A50285BI"}});
    QComboBox* combo = w.h.window->comboPort();
    // item 0 until the cable comes
    QCOMPARE(combo->currentText(), QString("ttyS0"));

    PortEntry plugged = kCable;
    plugged.name = "ttyUSB0";
    w.plug({kBuiltIn, plugged});
    // the remembered cable, renamed
    QCOMPARE(combo->currentText(), QString("ttyUSB0"));

    // The other adapter takes over the name ttyUSB0 that the cable had a moment ago, and the cable
    // moves to ttyUSB1. A selector that kept the name or the index would now stand on the wrong
    // device.
    w.plug({kBuiltIn, kOtherAdapter, [&] {
                PortEntry moved = plugged;
                moved.name = "ttyUSB1";
                return moved;
            }()});
    // the cable, not its old name
    QCOMPARE(combo->currentText(), QString("ttyUSB1"));

    w.plug({kBuiltIn, kOtherAdapter});
    // With the cable gone nothing is selected, rather than the choice moving to the adapter that
    // is left. The remembered port shows as placeholder text, and portToOpen() still names it.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QString("ttyUSB1 (unplugged)"));
    QCOMPARE(w.selector()->portToOpen(), std::string("ttyUSB1"));

    w.plug({kBuiltIn, kOtherAdapter, kCable});
    QCOMPARE(combo->currentText(), QString("ttyUSB1"));
    QVERIFY(w.h.boxes.shown.empty());
    // a refresh opens nothing
    QCOMPARE(w.h.line.openAttempts, 0);
}

// With an empty store and an empty list there is no choice to keep, so the first USB adapter to
// appear is taken, ahead of the built-in port at index 0.
void PortsTest::nothingRememberedTakesTheAdapterPluggedInLater() {
    HotPlugWindow w({});
    QComboBox* combo = w.h.window->comboPort();
    QCOMPARE(combo->currentIndex(), -1);
    w.plug({kBuiltIn, kOtherAdapter});
    QCOMPARE(combo->currentText(), QString("ttyUSB0"));
    // The user's pick stands when a second adapter comes.
    combo->setCurrentIndex(0);
    // This call makes the index a user's pick and stores it. The next list then has to leave ttyS0
    // chosen although USB adapters are present.
    w.h.window->comboPortChange(0);
    w.plug({kBuiltIn, kOtherAdapter, kCable});
    QCOMPARE(combo->currentText(), QString("ttyS0"));
}

void PortsTest::typedPathIsChosenRememberedAndKeptAcrossLists() {
    const std::string path = "/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0";
    HotPlugWindow w({kBuiltIn, kCable});
    ui::PortSelector* selector = w.selector();
    // The typed path becomes an extra item after the listed ports, so with two ports listed it is
    // item 2, and that is the index stored. It has no known USB identity, so COMUSB is stored
    // empty.
    w.h.window->findChild<ui::PortCommands*>()->typePort(path);
    QCOMPARE(selector->count(), 3);
    QCOMPARE(selector->currentText(), QString::fromStdString(path));
    QCOMPARE(selector->portToOpen(), path);
    QCOMPARE(w.h.line.deviceName(), path);
    QCOMPARE(w.h.store.values["COM"], path);
    QCOMPARE(w.h.store.values["COMI"], std::string("2"));
    QCOMPARE(w.h.store.values["COMUSB"], std::string());

    // a new list keeps the typed path chosen
    w.plug({kBuiltIn, kOtherAdapter, kCable});
    // Three listed ports plus the typed path make four.
    QCOMPARE(selector->count(), 4);
    QCOMPARE(selector->currentText(), QString::fromStdString(path));

    // a listed name typed is that port, not a second item
    w.h.window->findChild<ui::PortCommands*>()->typePort("ttyUSB0");
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(w.h.store.values["COM"], std::string("ttyUSB0"));
    QCOMPARE(w.h.store.values["COMUSB"], encodeUsbIdentity(kOtherAdapter.usb));
    // another port picked: the typed path goes with the next list
    w.plug({kBuiltIn, kCable});
    // The chosen ttyUSB0 is missing from this list as well, but a missing port is shown as a
    // placeholder and not as an item, so only the two listed ports are counted.
    QCOMPARE(selector->count(), 2);
}

void PortsTest::rememberedTypedPathIsChosenAtStartUp() {
    // remembered at an index the list no longer has, beside the only adapter
    HotPlugWindow w({kBuiltIn, kCable}, nullptr, {{"COM", "/dev/pts/7"}, {"COMI", "4"}});
    // Two listed ports plus the remembered path make three. The path wins over the rule that picks
    // the only adapter.
    QCOMPARE(w.selector()->count(), 3);
    QCOMPARE(w.selector()->currentText(), QString("/dev/pts/7"));
    QCOMPARE(w.selector()->portToOpen(), std::string("/dev/pts/7"));
    QCOMPARE(w.h.line.openAttempts, 0);
}

void PortsTest::listWaitsWhileATransferRuns() {
    // Declared before the window, which holds a reference to its line, so the dialer is destroyed
    // last.
    app::DemoDialer dialer;
    FaultScript silent;
    // The emulated dialer stops answering from the start of the Send exchange, which keeps the
    // transfer open while the list changes.
    silent.silentFrom = AnswerPoint{Exchange::Send, 0};
    dialer.emulator().setFaults(silent);
    HotPlugWindow w({app::demoPortEntry()}, &dialer.line());
    w.h.window->show();
    // Starts at a value no list can have, so the check below fails if the dialog never came up and
    // the lambda never ran.
    int countDuring = -1;
    QString chosenDuring;
    QVERIFY(runDialog(
        w.h.window->sendDialog(),
        [&] { w.h.window->findChild<QPushButton*>("btnOdoslat")->click(); },
        [&] {
            // A second port appears and the watch polls in the middle of the transfer; the box
            // must still hold one item. The values are only recorded here and compared later,
            // because a failing QCOMPARE inside a lambda would leave the lambda and not the test.
            w.plug({kBuiltIn, app::demoPortEntry()});
            countDuring = w.h.window->comboPort()->count();
            chosenDuring = w.h.window->comboPort()->currentText();
            w.h.window->sendDialog()->btnStorno->click();
        }));
    QCOMPARE(countDuring, 1);
    QCOMPARE(chosenDuring, QString("Demo dialer"));
    // The list is still the two-port one from the transfer, so this poll brings it in. The demo
    // dialer moves from item 0 to item 1 and has to stay chosen.
    w.h.window->findChild<ui::PortWatch*>()->poll();
    QCOMPARE(w.h.window->comboPort()->count(), 2);
    QCOMPARE(w.h.window->comboPort()->currentText(), QString("Demo dialer"));
}

// The demo dialer here sees nothing of the port closing, as on a real cable.
void PortsTest::testConnectionThenSendWorkAtOnce() {
    app::DemoDialer dialer;
    // Closing the port therefore does not reset the emulated dialer. Whatever state the connection
    // test leaves it in is the state the following send has to start from.
    static_cast<EmulatorLine&>(dialer.line()).setDialerSeesOpenAndClose(false);
    HotPlugWindow w({app::demoPortEntry()}, &dialer.line());
    w.h.window->show();
    QAction* test = w.h.window->menu().testConnection;
    QVERIFY(test);
    QCOMPARE(test->text(), QString("&Test connection"));
    QVERIFY(
        runDialog(w.h.window->findChild<ui::ProgressDialog*>("fTest"), [&] { test->trigger(); }));
    // The conditional guards shown[0], since the message may be evaluated even when the check
    // passes and the list is empty.
    QVERIFY2(w.h.boxes.shown.empty(),
             w.h.boxes.shown.empty() ? "" : qPrintable(w.h.boxes.shown[0].text));
    QCOMPARE(w.h.boxes.informed.size(), std::size_t{1});
    QVERIFY2(w.h.boxes.informed[0].text.startsWith("The dialer answered on Demo dialer in "),
             qPrintable(w.h.boxes.informed[0].text));
    // The port is closed but the dialer is still awake from the test. The send below begins from
    // exactly this state.
    QCOMPARE(dialer.emulator().state(), DialerEmulator::State::ReadWoken);
    QVERIFY(!dialer.line().isOpen());

    QVERIFY(runDialog(w.h.window->sendDialog(),
                      [&] { w.h.window->findChild<QPushButton*>("btnOdoslat")->click(); }));
    QVERIFY(w.h.boxes.shown.empty());
    QCOMPARE(dialer.emulator().sendRecord(), 294);
    QVERIFY(dialer.emulator().violations().empty());
}

// The watch starts from a list holding only the built-in port, so its first look finds a
// difference and reports it. The locals the callback refers to are declared before the watch and
// outlive it; the flag is atomic because another thread writes it.
void PortsTest::backgroundLooksReportOnTheEventLoop() {
    const std::vector<PortEntry> plugged = {kBuiltIn, kCable};
    std::atomic<bool> onAnotherThread = false;
    const auto eventLoop = std::this_thread::get_id();
    ui::PortWatch watch(
        [&] {
            onAnotherThread = std::this_thread::get_id() != eventLoop;
            return plugged;
        },
        {kBuiltIn}, true);
    QSignalSpy reports(&watch, &ui::PortWatch::portsChanged);
    // wait() runs the event loop, which the report needs in order to arrive.
    QVERIFY(reports.wait(3000));
    QVERIFY(onAnotherThread);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports[0][0].value<std::vector<PortEntry>>(), plugged);
    // An unchanged list is not reported again.
    QVERIFY(!reports.wait(1500));
}

// The demo dialer is the program's own: a batch lane opens serial ports only,
// so the Batch window offers the others, also as the list follows the cables.
void PortsTest::batchWindowLeavesOutThePortsTheProgramAnswersOnItself() {
    const PortEntry demo{"Demo dialer", "A dialer inside the program", {}};
    std::vector<PortEntry> listed{kBuiltIn, demo};
    WindowHarness h;
    h.window = std::make_unique<ui::TfHlavny>(ui::TfHlavny::Parts{h.config,
                                                                  h.line,
                                                                  h.store,
                                                                  listed,
                                                                  h.paths,
                                                                  h.boxes,
                                                                  nullptr,
                                                                  [&] { return listed; },
                                                                  false,
                                                                  {},
                                                                  {},
                                                                  {"Demo dialer"}});
    // The Batch window is looked up only after the action has run, since triggering it is what
    // opens the window.
    h.window->findChild<QAction*>("actionProgramMany")->trigger();
    auto* batch = h.window->findChild<ui::BatchWindow*>();
    QVERIFY(batch);
    const auto offered = [batch] {
        QStringList names;
        const auto* list = batch->findChild<QListWidget*>("listPorts");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->data(Qt::UserRole).toString();
        return names;
    };
    QCOMPARE(offered(), QStringList{"ttyS0"});
    // The demo dialer moves from second to last place, so the batch list has to leave it out by
    // name and not by position.
    listed = {kBuiltIn, kCable, demo};
    // Polls every watch under the main window, so the Batch window's list is refreshed whichever
    // watch it follows.
    for (ui::PortWatch* watch : h.window->findChildren<ui::PortWatch*>())
        watch->poll();
    QCOMPARE(offered(), (QStringList{"ttyS0", "ttyUSB1"}));
    // The main window still offers it.
    QVERIFY(h.window->comboPort()->findText("Demo dialer") >= 0);
}

QTEST_MAIN(PortsTest)
#include "ports_test.moc"
