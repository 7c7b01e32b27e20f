// Help > Create a support report...: the dialog shows what goes in before
// anything is written, with the installer's words and the open form's
// differences against its file, phone numbers and texts masked until ticked,
// and saves the zip where the installer says.
#include "files/configuration_file.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/support_report_dialog.h"
#include "ui/window/support_commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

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

class SupportTest : public QObject {
    Q_OBJECT

private slots:
    void previewShowsWhatGoesInAndSaveWritesTheZip();
};

void SupportTest::previewShowsWhatGoesInAndSaveWritesTheZip() {
    QTemporaryDir dir;
    const QString file = dir.filePath("site.tvl");
    Configuration saved;
    saved.setText("editTCV1_1", "0905123456");
    saveConfiguration(saved, ui::toPath(file));
    WindowHarness h;
    QVERIFY(h.window->openFile(file));
    h.config.setText("editTCV1_1", "0911222333");

    ui::SupportCommands& support = h.window->support();
    support.gatherWith(sampleInputs);
    const QString zip = dir.filePath("report.zip");
    int asked = 0;
    support.askPathWith([&](QWidget*) -> std::optional<QString> {
        ++asked;
        return zip;
    });
    QAction* action = h.window->findChild<QAction*>("actionSupportReport");
    QVERIFY(action);
    QVERIFY(support.menu()->actions().contains(action));

    QString before, described, included;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::SupportReportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        before = dialog->previewText();
        QTest::keyClicks(dialog->description(), "No answer at the warehouse");
        described = dialog->previewText();
        dialog->includeValues()->setChecked(true);
        included = dialog->previewText();
        QVERIFY(!QFile::exists(zip)); // nothing written before Save
        dialog->findChild<QPushButton*>("supportSave")->click();
        dialog->reject();
    });
    action->trigger();

    QVERIFY2(before.contains("editTCV1_1: \"##########\", \"##########\""), qPrintable(before));
    QVERIFY(before.contains("20 00 04 23 23 23 23 00"));
    QVERIFY(before.contains("= failed: The dialer does not confirm record 1 of 294."));
    QVERIFY(before.contains("== Files in the report\nreport.txt  ("));
    QVERIFY(!before.contains("0905"));
    QVERIFY(described.contains("== Installer's description\nNo answer at the warehouse\n"));
    QVERIFY(included.contains("editTCV1_1: \"0905123456\", \"0911222333\""));
    QVERIFY(included.contains("20 00 04 30 39 30 35 00"));
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(zip));
    QCOMPARE(support.dialog()->written(), zip);
    QFile written(zip);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(2), QByteArray("PK"));
}

QTEST_MAIN(SupportTest)
#include "support_test.moc"
