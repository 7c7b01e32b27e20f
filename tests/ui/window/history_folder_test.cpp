// Settings > History folder... applies at once: the next transfer's snapshot,
// the History window and the Sites window's last transfers all use the folder
// chosen, without a restart. TARVEL_HISTORY_DIR, when set, still comes first,
// and the box after the choice says so. Against the demo dialer.

#include "app/demo_dialer.h"
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "history/transfer_log.h"
#include "sites/site_library.h"
#include "tests/support/ticking_clock.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/history_window.h"
#include "ui/sites_window.h"
#include "ui/window/main_menu.h"
#include "ui/window/settings_commands.h"
#include "ui/window/site_commands.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;
using namespace tarvel::testing;
using namespace std::chrono;

namespace {

const sys_seconds kMorning = sys_days(year(2026) / 12 / 20) + hours(8);

// The files a folder holds (snapshots and traces), none when it is missing.
qsizetype filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files).size();
}

QString folderOf(const history::HistoryStore& store) {
    return QString::fromStdU16String(store.folder().u16string());
}

// The window over a history in `folder`, sending to the demo dialer, with the
// library of one site, "Bakery".
struct Desk {
    explicit Desk(const QString& folder, const QString& sitesFolder)
        : store(folder.toStdString()), log(store, tickingClock(kMorning)),
          h(&line, {app::demoPortEntry()}, &settings) {
        h.window->setHistory(&log);
        h.window->sites().setLibraryFolder(sitesFolder.toStdString());
        sites::SiteInfo bakery;
        bakery.name = "Bakery";
        Configuration config;
        config.setText("editTCV1_1", "0905111111");
        site = h.window->sites().library().create(config, bakery);
        h.window->show();
    }

    // Sends the site's form to the demo dialer; false when the send did not end.
    bool send() {
        if (!h.window->openFile(QString::fromStdU16String(site.u16string())))
            return false;
        bool ended = true;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            ended = false;
            h.window->sendDialog()->btnStorno->click();
        });
        limit.start(30000);
        h.window->findChild<QPushButton*>("btnOdoslat")->click();
        return ended && h.boxes.shown.empty();
    }

    void choose(const QString& folder) {
        h.window->findChild<ui::SettingsCommands*>()->setChooseFolder(
            [folder](QWidget*, const QString&) { return folder; });
        h.window->findChild<QAction*>("actionHistoryFolder")->trigger();
    }

    QString lastTransferShown() const {
        const QTableWidget* table = h.window->sites().sitesWindow()->table();
        const QTableWidgetItem* item = table->item(0, ui::SitesWindow::LastTransfer);
        return item ? item->text() : QString();
    }

    QTemporaryDir settingsDir;
    QSettings settings{settingsDir.filePath("settings.ini"), QSettings::IniFormat};
    history::HistoryStore store;
    history::TransferLog log;
    app::DemoDialer dialer;
    FakeLine serial;
    app::RoutedLine line{serial, dialer.line()};
    WindowHarness h;
    std::filesystem::path site;
};

} // namespace

class HistoryFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        given_ = qgetenv(history::kHistoryFolderVariable);
        qunsetenv(history::kHistoryFolderVariable);
    }
    void cleanup() {
        if (given_.isEmpty())
            qunsetenv(history::kHistoryFolderVariable);
        else
            qputenv(history::kHistoryFolderVariable, given_);
    }
    void aChosenFolderIsUsedAtOnce();
    void theVariableStillComesFirst();

private:
    QByteArray given_;
};

void HistoryFolderTest::aChosenFolderIsUsedAtOnce() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    const QString second = dir.filePath("second");
    Desk desk(first, dir.filePath("sites"));
    desk.settings.setValue(history::kHistoryFolderKey, first);
    QVERIFY(desk.send());
    desk.h.window->menu().history->trigger();
    ui::HistoryWindow* history = desk.h.window->historyWindow();
    QCOMPARE(history->shownRows(), 1);
    desk.h.window->sites().showSites();
    QVERIFY(!desk.lastTransferShown().isEmpty());
    const qsizetype kept = filesIn(first);

    desk.choose(second);
    QCOMPARE(desk.settings.value(history::kHistoryFolderKey).toString(), second);
    QCOMPARE(folderOf(desk.store), QDir::toNativeSeparators(second));
    // Both windows list the new folder's history, which has nothing yet.
    QCOMPARE(history->shownRows(), 0);
    QCOMPARE(desk.lastTransferShown(), QString());
    QCOMPARE(desk.h.boxes.informed.size(), std::size_t(1));
    const QString told = desk.h.boxes.informed[0].text;
    QVERIFY2(told.contains(QDir::toNativeSeparators(second)) &&
                 told.contains(QDir::toNativeSeparators(first)),
             qPrintable(told));

    // The next send's snapshot and trace go to the new folder only.
    QVERIFY(desk.send());
    QCOMPARE(filesIn(first), kept);
    const auto listed = history::HistoryStore(second.toStdString()).list().snapshots;
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].site, std::string("Bakery"));
    QCOMPARE(history->shownRows(), 1);
    desk.h.window->sites().sitesWindow()->refresh();
    QVERIFY(!desk.lastTransferShown().isEmpty());
}

void HistoryFolderTest::theVariableStillComesFirst() {
    QTemporaryDir dir;
    const QString named = dir.filePath("named");
    qputenv(history::kHistoryFolderVariable, named.toLocal8Bit());
    Desk desk(named, dir.filePath("sites"));

    desk.choose(dir.filePath("chosen"));
    // Kept for the starts without the variable; the history stays where it names.
    QCOMPARE(desk.settings.value(history::kHistoryFolderKey).toString(), dir.filePath("chosen"));
    QCOMPARE(folderOf(desk.store), QDir::toNativeSeparators(named));
    QCOMPARE(desk.h.boxes.informed.size(), std::size_t(1));
    const QString told = desk.h.boxes.informed[0].text;
    QVERIFY2(told.contains("TARVEL_HISTORY_DIR") && told.contains(QDir::toNativeSeparators(named)),
             qPrintable(told));
    QVERIFY(desk.send());
    QCOMPARE(history::HistoryStore(named.toStdString()).list().snapshots.size(), std::size_t(1));
    QCOMPARE(filesIn(dir.filePath("chosen")), qsizetype(0));
}

QTEST_MAIN(HistoryFolderTest)
#include "history_folder_test.moc"
