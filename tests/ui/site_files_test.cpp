// The main window's site files: a Save that finds the file changed by another
// program, a new site and its name, Compare with a site, and a site open in
// another window.

#include "history/qt/history_place.h"
#include "history/qt/technician.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "sites/site_lock.h"
#include "tests/support/file_bytes.h"
#include "tests/support/site_samples.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/apply_template_dialog.h"
#include "ui/dialogs/new_site_dialog.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/form_document.h"
#include "ui/sites_window.h"
#include "ui/window/site_commands.h"
#include <QTreeWidget>

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

using namespace std::chrono;

namespace fs = std::filesystem;

// Exercises saving, creating, comparing and locking site files, mostly by driving a main window
// from WindowHarness and then reading back both the window and the files on disk. QTest runs each
// private slot as a test of its own, and each one that touches files builds its own temporary
// folder, so no state passes between them. Questions are answered through `h.boxes`, and dialogs
// through handlers that must be installed before the command that opens them. The box lists grow
// for as long as a harness lives, so the expected counts are running totals.
class SiteFilesTest : public QObject {
    Q_OBJECT

private slots:
    void saveOfAFileChangedElsewhereAsksFirst();
    void newSiteDialogWaitsForAFreeName();
    void newSiteFromTheFormTakesTheDialogsTexts();
    void compareWithSiteMarksWhatTheDialerHoldsOtherwise();
    void aSiteOpenElsewhereIsMarkedAndOpensReadOnlyUnlessTakenOver();
};

void SiteFilesTest::saveOfAFileChangedElsewhereAsksFirst() {
    QTemporaryDir dir;
    WindowHarness h;
    const QString path = dir.filePath("site.tvl");
    saveConfiguration(withNumber("0911"), path.toStdString());
    QVERIFY(h.window->openFile(path));
    saveConfiguration(withNumber("0922"), path.toStdString()); // another program
    // The second number tells the two outcomes apart: the form now holds 0911 and 0933 while the
    // disk holds 0922 alone. The first number is filled, which a number in second place needs in
    // order to be kept.
    h.config.setText("editTCV1_2", "0933");

    h.boxes.answerYes = false;
    h.window->btnUlozitClick();
    QCOMPARE(h.boxes.questions.size(), std::size_t(1));
    QVERIFY(h.boxes.questions[0].text.contains("site.tvl was changed by another program"));
    Configuration onDisk;
    openConfiguration(onDisk, path.toStdString());
    QCOMPARE(valueIn(onDisk, "editTCV1_1"), std::string("0922"));
    QVERIFY(h.window->marks().count() > 0); // compared with theirs instead
    QVERIFY(h.window->isWindowModified());

    // Yes writes the whole form and merges nothing: 0922 gives way to the form's 0911, and 0933
    // arrives with it.
    h.boxes.answerYes = true;
    h.window->btnUlozitClick();
    openConfiguration(onDisk, path.toStdString());
    QCOMPARE(valueIn(onDisk, "editTCV1_1"), std::string("0911"));
    QCOMPARE(valueIn(onDisk, "editTCV1_2"), std::string("0933"));
    // Saved here, the next save needs no question.
    h.window->btnUlozitClick();
    // Still two, one from each earlier save: the accepted save made the file on disk the one this
    // window knows.
    QCOMPARE(h.boxes.questions.size(), std::size_t(2));
}

// Needs no window or library: the dialog gets a proposed name and the names already taken, and is
// checked through its OK button and problem label as the name changes.
void SiteFilesTest::newSiteDialogWaitsForAFreeName() {
    ui::NewSiteDialog dialog("site", {"Bakery", "Farm"});
    QVERIFY(dialog.okButton()->isEnabled());
    struct Case {
        const char* name;
        bool accepted;
    };
    // Names are compared trimmed and without regard to case, but as a whole: "bakery" meets Bakery
    // and " Farm " meets Farm, while "Farm 2" is free.
    const Case cases[] = {{"", false},       {"   ", false},    {"Shop", true},
                          {"bakery", false}, {" Farm ", false}, {"Farm 2", true}};
    for (const Case& c : cases) {
        dialog.name()->setText(c.name);
        QVERIFY2(dialog.okButton()->isEnabled() == c.accepted, c.name);
        // A taken name says why; an empty one needs no words.
        const bool taken = !c.accepted && !QString(c.name).trimmed().isEmpty();
        // The dialog is never shown, so isVisible() would be false for the label whatever its
        // state; isVisibleTo() asks whether it would appear along with the dialog. For "   " the
        // trimmed name is empty, so OK is disabled and the label stays hidden.
        QVERIFY2(dialog.problem()->isVisibleTo(&dialog) == taken, c.name);
    }
    for (QLineEdit* field : {dialog.name(), dialog.customer(), dialog.address(), dialog.notes()})
        QVERIFY(!field->accessibleName().isEmpty());
}

void SiteFilesTest::newSiteFromTheFormTakesTheDialogsTexts() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    // One site beforehand, so that a count of one after the cancelled dialog proves nothing was
    // added.
    commands.library().create(withNumber("1"), named("Bakery", "Peter"));
    const QString loose = dir.filePath("gate.tvl");
    saveConfiguration(withNumber("0911"), loose.toStdString());
    QVERIFY(h.window->openFile(loose));

    QString proposed;
    // Captured by reference: the same handler cancels the first run and accepts the second, once
    // this is flipped.
    bool accept = false;
    // Serves two dialogs: the template preview is accepted as it stands, the new site dialog is
    // filled in, and anything else is cancelled.
    commands.setRunDialog([&](QDialog& dialog) {
        if (qobject_cast<ui::ApplyTemplateDialog*>(&dialog))
            return true;
        auto* site = qobject_cast<ui::NewSiteDialog*>(&dialog);
        if (!site)
            return false;
        // Read before the next line overwrites it; the proposal comes from the open file's name,
        // gate.tvl.
        proposed = site->name()->text();
        site->name()->setText("Gate North");
        QTest::keyClicks(site->customer(), "Jana");
        QTest::keyClicks(site->address(), "Hlavna 1");
        QTest::keyClicks(site->notes(), "key at the neighbour");
        return accept && site->okButton()->isEnabled();
    });
    QVERIFY(commands.applyToForm(company())); // recorded in the new site too
    commands.showSites();
    ui::SitesWindow* window = commands.sitesWindow();
    window->button("sitesNew")->click();
    QCOMPARE(proposed, QString("gate"));
    QCOMPARE(commands.library().list().sites.size(), std::size_t(1)); // cancelled

    accept = true;
    window->button("sitesNew")->click();
    const auto site = commands.library().findSite("Gate North");
    QVERIFY(site);
    QCOMPARE(site->info.customer, std::string("Jana"));
    QCOMPARE(site->info.address, std::string("Hlavna 1"));
    QCOMPARE(site->info.notes, std::string("key at the neighbour"));
    // The template was applied while the form still belonged to gate.tvl, so its digest and its
    // 12AB reach the site only if creation carries over the form's unsaved record and values.
    QCOMPARE(site->info.templateDigest, company().digest());
    QCOMPARE(valueIn(sites::SiteFile::open(site->file).configuration(), "editPCO_3"),
             std::string("12AB"));
    // The form belongs to the new site, as it is.
    QCOMPARE(h.window->document().path(), QString::fromStdU16String(site->file.u16string()));
    QVERIFY(!h.window->isWindowModified());
    QCOMPARE(window->chosen(), std::optional<fs::path>(site->file));
    QVERIFY(h.boxes.shown.empty());
}

void SiteFilesTest::compareWithSiteMarksWhatTheDialerHoldsOtherwise() {
    QTemporaryDir dir;
    WindowHarness h;
    ui::SiteCommands& commands = h.window->sites();
    commands.setLibraryFolder(dir.filePath("sites").toStdString());
    sites::SiteLibrary& library = commands.library();

    // An empty library: said so, nothing compared.
    commands.compareWithSiteAction()->trigger();
    QCOMPARE(h.boxes.informed.size(), std::size_t(1));
    QCOMPARE(h.window->marks().count(), std::size_t(0));

    sites::SiteInfo signedInfo = named("Shop", "Jana");
    sites::stampSave(signedInfo, {"Jana Nováková", "van-2"}, sys_days(year(2026) / 12 / 20));
    library.create(withNumber("0911"), named("Bakery", "Eva"));
    const fs::path shop = library.create(withCompany("0922"), signedInfo);
    // The form as a read found the dialer: another number, the same console.
    Configuration read = withCompany("0999");
    // Set directly, not by opening a file, so the form has values but no site of its own.
    h.config = read;
    std::vector<std::string> offered;
    // Neither an index nor the -1 for no site, so a handler that never ran can't pass for either
    // answer.
    int preselected = -2;
    commands.setChooseSite([&](QWidget*, const std::vector<sites::SiteEntry>& list, int first) {
        for (const sites::SiteEntry& site : list)
            offered.push_back(site.info.name);
        preselected = first;
        return std::optional<fs::path>(shop);
    });
    commands.compareWithSiteAction()->trigger();
    // Checked before the second comparison, which appends both names again.
    QCOMPARE(offered, (std::vector<std::string>{"Bakery", "Shop"}));
    QCOMPARE(preselected, -1); // the form belongs to no site
    QCOMPARE(h.window->marks().count(), std::size_t(1));
    QVERIFY(h.window->marks().isMarked(*catalogue::find("editTCV1_1")));
    ui::DifferencesWindow* list = h.window->differencesWindow();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->list()->topLevelItemCount(), 1);
    // Column 1 holds the form's value and column 2 the site's.
    QCOMPARE(list->list()->topLevelItem(0)->text(1), QString("0999"));
    QCOMPARE(list->list()->topLevelItem(0)->text(2), QString("0922"));
    // The saver may be named in the window title or in its first label; either satisfies the
    // check.
    QVERIFY2(list->windowTitle().contains(QString::fromUtf8("saved by Jana Nováková on van-2")) ||
                 (list->findChild<QLabel*>() &&
                  list->findChild<QLabel*>()->text().contains(QString::fromUtf8("Jana Nováková"))),
             qPrintable(list->windowTitle()));

    // The form's own site comes first.
    QVERIFY(h.window->openFile(QString::fromStdU16String(shop.u16string())));
    commands.compareWithSiteAction()->trigger();
    // Shop is second in the offered list, hence index 1.
    QCOMPARE(preselected, 1);
    QCOMPARE(h.window->marks().count(), std::size_t(0));
    QVERIFY(h.boxes.shown.empty());
}

void SiteFilesTest::aSiteOpenElsewhereIsMarkedAndOpensReadOnlyUnlessTakenOver() {
    const QByteArray given = qgetenv(history::kTechnicianVariable);
    QTemporaryDir dir;
    const fs::path folder = dir.filePath("sites").toStdString();
    // A library apart from the window's, on the same folder, so the site and Peter's lock exist
    // before any window opens.
    sites::SiteLibrary library(folder);
    const fs::path site = library.create(withNumber("0911"), named("Shop", "Jana"));
    const QString path = QString::fromStdU16String(site.u16string());
    // Another technician's window has the site open.
    const history::Author peter{"Peter", "laptop-7"};
    // Peter's clock is three hours ahead of this computer's.
    const auto peters = history::currentMoment().utc + std::chrono::hours(3);
    QVERIFY(sites::takeLock(site, peter, peters).taken);
    // Peter's time as his own clock tells it: if it is 10:00 here, this ends in 13:00, and the
    // question must not repeat it.
    const QString petersTime = QDateTime::fromSecsSinceEpoch(peters.time_since_epoch().count())
                                   .toString("yyyy-MM-dd HH:mm");

    // Set before the window opens the site, because the lock it takes over is signed with this
    // name.
    qputenv(history::kTechnicianVariable, "Jana");
    {
        WindowHarness h;
        h.window->sites().setLibraryFolder(folder);
        h.boxes.answerYes = false;
        QVERIFY(h.window->openFile(path));
        QCOMPARE(h.boxes.questions.size(), std::size_t(1));
        QVERIFY(h.boxes.questions[0].text.contains("Peter"));
        QVERIFY(h.boxes.questions[0].text.contains("laptop-7"));
        // When it was last refreshed, told by this computer's clock.
        QVERIFY(!h.boxes.questions[0].text.contains(petersTime));
        // Read-only: Save says why and writes nothing.
        const std::string before = readBytes(site);
        h.config.setText("editTCV1_1", "0999");
        h.window->btnUlozitClick();
        QCOMPARE(readBytes(site), before);
        QCOMPARE(h.boxes.warnings.size(), std::size_t(1));
        QVERIFY(h.boxes.warnings[0].text.contains("read-only"));
        // Opening read-only leaves the lock with Peter, which the takeover below relies on.
        QCOMPARE(sites::lockHolder(site)->author, peter);
    }
    {
        // Taken over: the mark is this window's until it closes.
        WindowHarness h;
        h.window->sites().setLibraryFolder(folder);
        h.boxes.answerYes = true;
        QVERIFY(h.window->openFile(path));
        QCOMPARE(sites::lockHolder(site)->author.technician, std::string("Jana"));
        h.config.setText("editTCV1_1", "0988");
        h.window->btnUlozitClick();
        QCOMPARE(valueIn(sites::SiteFile::open(site).configuration(), "editTCV1_1"),
                 std::string("0988"));
    }
    // The harness went out of scope above, and closing its window released the lock.
    QVERIFY(!sites::lockHolder(site));
    // The library lists the site once whatever marks lie beside it.
    QCOMPARE(library.list().sites.size(), std::size_t(1));
    qputenv(history::kTechnicianVariable, given);
    // qgetenv gives an empty array for an unset variable, and putting that back would leave it set
    // but empty, so it is removed instead.
    if (given.isEmpty())
        qunsetenv(history::kTechnicianVariable);
}

// Supplies main() with an application object, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SiteFilesTest)
#include "site_files_test.moc"
