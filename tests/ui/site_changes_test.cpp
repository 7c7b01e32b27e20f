// Who last changed each field of a library's site, as the window records it
// on Save and names it in Compare with site..., for sites saved since the
// record was kept and for files of an earlier version alike.

#include "files/configuration_file.h"
#include "history/qt/technician.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "tests/support/file_bytes.h"
#include "tests/support/site_samples.h"
#include "tests/support/window_harness.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/window/site_commands.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>

using namespace tarvel;
using namespace tarvel::testing;

using namespace std::chrono;

namespace fs = std::filesystem;

class SiteChangesTest : public QObject {
    Q_OBJECT

private slots:
    void compareWithSiteNamesWhoLastChangedEachField();
    void aSaveRefusedOverAnotherTechniciansChangeNamesThem();
};

namespace {

// 2026-12-20 at `hour` UTC as the window shows it: local time, to the minute.
QString shownTime(int hour) {
    return QDateTime(QDate(2026, 12, 20), QTime(hour, 0), QTimeZone::utc())
        .toLocalTime()
        .toString("yyyy-MM-dd HH:mm");
}

// The Differences window's rows: field key -> "Last changed by" text.
std::map<std::string, QString> changedByColumn(ui::DifferencesWindow& list) {
    std::map<std::string, QString> rows;
    QTreeWidget* tree = list.list();
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        rows[tree->topLevelItem(row)->toolTip(0).toStdString()] = tree->topLevelItem(row)->text(3);
    return rows;
}

} // namespace

void SiteChangesTest::compareWithSiteNamesWhoLastChangedEachField() {
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    sites::SiteInfo made = named("Shop", "Jana");
    sites::stampSave(made, {"Jana", "OFFICE-PC"}, sys_days(year(2026) / 12 / 20) + hours(8));
    const fs::path shop = library.create(withCompany("0922"), made);
    // Files of an earlier version: signed by their last saver, or not at all.
    const fs::path signedOld = library.folder() / "Farm.tvl";
    writeBytes(signedOld, "[TCV]\r\neditTCV1_1=0911\r\n[Site]\r\nName=Farm\r\nTechnician=Ivan\r\n"
                          "Computer=HOME\r\nSaved=2026-12-20T07:00:00Z\r\n");
    const fs::path plainOld = library.folder() / "Gate.tvl";
    writeBytes(plainOld, "[TCV]\r\neditTCV1_1=0911\r\n[Site]\r\nName=Gate\r\n");

    // Eva changes the object code in the window and saves.
    qputenv(history::kTechnicianVariable, "Eva");
    QVERIFY(h.window->openFile(QString::fromStdU16String(shop.u16string())));
    h.config.setText("editPCO_3", "34CD");
    h.window->btnUlozitClick();
    QVERIFY(!h.window->isWindowModified());

    // The form as a read found the dialer.
    Configuration read = withCompany("0999");
    read.setText("memoSMSV1", "Fire");
    h.config = read;
    fs::path compared = shop;
    commands.setChooseSite([&](QWidget*, const std::vector<sites::SiteEntry>&, int) {
        return std::optional<fs::path>(compared);
    });
    commands.compareWithSiteAction()->trigger();
    ui::DifferencesWindow* list = h.window->differencesWindow();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->list()->headerItem()->text(3), QString("Last changed by"));
    auto rows = changedByColumn(*list);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows["editTCV1_1"], "Jana (OFFICE-PC), " + shownTime(8));
    QVERIFY2(rows["editPCO_3"].startsWith("Eva ("), qPrintable(rows["editPCO_3"]));
    QCOMPARE(rows["memoSMSV1"], "not changed since " + shownTime(8));

    // Each earlier file compares as its fields say, and names what it can.
    const struct {
        fs::path file;
        QString changedBy;
    } older[] = {
        {signedOld, "last saved by Ivan (HOME), " + shownTime(7)},
        {plainOld, "before this record was kept"},
    };
    for (const auto& c : older) {
        compared = c.file;
        commands.compareWithSiteAction()->trigger();
        Configuration theirs;
        openConfiguration(theirs, c.file);
        QCOMPARE(h.window->marks().count(), differences(read, theirs).size());
        rows = changedByColumn(*list);
        QCOMPARE(rows.size(), differences(read, theirs).size());
        for (const auto& [key, text] : rows)
            QCOMPARE(text, c.changedBy);
    }
    QVERIFY(h.boxes.shown.empty());
    qputenv(history::kTechnicianVariable, given);
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

void SiteChangesTest::aSaveRefusedOverAnotherTechniciansChangeNamesThem() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteInfo made = named("Shop", "Jana");
    sites::stampSave(made, {"Jana", "OFFICE-PC"}, sys_days(year(2026) / 12 / 20) + hours(8));
    const fs::path shop = commands.library().create(withCompany("0922"), made);
    QVERIFY(h.window->openFile(QString::fromStdU16String(shop.u16string())));
    // Meanwhile Peter saves the site on his laptop, over the shared folder.
    {
        sites::SiteFile site = sites::SiteFile::open(shop);
        Configuration config = site.configuration();
        config.setText("editPCO_3", "77EE");
        sites::SiteInfo info = site.info();
        sites::stampSave(info, {"Peter", "LAPTOP-7"}, sys_days(year(2026) / 12 / 20) + hours(9));
        site.save(config, info);
    }
    h.config.setText("editTCV1_2", "0933");
    h.boxes.answerYes = false; // not over Peter's change: compared with it instead
    h.window->btnUlozitClick();
    ui::DifferencesWindow* list = h.window->differencesWindow();
    QVERIFY(list && list->isVisible());
    const auto rows = changedByColumn(*list);
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows.at("editPCO_3"), "Peter (LAPTOP-7), " + shownTime(9));
    QCOMPARE(rows.at("editTCV1_2"), "not changed since " + shownTime(8));
}

QTEST_MAIN(SiteChangesTest)
#include "site_changes_test.moc"
