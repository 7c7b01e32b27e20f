// The batch window over in-process dialers: a plan run on two ports, rows
// skipped and stopped, the report and the sheets offered at the end; and the
// main window's File menu reaching it.
#include "emulator/emulator_line.h"
#include "files/configuration_file.h"
#include "history/transfer_log.h"
#include "ui/batch_window.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

using namespace tarvel;

namespace {

// Each slot builds its own folder, dialers and window, so nothing carries over from one to the
// next. Ports are only names here: no serial device is opened.
class BatchWindowTest : public QObject {
    Q_OBJECT

    // Plugged dialers answering on the event loop, one per port.
    struct Dialers {
        QElapsedTimer clock;
        // A deque keeps references to its earlier elements valid while emplace_back adds more; a
        // vector would not promise that when the second port opens its line.
        std::deque<DialerEmulator> emulators;
        std::vector<EmulatorLine*> lines;
        Dialers() { clock.start(); }
        // The returned function captures this, so the Dialers must outlive the window that calls
        // it; the tests declare it first for that reason. The port name is ignored: each call
        // makes a fresh emulator and a line on it.
        ui::BatchWindow::LineFactory factory() {
            return [this](const std::string&) -> std::unique_ptr<SerialLine> {
                emulators.emplace_back();
                auto line = std::make_unique<EmulatorLine>(
                    emulators.back(),
                    [](std::function<void()> task) {
                        // Queued, so the task runs on a later turn of the event loop and not
                        // inside the call that posted it. Nothing is answered unless the test lets
                        // the loop run, as wait() does.
                        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
                    },
                    [this] { return std::chrono::milliseconds(clock.elapsed()); });
                lines.push_back(line.get());
                return line;
            };
        }
    };

    // Writes site.tvl and plan.csv into the same folder, since the plan names the site by its bare
    // file name, and returns the plan's path. Row 1 gets the number 0905111201, row 2 0905111202,
    // so the rows differ.
    QString plan(QTemporaryDir& dir, int rows) {
        Configuration site;
        site.setText("editPCO_1", "0800123123");
        saveConfiguration(site, dir.filePath("site.tvl").toStdString());
        QByteArray text = "site,editTCV1_1\r\n";
        for (int n = 1; n <= rows; ++n)
            text += "site.tvl,090511120" + QByteArray::number(n) + "\r\n";
        QFile file(dir.filePath("plan.csv"));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // The path is copied out before file is destroyed; its destructor then flushes and closes
        // the plan, so the caller can read it whole.
        return file.fileName();
    }

    // A cell with no item reads as empty text, so a comparison fails with a message instead of
    // dereferencing null.
    static QString cell(QTableWidget* table, int row, int column) {
        auto* item = table->item(row, column);
        return item ? item->text() : QString();
    }

private slots:
    void runsAPlanOnTwoPortsAndOffersTheReportAndSheetsAtTheEnd() {
        QTemporaryDir dir;
        history::HistoryStore store(dir.filePath("history").toStdString());
        // A fixed moment instead of the clock: 1,800,000,000 seconds after 1970 is 08:00 UTC on 15
        // January 2027, which is 09:00 at +01:00.
        history::TransferLog log(store, [] {
            return history::Moment{std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)),
                                   "2027-01-15T09:00:00+01:00"};
        });
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {{"portA"}, {"portB"}});
        window.setHistory(&log);
        QVERIFY(window.loadPlan(plan(dir, 2)));
        QCOMPARE(window.rows()->rowCount(), 2);
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("pending"));
        QVERIFY(!window.button("btnReport")->isEnabled());

        // The spy has to exist before start(), as it records only what is emitted after its
        // construction.
        QSignalSpy finished(&window, &ui::BatchWindow::finished);
        QVERIFY(window.start({"portA", "portB"}));
        QVERIFY(finished.wait(60000));
        QCOMPARE(window.summary()->text(), QString("2 of 2 rows done and confirmed."));
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(cell(window.rows(), row, ui::BatchWindow::RowState), QString("done"));
            QCOMPARE(cell(window.rows(), row, ui::BatchWindow::RowVerify), QString("confirmed"));
            QVERIFY(!cell(window.rows(), row, ui::BatchWindow::RowHistory).isEmpty());
        }
        // Each dialer got one row: the two ports' rows differ.
        QVERIFY(cell(window.rows(), 0, ui::BatchWindow::RowPort) !=
                cell(window.rows(), 1, ui::BatchWindow::RowPort));
        QVERIFY(window.button("btnReport")->isEnabled());
        QVERIFY(window.saveReport(dir.filePath("report.csv")));
        QFile report(dir.filePath("report.csv"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll().count("\r\n"), 3);
        QVERIFY(window.writeSheets(dir.filePath("sheets")));
        QVERIFY(QFile::exists(dir.filePath("sheets/row-1.pdf")));
        QVERIFY(QFile::exists(dir.filePath("sheets/row-2.pdf")));
        // One snapshot for each row sent. The cast is there because QCOMPARE wants both sides to
        // have the same type.
        QCOMPARE(store.list().snapshots.size(), std::size_t(2));
        QVERIFY(QFile::exists(dir.filePath("plan.csv.progress")));
    }

    void aSkippedRowIsNotSentAndStopEndsTheLanes() {
        QTemporaryDir dir;
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {{"portA"}});
        QVERIFY(window.loadPlan(plan(dir, 3)));
        window.rows()->setCurrentCell(0, 0);
        window.skipChosen();
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("skipped"));
        QVERIFY(window.start({"portA"}));
        // Row 2 goes to the one dialer, which then stays on its cable.
        QTRY_COMPARE_WITH_TIMEOUT(cell(window.rows(), 1, ui::BatchWindow::RowState),
                                  QString("done"), 60000);
        // With one dialer that stays plugged in, the lane still has row 3 ahead of it and has not
        // finished, so the signal awaited here comes from stop().
        QSignalSpy finished(&window, &ui::BatchWindow::finished);
        window.stop();
        QVERIFY(finished.wait(60000));
        QCOMPARE(cell(window.rows(), 2, ui::BatchWindow::RowState), QString("pending"));
        // The skipped row and the pending one still count in the total of 3.
        QCOMPARE(window.summary()->text(), QString("1 of 3 rows done and confirmed."));
        // Retry brings the skipped row back.
        window.rows()->setCurrentCell(0, 0);
        window.retryChosen();
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("pending"));
    }
};

} // namespace

QTEST_MAIN(BatchWindowTest)
#include "batch_test.moc"
