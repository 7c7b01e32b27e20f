// The Sites window over a library in a temporary folder: its list, search and
// filters, the template state and order it shows, the folder it follows while
// shown, where it opens, and a sync service's copy merged through the preview.

#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "tests/support/file_bytes.h"
#include "tests/support/screen_placement.h"
#include "tests/support/site_samples.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/merge_versions_dialog.h"
#include "ui/sites_window.h"
#include "ui/window/site_commands.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

using namespace std::chrono;

namespace fs = std::filesystem;

// Each slot builds a temporary folder with a library of its own and drives a real Sites window
// over it through its buttons, search and filters. Questions that would stop the test in a dialog
// go to callbacks set on the window, which read and fill local variables; message boxes go to a
// recorder that is expected to stay empty. After each step the test compares the table with the
// files, often relying on the rows the previous step left. The slots share no members, so one can
// run without the others.
class SitesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, in the order declared here; a new test needs its
    // line here besides its body.
    void windowListsSearchesAndKeepsTheLibrary();
    void templateStateAndOrderTellTheTruth();
    void windowFollowsWhatOtherProgramsDoInTheLibrary();
    void windowOpensWholeOnItsScreen();
    void siteSavesAreSignedAndTheWindowFiltersByWhoSavedThem();
    void aSyncServicesCopyIsOneSiteOfTwoVersionsMergedThroughThePreview();
    void everyCopyOfASiteIsMergedOneAfterAnother();
};

void SitesWindowTest::windowListsSearchesAndKeepsTheLibrary() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    // The names also fix the row numbers used below: sorted by name, Bakery is row 0, Farm row 1
    // and Shop row 2.
    library.create(withNumber("1"), named("Bakery", "Peter"));
    const fs::path farm = library.create(withNumber("2"), named("Farm", "Jana"));
    library.saveTemplate(company());
    library.create(withNumber("3"), appliedBeforeAChange("Shop", "Jana"));

    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    // The callback reads this by reference at the moment of the click, so the reply has to be set
    // before Rename or Duplicate is pressed.
    std::optional<QString> answer;
    window.setAskName([&](QWidget*, const QString&, const QString&) { return answer; });
    bool confirm = false;
    window.setConfirm([&](QWidget*, const QString&) { return confirm; });
    window.show();

    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, ui::SitesWindow::Name)->text(), QString("Shop"));
    QCOMPARE(table->item(2, ui::SitesWindow::Template)->text(), QString("Company"));
    QCOMPARE(table->item(2, ui::SitesWindow::InLine)->text(), QString("template changed"));
    QVERIFY(!window.search()->accessibleName().isEmpty());
    QVERIFY(!table->accessibleName().isEmpty());

    // Case does not matter, and a word may match any of several columns: "jana" finds the customer
    // of Farm and of Shop. Typing on to "jana farm" asks for both words, one met by the customer
    // and the other by the name, which leaves Farm alone.
    QTest::keyClicks(window.search(), "jana");
    QCOMPARE(visibleRows(table), 2);
    QTest::keyClicks(window.search(), " farm");
    QCOMPARE(visibleRows(table), 1);
    // Down to one site, it is the chosen one, ready to be opened.
    QCOMPARE(window.chosen(), std::optional<fs::path>(farm));
    QVERIFY(window.button("sitesOpen")->isEnabled());
    window.search()->clear();

    // The site whose template changed may be updated; the others not.
    QVERIFY(window.choose(farm));
    QVERIFY(!window.button("sitesUpdate")->isEnabled());
    answer = "Farm North";
    window.button("sitesRename")->click();
    // Still row 1, as Farm North also sorts between Bakery and Shop.
    QCOMPARE(table->item(1, ui::SitesWindow::Name)->text(), QString("Farm North"));
    // A rename moves the file along with the name, so from here on the site is reached by this
    // path and no longer by the one create() returned.
    const fs::path renamed = library.folder() / "Farm North.tvl";
    QVERIFY(fs::exists(renamed));
    answer = "Farm South";
    // Nothing is chosen anew in between: the renamed site stays the chosen one, and Duplicate
    // copies it under the new answer.
    window.button("sitesDuplicate")->click();
    QCOMPARE(table->rowCount(), 4);

    // Delete asks; No keeps it, Yes moves it to deleted/, from where it is restored.
    QVERIFY(window.choose(renamed));
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 4);
    confirm = true;
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 3);
    window.showDeleted(true);
    QCOMPARE(table->rowCount(), 1);
    // One button serves both lists. Its text follows the list shown, while the object name it is
    // found by stays the same.
    QCOMPARE(window.button("sitesDelete")->text(), QString("Re&store"));
    QVERIFY(window.choose(library.deletedFolder() / "Farm North.tvl"));
    window.button("sitesDelete")->click();
    QCOMPARE(table->rowCount(), 0);
    window.showDeleted(false);
    // The three sites left after the delete and the restored one: Bakery, Farm North, Farm South
    // and Shop.
    QCOMPARE(table->rowCount(), 4);
    QVERIFY(boxes.shown.empty());
}

void SitesWindowTest::templateStateAndOrderTellTheTruth() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    library.saveTemplate(company());
    sites::SiteInfo current = named("Po\u0161ta", "");
    // The record goes into the site's info, so it has to be made before create() writes that info
    // to the file. This site matches both its record and the saved template, hence "yes".
    sites::recordTemplate(company(), current);
    library.create(withCompany("1"), current);
    sites::SiteInfo differs = named("\u013Dubica", "");
    sites::recordTemplate(company(), differs);
    // The record is up to date with the template, but one value in the configuration is not the
    // template's. That must read as "site differs" and not as "template changed".
    Configuration unticked = withCompany("2");
    unticked.setText("editPCO_3", "77"); // a row left out when it was applied
    library.create(unticked, differs);
    library.create(withCompany("3"), appliedBeforeAChange("Kov\u00E1\u010D", ""));
    sites::SiteInfo elsewhere = named("Zvolen", "");
    sites::recordTemplate(company(), elsewhere);
    // The library holds only the Company template, so there is nothing to compare this site with,
    // however well its values fit.
    elsewhere.templateName = "From a file";
    library.create(withCompany("4"), elsewhere);

    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    // Set explicitly, so that the expected order does not depend on the language of the machine
    // running the test.
    window.setSortLanguage(QLocale("sk"));
    window.show();
    QTableWidget* table = window.table();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, ui::SitesWindow::Name)->text() + ": " +
                    table->item(row, ui::SitesWindow::InLine)->text();
    QCOMPARE(rows, (QStringList{QString::fromUtf8("Kov\u00E1\u010D: template changed"),
                                QString::fromUtf8("\u013Dubica: site differs"),
                                QString::fromUtf8("Po\u0161ta: yes"),
                                QString::fromUtf8("Zvolen: template not in the library")}));
    // An update from the template changes the first two; the filter shows them.
    window.showOnlyChangedTemplates(true);
    QCOMPARE(visibleRows(table), 2);
}

namespace {

// The search and the filters hide rows without removing them, so rowCount() still counts every
// listed site and the hidden ones have to be skipped here.
QStringList shownNames(const QTableWidget* table) {
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        if (!table->isRowHidden(row))
            names << table->item(row, ui::SitesWindow::Name)->text();
    return names;
}

constexpr int kWatchTimeout = 30000; // ms; the folder's news arrive at once, but under load

} // namespace

// A site copied into the library (a plain configuration named only by its
// file), one removed and one changed by another program: the open window
// lists each without being asked, keeping the chosen site and the search;
// hidden, it holds no folder (Windows would keep it from being renamed).
void SitesWindowTest::windowFollowsWhatOtherProgramsDoInTheLibrary() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    const fs::path posta =
        library.create(withNumber("1"), named("Po\u0161ta \u00D4\u010Dov\u00E1", ""));
    const fs::path zabka = library.create(withNumber("2"), named("\u017Dabka \u0164ahanovce", ""));
    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    window.setSortLanguage(QLocale("sk"));
    // Following starts with show(), not with the constructor.
    QVERIFY(window.followedFolders().isEmpty());
    window.show();
    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(
        window.followedFolders().contains(QString::fromStdU16String(library.folder().u16string())));
    QVERIFY(window.choose(zabka));

    const fs::path lekaren =
        library.folder() / fs::path(u8"Lek\u00E1re\u0148 \u013Duboch\u0148a.tvl");
    // Written past the library object, so the window can learn of the file only from the folder
    // itself.
    writeBytes(lekaren, "[TCV]\r\neditTCV1_1=0905111222\r\n");
    const QStringList three{QString::fromUtf8("Lek\u00E1re\u0148 \u013Duboch\u0148a"),
                            QString::fromUtf8("Po\u0161ta \u00D4\u010Dov\u00E1"),
                            QString::fromUtf8("\u017Dabka \u0164ahanovce")};
    // The news of a change reaches the window through the event loop. This macro runs the loop and
    // compares again until the lists agree or the time is up; a plain QCOMPARE would see the old
    // list.
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), three, kWatchTimeout);
    QCOMPARE(window.chosen(), std::optional<fs::path>(zabka));

    // Another program's save replaces the file: its new customer, matched by the search.
    sites::SiteFile site = sites::SiteFile::open(posta);
    sites::SiteInfo info = site.info();
    info.customer = "Slovensk\u00E1 po\u0161ta";
    site.save(site.configuration(), info);
    // Both sites listed with a customer column so far have an empty one. The save is already on
    // disk, but the window has not yet handled the news, so this is the width before the longer
    // customer arrives.
    const int customerWidth = table->columnWidth(ui::SitesWindow::Customer);
    QTest::keyClicks(window.search(), "slovensk");
    // The word stands only in the new customer, not in the site's name, so the row can appear only
    // once the file has been read again.
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), QStringList{three[1]}, kWatchTimeout);
    QVERIFY(table->columnWidth(ui::SitesWindow::Customer) > customerWidth);
    // Listed again while the search hides the others, the columns still fit them all.
    library.create(withNumber("3"), named("Zvolen", "A customer of a name longer than the others"));
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() == 4, kWatchTimeout);
    const int longest = table->columnWidth(ui::SitesWindow::Customer);
    window.search()->clear();
    // Fits the column again with no row hidden. An unchanged width proves that the long customer
    // of the hidden Zvolen was already allowed for.
    table->resizeColumnToContents(ui::SitesWindow::Customer);
    QCOMPARE(table->columnWidth(ui::SitesWindow::Customer), longest);
    library.remove(library.folder() / "Zvolen.tvl");

    // This removes the chosen site itself. The wait below covers the removal of Zvolen as well,
    // since both must be gone for the lists to agree.
    fs::remove(zabka);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), (QStringList{three[0], three[1]}), kWatchTimeout);

    window.hide();
    QVERIFY(window.followedFolders().isEmpty());
    // Removed while nothing is followed, so no news of it will come. show() has to read the folder
    // again at once, which is why the list below is compared without waiting.
    fs::remove(lekaren);
    window.show();
    QCOMPARE(shownNames(table), QStringList{three[1]});
    QVERIFY(boxes.shown.empty());
}

// Opens the window over a parent of 400 by 300 at three places. At the bottom right the parent
// starts 150 pixels left of the corner and 100 above it, so most of it lies off the screen and a
// window simply centred on it would too. The library stays empty, as only the geometry counts.
void SitesWindowTest::windowOpensWholeOnItsScreen() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        QPoint parentAt;
    } cases[] = {
        {"bottom-right", room.bottomRight() - QPoint(150, 100)},
        {"top-left", room.topLeft()},
        {"middle", room.center() - QPoint(200, 150)},
    };
    for (const auto& c : cases) {
        QWidget parent;
        parent.resize(400, 300);
        parent.move(c.parentAt);
        // The parent is shown first, so that it has its place on the screen when the window opens
        // over it.
        parent.show();
        RecordedBoxes boxes;
        ui::SitesWindow window(library, nullptr, boxes, &parent);
        window.show();
        // The window with its frame; a window that its buttons keep wider
        // than the screen starts at its left edge.
        const QRect at = window.frameGeometry();
        const QString said = tarvel::testing::placementText(c.name, at, room);
        QVERIFY2(at.left() >= room.left() && at.top() >= room.top(), qPrintable(said));
        // minimumSizeHint() leaves out the frame, while frameGeometry() includes it. On a screen
        // with 1024 pixels of room, a hint of 1008 must still fit across, and one of 1009 only has
        // to start at the left edge.
        const bool fitsAcross = window.minimumSizeHint().width() + 16 <= room.width();
        QVERIFY2(fitsAcross ? at.right() <= room.right() : at.left() == room.left(),
                 qPrintable(said));
        // Height has no such exception: the bottom edge must stay on the screen in every case.
        // bottom() and right() of a QRect are the last pixels inside it, hence "<=".
        QVERIFY2(at.bottom() <= room.bottom(), qPrintable(said));
    }
}

void SitesWindowTest::siteSavesAreSignedAndTheWindowFiltersByWhoSavedThem() {
    // Kept for the end of the test, and taken out of the environment meanwhile so that the
    // technician's name comes from the settings below.
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    qunsetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    settings.setValue(history::kTechnicianKey, QString::fromUtf8("Jana Nováková"));
    WindowHarness h(nullptr, kTwoPorts, &settings);
    ui::SiteCommands& commands = h.window->sites();
    // Set before the library is asked for, so that the sites created below go to the temporary
    // folder.
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();
    const fs::path shop = library.create(withNumber("0911"), named("Shop", "Jana"));
    const fs::path farm = library.create(withNumber("0922"), named("Farm", "Peter"));
    library.create(withNumber("0933"), named("Mill", "Eva")); // never saved here
    const QString plain = dir.filePath("plain.tvl");
    saveConfiguration(withNumber("0944"), plain.toStdString());

    // Saves the way a user does: opens the file in the main window, changes a number so that the
    // file gets a new value, and presses the save button.
    const auto saveFrom = [&](const QString& file, const char* number) {
        QVERIFY(h.window->openFile(file));
        h.config.setText("editTCV1_1", number);
        h.window->btnUlozitClick();
    };
    // A second of room on both sides, because the stamp may hold whole seconds only: a save at
    // 10:00:00.7 written as 10:00:00 would otherwise seem earlier than a start at 10:00:00.4.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    saveFrom(QString::fromStdU16String(shop.u16string()), "0912");
    // The harness's window shares this settings object, so the next save is signed with the new
    // name without opening the window again.
    settings.setValue(history::kTechnicianKey, "Peter");
    saveFrom(QString::fromStdU16String(farm.u16string()), "0923");
    saveFrom(plain, "0945");
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
    QVERIFY(h.boxes.shown.empty());

    // Read back from the disk, so that the file is checked and not what the window remembers.
    const sites::SiteInfo shopInfo = sites::SiteFile::open(shop).info();
    QCOMPARE(shopInfo.technician, std::string("Jana Nováková"));
    QCOMPARE(shopInfo.computer, history::computerName());
    const QDateTime saved =
        QDateTime::fromString(QString::fromStdString(shopInfo.saved), Qt::ISODate);
    QVERIFY2(saved >= before && saved <= after, shopInfo.saved.c_str());
    QCOMPARE(shopInfo.customer, std::string("Jana")); // the rest of the record stays
    QCOMPARE(sites::SiteFile::open(farm).info().technician, std::string("Peter"));
    // A file of no site gains no site section.
    QVERIFY(readBytes(plain.toStdString()).find("[Site]") == std::string::npos);

    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    QComboBox* technicians = window->technicianFilter();
    QVERIFY(!technicians->accessibleName().isEmpty());
    // Entry 0 stands for everyone, followed by those who saved a site. Eva is missing: she is the
    // customer of Mill, which nobody has signed.
    QCOMPARE(technicians->count(), 3);
    QCOMPARE(technicians->itemText(1), QString::fromUtf8("Jana Nováková"));
    QCOMPARE(technicians->itemText(2), QString("Peter"));
    QTableWidget* table = window->table();
    const auto shown = [table] {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            if (!table->isRowHidden(row))
                names << table->item(row, ui::SitesWindow::Name)->text() + "/" +
                             table->item(row, ui::SitesWindow::SavedBy)->text();
        return names;
    };
    QCOMPARE(shown(), (QStringList{"Farm/Peter", "Mill/", "Shop/Jana Nováková"}));
    technicians->setCurrentIndex(2);
    QCOMPARE(shown(), QStringList{"Farm/Peter"});
    // With the search, both must match.
    window->search()->setText("Shop");
    QCOMPARE(shown(), QStringList());
    technicians->setCurrentIndex(1);
    QCOMPARE(shown(), QStringList{"Shop/Jana Nováková"});
    // Row 2 is Shop even with the filter on, since the hidden Farm and Mill keep rows 0 and 1.
    QVERIFY(table->item(2, ui::SitesWindow::SavedBy)
                ->toolTip()
                .contains(QString::fromStdString(history::computerName())));
    // Export writes the sites shown.
    const QString report = dir.filePath("sites.csv");
    QString proposed;
    // Takes the place of the file dialog: it notes the path the window proposes, but answers with
    // one in the temporary folder, so nothing is written to the user's own.
    window->setAskExportPath([&](QWidget*, const QString& name) {
        proposed = name;
        return std::optional(report);
    });
    window->findChild<QPushButton*>("sitesExport")->click();
    // The dialog starts in Documents, as the other file dialogs do.
    QVERIFY2(QFileInfo(proposed).isAbsolute(), qPrintable(proposed));
    QCOMPARE(QFileInfo(proposed).absolutePath(), ui::startFolder());
    QCOMPARE(QFileInfo(proposed).fileName(), QString("sites.csv"));
    QVERIFY(h.boxes.shown.empty());
    const std::string written = readBytes(report.toStdString());
    // The line breaks at both ends make this match a whole line: name, customer, three empty
    // columns and the technician.
    QVERIFY2(written.find("\r\nShop,Jana,,,,Jana Nováková\r\n") != std::string::npos,
             written.c_str());
    QVERIFY(written.find("Farm") == std::string::npos);
    // Sites... chosen again while the window is open lists the library as it is now.
    window->search()->clear();
    // Both the search and the filter have to be cleared, as Bakery has no technician and would
    // stay hidden.
    technicians->setCurrentIndex(0);
    library.create(withNumber("0955"), named("Bakery", ""));
    // shown() still reads the table fetched earlier, so this also relies on the open window being
    // listed again and not replaced by a new one.
    commands.showSites();
    QCOMPARE(shown(), (QStringList{"Bakery/", "Farm/Peter", "Mill/", "Shop/Jana Nováková"}));
    // qgetenv() gives an empty value for a variable that is not set, so an empty one is removed
    // again instead of being left set to nothing.
    qputenv(history::kTechnicianVariable, given);
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

// Over a main window near a corner of the screen, or on a screen smaller
// than itself, the Sites window opens whole, with room for its frame.

void SitesWindowTest::aSyncServicesCopyIsOneSiteOfTwoVersionsMergedThroughThePreview() {
    // The merge runs twice over the same two files: first cancelled, which must leave both as they
    // were, then accepted.
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    sites::SiteInfo mine = named("Shop", "Jana");
    // Fixed days instead of the clock: the site is saved on the 20th and the copy, which starts
    // from the same info, a day later by someone else.
    sites::stampSave(mine, {"Jana Nováková", "van-2"}, sys_days(year(2026) / 12 / 20));
    const fs::path site = library.create(withCompany("0911"), mine);
    sites::SiteInfo theirs = mine;
    sites::stampSave(theirs, {"Peter", "laptop-7"}, sys_days(year(2026) / 12 / 21));
    // The copy differs from the site in two fields, the number and the console's code. Only the
    // second will be taken, so the merge has to keep one value from each version.
    Configuration copied = withCompany("0922");
    copied.setText("editPCO_3", "99EE");
    // The copy sits beside the site, and its file name starts with the site's own; the window
    // lists the two as one row.
    const fs::path copy = site.parent_path() / "Shop (Peter's conflicted copy 2026-12-21).tvl";
    QVERIFY(sites::createSiteFile(copy, copied, theirs));
    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    window.show();

    QTableWidget* table = window.table();
    QCOMPARE(table->rowCount(), 1);
    // "Shop (2 versions)" where the English plural forms are loaded.
    QVERIFY(table->item(0, ui::SitesWindow::Name)->text().startsWith("Shop (2 version"));
    QVERIFY(!window.button("sitesMerge")->isEnabled());
    QVERIFY(window.choose(site));
    QVERIFY(window.button("sitesMerge")->isEnabled());

    QStringList headers;
    int rows = 0;
    bool merge = false;
    // Called in place of showing the preview. The result stands for the user's answer: true merges
    // what is ticked, false cancels and discards the ticks.
    window.setRunMerge([&](ui::MergeVersionsDialog& preview) {
        QTableWidget* fields = preview.table();
        rows = fields->rowCount();
        for (int column = 0; column < fields->columnCount(); ++column)
            headers << fields->horizontalHeaderItem(column)->text();
        // Nothing ticked at first; the console's code is taken from the copy.
        for (int row = 0; row < rows; ++row) {
            // Something ticked beforehand ends the preview as cancelled, so the merge expected
            // further down does not happen and the test fails there.
            if (fields->item(row, 0)->checkState() != Qt::Unchecked)
                return false;
            if (fields->item(row, ui::MergeVersionsDialog::ThatVersion)->text() == "99EE")
                fields->item(row, 0)->setCheckState(Qt::Checked);
        }
        return merge;
    });
    // Cancelled: both versions stay.
    window.button("sitesMerge")->click();
    // One row for each field that differs: editTCV1_1 and editPCO_3.
    QCOMPARE(rows, 2);
    QVERIFY2(headers.join('|').contains(QString::fromUtf8("Jana Nováková")),
             qPrintable(headers.join('|')));
    QVERIFY(headers.join('|').contains("Peter on laptop-7"));
    QVERIFY(fs::exists(copy));

    merge = true;
    window.button("sitesMerge")->click();
    QVERIFY(boxes.shown.empty());
    const sites::SiteFile merged = sites::SiteFile::open(site);
    QCOMPARE(valueIn(merged.configuration(), "editPCO_3"), std::string("99EE"));
    // Not ticked, so the site keeps its own 0911 and the copy's 0922 is dropped.
    QCOMPARE(valueIn(merged.configuration(), "editTCV1_1"), std::string("0911"));
    QVERIFY(!fs::exists(copy));
    // The merged copy is not erased but moved to the deleted sites, from where it can be had back.
    QCOMPARE(library.listDeleted().sites.size(), std::size_t(1));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, ui::SitesWindow::Name)->text(), QString("Shop"));
    QVERIFY(!window.button("sitesMerge")->isEnabled());
}

void SitesWindowTest::everyCopyOfASiteIsMergedOneAfterAnother() {
    QTemporaryDir dir;
    sites::SiteLibrary library(dir.filePath("sites").toStdString());
    sites::SiteInfo mine = named("Shop", "Jana");
    sites::stampSave(mine, {"Jana", "OFFICE"}, sys_days(year(2026) / 12 / 20));
    const fs::path site = library.create(withCompany("0911"), mine);
    // Three laptops changed one field each offline; the services kept each
    // save as a copy of its own.
    const struct {
        // For each laptop: the file name its copy got, who saved it, the one field changed and the
        // new value. The same table is used at the end to check the merged site.
        const char* copy;
        const char* technician;
        const char* field;
        const char* value;
    } versions[] = {
        {"Shop (Peter's conflicted copy 2026-12-21).tvl", "Peter", "editTCV1_2", "0922"},
        {"Shop.sync-conflict-20261221-101500-ABCDEFG.tvl", "Eva", "memoSMSV1", "Fire"},
        {"Shop-LAPTOP7.tvl", "Ivan", "editPCO_3", "77EE"},
    };
    for (const auto& v : versions) {
        const fs::path copy = site.parent_path() / v.copy;
        // Each copy starts as the site's own file, so it differs from the site by its one change
        // alone.
        fs::copy_file(site, copy);
        sites::SiteFile opened = sites::SiteFile::open(copy);
        Configuration config = opened.configuration();
        config.setText(v.field, v.value);
        sites::SiteInfo info = opened.info();
        // Stamped before the save, which gets the changed values and the new signature together;
        // the technician named here is the one expected as the field's author at the end.
        sites::stampSave(info, {v.technician, "LAPTOP"}, sys_days(year(2026) / 12 / 21));
        opened.save(config, info);
    }
    RecordedBoxes boxes;
    ui::SitesWindow window(library, nullptr, boxes);
    window.show();
    QVERIFY(window.table()->item(0, ui::SitesWindow::Name)->text().startsWith("Shop (4 version"));

    // Each preview ticks what its version changed; the second is cancelled.
    QStringList titles;
    std::vector<QString> takenFrom;
    // The number of the preview to cancel, counted from 1. With 0 none is cancelled, because a
    // preview adds its title before the comparison and the count is then at least 1.
    int cancelAt = 2;
    window.setRunMerge([&](ui::MergeVersionsDialog& preview) {
        titles << preview.windowTitle();
        if (titles.size() == cancelAt)
            return false;
        QTableWidget* fields = preview.table();
        for (int row = 0; row < fields->rowCount(); ++row) {
            // Ticking every row would undo earlier merges. Once Peter's 0922 is in the site, Eva's
            // copy still holds the old editTCV1_2, so that field differs as well; its changer is
            // not Eva, and the row stays unticked.
            const QString changer = fields->item(row, ui::MergeVersionsDialog::ThatVersion)
                                        ->data(ui::MergeVersionsDialog::ChangedByRole)
                                        .toString();
            // Only what the version's own technician changed; the rest of it
            // is older than the site's.
            if (changer.startsWith("Peter (") || changer.startsWith("Eva (") ||
                changer.startsWith("Ivan (")) {
                fields->item(row, ui::MergeVersionsDialog::Caption)->setCheckState(Qt::Checked);
                takenFrom.push_back(changer);
            }
        }
        return true;
    });
    QVERIFY(window.choose(site));
    window.button("sitesMerge")->click();
    QCOMPARE(titles.size(), 2); // nothing more after the cancel
    QVERIFY2(titles[0].contains("version 1 of 3"), qPrintable(titles.join('|')));
    // The first preview was accepted before the cancel, and its merge stands: four versions became
    // three, and one copy went to the deleted sites.
    QVERIFY(window.table()->item(0, ui::SitesWindow::Name)->text().startsWith("Shop (3 version"));
    QCOMPARE(library.listDeleted().sites.size(), std::size_t(1));

    cancelAt = 0;
    // The titles are also the count of previews, so they start again from nothing for the second
    // run.
    titles.clear();
    QVERIFY(window.choose(site));
    window.button("sitesMerge")->click();
    QCOMPARE(titles.size(), 2);
    // The numbering covers the copies still there, so it starts afresh with two and does not go on
    // from the first run.
    QVERIFY2(titles[1].contains("version 2 of 2"), qPrintable(titles.join('|')));
    QVERIFY(boxes.shown.empty());
    QCOMPARE(window.table()->rowCount(), 1);
    QCOMPARE(window.table()->item(0, ui::SitesWindow::Name)->text(), QString("Shop"));
    QVERIFY(!window.button("sitesMerge")->isEnabled());
    QCOMPARE(library.listDeleted().sites.size(), std::size_t(3));
    const sites::SiteFile merged = sites::SiteFile::open(site);
    for (const auto& v : versions) {
        QCOMPARE(valueIn(merged.configuration(), v.field), std::string(v.value));
        // A merged field keeps the technician who changed it on the laptop, so its history does
        // not name whoever ran the merge.
        QCOMPARE(merged.changes().of(*catalogue::find(v.field))->author.technician,
                 std::string(v.technician));
        QVERIFY(!fs::exists(site.parent_path() / v.copy));
    }
    // Gathered over both runs and not cleared in between. The cancelled preview returned before
    // ticking anything, so it added none.
    QCOMPARE(takenFrom.size(), std::size_t(3)); // one field from each version
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(SitesWindowTest)
#include "sites_window_test.moc"
