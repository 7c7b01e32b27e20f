// What a send's read-back leaves in the history, through the window and the
// demo dialer: the dialer holds what was sent, holds other values, could not
// be read back (and is read back again, or not), or the read-back was
// cancelled. Every transfer is bounded: a dialog still open after the limit is
// cancelled and the test fails.

#include "app/demo_dialer.h"
#include "history/history_store.h"
#include "history/transfer_log.h"
#include "tests/support/demo_dialer.h"
#include "tests/support/ticking_clock.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/form/field_caption.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace tarvel;
using namespace tarvel::testing;
using namespace std::chrono;

namespace {

// editPCO_1 is answer 291: answers are counted as the records.
constexpr int kPCO_1 = 291;

} // namespace

class ReadBackTest : public QObject {
    Q_OBJECT

private slots:
    void sendKeepsItsReadBackInTheHistory_data();
    void sendKeepsItsReadBackInTheHistory();
};

// What happens while the read-back after a send runs.
using During = std::function<void(app::DemoDialer&, ui::ProgressDialog*)>;
Q_DECLARE_METATYPE(During)

void ReadBackTest::sendKeepsItsReadBackInTheHistory_data() {
    QTest::addColumn<During>("duringReadBack");
    QTest::addColumn<bool>("readBackAgain"); // the answer to "Read the dialer back again now?"
    QTest::addColumn<int>("asked");          // how often it was asked
    QTest::addColumn<QString>("kept");
    const auto loseEditPCO_1 = [](app::DemoDialer& dialer, ui::ProgressDialog*) {
        FaultScript faults;
        loseIn(faults, kPCO_1, 4);
        dialer.emulator().setFaults(faults);
    };
    QTest::newRow("holds") << During([](app::DemoDialer&, ui::ProgressDialog*) {}) << false << 0
                           << QString("passed");
    QTest::newRow("other values") << During([](app::DemoDialer& dialer, ui::ProgressDialog*) {
        RecordData other{};
        const std::string number = "0905000111";
        other[0] = static_cast<std::uint8_t>(number.size());
        std::copy(number.begin(), number.end(), other.begin() + 1);
        dialer.emulator().memory().store(0x2200, other); // editTCV1_1
    }) << false << 0 << QString("differs");
    QTest::newRow("not confirmed")
        << During(loseEditPCO_1) << false << 1 << QString("not confirmed");
    QTest::newRow("read back again") << During(loseEditPCO_1) << true << 1 << QString("passed");
    QTest::newRow("cancelled") << During([](app::DemoDialer&, ui::ProgressDialog* dialog) {
        dialog->btnStorno->click();
    }) << false << 0 << QString("not confirmed");
}

void ReadBackTest::sendKeepsItsReadBackInTheHistory() {
    QFETCH(During, duringReadBack);
    QFETCH(bool, readBackAgain);
    QFETCH(int, asked);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    history::TransferLog log(store, tickingClock(sys_days(year(2026) / 12 / 20) + hours(8)));
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->setHistory(&log);
    h.window->show();
    useDemoDialer(h);
    h.config.setText("editTCV1_1", "0905123456");
    h.boxes.answerYes = readBackAgain;

    ui::ProgressDialog* readDialog = h.window->readDialog();
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!readDialog->isVisible())
            return;
        look.stop();
        duringReadBack(dialer, readDialog);
    });
    look.start();
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        h.window->sendDialog()->btnStorno->click();
        readDialog->btnStorno->click();
        QFAIL("the send did not end in time");
    });
    limit.start(kTransferLimitMs);
    h.window->findChild<QPushButton*>("btnOdoslat")->click();
    QCOMPARE(dialer.emulator().sendRecord(), 294);

    const auto listed = store.list();
    QVERIFY(!listed.snapshots.empty());
    const history::SnapshotInfo& sent = listed.snapshots.front();
    QCOMPARE(sent.direction, history::Direction::Sent);
    QVERIFY(sent.verified);
    QCOMPARE(QString::fromStdString(sent.verifyResult), kept);

    // A failed read-back says the send went through and offers another; a
    // cancelled one only says so.
    QCOMPARE(h.boxes.questions.size(), std::size_t(asked));
    QVERIFY2(h.boxes.shown.empty(), qPrintable(shownTexts(h)));
    const QString sentNotConfirmed =
        "The configuration was sent, but reading it back did not confirm what the dialer holds.";
    if (asked > 0) {
        const QString question = h.boxes.questions[0].text;
        QVERIFY2(question.startsWith(sentNotConfirmed + "\n\nAfter "), qPrintable(question));
        QVERIFY2(question.contains(ui::fieldCaption(*catalogue::find("editPCO_1"))),
                 qPrintable(question));
        QVERIFY2(question.endsWith("\n\nRead the dialer back again now?"), qPrintable(question));
    }
    const bool toldNotConfirmed =
        !h.boxes.informed.empty() && h.boxes.informed[0].text.startsWith(sentNotConfirmed);
    QCOMPARE(toldNotConfirmed, QTest::currentDataTag() == QByteArray("cancelled"));
}

QTEST_MAIN(ReadBackTest)
#include "read_back_test.moc"
