// tarvel-programmer's start: its arguments, and the whole program built as
// main() builds it, with a file to open, "Demo dialer" chosen and settings of
// its own.

#include "app/demo_dialer.h"
#include "app/program.h"
#include "app/start_options.h"
#include "files/configuration_file.h"
#include "ui/dialogs/local_path.h"
#include "ui/form/form_document.h"
#include "ui/window/recent_files.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvel;

// Runs the command line parser over a table of argument lists, then builds and starts whole
// programs in this process and looks at their windows. The table test hands plain string lists to
// the parser and builds no window. The other two tests fill StartOptions by hand, so they do not
// depend on the parser, and keep their settings in a temporary folder. The data folder must be in
// the environment before a Program is built; initTestCase sees to that, as Qt Test runs it first.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    // A data folder of the test's own: no crash record or recovered form of
    // the computer's stops the start with a question.
    void initTestCase() {
        // A folder that could not be made has an empty path. Failing here keeps that out of the
        // environment, and Qt Test then runs none of the tests.
        QVERIFY(data_.isValid());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void argumentsGiveTheStartOptions_data();
    void argumentsGiveTheStartOptions();
    void fileOnTheCommandLineOpensAtStart();
    void missingFileOnTheCommandLineIsReported();

private:
    QTemporaryDir data_;
};

void StartTest::argumentsGiveTheStartOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    // Where this is false, the demo and file columns are only fillers: the test returns before it
    // compares them.
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList{} << true << false << QString();
    QTest::newRow("file") << QStringList{"site.tvl"} << true << false << "site.tvl";
    QTest::newRow("demo-and-file") << QStringList{"--demo", "a b.tvl"} << true << true << "a b.tvl";
    // After "--" an argument is a file name even if it looks like an option, so demo stays false
    // and the file is "--demo".
    QTest::newRow("file-after-double-dash")
        << QStringList{"--", "--demo"} << true << false << "--demo";
    QTest::newRow("two-files-refused")
        << QStringList{"a.tvl", "b.tvl"} << false << false << QString();
    QTest::newRow("unknown-option-refused")
        << QStringList{"--bogus"} << false << false << QString();
}

void StartTest::argumentsGiveTheStartOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, usable);
    QFETCH(bool, demo);
    QFETCH(QString, file);
    // The program's name goes first, as in argv. The "nothing" row passes that name alone and
    // expects no file, so it must not be taken for one.
    const auto parsed = app::parseStartOptions(QStringList{"tarvel-programmer"} + arguments);
    QCOMPARE(std::holds_alternative<app::StartOptions>(parsed), usable);
    // std::get throws when the variant holds the other type, so a refused row has to end here.
    if (!usable) {
        QVERIFY(std::get<app::UsageProblem>(parsed).message.contains("usage: tarvel-programmer"));
        return;
    }
    QCOMPARE(std::get<app::StartOptions>(parsed).demo, demo);
    QCOMPARE(std::get<app::StartOptions>(parsed).file, file);
    QVERIFY(!app::asksForHelpOrVersion(QStringList{"tarvel-programmer"} + arguments));
}

void StartTest::fileOnTheCommandLineOpensAtStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath("site one.tvl");
    Configuration site;
    site.setText("editTCV1_1", "+421905123456");
    site.setText("editTCV1_2", "0905");
    site.setChecked("rbVST2_2", true);
    saveConfiguration(site, ui::toPath(path));

    app::StartOptions options;
    options.demo = true;
    options.file = path;
    options.settings = dir.filePath("settings.ini");
    app::Program program(options);
    program.start();
    ui::TfHlavny& window = program.window();
    QVERIFY(window.isVisible());
    QCOMPARE(window.comboPort()->currentText(), QString(app::kDemoPortName));
    QCOMPARE(window.document().path(), path);
    QVERIFY(!window.isWindowModified());
    // windowTitle() gives the title with Qt's [*] placeholder still in it; Qt shows a mark there
    // only while the window is modified.
    QVERIFY(window.windowTitle().startsWith("site one.tvl[*]"));
    QVERIFY(window.findChild<QWidget*>("editTCV1_3")->isEnabled());
    QCOMPARE(window.findChild<QLineEdit*>("editTCV1_2")->text(), QString("0905"));
    QCOMPARE(window.recentFiles().files(), QStringList{QFileInfo(path).absoluteFilePath()});

    // The recent files are kept in the settings given, for the next start.
    app::StartOptions next;
    next.settings = options.settings;
    // The first program is still alive here, so its recent files must be readable before it ends.
    // This one is never started: building it is enough to load the list.
    app::Program again(next);
    QCOMPARE(again.window().recentFiles().files(), QStringList{QFileInfo(path).absoluteFilePath()});
    QCOMPARE(again.window().document().path(), QString());
}

void StartTest::missingFileOnTheCommandLineIsReported() {
    QTemporaryDir dir;
    app::StartOptions options;
    options.file = dir.filePath("gone.tvl");
    options.settings = dir.filePath("settings.ini");
    app::Program program(options);
    // The error box is modal: close it as soon as it shows.
    bool reported = false;
    // Queued before start(), because start() does not return while the box is open; the box's own
    // event loop runs this.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                reported = box->text().contains("gone.tvl");
                // Ends the box's event loop; without it start() would wait for a user and the test
                // would hang.
                box->accept();
            }
    });
    program.start();
    QVERIFY(reported);
    // A file that could not be opened must not become the document's path.
    QCOMPARE(program.window().document().path(), QString());
}

QTEST_MAIN(StartTest)
#include "start_test.moc"
