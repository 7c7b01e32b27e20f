// The batch window over in-process dialers: a plan run on two ports, rows
// skipped and stopped, the report and the sheets offered at the end; and the
// main window's File menu reaching it.
#include "emulator/emulator_line.h"
#include "files/configuration_file.h"
#include "history/transfer_log.h"
#include "tests/support/screen_placement.h"
#include "ui/batch_window.h"
#include "ui/form/text_bytes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

using namespace tarvel;

namespace {

// Each private slot is one test. The code page and the installed translator belong to the whole
// process, so a test that changes one puts it back before any check that could return early.
class BatchWindowTest : public QObject {
    Q_OBJECT

    // Plugged dialers answering on the event loop, one per port.
    struct Dialers {
        QElapsedTimer clock;
        // A deque, because each line keeps working with the emulator it was given: emplace_back()
        // leaves the earlier elements where they are, while a vector could move them.
        std::deque<DialerEmulator> emulators;
        // Borrowed pointers: the line belongs to whoever called the factory, and an entry is good
        // only while that owner keeps it.
        std::vector<EmulatorLine*> lines;
        Dialers() { clock.start(); }
        // Each call makes a new dialer, whatever port is named. The returned function and the
        // lines it makes hold on to this object, so the tests declare their Dialers before the
        // window, which is then destroyed first.
        ui::BatchWindow::LineFactory factory() {
            return [this](const std::string&) -> std::unique_ptr<SerialLine> {
                emulators.emplace_back();
                auto line = std::make_unique<EmulatorLine>(
                    emulators.back(),
                    [](std::function<void()> task) {
                        // Queued, so a task runs from the event loop and not inside the call that
                        // posted it. Nothing is answered until a test lets the loop run, as
                        // finished.wait() does.
                        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
                    },
                    [this] { return std::chrono::milliseconds(clock.elapsed()); });
                lines.push_back(line.get());
                return line;
            };
        }
    };

    // Writes site.tvl and, beside it, a plan whose rows all name that site and differ in one
    // number: two rows give 0905111201 and 0905111202. Up to nine rows the numbers keep their ten
    // digits. Returns the plan's path; the file is closed on return.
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
        return file.fileName();
    }

    // The text of the message box loadPlan() shows, closed at once.
    static QString refusal(ui::BatchWindow& window, const QString& plan) {
        QString said;
        // The closer goes with this call: a plan that loads shows no box, and a closer
        // left pending would fire into the next call's box with this frame gone.
        QObject closer;
        // Set before loadPlan(), because the message box holds that call until it is closed. The
        // timer fires in the box's own event loop, takes the text and accepts the box.
        QTimer::singleShot(0, &closer, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        const bool loaded = window.loadPlan(plan);
        // A plan that loads gets a text of its own, so it is told apart from one refused without a
        // box, which gives an empty string.
        return loaded ? QStringLiteral("(loaded)") : said;
    }

    // Replaces the plan.csv that plan() may have written in the same folder and leaves its
    // site.tvl, which the new rows can name.
    static QString writePlan(QTemporaryDir& dir, const QByteArray& text) {
        QFile file(dir.filePath("plan.csv"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return file.fileName();
    }

    // A cell without an item reads as empty, so a comparison fails with a message where a null
    // item would crash the test.
    static QString cell(QTableWidget* table, int row, int column) {
        auto* item = table->item(row, column);
        return item ? item->text() : QString();
    }

private slots:
    void runsAPlanOnTwoPortsAndOffersTheReportAndSheetsAtTheEnd() {
        QTemporaryDir dir;
        history::HistoryStore store(dir.filePath("history").toStdString());
        // Both parts name one instant: 1,800,000,000 seconds after the epoch is 08:00 UTC, which
        // is 09:00 at +01:00.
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

        // The spy is there before the start, so the signal cannot be missed. The wait below ends
        // as soon as it comes; the minute is only the limit.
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
        // The header and two rows, each ended by CR LF.
        QCOMPARE(report.readAll().count("\r\n"), 3);
        QVERIFY(window.writeSheets(dir.filePath("sheets")));
        QVERIFY(QFile::exists(dir.filePath("sheets/row-1.pdf")));
        QVERIFY(QFile::exists(dir.filePath("sheets/row-2.pdf")));
        // The history got one snapshot for each row sent.
        QCOMPARE(store.list().snapshots.size(), std::size_t(2));
        QVERIFY(QFile::exists(dir.filePath("plan.csv.progress")));
    }

    void aPortThatIsNotThereIsWaitedForAndTheListFollowsTheCables() {
        QTemporaryDir dir;
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {{"portB"}});
        QVERIFY(window.loadPlan(plan(dir, 1)));
        // A typed port is listed and chosen, whether or not it is there.
        window.portPath()->setText("portA");
        // Return is what enters the typed path; setting the text alone does not stand for a user's
        // entry.
        QTest::keyClick(window.portPath(), Qt::Key_Return);
        QCOMPARE(window.portList()->count(), 2);
        QCOMPARE(window.portList()->item(1)->data(Qt::UserRole).toString(), QString("portA"));
        QCOMPARE(window.portList()->item(1)->checkState(), Qt::Checked);
        // portB is ticked only to see later that the tick outlasts its cable; the run is started
        // on portA alone.
        window.portList()->item(0)->setCheckState(Qt::Checked);

        QSignalSpy finished(&window, &ui::BatchWindow::finished);
        QVERIFY(window.start({"portA"}));
        QTRY_COMPARE_WITH_TIMEOUT(cell(window.lanes(), 0, ui::BatchWindow::LaneResult),
                                  QString("Waiting for the port portA to be plugged in."), 10000);
        // The dialer already exists while the lane waits, since front() needs one, and its memory
        // still equals that of a fresh one: nothing was written.
        QCOMPARE(dialers.emulators.front().memory(), DialerEmulator().memory());
        // Its adapter is plugged in: the list has it, the lane programs the dialer.
        window.setPorts({{"portA"}, {"portC"}});
        QVERIFY(finished.wait(60000));
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("done"));
        // portB is gone but stays as it was chosen; portC came.
        QStringList listed;
        // Each port is noted with a + when ticked. The ports present come first, in the order
        // given to setPorts(), and the chosen one that is gone comes last.
        for (int i = 0; i < window.portList()->count(); ++i)
            listed << window.portList()->item(i)->data(Qt::UserRole).toString() +
                          (window.portList()->item(i)->checkState() == Qt::Checked ? "+" : "");
        QCOMPARE(listed, (QStringList{"portA+", "portC", "portB+"}));
    }

    void planCellsTakeTheCodePageChosenInSettings() {
        QTemporaryDir dir;
        // Called for the site.tvl it writes; its plan is replaced on the next line.
        plan(dir, 1);
        const QString file = writePlan(dir, "site,memoSMSV1\r\nsite.tvl,Počet ľudí\r\n");
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {});
        // The same UTF-8 file is loaded under two code pages: č and ľ have a byte in windows-1250
        // and none in windows-1252. The page found here is set again before the first check.
        const text::CodePage before = ui::TextCodePage::instance().page();
        ui::TextCodePage::instance().setPage(text::CodePage::Windows1250);
        const QString central = refusal(window, file);
        ui::TextCodePage::instance().setPage(text::CodePage::Windows1252);
        const QString western = refusal(window, file);
        ui::TextCodePage::instance().setPage(before);
        QCOMPARE(central, QString("(loaded)"));
        QVERIFY2(
            western.contains("row 1, memoSMSV1: \"Počet ľudí\" holds a letter windows-1252 has "
                             "no byte for"),
            qPrintable(western));
    }

    void theProblemLinesAreInTheWindowsLanguage() {
        QTemporaryDir dir;
        // One fault in the header and one in a row; the single message must name both.
        const QString file = writePlan(dir, "site,editBogus\r\nnone.tvl,1\r\n");
        QTranslator slovak;
        QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
        QCoreApplication::installTranslator(&slovak);
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {});
        const QString said = refusal(window, file);
        // Removed before the checks, since a failed QVERIFY2 returns from the test at once.
        QCoreApplication::removeTranslator(&slovak);
        QVERIFY2(
            said.contains(QString::fromUtf8("hlavička, editBogus: žiadne pole nemá tento kľúč")),
            qPrintable(said));
        QVERIFY2(
            said.contains(QString::fromUtf8("riadok 1, site: žiadny objekt ani súbor none.tvl")),
            qPrintable(said));
        // A piece of the English wording, to catch a message that is only partly translated.
        QVERIFY2(!said.contains("no field"), qPrintable(said));

        // A file that is no plan at all is named in the window's language too.
        const struct {
            const char* name;
            QByteArray bytes;
            const char* said;
        } files[] = {
            {"not-utf8.csv", "site\r\nPo\x9Ata\r\n", "not-utf8.csv nie je text v UTF-8"},
            {"no-csv.csv", "site\r\n\"open\r\n",
             "no-csv.csv nie je súbor CSV: riadok 2: pole v úvodzovkách sa nekončí"},
            {"empty.csv", "", "empty.csv nemá riadok hlavičky"},
        };
        for (const auto& f : files) {
            QFile plan(dir.filePath(f.name));
            QVERIFY(plan.open(QIODevice::WriteOnly));
            plan.write(f.bytes);
            // Closed here so that the bytes are on disk before the window reads the file.
            plan.close();
            QCoreApplication::installTranslator(&slovak);
            const QString refused = refusal(window, plan.fileName());
            QCoreApplication::removeTranslator(&slovak);
            QVERIFY2(refused.contains(QString::fromUtf8(f.said)), qPrintable(refused));
        }
    }

    // The History window shows a batch row's note as the Batch window wrote it.
    void aSentRowsNoteInTheHistoryIsInTheWindowsLanguage() {
        QTemporaryDir dir;
        history::HistoryStore store(dir.filePath("history").toStdString());
        history::TransferLog log(store, [] {
            return history::Moment{std::chrono::sys_seconds(std::chrono::seconds(1'800'000'000)),
                                   "2027-01-15T09:00:00+01:00"};
        });
        QTranslator slovak;
        QVERIFY(slovak.load(QStringLiteral(":/i18n/tarvel_sk")));
        QCoreApplication::installTranslator(&slovak);
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {{"portA"}});
        window.setHistory(&log);
        // The results are kept in variables, not checked on the spot, so that the translator comes
        // off whatever happens. A plan that fails to load also skips the start and the minute's
        // wait.
        const bool loaded = window.loadPlan(plan(dir, 1));
        QSignalSpy finished(&window, &ui::BatchWindow::finished);
        const bool started = loaded && window.start({"portA"});
        const bool ended = started && finished.wait(60000);
        // Not before the run has ended: the note is written while the rows are being sent.
        QCoreApplication::removeTranslator(&slovak);
        QVERIFY(ended);
        const auto snapshots = store.list().snapshots;
        QCOMPARE(snapshots.size(), std::size_t(1));
        const QString note = QString::fromStdString(snapshots[0].note);
        QVERIFY2(note.startsWith(QString::fromUtf8("Dávka plan.csv, riadok 1")), qPrintable(note));
    }

    // Over a main window near a corner of the screen, or made larger than the
    // screen, the window opens whole on it, over the main window as far as it can.
    void opensWholeOnTheScreenOverTheMainWindow() {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const struct {
            const char* name;
            // In the first row the parent starts 150 pixels from the right edge and is 400 wide,
            // so most of it hangs off the screen.
            QPoint parentAt;
            // Added to the window's own size before it is shown. The last row adds the whole
            // available area, so the window must be made smaller to fit.
            QSize larger;
        } cases[] = {
            {"bottom-right", room.bottomRight() - QPoint(150, 100), {}},
            {"top-left", room.topLeft(), {}},
            {"larger than the screen", room.topLeft(), room.size()},
        };
        for (const auto& c : cases) {
            QWidget parent;
            parent.resize(400, 300);
            parent.move(c.parentAt);
            parent.show();
            Dialers dialers;
            ui::BatchWindow window(dialers.factory(), {}, &parent);
            window.resize(window.size() + c.larger);
            window.show();
            // Measured with its frame, since the title bar must be on the screen too.
            const QRect at = window.frameGeometry();
            QVERIFY2(tarvel::testing::wholeOver(at, parent.frameGeometry(), room),
                     qPrintable(tarvel::testing::placementText(c.name, at, room)));
        }
    }

    void aSkippedRowIsNotSentAndStopEndsTheLanes() {
        QTemporaryDir dir;
        Dialers dialers;
        ui::BatchWindow window(dialers.factory(), {{"portA"}});
        QVERIFY(window.loadPlan(plan(dir, 3)));
        // The current row is the one skipChosen() and retryChosen() act on. Table rows count from
        // 0, so this is the plan's row 1.
        window.rows()->setCurrentCell(0, 0);
        window.skipChosen();
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("skipped"));
        QVERIFY(window.start({"portA"}));
        // Row 2 goes to the one dialer, which then stays on its cable.
        QTRY_COMPARE_WITH_TIMEOUT(cell(window.rows(), 1, ui::BatchWindow::RowState),
                                  QString("done"), 60000);
        QSignalSpy finished(&window, &ui::BatchWindow::finished);
        // With one port and its dialer still connected, the lane does not go on to the third row,
        // so stopping finds that row unsent.
        window.stop();
        QVERIFY(finished.wait(60000));
        QCOMPARE(cell(window.rows(), 2, ui::BatchWindow::RowState), QString("pending"));
        // The total counts the skipped row and the unsent one as well.
        QCOMPARE(window.summary()->text(), QString("1 of 3 rows done and confirmed."));
        // Retry brings the skipped row back.
        window.rows()->setCurrentCell(0, 0);
        // Works after the run has ended too, and only sets the row back to pending.
        window.retryChosen();
        QCOMPARE(cell(window.rows(), 0, ui::BatchWindow::RowState), QString("pending"));
    }
};

} // namespace

// Makes the QApplication and runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(BatchWindowTest)
#include "batch_test.moc"
