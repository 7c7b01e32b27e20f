// Help > Create a support report...: the dialog shows what goes in before
// anything is written, with the installer's words and the open form's
// differences against its file, phone numbers and texts masked until ticked,
// and saves the zip where the installer says.
#include "app/demo_dialer.h"
#include "emulator/fault_script.h"
#include "files/configuration_file.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "tests/support/hex.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/cable_doctor_dialog.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/support_report_dialog.h"
#include "ui/dialogs/technician_dialog.h"
#include "ui/window/support_commands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Fixed inputs, so the preview can be checked word for word. The four bytes after 20 00 04 are the
// characters 0905 in ASCII (30 39 30 35), a number in the trace that the masking has to find in
// its hex form.
report::ReportInputs sampleInputs() {
    report::ReportInputs inputs;
    inputs.made = "2027-01-03T11:30:00";
    inputs.program = {"Programmer for Tarvel 1.0.0"};
    inputs.transfers = {{"20270103T103000Z", std::nullopt,
                         "[   0.512] > 20 00 04 30 39 30 35 00 00 00 00 00 00 00 00 00 00 00\n"
                         "[   0.600] = failed: The dialer does not confirm record 1 of 294.\n"}};
    return inputs;
}

} // namespace

// The first two tests reach the dialog through the menu action, as the installer would. The others
// build their dialogs directly, since they check layout and names and need no window behind them.
class SupportTest : public QObject {
    Q_OBJECT

private slots:
    void previewShowsWhatGoesInAndSaveWritesTheZip();
    void aSendThatFailedOnANoisyCableIsInTheReportWithItsNumbersMasked();
    void theOutcomeOfASaveHasRoomOfItsOwn_data();
    void theOutcomeOfASaveHasRoomOfItsOwn();
    void everyControlOfTheDialogHasAName_data();
    void everyControlOfTheDialogHasAName();
};

// Takes the preview at three moments of one dialog: as opened, with a description typed, and with
// the values included. The texts are collected while the dialog is up and checked once it has
// closed.
void SupportTest::previewShowsWhatGoesInAndSaveWritesTheZip() {
    QTemporaryDir dir;
    const QString file = dir.filePath("site.tvl");
    Configuration saved;
    saved.setText("editTCV1_1", "0905123456");
    saveConfiguration(saved, ui::toPath(file));
    WindowHarness h;
    QVERIFY(h.window->openFile(file));
    // Changed after openFile(), so the file keeps 0905123456 while the form holds 0911222333. That
    // pair is the difference the report has to list.
    h.config.setText("editTCV1_1", "0911222333");

    ui::SupportCommands& support = h.window->support();
    support.gatherWith(sampleInputs);
    const QString zip = dir.filePath("report.zip");
    int asked = 0;
    // Stands in for the file dialog and counts its calls. zip and asked are captured by reference,
    // so both must outlive the use of the dialog.
    support.askPathWith([&](QWidget*) -> std::optional<QString> {
        ++asked;
        return zip;
    });
    QAction* action = h.window->findChild<QAction*>("actionSupportReport");
    QVERIFY(action);
    QVERIFY(support.menu()->actions().contains(action));

    QString before, described, included;
    // Queued before trigger() because the dialog is modal: the lambda runs in the dialog's event
    // loop, while trigger() has yet to return. Queued after it, the lambda would find no dialog to
    // act on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::SupportReportDialog*>(QApplication::activeModalWidget());
        // Without a dialog the three texts stay empty, and the first check after trigger() fails.
        if (!dialog)
            return;
        before = dialog->previewText();
        QTest::keyClicks(dialog->description(), "No answer at the warehouse");
        described = dialog->previewText();
        // Ticked last, so the two earlier previews are taken with the masking still on.
        dialog->includeValues()->setChecked(true);
        included = dialog->previewText();
        QVERIFY(!QFile::exists(zip)); // nothing written before Save
        dialog->findChild<QPushButton*>("supportSave")->click();
        dialog->reject();
    });
    action->trigger();

    // The file's value comes first, then the form's. Each has 10 digits and shows as 10 # signs,
    // so the mask keeps the length of a number.
    QVERIFY2(before.contains("editTCV1_1: \"##########\", \"##########\""), qPrintable(before));
    // 0x23 is the # sign: in the trace just the four digits are replaced, while the bytes before
    // them and the zeros after them stay readable.
    QVERIFY(before.contains("20 00 04 23 23 23 23 00"));
    QVERIFY(before.contains("= failed: The dialer does not confirm record 1 of 294."));
    QVERIFY(before.contains("== Files in the report\nreport.txt  ("));
    QVERIFY(!before.contains("0905"));
    QVERIFY(described.contains("== Installer's description\nNo answer at the warehouse\n"));
    QVERIFY(included.contains("editTCV1_1: \"0905123456\", \"0911222333\""));
    QVERIFY(included.contains("20 00 04 30 39 30 35 00"));
    // The path is asked for by Save alone; opening the dialog and changing the preview three times
    // must not ask for it.
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(zip));
    QCOMPARE(support.dialog()->written(), zip);
    QFile written(zip);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A zip file starts with the letters PK, so the first two bytes tell that an archive was
    // written and not the plain text of the preview.
    QCOMPARE(written.read(2), QByteArray("PK"));
}

void SupportTest::aSendThatFailedOnANoisyCableIsInTheReportWithItsNumbersMasked() {
    QTemporaryDir dir;
    const QByteArray historyBefore = qgetenv("TARVEL_HISTORY_DIR");
    // The variable and the store below name the same folder, so a history looked up through the
    // environment is the one this test writes and not the user's own. The old value is put back
    // once the report has been gathered.
    qputenv("TARVEL_HISTORY_DIR", dir.filePath("history").toLocal8Bit());
    history::HistoryStore store(ui::toPath(dir.filePath("history")));
    history::TransferLog log(store, [] {
        return history::Moment{
            std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()), "local"};
    });
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->setHistory(&log);
    QComboBox* combo = h.window->comboPort();
    combo->setCurrentIndex(combo->findText(app::kDemoPortName));
    // setCurrentIndex() from code does not emit activated(), which Qt keeps for a choice made by
    // the user. Without this line, whatever the window does on such a choice would not happen.
    emit combo->activated(combo->currentIndex());
    const std::vector<std::string> numbers = {"+421905123456", "0911222333"};
    h.config.setText("editPZS1_1", numbers[0]); // the first record's
    h.config.setText("editTCV1_1", numbers[1]);
    // The echo of the first record keeps coming back damaged, as on a noisy cable.
    FaultScript noisy;
    noisy.damagedEchoes = {{1, 100}};
    dialer.emulator().setFaults(noisy);
    h.window->findChild<QPushButton*>("btnOdoslat")->click();
    // The failure offers the cable doctor; No leaves it.
    QCOMPARE(h.boxes.questions.size(), std::size_t{1});
    QVERIFY(h.boxes.questions[0].text.startsWith("The dialer does not confirm record 1 of 294."));
    QVERIFY(h.boxes.questions[0].text.endsWith("\n\nCheck the cable now?"));
    QVERIFY(h.boxes.shown.empty());
    // A failed send leaves no snapshot, so the report can learn of this transfer from its trace
    // alone.
    QVERIFY(store.list().snapshots.empty());

    std::vector<report::ReportEntry> entries;
    // As in the first test, queued before the action is triggered so that it runs inside the modal
    // dialog. The entries are copied out before reject(), for the checks that follow once the
    // dialog is closed.
    QTimer::singleShot(0, [&] {
        if (auto* dialog =
                qobject_cast<ui::SupportReportDialog*>(QApplication::activeModalWidget())) {
            entries = dialog->entries();
            dialog->reject();
        }
    });
    h.window->findChild<QAction*>("actionSupportReport")->trigger();
    qputenv("TARVEL_HISTORY_DIR", historyBefore);

    // report.txt, then the send's trace: the only transfer of this history.
    QVERIFY(entries.size() >= 2);
    // rfind() with position 0 can match at the very start only, so a result of 0 means that the
    // name begins with traces/. The size check above has to come first, as entries[1] is read
    // here.
    QCOMPARE(entries[1].name.rfind("traces/", 0), std::size_t{0});
    QVERIFY(entries.size() == 2 || entries[2].name.rfind("traces/", 0) != 0);
    const std::string& trace = entries[1].bytes;
    // The trace has to show that the damaged echo made the program send the record again, and not
    // just that the send failed in the end.
    QVERIFY2(trace.find("] = record frame 20 00 again (") != std::string::npos,
             trace.substr(0, 600).c_str());
    QVERIFY(trace.find("] = failed: The dialer does not confirm record 1 of 294.") !=
            std::string::npos);
    QVERIFY(entries[0].bytes.find("no snapshot (a transfer that failed") != std::string::npos);
    for (const std::string& number : numbers) {
        // The search goes without the plus: \"+421905123456\" becomes \"421905123456\", so a
        // number that lost its sign on the way into the report is still found. A number without a
        // plus is searched whole.
        const std::string digits = number.substr(number.find_first_not_of('+'));
        for (const report::ReportEntry& entry : entries) {
            QVERIFY2(entry.bytes.find(digits) == std::string::npos, entry.name.c_str());
            // Searched a second time in the form traced() gives, as the bytes of a trace would not
            // match the plain digits. Both searches cover every entry of the report, not just the
            // trace.
            QVERIFY2(entry.bytes.find(traced(digits)) == std::string::npos, entry.name.c_str());
        }
    }
}

void SupportTest::theOutcomeOfASaveHasRoomOfItsOwn_data() {
    QTest::addColumn<bool>("folderThere");
    QTest::newRow("written") << true;
    QTest::newRow("not-written") << false;
}

// Its lines, however many a long path wraps into, are drawn below the
// preview and whole, not over it.
void SupportTest::theOutcomeOfASaveHasRoomOfItsOwn() {
    // Without the folder the zip cannot be created, which is how the second row makes the save
    // fail.
    QFETCH(bool, folderThere);
    QTemporaryDir dir;
    // Long enough to wrap in the label, with blanks, a comma and letters outside ASCII, so the
    // path is also tested on its way to the file system and back into the message.
    const QString folder = dir.filePath(
        "Správy pre podporu č.1/zákazník Ľubochňa, ústredňa na chodbe pri vchode do skladu");
    if (folderThere)
        QVERIFY(QDir().mkpath(folder));
    const QString zip = folder + "/správa o komunikátore, ktorý neodpovedá ani po výmene kábla.zip";
    ui::SupportReportDialog dialog(sampleInputs(),
                                   [&](QWidget*) { return std::optional<QString>(zip); });
    dialog.show();
    // Positions and sizes are read below, and the layout gives its final ones only when the window
    // is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton*>("supportSave")->click();
    // The new text of the outcome changes the size it needs, and Qt answers that with a posted
    // layout request. Unless the events are processed here, the geometry read below could still be
    // the old one.
    QCoreApplication::processEvents();
    QCOMPARE(QFile::exists(zip), folderThere);
    const auto* outcome = dialog.findChild<QLabel*>("supportOutcome");
    const auto* preview = dialog.findChild<QPlainTextEdit*>("supportPreview");
    QVERIFY(outcome && preview);
    QVERIFY(outcome->text().contains(QDir::toNativeSeparators(zip)));
    QVERIFY2(outcome->geometry().top() >= preview->geometry().bottom(),
             qPrintable(QString("outcome at %1, preview ends at %2")
                            .arg(outcome->geometry().top())
                            .arg(preview->geometry().bottom())));
    // heightForWidth() gives the height the wrapped text needs at the label's present width. A
    // lower label would cut off its last lines.
    QVERIFY2(outcome->height() >= outcome->heightForWidth(outcome->width()),
             qPrintable(QString("%1 high, its lines need %2")
                            .arg(outcome->height())
                            .arg(outcome->heightForWidth(outcome->width()))));
}

void SupportTest::everyControlOfTheDialogHasAName_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("support-report") << "support";
    QTest::newRow("cable-doctor") << "doctor";
    QTest::newRow("technician-first-start") << "technician";
}

// A screen reader names each control the Tab key reaches.
void SupportTest::everyControlOfTheDialogHasAName() {
    QFETCH(QString, dialog);
    std::unique_ptr<QDialog> shown;
    // Every value other than support and doctor ends in the last branch, so a new row needs a
    // branch of its own here or it would test the technician dialog again.
    if (dialog == "support")
        shown = std::make_unique<ui::SupportReportDialog>(
            sampleInputs(), [](QWidget*) { return std::optional<QString>(); });
    else if (dialog == "doctor")
        shown = std::make_unique<ui::CableDoctorDialog>([] { return doctor::SystemFacts{}; },
                                                        std::string("/dev/ttyUSB0"));
    else
        shown = std::make_unique<ui::TechnicianDialog>("Ján Novák", true);
    shown->show();
    int reached = 0;
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        // Skips what Tab does not stop at: hidden controls, those without Tab focus, and those
        // that pass the focus to a proxy. The proxy, if it is a child of the dialog, is checked in
        // its own turn.
        if (!control->isVisibleTo(shown.get()) || !(control->focusPolicy() & Qt::TabFocus) ||
            control->focusProxy())
            continue;
        ++reached;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(
            !accessible->text(QAccessible::Name).trimmed().isEmpty(),
            qPrintable(control->metaObject()->className() + QString(" ") + control->objectName()));
    }
    // Guards against a loop that skipped everything and so passed without having checked a single
    // name.
    QVERIFY(reached >= 2);
}

QTEST_MAIN(SupportTest)
#include "support_test.moc"
