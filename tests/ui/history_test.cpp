// The History window over a store in a temporary folder, and the main window
// keeping every completed transfer in it (against the demo dialer).

#include "app/demo_dialer.h"
#include "files/configuration_file.h"
#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "history/transfer_log.h"
#include "sites/site_library.h"
#include "tests/support/screen_placement.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/technician_dialog.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/form/text_bytes.h"
#include "ui/history_window.h"
#include "ui/window/main_menu.h"
#include "ui/window/settings_commands.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

using namespace tarvel;
using namespace tarvel::testing;
using namespace std::chrono;

namespace {

// 08:00 in UTC, the same instant as the 09:00 at +01:00 that snapshot() writes as its text.
const sys_seconds kMorning = sys_days(year(2026) / 12 / 20) + hours(8);

// Two results with different numbers differ in this one field, which is enough for a test to tell
// by == which configuration came back.
Configuration withNumber(const std::string& number) {
    Configuration config;
    config.setText("editTCV1_1", number);
    return config;
}

// The text of the time is the same whatever the instant is, so in these tests the order of
// snapshots cannot come from the text. Callers add the note or the site themselves where a test
// needs one.
history::SnapshotInfo snapshot(history::Direction direction, const std::string& port,
                               const std::string& file, sys_seconds when) {
    history::SnapshotInfo info;
    info.time = {when, "2026-12-20T09:00:00+01:00"};
    info.direction = direction;
    info.port = port;
    info.sourceFile = file;
    return info;
}

// Counts the rows the filters let through, while rowCount() counts the whole listing. Filtered
// rows keep their numbers, so rowShown(1) still means the second snapshot listed.
int visibleRows(const ui::HistoryWindow& window) {
    return window.shownRows();
}

// Clicks the button and cancels its dialog if it is still open after 30 s.
bool pressWithin(WindowHarness& h, const char* button, ui::ProgressDialog* dialog) {
    // Relies on click() returning only when the transfer is over, with an event loop running
    // meanwhile: the timer fires in that loop. Its cancel ends the dialog, and the flag then turns
    // the result to false.
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    // The lambda holds references to locals. That is sound because the timer is a local too and is
    // destroyed on return, so a late timeout cannot reach them.
    QObject::connect(&limit, &QTimer::timeout, [&] {
        timedOut = true;
        dialog->btnStorno->click();
    });
    limit.start(30000);
    h.window->findChild<QPushButton*>(button)->click();
    return !timedOut;
}

} // namespace

// Every test makes its own temporary folder and store, so none depends on what another left. The
// technician test also changes the environment of the process and therefore puts it back at its
// end.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void listsNewestFirstAndFiltersByAnyColumn();
    void actsOnTheChosenSnapshot();
    void windowKeepsEveryCompletedTransferAndWhatTheDialerHeldBeforeASend();
    void siteFilterShowsTheTransfersOfOneSite();
    void theFilterFindsNamesTypedWithoutTheirAccents();
    void transfersOfASitesFormRecordTheSite();
    void technicianIsAskedOnceAndRecordedInEveryTransfer();
    void windowOpensWholeOnItsScreen();
};

void HistoryTest::listsNewestFirstAndFiltersByAnyColumn() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    // The older snapshot is added first, so a listing in the order of adding would fail the checks
    // for newest first.
    auto first = snapshot(history::Direction::Read, "ttyUSB0", "/sites/gate-a.tvl", kMorning);
    first.note = "cellar panel";
    store.add(withNumber("1"), first);
    store.add(withNumber("2"),
              snapshot(history::Direction::Sent, "ttyS0", "/sites/warehouse.tvl", kMorning + 60s));
    {
        // Not valid JSON, and put straight into the store's folder. The inner block closes the
        // stream, so the text is on disk before the window lists the folder.
        std::ofstream damaged(dir.filePath("20261220T090000Z.json").toStdString());
        damaged << "{ broken";
    }
    GivenPaths paths;
    RecordedBoxes boxes;
    ui::HistoryWindow window(store, paths, boxes);
    window.show();

    // Two rows and not three: the damaged file is no row, but is told of by the label checked
    // below.
    QCOMPARE(window.rowCount(), 2);
    // The snapshot was given a whole path; the column shows the file name alone.
    QCOMPARE(window.cellText(0, ui::HistoryWindow::File), QString("warehouse.tvl"));
    QCOMPARE(window.cellText(0, ui::HistoryWindow::Direction), QString("Sent"));
    QCOMPARE(window.cellText(0, ui::HistoryWindow::Port), QString("ttyS0"));
    // The cell shows the local time text with T and offset taken away, not the UTC instant, which
    // would read 08:00.
    QCOMPARE(window.cellText(1, ui::HistoryWindow::Time), QString("2026-12-20 09:00:00"));
    QCOMPARE(window.cellText(1, ui::HistoryWindow::Note), QString("cellar panel"));
    auto* skipped = window.findChild<QLabel*>("historySkipped");
    // A child counts as visible only while its window is shown, so this check needs the show()
    // above.
    QVERIFY(skipped->isVisible());
    QVERIFY(skipped->toolTip().contains("20261220T090000Z is damaged"));

    // The note is "cellar panel": the match ignores case and reaches the Note column. It leaves
    // the read, which as the older one is row 1.
    QTest::keyClicks(window.filter(), "CELLAR");
    QCOMPARE(visibleRows(window), 1);
    QVERIFY(window.rowShown(1));
    // Without this the next keys would be added to the text already there and the filter would
    // look for "CELLARttys0".
    window.filter()->clear();
    QTest::keyClicks(window.filter(), "ttys0");
    QCOMPARE(visibleRows(window), 1);
    QVERIFY(window.rowShown(0));
    window.filter()->clear();
    QCOMPARE(visibleRows(window), 2);
    // Nothing chosen: nothing to act on.
    QVERIFY(!window.button("historyOpen")->isEnabled());
    // A screen reader can name the filter and the table.
    QVERIFY(!window.filter()->accessibleName().isEmpty());
    QVERIFY(!window.table()->accessibleName().isEmpty());
}

// The older snapshot is the chosen one and stands in row 1, so an action that wrongly took the
// first row would show in every check below.
void HistoryTest::actsOnTheChosenSnapshot() {
    QTemporaryDir dir;
    // The store has a folder of its own, so the copy saved further down does not land among the
    // snapshots.
    history::HistoryStore store(dir.filePath("history").toStdString());
    const std::string older =
        store.add(withNumber("111"), snapshot(history::Direction::Read, "ttyUSB0", "", kMorning))
            .id;
    const std::string newer = store
                                  .add(withNumber("222"), snapshot(history::Direction::Sent,
                                                                   "ttyUSB0", "", kMorning + 1s))
                                  .id;
    GivenPaths paths;
    RecordedBoxes boxes;
    ui::HistoryWindow window(store, paths, boxes);
    int questions = 0;
    bool answer = false;
    // Stands in for the question box. It reads answer by reference, so the test can turn a "no"
    // into a "yes" later without setting it again.
    window.setConfirm([&](QWidget*, const QString&) {
        ++questions;
        return answer;
    });
    window.show();
    QVERIFY(window.choose(older));

    // A spy records from its creation on, so it has to exist before the click.
    QSignalSpy opened(&window, &ui::HistoryWindow::openRequested);
    window.button("historyOpen")->click();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(),
             QString::fromStdString(store.configurationPath(older).string()));

    QSignalSpy compared(&window, &ui::HistoryWindow::compareRequested);
    window.button("historyCompare")->click();
    QCOMPARE(compared.count(), 1);
    // This signal carries the configuration itself, where the one for opening carries a path.
    QVERIFY(compared.at(0).at(0).value<Configuration>() == withNumber("111"));

    QSignalSpy sent(&window, &ui::HistoryWindow::sendRequested);
    // The window asks for the send through a signal. Nothing is connected to it here, so counting
    // the signal is the whole check.
    window.button("historySend")->click();
    QCOMPARE(sent.count(), 1);

    // Save as: the snapshot becomes an ordinary configuration file.
    paths.save = dir.filePath("copy.tvl");
    window.button("historySaveAs")->click();
    Configuration copy;
    // The file is read back by the ordinary loader, which proves its format and not just that a
    // file was written.
    openConfiguration(copy, paths.save->toStdString());
    QVERIFY(copy == withNumber("111"));

    // A note typed into its cell is kept in the store.
    QAbstractItemModel* listed = window.snapshots();
    // Row 1 is the older snapshot. Of the two columns tried, the note can be edited and the port
    // cannot.
    QVERIFY(listed->flags(listed->index(1, ui::HistoryWindow::Note)) & Qt::ItemIsEditable);
    QVERIFY(!(listed->flags(listed->index(1, ui::HistoryWindow::Port)) & Qt::ItemIsEditable));
    // Goes through the model, as the cell's editor does; the note is then read from the store and
    // not from the model.
    QVERIFY(listed->setData(listed->index(1, ui::HistoryWindow::Note), "before the new SIM"));
    QCOMPARE(store.info(older).note, std::string("before the new SIM"));

    // Delete asks first; "no" keeps the snapshot.
    window.button("historyDelete")->click();
    // Answered "no": the question was put once and both snapshots are still there.
    QCOMPARE(questions, 1);
    QCOMPARE(store.list().snapshots.size(), std::size_t(2));
    answer = true;
    window.button("historyDelete")->click();
    QCOMPARE(store.list().snapshots.size(), std::size_t(1));
    QCOMPARE(window.rowCount(), 1);
    // The one left is the newer, so the delete took the chosen snapshot and not the first in the
    // list.
    QCOMPARE(store.list().snapshots.front().id, newer);
    QVERIFY(boxes.shown.empty());
}

void HistoryTest::windowKeepsEveryCompletedTransferAndWhatTheDialerHeldBeforeASend() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    sys_seconds now = kMorning;
    // The clock moves on a second at each call, so no two snapshots share a time and newest first
    // has one possible order. Real time would make that depend on the speed of the run.
    history::TransferLog log(store, [&] {
        now += 1s;
        return history::Moment{now, "local"};
    });

    app::DemoDialer dialer;
    FakeLine serial;
    // Joins the fake serial line and the demo dialer; the port chosen in the window decides which
    // of them a transfer uses.
    app::RoutedLine line(serial, dialer.line());
    WindowHarness h(&line, {{"ttyS0", "", {}}, app::demoPortEntry()});
    // The window gets a pointer, so the log must outlive it. It is declared before the harness and
    // so is destroyed after it.
    h.window->setHistory(&log);
    h.window->show();
    QComboBox* combo = h.window->comboPort();
    combo->setCurrentIndex(combo->findText(app::kDemoPortName));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user; the
    // test emits it to play that choice.
    emit combo->activated(combo->currentIndex());

    // A send that does not start keeps nothing.
    serial.openError = "Specified device not found (ttyS0).";
    combo->setCurrentIndex(combo->findText("ttyS0"));
    emit combo->activated(combo->currentIndex());
    // No transfer begins when the port cannot be opened, so the click needs no time limit.
    h.window->findChild<QPushButton*>("btnOdoslat")->click();
    QVERIFY(!h.boxes.shown.empty());
    QVERIFY(store.list().snapshots.empty());
    combo->setCurrentIndex(combo->findText(app::kDemoPortName));
    emit combo->activated(combo->currentIndex());
    // Forgets the expected message, so the check after the transfers sees only what they caused.
    h.boxes.shown.clear();

    h.config.setText("editTCV1_1", "0905111111");
    const Configuration first = h.config;
    QVERIFY(pressWithin(h, "btnOdoslat", h.window->sendDialog()));
    // Emptied first, so the number found after the read can have come only from the dialer.
    h.config.setText("editTCV1_1", "");
    QVERIFY(pressWithin(h, "btnNacitat", h.window->readDialog()));
    QCOMPARE(h.config.text(*catalogue::find("editTCV1_1")), std::string("0905111111"));
    // Kept because this is what the dialer holds when the next send starts; the snapshot made
    // before that send must equal it.
    const Configuration read = h.config;
    h.config.setText("editTCV1_1", "0905222222");
    QVERIFY(pressWithin(h, "btnOdoslat", h.window->sendDialog()));
    QVERIFY2(h.boxes.shown.empty(), qPrintable(h.boxes.shown.front().text));

    const auto listed = store.list();
    // Three transfers leave four snapshots: one for the first send, one for the read and two for
    // the second send, which also keeps what the dialer held before it.
    QCOMPARE(listed.snapshots.size(), std::size_t(4));
    // The names refer to the elements of listed and copy nothing, so listed must live as long as
    // they are used. The order is newest first.
    const auto& [lastSend, before, readBack, firstSend] = std::tie(
        listed.snapshots[0], listed.snapshots[1], listed.snapshots[2], listed.snapshots[3]);
    QCOMPARE(lastSend.direction, history::Direction::Sent);
    QVERIFY(store.configuration(lastSend.id) == h.config);
    QVERIFY(before.beforeSend);
    QVERIFY(store.configuration(before.id) == read);
    QCOMPARE(readBack.direction, history::Direction::Read);
    QVERIFY(readBack.verified);
    QCOMPARE(firstSend.port, std::string(app::kDemoPortName));
    QVERIFY(store.configuration(firstSend.id) == first);

    // The History window from the Dialer menu lists them and opens one into the form.
    h.window->menu().history->trigger();
    ui::HistoryWindow* window = h.window->historyWindow();
    // The window is tested for null before it is used; && stops at the first false part.
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->rowCount(), 4);
    QVERIFY(window->choose(firstSend.id));
    window->button("historyOpen")->click();
    // The click sends only a request; that the form now holds the snapshot shows the main window
    // acts on it.
    QVERIFY(h.config == first);

    // Send again overwrites the dialer: it asks first, once, naming the
    // snapshot, its time and the port; the default answer sends nothing.
    h.config.setText("editTCV1_1", "0905333333");
    // The form now holds an unsaved edit. Should that be asked about, this is the answer given, so
    // the test does not wait for anyone.
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    h.boxes.questions.clear();
    h.boxes.answerYes = false;
    window->button("historySend")->click();
    QCOMPARE(h.boxes.questions.size(), std::size_t(1));
    const QString asked = h.boxes.questions[0].text;
    QVERIFY2(asked.contains(ui::HistoryWindow::captionOf(firstSend)), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("on %1?").arg(app::kDemoPortName)), qPrintable(asked));
    // After the "no" there is no fifth snapshot, and the edit made above is still in the form.
    QCOMPARE(store.list().snapshots.size(), std::size_t(4));
    QCOMPARE(h.config.text(*catalogue::find("editTCV1_1")), std::string("0905333333"));

    // Yes sends it, and the new snapshot says which one it restored.
    h.boxes.answerYes = true;
    window->button("historySend")->click();
    const auto again = store.list();
    // Five, so this send adds one entry, where the second send above added two.
    QCOMPARE(again.snapshots.size(), std::size_t(5));
    QCOMPARE(again.snapshots[0].direction, history::Direction::Sent);
    QCOMPARE(again.snapshots[0].restoredFrom, firstSend.id);
    QVERIFY(store.configuration(again.snapshots[0].id) == first);
    // Entry 1 is the send made from the form before this one. It restored nothing, so its field
    // stays empty.
    QCOMPARE(store.info(again.snapshots[1].id).restoredFrom, std::string());
}

void HistoryTest::theFilterFindsNamesTypedWithoutTheirAccents() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    // The name goes into both the site and the file name, so a row may match through either
    // column.
    const auto add = [&](const std::string& site, sys_seconds when) {
        auto info = snapshot(history::Direction::Sent, "ttyUSB0", "/sites/" + site + ".tvl", when);
        info.site = site;
        store.add(withNumber("1"), info);
    };
    add("Pošta Ôčová", kMorning);
    add("Žabka Ťahanovce", kMorning + 60s);
    GivenPaths paths;
    RecordedBoxes boxes;
    ui::HistoryWindow window(store, paths, boxes);
    window.show();

    // Each text comes with the number of rows it must leave. "post ocova" leaves none, since the
    // text is matched as one run and "post" is followed by an a, not a space. "a" is in both
    // names. The dash must find nothing: were it folded away to an empty filter, both rows would
    // stay.
    const std::pair<const char*, int> typed[] = {
        {"posta ocova", 1}, {"POŠTA", 1}, {"zabka tah", 1}, {"ocova", 1},
        {"post ocova", 0},  {"a", 2},     {"—", 0}};
    for (const auto& [text, rows] : typed) {
        // Set as an input method would: a key click carries no such letters.
        window.filter()->setText(QString::fromUtf8(text));
        QVERIFY2(visibleRows(window) == rows, text);
    }
    // A new listing numbers its texts anew; the filter follows it.
    window.filter()->clear();
    // Typed before the matching snapshot exists. The text is then left alone, so the row found
    // after the refresh comes from the filter already in place.
    QTest::keyClicks(window.filter(), "kovac");
    QCOMPARE(visibleRows(window), 0);
    add("Kováč – dielňa", kMorning + 120s);
    // The snapshot was added straight to the store, so the window is told to list it again.
    window.refresh();
    QCOMPARE(visibleRows(window), 1);
}

void HistoryTest::siteFilterShowsTheTransfersOfOneSite() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    const auto add = [&](const std::string& port, const std::string& site, sys_seconds when) {
        auto info = snapshot(history::Direction::Sent, port, "/sites/" + site + ".tvl", when);
        info.site = site;
        return store.add(withNumber("1"), info).id;
    };
    add("ttyUSB0", "Farm", kMorning);
    // This id is kept because the snapshot is chosen and then removed further down; the first and
    // third adds share a site.
    const std::string bakery = add("ttyUSB0", "Bakery", kMorning + 60s);
    add("ttyS0", "Farm", kMorning + 120s);
    // A read with no site. As the newest it is row 0, and its Site cell is empty.
    store.add(withNumber("2"), snapshot(history::Direction::Read, "ttyS0", "", kMorning + 180s));
    GivenPaths paths;
    RecordedBoxes boxes;
    ui::HistoryWindow window(store, paths, boxes);
    window.show();

    QComboBox* sites = window.siteFilter();
    QVERIFY(!sites->accessibleName().isEmpty());
    // Four snapshots give three items: "All sites", then two names. Farm has two snapshots but one
    // item, the snapshot without a site adds none, and the names are sorted, since Farm was added
    // before Bakery.
    QCOMPARE(sites->count(), 3);
    QCOMPARE(sites->itemText(0), QString("All sites"));
    QCOMPARE(sites->itemText(1), QString("Bakery"));
    QCOMPARE(sites->itemText(2), QString("Farm"));
    QCOMPARE(window.cellText(0, ui::HistoryWindow::Site), QString());
    QCOMPARE(window.cellText(1, ui::HistoryWindow::Site), QString("Farm"));

    sites->setCurrentIndex(2);
    QCOMPARE(visibleRows(window), 2);
    // With the text filter, both must match.
    QTest::keyClicks(window.filter(), "ttys0");
    QCOMPARE(visibleRows(window), 1);
    QVERIFY(window.rowShown(1));
    window.filter()->clear();
    // The text filter alone finds a site too.
    sites->setCurrentIndex(0);
    QTest::keyClicks(window.filter(), "bakery");
    QCOMPARE(visibleRows(window), 1);
    window.filter()->clear();

    // Listed again, the chosen site stays chosen; once no snapshot names it,
    // every snapshot is shown.
    sites->setCurrentIndex(1);
    // Newest first, the bakery's snapshot is in row 2. The one added next moves it to row 3, so
    // the choice has to be kept by id and not by row.
    QVERIFY(window.choose(bakery));
    add("ttyUSB1", "Garage", kMorning + 240s);
    window.refresh();
    QCOMPARE(sites->currentText(), QString("Bakery"));
    // "All sites", Bakery, Farm and Garage.
    QCOMPARE(sites->count(), 4);
    QCOMPARE(visibleRows(window), 1);
    QCOMPARE(window.chosenId(), std::optional<std::string>(bakery));
    store.remove(bakery);
    window.refresh();
    // No snapshot names Bakery any more, so its item is gone and the choice falls back to the
    // first item. Five snapshots less one leave four rows.
    QCOMPARE(sites->currentIndex(), 0);
    QCOMPARE(visibleRows(window), 4);
    QVERIFY(boxes.shown.empty());
}

void HistoryTest::transfersOfASitesFormRecordTheSite() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.filePath("history").toStdString());
    sys_seconds now = kMorning;
    history::TransferLog log(store, [&] {
        now += 1s;
        return history::Moment{now, "local"};
    });
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    sites::SiteInfo bakery;
    // The bytes above 0x7F are no valid UTF-8 here, so a name copied unconverted would fail the
    // comparison below. The first escape ends by itself because r is no hex digit.
    bakery.name = "Pek\xE1re\xF2";
    const std::filesystem::path site = library.create(withNumber("0905111111"), bakery);
    // A file of the same kind, but outside the site folder, so its transfers must name no site.
    const QString plain = dir.filePath("plain.tvl");
    saveConfiguration(withNumber("0905222222"), plain.toStdString());

    app::DemoDialer dialer;
    FakeLine serial;
    app::RoutedLine line(serial, dialer.line());
    WindowHarness h(&line, {{"ttyS0", "", {}}, app::demoPortEntry()});
    h.window->setHistory(&log);
    QComboBox* combo = h.window->comboPort();
    combo->setCurrentIndex(combo->findText(app::kDemoPortName));
    emit combo->activated(combo->currentIndex());

    // Sent from the site, read into the site's form, sent from a plain file.
    QVERIFY(h.window->openFile(QString::fromStdU16String(site.u16string())));
    QVERIFY(pressWithin(h, "btnOdoslat", h.window->sendDialog()));
    QVERIFY(pressWithin(h, "btnNacitat", h.window->readDialog()));
    QVERIFY(h.window->openFile(plain));
    QVERIFY(pressWithin(h, "btnOdoslat", h.window->sendDialog()));
    QVERIFY(h.boxes.shown.empty());

    // Newest first: the plain send, what the dialer held before it (the
    // site's, as read), the read, the site's send.
    const auto listed = store.list().snapshots;
    // One for the site's send, one for the read and two for the plain send, which met a dialer
    // holding the site's number.
    QCOMPARE(listed.size(), std::size_t(4));
    // The name in UTF-8, read in the window's code page.
    const std::string name = ui::fromBytes(bakery.name).toStdString();
    QCOMPARE(listed[3].site, name);
    QCOMPARE(listed[2].direction, history::Direction::Read);
    QCOMPARE(listed[2].site, name);
    QVERIFY(listed[1].beforeSend);
    // What was in the dialer came from the site, so it is recorded under that site although the
    // form by now shows the plain file.
    QCOMPARE(listed[1].site, name);
    QCOMPARE(listed[0].site, std::string());

    h.window->menu().history->trigger();
    QComboBox* sites = h.window->historyWindow()->siteFilter();
    // "All sites" and the one site; the plain send adds no item.
    QCOMPARE(sites->count(), 2);
    sites->setCurrentIndex(1);
    QCOMPARE(sites->currentText(), QString::fromStdString(name));
    // Of the four, only the plain send has no site and is hidden.
    QCOMPARE(visibleRows(*h.window->historyWindow()), 3);
}

void HistoryTest::technicianIsAskedOnceAndRecordedInEveryTransfer() {
    // A name in the environment would win over the settings and keep the dialog away, so it is
    // taken out here and put back at the end.
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    qunsetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    history::HistoryStore store(dir.filePath("history").toStdString());
    sys_seconds now = kMorning;
    history::TransferLog log(store, [&] {
        now += 1s;
        return history::Moment{now, "local"};
    });
    // A settings file in the temporary folder keeps the user's own settings out of the test, both
    // as a source and as a target.
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    app::DemoDialer dialer;
    FakeLine serial;
    app::RoutedLine line(serial, dialer.line());
    WindowHarness h(&line, {app::demoPortEntry()}, &settings);
    h.window->setHistory(&log);
    h.window->show();
    // Looks the dialog up again on every call. It comes and goes several times in this test, and a
    // pointer kept from one opening would dangle at the next.
    const auto dialog = [&] { return h.window->findChild<ui::TechnicianDialog*>(); };

    // The first start asks, with the system user's name to begin with.
    h.window->askTechnicianAtFirstStart();
    QVERIFY(dialog());
    QCOMPARE(dialog()->name()->text().toStdString(), history::systemUserName());
    dialog()->name()->setText("   ");
    // Blanks count as no name.
    QVERIFY(!dialog()->okButton()->isEnabled());
    // The blanks at both ends must be gone from the name stored.
    dialog()->name()->setText(QString::fromUtf8(" Jana Nováková "));
    dialog()->okButton()->click();
    // The dialog may outlive the click by some events; the macro runs the event loop until it is
    // gone or the time is up.
    QTRY_VERIFY(!dialog());
    QCOMPARE(settings.value(history::kTechnicianKey).toString(),
             QString::fromUtf8("Jana Nováková"));
    // Asked once only.
    h.window->askTechnicianAtFirstStart();
    // The name is in the settings now, so the same call opens nothing.
    QVERIFY(!dialog());
    QVERIFY(pressWithin(h, "btnOdoslat", h.window->sendDialog()));

    // Settings > Technician... changes it; Cancel keeps it.
    QAction* change = h.window->findChild<QAction*>("actionTechnician");
    QVERIFY(change);
    change->trigger();
    // The dialog starts with the name in force, not with the system user's.
    QCOMPARE(dialog()->name()->text(), QString::fromUtf8("Jana Nováková"));
    dialog()->name()->setText("Nobody");
    dialog()->reject();
    QTRY_VERIFY(!dialog());
    change->trigger();
    dialog()->name()->setText("Peter");
    dialog()->okButton()->click();
    QTRY_VERIFY(!dialog());
    QVERIFY(pressWithin(h, "btnNacitat", h.window->readDialog()));
    QVERIFY(h.boxes.shown.empty());

    const auto listed = store.list().snapshots;
    QCOMPARE(listed.size(), std::size_t(2));
    // The read is the newest and bears the new name, while the send made earlier keeps the old
    // one: the author is fixed when the transfer is recorded. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    QCOMPARE(listed[0].author, (history::Author{"Peter", history::computerName()}));
    QCOMPARE(listed[1].author, (history::Author{"Jana Nováková", history::computerName()}));

    // The History window shows who made each and filters by them.
    h.window->menu().history->trigger();
    ui::HistoryWindow* window = h.window->historyWindow();
    QComboBox* technicians = window->technicianFilter();
    QVERIFY(!technicians->accessibleName().isEmpty());
    // The item for everybody and two names, sorted, so Jana Nováková is 1 and Peter 2.
    QCOMPARE(technicians->count(), 3);
    QCOMPARE(technicians->itemText(1), QString::fromUtf8("Jana Nováková"));
    QCOMPARE(window->cellText(0, ui::HistoryWindow::Technician), QString("Peter"));
    QVERIFY(window->cellToolTip(0, ui::HistoryWindow::Technician)
                .contains(QString::fromStdString(history::computerName())));
    technicians->setCurrentIndex(1);
    QCOMPARE(visibleRows(*window), 1);
    QVERIFY(window->rowShown(1));
    // Peter stays chosen from here on, and the first export below depends on it.
    technicians->setCurrentIndex(2);
    QCOMPARE(visibleRows(*window), 1);
    QVERIFY(window->rowShown(0));

    // Export writes the transfers shown: one row each, after the header.
    const QString report = dir.filePath("report.csv");
    QString proposed;
    // Takes the place of the file dialog: it notes the name proposed and answers with the test's
    // own path.
    window->setAskExportPath([&](QWidget*, const QString& name) {
        proposed = name;
        return std::optional(report);
    });
    window->findChild<QPushButton*>("historyExport")->click();
    // The dialog starts in Documents, as the other file dialogs do.
    QVERIFY2(QFileInfo(proposed).isAbsolute(), qPrintable(proposed));
    QCOMPARE(QFileInfo(proposed).absolutePath(), ui::startFolder());
    QCOMPARE(QFileInfo(proposed).fileName(), QString("transfers.csv"));
    QFile written(report);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Lines end in CR LF. The last ending would give an empty part after it, which is skipped so
    // that it does not count as a line.
    const QStringList lines =
        QString::fromUtf8(written.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // The header and Peter's one transfer; the other is filtered out.
    QCOMPARE(lines.size(), 2);
    // A row starts with the time, here the clock's text "local", then the technician and the
    // computer, and ends with the snapshot's id.
    QVERIFY2(lines[1].startsWith("local,Peter," + QString::fromStdString(history::computerName())),
             qPrintable(lines[1]));
    QVERIFY(lines[1].endsWith(QString::fromStdString(listed[0].id)));
    technicians->setCurrentIndex(0);
    window->findChild<QPushButton*>("historyExport")->click();
    // Closed and opened again, so the reading starts at the top of what the second export wrote:
    // the header and both transfers, three lines.
    written.close();
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), 3);
    QVERIFY(h.boxes.shown.empty());

    // Settings > History folder... keeps the folder chosen.
    QAction* folder = h.window->findChild<QAction*>("actionHistoryFolder");
    QVERIFY(folder);
    // Answers the folder question without a dialog, with a folder that does not exist yet.
    h.window->findChild<ui::SettingsCommands*>()->setChooseFolder(
        [&](QWidget*, const QString&) { return dir.filePath("shared"); });
    folder->trigger();
    QCOMPARE(settings.value(history::kHistoryFolderKey).toString(), dir.filePath("shared"));
    QCOMPARE(h.boxes.informed.size(), std::size_t(1));
    QVERIFY(h.boxes.informed[0].text.contains("shared"));

    // A name given by TARVEL_TECHNICIAN is not asked for, and wins.
    QSettings fresh(dir.filePath("fresh.ini"), QSettings::IniFormat);
    qputenv(history::kTechnicianVariable, "Eva");
    WindowHarness other(&line, {app::demoPortEntry()}, &fresh);
    other.window->askTechnicianAtFirstStart();
    QVERIFY(!other.window->findChild<ui::TechnicianDialog*>());
    // The older settings still hold "Peter"; getting "Eva" shows that the variable goes before
    // them.
    QCOMPARE(history::technicianName(&settings), std::string("Eva"));
    // qgetenv gives an empty array both for a variable that is unset and for one set to nothing.
    // In either case the variable is removed again rather than left behind empty.
    qputenv(history::kTechnicianVariable, given);
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

// Over a main window anywhere on the screen the History window opens whole
// on the screen, with room for its frame, over the main window as far as the
// screen allows; a window made larger than the screen is fitted to it.
void HistoryTest::windowOpensWholeOnItsScreen() {
    QTemporaryDir dir;
    history::HistoryStore store(dir.path().toStdString());
    // The part of the screen left free by panels and task bars, which is what the window must keep
    // to.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The parent is 400 by 300, so at the bottom right most of it hangs off the screen: in an area
    // of 1920 by 1080 from 0,0 the corner is 1919,1079 and the parent goes to 1769,979.
    const struct {
        const char* name;
        QPoint parentAt;
        // Empty in four cases. In the last it is the whole free area, so the window is larger than
        // the screen both ways.
        QSize larger; // added to the window's own size
    } cases[] = {
        {"bottom-right", room.bottomRight() - QPoint(150, 100), {}},
        {"bottom-left", QPoint(room.left(), room.bottom() - 100), {}},
        {"top-left", room.topLeft(), {}},
        {"middle", room.center() - QPoint(200, 150), {}},
        {"larger than the screen", room.topLeft(), room.size()},
    };
    for (const auto& c : cases) {
        // Declared before the History window, which is its child: locals go in reverse order, so
        // the child is destroyed first. The other way round the parent would delete an object that
        // lives on the stack.
        QWidget parent;
        parent.resize(400, 300);
        parent.move(c.parentAt);
        parent.show();
        GivenPaths paths;
        RecordedBoxes boxes;
        ui::HistoryWindow window(store, paths, boxes, &parent);
        // Has to come before show(), since the fitting to the screen is checked on the window as
        // it opens.
        window.resize(window.size() + c.larger);
        window.show();
        // With title bar and borders; geometry() would leave them out, and a frame beyond the edge
        // would pass.
        const QRect at = window.frameGeometry();
        QVERIFY2(tarvel::testing::wholeOver(at, parent.frameGeometry(), room),
                 qPrintable(tarvel::testing::placementText(c.name, at, room)));
    }
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
