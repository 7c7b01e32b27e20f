// The marks a read opened as far as it was confirmed leaves on the form, over
// the demo dialer: a read that completes takes them (and a Compare's) away,
// Undo and Redo take and bring them with their values, Save and Send ask
// first, the title counts them, and a form written over the read loses them.
// Every read is bounded as in tests/ui/window/failed_read_test.cpp, which
// tests the failed read itself.

#include "app/demo_dialer.h"
#include "files/configuration_file.h"
#include "tests/support/dialer_memory.h"
#include "tests/support/failed_read.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/local_path.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/form/page_control.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;
using namespace tarvel::testing::failed_reads;

namespace {

// A form whose editPCO_1 and empty memoSMSV1 the read leaves in doubt, opened
// as far as confirmed: neither value changes with it.
void openWithTwoDoubtfulFields(WindowHarness& h, app::DemoDialer& dialer) {
    holdInDialer(dialer.emulator(), dialerHolds());
    FaultScript faults;
    loseIn(faults, kPCO_1, 4);
    loseIn(faults, kSecondChunk, 4);
    dialer.emulator().setFaults(faults);
    h.window->show();
    h.config.setText("editTCV1_1", "0905000001");
    h.config.setText("editPCO_1", "0905000002");
    h.boxes.failedReadChoices = {ui::FailedReadChoice::OpenConfirmed};
    QVERIFY(!pressRead(h).timedOut);
    QCOMPARE(h.config.text(id("editTCV1_1")), dialerHolds().text(id("editTCV1_1")));
    QCOMPARE(h.window->marks().count(), std::size_t{2});
}

// No mark of a failed read on `name` in any of its forms.
bool unmarked(WindowHarness& h, const char* name) {
    QWidget* editor = h.editor(name);
    ui::PageControl* pages = nullptr;
    for (QWidget* up = editor; up && !pages; up = up->parentWidget())
        pages = qobject_cast<ui::PageControl*>(up);
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->page(i)->isAncestorOf(editor) &&
            pages->pageMark(i) != ui::PageControl::Mark::None)
            return false;
    return !h.window->marks().isMarked(id(name)) && !h.window->marks().frame(id(name)) &&
           !editor->accessibleDescription().contains(kNotConfirmed) &&
           !editor->toolTip().contains(kNotConfirmed);
}

} // namespace

class DoubtfulMarksTest : public QObject {
    Q_OBJECT

private slots:
    void readThatCompletesTakesTheMarksAway();
    void readThatCompletesTakesACompareAway();
    void undoTakesTheReadsMarksAwayAndRedoBringsThemBack();
    void partlyConfirmedFormAsksBeforeSaveAndSend_data();
    void partlyConfirmedFormAsksBeforeSaveAndSend();
    void titleCountsTheFieldsNotConfirmedUntilTheLastMarkGoes();
    void undoBringsAMarkBackWithItsValueAndRedoTakesBoth();
    void formWrittenOverTheReadLosesItsMarks_data();
    void formWrittenOverTheReadLosesItsMarks();
};

// Even from a field whose value the read leaves as it was.
void DoubtfulMarksTest::readThatCompletesTakesTheMarksAway() {
    app::DemoDialer dialer;
    holdInDialer(dialer.emulator(), dialerHolds());
    FaultScript faults;
    loseIn(faults, kPCO_1, 4);
    dialer.emulator().setFaults(faults);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    h.config = dialerHolds();
    h.boxes.failedReadChoices = {ui::FailedReadChoice::OpenConfirmed};
    QVERIFY(!pressRead(h).timedOut);
    QCOMPARE(h.window->marks().count(), std::size_t{1});
    QVERIFY(h.window->marks().isMarked(id("editPCO_1")));

    h.boxes.saveChoice = ui::SaveChoice::Discard;
    QVERIFY(!pressRead(h).timedOut);
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{1});
    QVERIFY(h.config == dialerHolds());
    QCOMPARE(h.window->marks().count(), std::size_t{0});
    QCOMPARE(h.editor("editPCO_1")->accessibleDescription(), QString());
}

// The marks and list of Compare with... spoke of the form the read replaced,
// also where the dialer holds what the form did.
void DoubtfulMarksTest::readThatCompletesTakesACompareAway() {
    QTemporaryDir dir;
    app::DemoDialer dialer;
    holdInDialer(dialer.emulator(), dialerHolds());
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    h.config = dialerHolds();
    h.config.setText("editTCV1_2", "0905000003"); // the read changes it
    Configuration other;
    other.setText("editTCV1_1", "0900");
    other.setText("editTCV1_2", "0901");
    const QString file = dir.filePath("other.tvl");
    saveConfiguration(other, ui::toPath(file));
    h.paths.open = file;
    h.window->menu().compare->trigger();
    QVERIFY(h.window->marks().isMarked(id("editTCV1_1"))); // the read leaves its value
    QVERIFY(h.window->differencesWindow() && h.window->differencesWindow()->isVisible());

    h.boxes.saveChoice = ui::SaveChoice::Discard;
    QVERIFY(!pressRead(h).timedOut);
    QVERIFY2(h.boxes.failedReads.empty() && h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    QVERIFY(h.config == dialerHolds());
    QCOMPARE(h.window->marks().count(), std::size_t{0});
    QVERIFY(!h.window->differencesWindow()->isVisible());
    QVERIFY(!h.editor("editTCV1_1")->toolTip().contains("other.tvl"));
}

// Undone, the form is as before the read, which it then holds nothing of,
// even in the fields whose values the undo left as they were.
void DoubtfulMarksTest::undoTakesTheReadsMarksAwayAndRedoBringsThemBack() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    Configuration before = h.config;
    before.setText("editTCV1_1", "0905000001");
    before.setText("editPCO_1", "0905000002");
    openWithTwoDoubtfulFields(h, dialer);
    if (QTest::currentTestFailed())
        return;
    const Configuration opened = h.config;
    ui::MainMenu& menu = h.window->menu();
    for (int round = 0; round < 2; ++round) {
        menu.undo->trigger();
        QVERIFY(h.config == before);
        QCOMPARE(h.window->marks().count(), std::size_t{0});
        QVERIFY(unmarked(h, "editPCO_1"));
        QVERIFY(unmarked(h, "memoSMSV1"));
        QVERIFY(!menu.clearMarks->isEnabled());

        menu.redo->trigger();
        QVERIFY(h.config == opened);
        QCOMPARE(h.window->marks().count(), std::size_t{2});
        for (const char* name : {"editPCO_1", "memoSMSV1"}) {
            QVERIFY2(h.window->marks().frame(id(name)), name);
            QCOMPARE(h.editor(name)->accessibleDescription(), QString(kNotConfirmed));
        }
        QVERIFY(menu.clearMarks->isEnabled());
    }
}

void DoubtfulMarksTest::partlyConfirmedFormAsksBeforeSaveAndSend_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("answer");
    QTest::newRow("save, cancelled") << QString("save") << false;
    QTest::newRow("save") << QString("save") << true;
    QTest::newRow("save as, cancelled") << QString("saveAs") << false;
    QTest::newRow("send, cancelled") << QString("send") << false;
}

// Asked before anything else (a file dialog, the port), naming how many
// fields are in doubt; No writes nothing and sends nothing.
void DoubtfulMarksTest::partlyConfirmedFormAsksBeforeSaveAndSend() {
    QFETCH(QString, command);
    QFETCH(bool, answer);
    QTemporaryDir dir;
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    openWithTwoDoubtfulFields(h, dialer);
    if (QTest::currentTestFailed())
        return;
    const QString file = dir.filePath("read.tvl");
    h.paths.save = file;
    h.boxes.answerYes = answer;
    const std::size_t eventsBefore = dialer.emulator().events().size();
    ui::MainMenu& menu = h.window->menu();
    if (command == "send")
        h.window->findChild<QPushButton*>("btnOdoslat")->click();
    else
        (command == "save" ? menu.save : menu.saveAs)->trigger();

    QCOMPARE(h.boxes.questions.size(), std::size_t{1});
    const QString asked = h.boxes.questions[0].text;
    QVERIFY2(asked.startsWith("2 fields of this form were not confirmed by the read: they still "
                              "hold the form's earlier values, which the dialer may not hold.\n\n"),
             qPrintable(asked));
    QVERIFY2(asked.endsWith(command == "send" ? "Send the form to the dialer all the same?"
                                              : "Save the form all the same?"),
             qPrintable(asked));
    QCOMPARE(QFileInfo::exists(file), answer);
    QCOMPARE(dialer.emulator().events().size(), eventsBefore);
    QCOMPARE(h.window->marks().count(), std::size_t{2});
    if (answer)
        QCOMPARE(h.window->document().path(), file);
}

void DoubtfulMarksTest::titleCountsTheFieldsNotConfirmedUntilTheLastMarkGoes() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    openWithTwoDoubtfulFields(h, dialer);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(h.window->windowTitle().startsWith("(2 fields not confirmed)[*] - "),
             qPrintable(h.window->windowTitle()));
    QWidget* editor = h.editor("editPCO_1");
    editor->setFocus();
    QTest::keyClicks(editor, "9");
    QVERIFY2(h.window->windowTitle().startsWith("(1 field not confirmed)[*] - "),
             qPrintable(h.window->windowTitle()));
    h.window->menu().clearMarks->trigger();
    QVERIFY2(!h.window->windowTitle().contains("confirmed"), qPrintable(h.window->windowTitle()));
    // With no mark left, Save asks nothing more than for a name.
    QTemporaryDir dir;
    h.paths.save = dir.filePath("read.tvl");
    h.window->menu().save->trigger();
    QVERIFY(h.boxes.questions.empty());
    QVERIFY(QFileInfo::exists(dir.filePath("read.tvl")));
}

// The mark belongs to the value it was put on: undoing the edit that took it
// away brings both back, redoing takes both again.
void DoubtfulMarksTest::undoBringsAMarkBackWithItsValueAndRedoTakesBoth() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    openWithTwoDoubtfulFields(h, dialer);
    if (QTest::currentTestFailed())
        return;
    const std::string doubtful = h.config.text(id("editPCO_1"));
    QWidget* editor = h.editor("editPCO_1");
    editor->setFocus();
    QTest::keyClicks(editor, "77");
    const std::string typed = h.config.text(id("editPCO_1"));
    QCOMPARE(typed, doubtful + "77");
    QVERIFY(unmarked(h, "editPCO_1"));
    ui::MainMenu& menu = h.window->menu();
    for (int round = 0; round < 2; ++round) {
        menu.undo->trigger();
        QCOMPARE(h.config.text(id("editPCO_1")), doubtful);
        QCOMPARE(h.window->marks().count(), std::size_t{2});
        QCOMPARE(h.editor("editPCO_1")->accessibleDescription(), QString(kNotConfirmed));
        QVERIFY(h.window->marks().frame(id("editPCO_1")));
        QVERIFY2(h.window->windowTitle().startsWith("(2 fields not confirmed)"),
                 qPrintable(h.window->windowTitle()));

        menu.redo->trigger();
        QCOMPARE(h.config.text(id("editPCO_1")), typed);
        QVERIFY(unmarked(h, "editPCO_1"));
        QVERIFY(h.window->marks().isMarked(id("memoSMSV1")));
        QVERIFY2(h.window->windowTitle().startsWith("(1 field not confirmed)"),
                 qPrintable(h.window->windowTitle()));
    }
}

// Open and Clear put another form in place of the read's, though editPCO_1
// stays as it was in the file and memoSMSV1 in the cleared form.
void DoubtfulMarksTest::formWrittenOverTheReadLosesItsMarks_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << QString("open");
    QTest::newRow("clear") << QString("clear");
}

void DoubtfulMarksTest::formWrittenOverTheReadLosesItsMarks() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    openWithTwoDoubtfulFields(h, dialer);
    if (QTest::currentTestFailed())
        return;
    Configuration inFile;
    inFile.setText("editPCO_1", "0905000002");
    inFile.setText("editTCV1_2", "0911000000");
    const QString file = dir.filePath("other.tvl");
    saveConfiguration(inFile, ui::toPath(file));
    h.paths.open = file;
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    (command == "open" ? h.window->menu().open : h.window->menu().clear)->trigger();
    QVERIFY2(h.boxes.shown.empty() && h.boxes.warnings.empty(), qPrintable(shownTexts(h)));
    if (command == "open")
        QVERIFY(h.config == inFile);
    QCOMPARE(h.window->marks().count(), std::size_t{0});
    QVERIFY(unmarked(h, "editPCO_1"));
    QVERIFY(unmarked(h, "memoSMSV1"));
}

QTEST_MAIN(DoubtfulMarksTest)
#include "doubtful_marks_test.moc"
