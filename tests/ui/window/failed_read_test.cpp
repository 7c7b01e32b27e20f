// A read whose passes do not confirm every field, through the window and the
// demo dialer: what the failure box says and offers, the read opened as far as
// it was confirmed, reading again with more passes, the read dialog's line of
// passes. Every transfer is bounded: a dialog still open after the limit is
// cancelled and the test fails. What the marks of a read opened as far as
// confirmed do afterwards is tests/ui/window/doubtful_marks_test.cpp; what a
// send's read-back leaves in the history is tests/ui/window/read_back_test.cpp.

#include "app/demo_dialer.h"
#include "files/configuration_file.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "link/address_list.h"
#include "link/read_transfer.h"
#include "link/record_frame.h"
#include "link/record_table.h"
#include "tests/support/dialer_memory.h"
#include "tests/support/failed_read.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/field_caption.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/form/page_control.h"
#include "ui/window/main_menu.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <set>

using namespace tarvel;
using namespace tarvel::testing;
using namespace tarvel::testing::failed_reads;
using namespace std::chrono;

namespace {

// A line on which a read confirms one more answer every second pass, so that
// it never stalls, and `last` only after 2 + `lastLost` passes: answer
// 41 + 8 (i - 1) loses a byte in its first 2 i passes, for i = 1 to
// `staggered`.
FaultScript slowLine(int staggered, int last, int lastLost) {
    FaultScript faults;
    for (int i = 1; i <= staggered; ++i)
        loseIn(faults, 41 + 8 * (i - 1), 2 * i);
    loseIn(faults, last, lastLost);
    return faults;
}

} // namespace

class FailedReadTest : public QObject {
    Q_OBJECT

private slots:
    void failureOffersMorePassesThenTheCable();
    void manyDoubtfulFieldsAreCountedPastTheTenth();
    void failedReadOpensAsFarAsConfirmed();
    void readAgainWithMorePassesCompletesOnALineThatNeedsThem();
    void readDialogShowsThePassesAndKeepsCancel();
};

// The first failure advises more passes and offers them; the failure after
// the most passes a read may have gives the cable's advice alone.
void FailedReadTest::failureOffersMorePassesThenTheCable() {
    app::DemoDialer dialer;
    holdInDialer(dialer.emulator(), dialerHolds());
    FaultScript faults;
    loseIn(faults, kPCO_1, 8); // four passes of each read
    dialer.emulator().setFaults(faults);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    const Configuration before = h.config;
    h.boxes.failedReadChoices = {ui::FailedReadChoice::ReadAgain, ui::FailedReadChoice::Close};
    QVERIFY(!pressRead(h).timedOut);

    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{2});
    const FailedReadBox& first = h.boxes.failedReads[0];
    QCOMPARE(first.parent, static_cast<QWidget*>(h.window.get()));
    QVERIFY(first.offer.openConfirmed);
    QVERIFY(first.offer.readAgain);
    const QString fields = ui::fieldCaption(id("editPCO_1"));
    QCOMPARE(first.text,
             "After 4 passes the dialer's answers for 1 field still do not agree, so nothing was "
             "read.\n\n" +
                 fields +
                 ".\n\nRead again with more passes; should that fail too, the cable or its "
                 "connector is the likely cause.\n\nOr open the read as far as it was confirmed: "
                 "the form then holds the confirmed fields, the others keep their values and are "
                 "marked as not confirmed. Nothing is sent or saved.");
    const FailedReadBox& second = h.boxes.failedReads[1];
    QVERIFY(second.offer.openConfirmed);
    QVERIFY2(!second.offer.readAgain, "the read had the most passes already");
    QVERIFY2(second.text.contains("\n\nThe cable or its connector is the likely cause: check "
                                  "them and read again.\n\n"),
             qPrintable(second.text));
    QVERIFY(!second.text.contains("more passes"));
    // Closed: the form is as it was, and unmarked.
    QVERIFY(h.config == before);
    QCOMPARE(h.window->marks().count(), std::size_t{0});
}

void FailedReadTest::manyDoubtfulFieldsAreCountedPastTheTenth() {
    app::DemoDialer dialer;
    holdInDialer(dialer.emulator(), dialerHolds());
    FaultScript faults;
    for (int answer = 1; answer <= 14; ++answer) // editPZS1_1 to editPZS2_6
        loseIn(faults, answer, 4);
    dialer.emulator().setFaults(faults);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    QVERIFY(!pressRead(h).timedOut);
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{1});
    const QString text = h.boxes.failedReads[0].text;
    QVERIFY2(text.contains(ui::fieldCaption(id("editPZS2_2")) + "\n... and 4 more fields.\n\n"),
             qPrintable(text));
    QVERIFY2(!text.contains(ui::fieldCaption(id("editPZS2_3"))), qPrintable(text));
}

void FailedReadTest::failedReadOpensAsFarAsConfirmed() {
    QTemporaryDir dir;
    app::DemoDialer dialer;
    const Configuration dialerConfig = dialerHolds();
    holdInDialer(dialer.emulator(), dialerConfig);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();

    // The form belongs to a file and holds other values than the dialer.
    h.config.setText("editTCV1_1", "0905000001");
    h.config.setText("editPCO_1", "0905000002");
    h.config.setText("memoSMSV1", "The form's own text");
    const QString file = dir.filePath("site.tvl");
    h.paths.save = file;
    h.window->menu().saveAs->trigger();
    QCOMPARE(h.window->document().path(), file);
    const Configuration form = h.config;

    // Two answers never come whole: editPCO_1 and a chunk of memoSMSV1.
    FaultScript faults;
    loseIn(faults, kPCO_1, 4);
    loseIn(faults, kSecondChunk, 4);
    dialer.emulator().setFaults(faults);
    h.boxes.failedReadChoices = {ui::FailedReadChoice::OpenConfirmed};
    QVERIFY(!pressRead(h).timedOut);
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{1});
    QVERIFY2(h.boxes.shown.empty() && h.boxes.warnings.empty(), qPrintable(shownTexts(h)));

    // The confirmed fields hold the dialer's values, the doubtful ones the form's.
    for (const char* name :
         {"editTCV1_1", "editTCV1_2", "editPZS1_1", "editPCO_3", "memoSMSNV1", "spinINTERVAL"})
        QCOMPARE(h.config.text(id(name)), dialerConfig.text(id(name)));
    QCOMPARE(h.config.text(id("editPCO_1")), form.text(id("editPCO_1")));
    QCOMPARE(h.config.text(id("memoSMSV1")), form.text(id("memoSMSV1")));

    // Exactly the doubtful fields are marked, each said to be not confirmed.
    ui::CompareMarks& marks = h.window->marks();
    QCOMPARE(marks.count(), std::size_t{2});
    for (const char* name : {"editPCO_1", "memoSMSV1"}) {
        QVERIFY2(marks.isMarked(id(name)), name);
        QWidget* editor = h.editor(name);
        QCOMPARE(editor->accessibleDescription(), QString(kNotConfirmed));
        QVERIFY(editor->toolTip().endsWith(kNotConfirmed));
        QVERIFY(marks.frame(id(name)));
    }
    QVERIFY(h.window->menu().clearMarks->isEnabled());

    // The page holding the doubtful text says so on its tab, in the read's words.
    QWidget* text = h.editor("memoSMSV1");
    ui::PageControl* pages = nullptr;
    for (QWidget* up = text; up && !pages; up = up->parentWidget())
        pages = qobject_cast<ui::PageControl*>(up);
    QVERIFY(pages);
    int page = -1;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->page(i)->isAncestorOf(text))
            page = i;
    QCOMPARE(pages->pageMark(page), ui::PageControl::Mark::NotConfirmed);
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(pages);
    QAccessibleInterface* tab = nullptr;
    for (int i = 0; tabs && i < tabs->childCount(); ++i)
        if (tabs->child(i)->role() == QAccessible::PageTabList)
            tab = tabs->child(i)->child(page);
    QVERIFY(tab);
    QVERIFY2(tab->text(QAccessible::Name).endsWith(", holds fields not confirmed by the read"),
             qPrintable(tab->text(QAccessible::Name)));

    // It belongs to no file and counts as changed.
    QVERIFY(h.window->document().path().isEmpty());
    QVERIFY(h.window->document().isModified());
    QVERIFY(h.window->isWindowModified());
    QVERIFY2(!h.window->windowTitle().contains("site.tvl"), qPrintable(h.window->windowTitle()));
    // Nothing was sent, and the file is as it was.
    for (const EmulatorEvent& e : dialer.emulator().events())
        QVERIFY(e.kind != EmulatorEvent::SendStarted);
    Configuration inFile;
    openConfiguration(inFile, ui::toPath(file));
    QVERIFY(inFile == form);

    // Closing asks; cancelling keeps the window.
    h.boxes.saveChoice = ui::SaveChoice::Cancel;
    QVERIFY(!h.window->close());
    QCOMPARE(h.boxes.saveQuestions.size(), std::size_t{1});

    // A mark goes when its field is edited, the rest with Clear marks.
    h.config.setText("editPCO_1", "0220123456");
    QVERIFY(!marks.isMarked(id("editPCO_1")));
    QCOMPARE(marks.count(), std::size_t{1});
    h.window->menu().clearMarks->trigger();
    QCOMPARE(marks.count(), std::size_t{0});
    QCOMPARE(h.editor("memoSMSV1")->accessibleDescription(), QString());

    // Save asks for a name, and the file it came from stays as it was.
    const QString other = dir.filePath("read.tvl");
    h.paths.save = other;
    h.window->menu().save->trigger();
    QCOMPARE(h.window->document().path(), other);
    QVERIFY(!h.window->document().isModified());
    openConfiguration(inFile, ui::toPath(file));
    QVERIFY(inFile == form);
}

// The first read of 12 passes ends unconfirmed; the second, of 16, completes
// after 14.
void FailedReadTest::readAgainWithMorePassesCompletesOnALineThatNeedsThem() {
    app::DemoDialer dialer;
    const Configuration dialerConfig = dialerHolds();
    holdInDialer(dialer.emulator(), dialerConfig);
    dialer.emulator().setFaults(slowLine(5, kPCO_1, 12));
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    h.boxes.failedReadChoices = {ui::FailedReadChoice::ReadAgain};
    h.boxes.onFailedRead = [&](const FailedReadBox&) {
        dialer.emulator().setFaults(slowLine(6, kPCO_1, 12));
    };
    const Watched watched = pressRead(h);
    QVERIFY(!watched.timedOut);
    QCOMPARE(h.boxes.failedReads.size(), std::size_t{1});
    QVERIFY2(h.boxes.failedReads[0].text.startsWith("After 12 passes"),
             qPrintable(h.boxes.failedReads[0].text));
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    QCOMPARE(h.config.text(id("editPCO_1")), dialerConfig.text(id("editPCO_1")));
    QCOMPARE(h.config.text(id("memoSMSV1")), dialerConfig.text(id("memoSMSV1")));
    QVERIFY2(!h.window->document().isModified(), "a completed read is what the form holds");
    QCOMPARE(h.window->marks().count(), std::size_t{0});
    QVERIFY2(
        std::find(watched.passLines.begin(), watched.passLines.end(),
                  "Pass 14 of at most 16: 1 field not yet confirmed") != watched.passLines.end(),
        qPrintable(QStringList(watched.passLines.begin(), watched.passLines.end()).join(", ")));
}

void FailedReadTest::readDialogShowsThePassesAndKeepsCancel() {
    app::DemoDialer dialer;
    holdInDialer(dialer.emulator(), dialerHolds());
    // Two answers are missing until the fourth pass.
    FaultScript faults;
    loseIn(faults, kTCV1_1, 2);
    loseIn(faults, kPCO_1, 2);
    dialer.emulator().setFaults(faults);
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    const Watched watched = pressRead(h);
    QVERIFY(!watched.timedOut);
    QVERIFY2(h.boxes.shown.empty() && h.boxes.failedReads.empty(), qPrintable(shownTexts(h)));
    QVERIFY(watched.cancelAlwaysVisible);
    QVERIFY(watched.linesFit);
    const std::vector<QString> lines(watched.passLines.begin(), watched.passLines.end());
    const QString all = QStringList(lines.begin(), lines.end()).join(", ");
    const QString everyField = QString::number(fieldsReadCarries().size());
    QVERIFY2(lines.size() == 4, qPrintable(all));
    QCOMPARE(lines[0], "Pass 1 of at most 12: " + everyField + " fields not yet confirmed");
    QCOMPARE(lines[1], "Pass 2 of at most 12: " + everyField + " fields not yet confirmed");
    QCOMPARE(lines[2], QString("Pass 3 of at most 12: 2 fields not yet confirmed"));
    QCOMPARE(lines[3], QString("Pass 4 of at most 12: 2 fields not yet confirmed"));
}

QTEST_MAIN(FailedReadTest)
#include "failed_read_test.moc"
