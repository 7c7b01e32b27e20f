// What the installer sees of files and lists: the sheet and the print job
// name the form's file by its whole path wherever the program started, the
// file dialogs say what they do and start in the file's folder (with no file
// yet, in Documents: never in the program's folder), Recent files
// tells alike names apart, captions carry no padding, and the lists of
// differences keep within the screen.

#include "files/configuration_file.h"
#include "tests/support/window_harness.h"
#include "ui/batch_window.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/verify_report.h"
#include "ui/differences_window.h"
#include "ui/form/field_caption.h"
#include "ui/window/main_menu.h"
#include "ui/window/recent_files.h"
#include "ui/window/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Stores a configuration with a single field set and hands `path` back, so a test can write a file
// and name it in one expression. The folder has to exist already; the tests make it first.
QString writeFile(const QString& path, const char* field, const char* value) {
    Configuration config;
    config.setText(field, value);
    saveConfiguration(config, ui::toPath(path));
    return path;
}

// The title and folder of the file dialog `ask` opens; the dialog is cancelled.
std::pair<QString, QString> dialogShown(const std::function<void()>& ask) {
    std::pair<QString, QString> seen;
    // Queued before `ask` runs, because a modal dialog keeps `ask` from returning: the timer fires
    // inside the dialog's own event loop. When no file dialog is up by then, `seen` stays a pair
    // of empty strings and the caller's comparison fails.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = {dialog->windowTitle(), QDir(dialog->directory()).absolutePath()};
        // Ends the dialog's event loop, which lets `ask` return; without it the test would wait
        // for a user.
        dialog->reject();
    });
    ask();
    return seen;
}

// A home folder of the test's own with a Documents folder in it, for the
// test's lifetime.
struct OwnHome {
    // Both variables are read before the body changes them. XDG_CONFIG_HOME moves along with HOME
    // because on Linux Qt looks there for user-dirs.dirs, where the real user may have put
    // Documents elsewhere; with no such file in the new place, Documents is the one under HOME.
    OwnHome() : before(qgetenv("HOME")), configBefore(qgetenv("XDG_CONFIG_HOME")) {
        QDir(dir.path()).mkpath("Documents");
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
    }
    ~OwnHome() {
        qputenv("HOME", before);
        // qgetenv gives an empty array for a variable that is not set, so an empty value is taken
        // as not set and the variable is removed again.
        if (configBefore.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configBefore);
    }
    QString documents() const { return QFileInfo(dir.filePath("Documents")).absoluteFilePath(); }
    QTemporaryDir dir;
    QByteArray before;
    QByteArray configBefore;
};

// Restores the working folder a test moved away from.
struct WorkingFolder {
    // `before` is filled ahead of the body, so it holds the folder the program was in and not
    // `to`.
    explicit WorkingFolder(const QString& to) : before(QDir::currentPath()) {
        QDir::setCurrent(to);
    }
    ~WorkingFolder() { QDir::setCurrent(before); }
    QString before;
};

} // namespace

// Qt Test runs the slots in the order declared here and feeds a slot from the one of the same name
// ending in _data. The class holds no state: folders, windows and settings are locals of a test,
// and the home and working folders, which belong to the whole process, are put back by OwnHome and
// WorkingFolder.
class InstallerViewTest : public QObject {
    Q_OBJECT

private slots:
    void sheetNamesTheFileByItsWholePath();
    void fileDialogsSayWhatTheyDoAndStartInTheFilesFolder();
    void fileDialogsWithNoFileYetStartInDocuments();
    void recentFilesShowFoldersWhereNamesAreAlike_data();
    void recentFilesShowFoldersWhereNamesAreAlike();
    void recentFilesMenuShowsEachPathAsATooltip();
    void captionsCarryNoRunsOfBlanks();
    void readBackReportIsWideEnoughForItsTitle();
    void differencesKeepWithinASmallScreen();
    void differencesShowEveryCaptionWhole();
};

// Opened from its own folder while the program runs in another.
void InstallerViewTest::sheetNamesTheFileByItsWholePath() {
    QTemporaryDir site;
    QTemporaryDir elsewhere;
    // The folder's name has letters outside ASCII, a blank and a dot, so the path must also come
    // through the sheet's encoding unchanged.
    QVERIFY(QDir(site.path()).mkpath(QString::fromUtf8("Z\u00e1kazn\u00edk \u010d.1")));
    const QString file =
        writeFile(site.filePath(QString::fromUtf8("Z\u00e1kazn\u00edk \u010d.1/objekt.tvl")),
                  "editTCV1_1", "0905123");
    // Declared after `elsewhere`, so it is destroyed first: the program leaves the temporary
    // folder before that folder is deleted.
    WorkingFolder moved(elsewhere.path());
    WindowHarness h;
    QVERIFY(h.window->openFile(file));
    h.paths.sheet = site.filePath("sheet.html");
    h.window->menu().exportSheet->trigger();
    QFile sheet(site.filePath("sheet.html"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(sheet.readAll());
    // The path is compared in its escaped form, as the sheet is HTML and a character such as & in
    // the path would be written as an entity there. A failure prints only the start of the sheet.
    QVERIFY2(
        html.contains(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toHtmlEscaped()),
        qPrintable(html.left(1200)));
    // This is the path a bare "objekt.tvl" would get if it were resolved against the working
    // folder.
    QVERIFY(!html.contains(QDir(elsewhere.path()).filePath("objekt.tvl")));
}

void InstallerViewTest::fileDialogsSayWhatTheyDoAndStartInTheFilesFolder() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("site"));
    QVERIFY(QDir(dir.path()).mkpath("last"));
    const QString file = dir.filePath("site/objekt.tvl");
    const QString site = QFileInfo(file).absolutePath();
    ui::FileDialogs dialogs;
    // The file itself is not written until further down, so the dialogs must find the folder from
    // the path alone.
    dialogs.setStart(file);
    QCOMPARE(dialogShown([&] { dialogs.openPath(nullptr); }),
             std::make_pair(QString("Open configuration"), site));
    QCOMPARE(dialogShown([&] { dialogs.savePath(nullptr); }),
             std::make_pair(QString("Save configuration as"), site));
    QCOMPARE(dialogShown([&] { dialogs.comparePath(nullptr); }),
             std::make_pair(QString("Compare with configuration"), site));
    // The sheet's dialog is given its suggested path by the call, unlike the three above, which
    // rely on setStart.
    QCOMPARE(dialogShown([&] { dialogs.sheetPath(nullptr, dir.filePath("site/objekt.pdf")); }),
             std::make_pair(QString("Export sheet"), site));
    // A form never saved: the folder last used.
    dialogs.setStart(QFileInfo(dir.filePath("last")).absoluteFilePath());
    QCOMPARE(dialogShown([&] { dialogs.savePath(nullptr); }).second,
             QFileInfo(dir.filePath("last")).absoluteFilePath());

    // The window's Save as starts at the form's file, Compare with... too.
    WindowHarness h;
    writeFile(file, "editTCV1_1", "0905");
    QVERIFY(h.window->openFile(file));
    // With no answer to give, Save as ends as if the dialog had been cancelled. What the test
    // needs is only the start the window asked for.
    h.paths.save.reset();
    h.window->menu().saveAs->trigger();
    // absolutePath drops the last part of the path, so this holds when the start is the file
    // itself; had the window passed only the folder, the result would be its parent.
    QCOMPARE(QFileInfo(h.paths.start()).absolutePath(), site);
}

void InstallerViewTest::fileDialogsWithNoFileYetStartInDocuments() {
    // Has to stand before anything that asks for Documents, and lasts to the end of the test, the
    // Batch window included.
    const OwnHome home;
    // The program's own folder is the working folder, as from a shortcut.
    const WorkingFolder installed(QCoreApplication::applicationDirPath());
    const QString documents = home.documents();
    ui::FileDialogs dialogs;
    QCOMPARE(dialogShown([&] { dialogs.openPath(nullptr); }).second, documents);
    QCOMPARE(dialogShown([&] { dialogs.savePath(nullptr); }).second, documents);
    QCOMPARE(dialogShown([&] { dialogs.comparePath(nullptr); }).second, documents);

    // The window's Open, Save as and Export sheet with no file and no folder
    // remembered, and with a remembered folder that is gone.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    const std::pair<const char*, QString> remembered[] = {
        {"nothing-remembered", QString()},
        {"remembered-folder-gone", dir.filePath("unplugged-stick/sites")},
        {"remembered-folder-there", QFileInfo(dir.path()).absoluteFilePath()},
    };
    for (const auto& [name, folder] : remembered) {
        settings.setValue("window/lastFolder", folder);
        // The first row is empty and the second names a folder that is never made, so both expect
        // Documents. The third names `dir`, which exists, and expects that folder: a window that
        // ignored the setting altogether would fail there.
        const QString expected =
            folder.isEmpty() || !QFileInfo(folder).isDir() ? documents : folder;
        // A new window for each row, built after the setting is written, so that it starts with
        // that row's folder.
        WindowHarness h(nullptr, kTwoPorts, &settings);
        h.paths.open.reset();
        h.window->menu().open->trigger();
        QVERIFY2(h.paths.start() == expected, name);
        h.paths.save.reset();
        h.window->menu().saveAs->trigger();
        QVERIFY2(h.paths.start() == expected, name);
        h.paths.sheet.reset();
        h.window->menu().exportSheet->trigger();
        // The sheet's suggestion is a file's path, so its folder is taken before comparing; the
        // two starts above are folders already.
        QVERIFY2(QFileInfo(h.paths.sheetSuggestion).absolutePath() == expected,
                 qPrintable(QString(name) + ": " + h.paths.sheetSuggestion));
    }

    // The Batch window's plan.
    ui::BatchWindow batch({}, {});
    // The button opens a real file dialog here, not one answered by the harness, hence
    // dialogShown.
    QCOMPARE(dialogShown([&] { batch.findChild<QPushButton*>("btnPlan")->click(); }).second,
             documents);
}

void InstallerViewTest::recentFilesShowFoldersWhereNamesAreAlike_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("names-all-different")
        << QStringList{"/a/one.tvl", "/b/two.tvl"} << QStringList{"one.tvl", "two.tvl"};
    // Only names that occur more than once get their folder: both objekt.tvl entries carry theirs,
    // while other.tvl stays bare. The folder is expected with the platform's separators, so on
    // Windows the first reads "objekt.tvl (\sites\Hotel)".
    QTest::newRow("two-alike-one-not")
        << QStringList{"/sites/Hotel/objekt.tvl", "/sites/Bank/objekt.tvl", "/x/other.tvl"}
        << QStringList{"objekt.tvl (" + QDir::toNativeSeparators("/sites/Hotel") + ")",
                       "objekt.tvl (" + QDir::toNativeSeparators("/sites/Bank") + ")", "other.tvl"};
    // Names that differ only in case count as alike, yet each keeps its own spelling in the list.
    QTest::newRow("alike-but-for-letter-case")
        << QStringList{"/a/Objekt.tvl", "/b/objekt.TVL"}
        << QStringList{"Objekt.tvl (" + QDir::toNativeSeparators("/a") + ")",
                       "objekt.TVL (" + QDir::toNativeSeparators("/b") + ")"};
}

void InstallerViewTest::recentFilesShowFoldersWhereNamesAreAlike() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, shown);
    QCOMPARE(ui::shownNames(files), shown);
}

void InstallerViewTest::recentFilesMenuShowsEachPathAsATooltip() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Hotel") && QDir(dir.path()).mkpath("Bank"));
    const QString hotel = writeFile(dir.filePath("Hotel/objekt.tvl"), "editTCV1_1", "1");
    const QString bank = writeFile(dir.filePath("Bank/objekt.tvl"), "editTCV1_1", "2");
    WindowHarness h;
    QVERIFY(h.window->openFile(hotel));
    QVERIFY(h.window->openFile(bank));
    QMenu* menu = h.window->menu().recentMenu();
    // QMenu leaves its actions' tooltips hidden unless told otherwise, so setting the tooltip
    // texts alone would show nothing.
    QVERIFY(menu->toolTipsVisible());
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    // The file opened last comes first: `bank` is at 0 and `hotel` at 1.
    QCOMPARE(actions[0]->toolTip(), QDir::toNativeSeparators(QFileInfo(bank).absoluteFilePath()));
    QVERIFY(actions[0]->text().contains(QDir::toNativeSeparators(QFileInfo(bank).absolutePath())));
    QVERIFY(actions[1]->text().contains(QDir::toNativeSeparators(QFileInfo(hotel).absolutePath())));
}

void InstallerViewTest::captionsCarryNoRunsOfBlanks() {
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const QString caption = ui::fieldCaption(id);
        // Three traces of padding are looked for: two blanks in a row, a blank before a comma, and
        // blanks at either end. The message puts the caption in quotes so that a blank at its end
        // can be seen.
        QVERIFY2(
            !caption.contains("  ") && !caption.contains(" ,") && caption == caption.trimmed(),
            qPrintable(QString::fromStdString(catalogue::spec(id).name) + ": '" + caption + "'"));
    }
}

// The title bar shows the title and the program's name after it.
void InstallerViewTest::readBackReportIsWideEnoughForItsTitle() {
    // Qt adds this name to the titles of windows on some platforms, but windowTitle() returns the
    // title without it, so the test joins the two itself below.
    QGuiApplication::setApplicationDisplayName("Programmer for Tarvel");
    ui::VerifyReport report;
    // An empty list leaves no rows that could widen the report, so the title is what has to decide
    // its width.
    report.showDifferences({});
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    const QString title = report.windowTitle() + " - Programmer for Tarvel";
    QVERIFY(report.width() >= report.fontMetrics().horizontalAdvance(title) + 100);
}

// A laptop's screen at 200 %: the list beside the form stays inside the
// screen, and its columns inside the list.
void InstallerViewTest::differencesKeepWithinASmallScreen() {
    QTemporaryDir dir;
    Configuration other;
    // A column made to fit these 150 letters would be wider than the whole screen, which forces
    // the list to limit its columns.
    other.setText("memoSMSZAP1", std::string(150, 'x'));
    other.setText("editAKT_3", "0A1");
    saveConfiguration(other, ui::toPath(dir.filePath("other.tvl")));
    // A panel of 1366 by 768 at 200 % leaves 683 by 384. With 40 taken off the bottom, windows may
    // use 683 by 344.
    const QRect whole(0, 0, 683, 384);
    const ui::ScreenArea laptop{"laptop", whole, whole.adjusted(0, 0, 0, -40)};
    Configuration config;
    FakeLine line;
    MemoryStore store;
    GivenPaths paths;
    RecordedBoxes boxes;
    // The window is built by hand because its screens must be given before it is constructed. The
    // objects named here are declared ahead of it and so outlive it; `paths` is still changed
    // afterwards, and the command is expected to see that change.
    ui::TfHlavny::Parts parts{config, line, store, kTwoPorts, paths, boxes};
    parts.screens = [laptop] { return std::vector<ui::ScreenArea>{laptop}; };
    ui::TfHlavny window(std::move(parts));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    paths.open = dir.filePath("other.tvl");
    window.menu().compare->trigger();
    ui::DifferencesWindow* list = window.differencesWindow();
    QVERIFY(list && list->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(list));
    // The frame counts too, so a title bar or border past the edge fails the test even when the
    // contents fit. Its size is known only once the window is on the screen, hence the wait above.
    QVERIFY2(laptop.available.contains(list->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(list->frameGeometry().x())
                            .arg(list->frameGeometry().y())
                            .arg(list->frameGeometry().width())
                            .arg(list->frameGeometry().height())));
    QHeaderView* header = list->list()->header();
    int columns = 0;
    for (int i = 0; i < header->count(); ++i)
        columns += header->sectionSize(i);
    // A wider sum would make the list scroll sideways.
    QVERIFY(columns <= list->list()->viewport()->width());
    // The sum could also be kept small by squeezing the third column to nothing, which this rules
    // out.
    QVERIFY(header->sectionSize(2) > 0);
}

// The field column holds each caption whole, from the first time the list
// opens, on a screen with room for it.
void InstallerViewTest::differencesShowEveryCaptionWhole() {
    QTemporaryDir dir;
    Configuration other;
    other.setText("editTCZSSMS_1", "0905");
    other.setText("memoSMSNV4", "Back to normal");
    other.setText("editServisSamotest", "1A");
    saveConfiguration(other, ui::toPath(dir.filePath("other.tvl")));
    // Wide enough that a cut caption cannot be put down to lack of space, unlike the small screen
    // of the test before.
    const QRect whole(0, 0, 1920, 1080);
    const ui::ScreenArea desk{"desk", whole, whole.adjusted(0, 0, 0, -40)};
    Configuration config;
    FakeLine line;
    MemoryStore store;
    GivenPaths paths;
    RecordedBoxes boxes;
    ui::TfHlavny::Parts parts{config, line, store, kTwoPorts, paths, boxes};
    parts.screens = [desk] { return std::vector<ui::ScreenArea>{desk}; };
    ui::TfHlavny window(std::move(parts));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    paths.open = dir.filePath("other.tvl");
    window.menu().compare->trigger();
    ui::DifferencesWindow* list = window.differencesWindow();
    QVERIFY(list && list->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QTreeWidget* rows = list->list();
    // One row for each field set above, the window's own configuration being empty. Checking the
    // count first keeps the loop from passing with no rows to measure.
    QCOMPARE(rows->topLevelItemCount(), 3);
    for (int row = 0; row < rows->topLevelItemCount(); ++row) {
        const QString caption = rows->topLevelItem(row)->text(0);
        // Measured in the list's own font, with 8 pixels over: a caption 200 pixels wide needs a
        // column of at least 208. A failure gives the width the column has, then the width needed.
        const int needed = rows->fontMetrics().horizontalAdvance(caption) + 8;
        QVERIFY2(needed <= rows->header()->sectionSize(0),
                 qPrintable(QString("%1: %2 of %3")
                                .arg(caption)
                                .arg(rows->header()->sectionSize(0))
                                .arg(needed)));
    }
}

// Supplies main() with the QApplication that widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(InstallerViewTest)
#include "installer_view_test.moc"
