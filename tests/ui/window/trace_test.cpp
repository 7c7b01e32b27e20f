// Every transfer of the window keeps its trace beside its snapshot: a send
// with its read-back's verdict, a read with its answer frames, and a
// connection test, which leaves no snapshot, under an id of its own.
#include "app/demo_dialer.h"
#include "history/history_store.h"
#include "history/trace_store.h"
#include "history/transfer_log.h"
#include "tests/support/demo_dialer.h"
#include "tests/support/ticking_clock.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/read_back_option.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;
using namespace std::chrono;

class TraceTest : public QObject {
    Q_OBJECT

private slots:
    void everyTransferKeepsItsTraceBesideItsSnapshot();
};

// A send, a read and a connection test share one history, in this order. Each step takes the front
// of a list as its own newest entry, so a transfer added in between would shift what the later
// checks look at.
void TraceTest::everyTransferKeepsItsTraceBesideItsSnapshot() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    history::TransferLog log(store, tickingClock(sys_days(year(2027) / 1 / 3) + hours(9)));
    // Opened on the folder of the snapshots, so the id of a snapshot also finds its trace.
    history::TraceStore traces(store.folder());
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->setHistory(&log);
    useDemoDialer(h);
    h.config.setText("editTCV1_1", "0905123456");
    // trigger() toggles the option, so it is called only when the option is off. Without the
    // read-back the trace would have no pass and no verdict.
    if (!h.window->readBackOption().isOn())
        h.window->readBackOption().action()->trigger();

    h.window->findChild<QPushButton*>("btnOdoslat")->click();
    QVERIFY2(h.boxes.shown.empty(),
             qPrintable(h.boxes.shown.empty() ? QString() : h.boxes.shown[0].text));
    const std::string sent = store.list().snapshots.front().id;
    const auto sendTrace = traces.trace(sent);
    QVERIFY(sendTrace);
    for (const char* part :
         {"] open Demo dialer\n", "] = record frame 20 00\n", "] = done\n", "] = pass 1 of at most",
          "] = verdict: the dialer holds what was sent\n"})
        QVERIFY2(sendTrace->find(part) != std::string::npos, part);
    // The loop above checks presence but not order. The verdict must follow the last \"= done\",
    // that of the read-back. The loop has to come first: a missing verdict would give npos, which
    // is greater than any position.
    QVERIFY(sendTrace->find("] = verdict") > sendTrace->rfind("] = done"));

    h.window->findChild<QPushButton*>("btnNacitat")->click();
    const std::string read = store.list().snapshots.front().id;
    QVERIFY(read != sent);
    const auto readTrace = traces.trace(read);
    QVERIFY(readTrace);
    QVERIFY(readTrace->find("] = answer frame ") != std::string::npos);
    // Record frames belong to a send, so one in here would mean that the two traces had run
    // together.
    QVERIFY(readTrace->find("] = record frame") == std::string::npos);

    h.window->menu().testConnection->trigger();
    const std::vector<std::string> kept = traces.ids();
    QCOMPARE(kept.size(), std::size_t{3});
    // The newest id comes first, and it matches neither snapshot, so it must be that of the
    // connection test.
    QVERIFY(kept.front() != read && kept.front() != sent);
    QVERIFY(traces.trace(kept.front())->find("] = done: answered in ") != std::string::npos);
    // Three traces but two snapshots: the test of the connection added to the one list and not to
    // the other.
    QCOMPARE(store.list().snapshots.size(), std::size_t{2});
}

QTEST_MAIN(TraceTest)
#include "trace_test.moc"
