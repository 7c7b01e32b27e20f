// Dialer > Check the cable...: the doctor's findings for the facts the system
// gives, the selector's port first, looked at again on request, in the
// window's language.
#include "tests/support/window_harness.h"
#include "ui/dialogs/cable_doctor_dialog.h"
#include "ui/window/cable_commands.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Facts of a Linux machine with two USB devices. 1-1 is bound to usbfs and has no serial port; 1-2
// owns ttyUSB0, which minicom holds. The tests count on exactly these two findings, so a further
// trouble added here changes the count and the texts they compare.
doctor::SystemFacts twoTroubles() {
    doctor::SystemFacts facts;
    facts.system = doctor::SystemKind::Linux;
    doctor::UsbDevice ch340;
    ch340.device = "1-1";
    ch340.usb = {0x1a86, 0x7523, {}};
    ch340.driver = "usbfs";
    doctor::UsbDevice ftdi;
    ftdi.device = "1-2";
    ftdi.usb = {0x0403, 0x6001, {}};
    ftdi.ports = {"ttyUSB0"};
    facts.devices = {ch340, ftdi};
    doctor::PortFacts port;
    port.name = "ttyUSB0";
    // Port and device refer to one another: the port by the device's "1-2", the device by the
    // port's "ttyUSB0". Change both sides together.
    port.device = "1-2";
    port.holders = {{{7, "minicom"}}, true, false};
    port.udev["ID_MM_DEVICE_IGNORE"] = "1";
    facts.ports = {port};
    return facts;
}

// What the dialog showed while it was open, after `act` on it.
QString shownWhileOpen(QAction* action, const std::function<void(ui::CableDoctorDialog&)>& act) {
    QString shown;
    // Queued before the trigger because trigger() does not return while the modal dialog is open;
    // the timer fires inside the dialog's own event loop. Capturing locals by reference holds for
    // the same reason. If the active modal widget is not the cable dialog, the result stays empty.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::CableDoctorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The action runs before the text is read, so a second look made by it is what the caller
        // gets. The reject() after that ends the modal loop and lets trigger() return.
        act(*dialog);
        shown = dialog->shownText();
        dialog->reject();
    });
    action->trigger();
    return shown;
}

} // namespace

class CableTest : public QObject {
    Q_OBJECT

private slots:
    void findingsOfTheSelectorsPortComeFirstAndCheckAgainLooksAgain();
    void theDialogSpeaksTheWindowsLanguage();
    void aTestThatFindsNoAnswerOffersToCheckTheCable();
};

void CableTest::findingsOfTheSelectorsPortComeFirstAndCheckAgainLooksAgain() {
    WindowHarness h;
    h.window->comboPort()->setCurrentIndex(1); // ttyUSB0
    std::vector<std::string> askedFor;
    // Stands in for the look at the real system and notes which port the dialog asks about.
    h.window->cable().lookWith([&](const std::string& port) {
        askedFor.push_back(port);
        return twoTroubles();
    });
    QAction* action = h.window->menu().checkCable;
    QVERIFY(action);
    QVERIFY(h.window->menu().dialerMenu()->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("&Check the cable..."));

    const QString shown = shownWhileOpen(action, [](ui::CableDoctorDialog& dialog) {
        auto* again = dialog.findChildren<QPushButton*>().first();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Check &again"))
                again = button;
        again->click();
    });
    // One look when the dialog opens and one for the button, both for the selector's port.
    QCOMPARE(askedFor, (std::vector<std::string>{"ttyUSB0", "ttyUSB0"}));
    // The usbfs device comes first in the facts, yet its finding must come second, since ttyUSB0
    // is the selected port. indexOf gives -1 for a missing text, so the two conditions together
    // prove presence as well as order.
    const qsizetype held = shown.indexOf(QStringLiteral("Another program holds the port."));
    const qsizetype brltty = shown.indexOf(QStringLiteral("brltty, the braille display service"));
    QVERIFY2(held >= 0 && brltty > held, qPrintable(shown));
    QVERIFY(shown.contains(
        QStringLiteral("The port is in use by minicom (process 7); close it and try again.")));
    QCOMPARE(h.window->cable().dialog()->findingCount(), 2);

    // Nothing wrong: it says so and names what it looked at.
    h.window->cable().lookWith([](const std::string&) {
        doctor::SystemFacts facts = twoTroubles();
        // Drops 1-1, the first device; clearing the holders below then takes away the other
        // trouble, leaving a healthy ttyUSB0.
        facts.devices.erase(facts.devices.begin());
        facts.ports[0].holders = {};
        return facts;
    });
    const QString sound = shownWhileOpen(action, [](ui::CableDoctorDialog&) {});
    QVERIFY2(
        sound.startsWith(QStringLiteral("No trouble found.\nttyUSB0 (FTDI FT232R (0403:6001))")),
        qPrintable(sound));
}

void CableTest::theDialogSpeaksTheWindowsLanguage() {
    QTranslator slovak;
    QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
    QCoreApplication::installTranslator(&slovak);
    {
        // The window lives in an inner block so that it is built after the translator is installed
        // and is gone before the translator is removed.
        WindowHarness h;
        h.window->cable().lookWith([](const std::string&) { return twoTroubles(); });
        const QString shown =
            shownWhileOpen(h.window->menu().checkCable, [](ui::CableDoctorDialog& dialog) {
                // A failed QCOMPARE returns from this lambda alone, so the dialog is still closed
                // and the test does not hang.
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Kontrola kábla"));
            });
        QVERIFY2(shown.contains(QStringLiteral("Port drží iný program.")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Ak sa nepoužíva braillovský displej")),
                 qPrintable(shown));
    }
    QCoreApplication::removeTranslator(&slovak);
}

// The line opens and takes every byte, and no dialer ever answers: the
// connection test runs to its wake-up limit.
void CableTest::aTestThatFindsNoAnswerOffersToCheckTheCable() {
    WindowHarness h;
    h.window->comboPort()->setCurrentIndex(1);
    int looked = 0;
    h.window->cable().lookWith([&](const std::string&) {
        ++looked;
        return twoTroubles();
    });
    bool doctorShown = false;
    QTimer watch;
    // A repeating timer, because the dialog opens at an unknown moment, once the connection test
    // has given up and the question is answered.
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog =
                qobject_cast<ui::CableDoctorDialog*>(QApplication::activeModalWidget())) {
            doctorShown = true;
            dialog->reject();
        }
    });
    watch.start();
    h.boxes.answerYes = true;
    h.window->menu().testConnection->trigger();
    QCOMPARE(h.boxes.questions.size(), std::size_t{1});
    // The failure is told in the question itself, with no separate error box before it.
    QVERIFY(h.boxes.shown.empty());
    QCOMPARE(h.boxes.questions[0].text,
             QStringLiteral("The dialer did not answer.\n\nCheck the cable and that the dialer is "
                            "powered.\n\nCheck the cable now?"));
    QCOMPARE(looked, 1);
    QVERIFY(doctorShown);
}

QTEST_MAIN(CableTest)
#include "cable_test.moc"
