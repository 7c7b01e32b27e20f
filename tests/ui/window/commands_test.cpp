// Save, Open, the error box and the port selector's start-up, through the
// window's commands with the file dialogs replaced by a path provider.

#include "tests/support/window_harness.h"
#include "ui/form/field_widgets.h"
#include "ui/form/form_document.h"
#include "ui/form/number_field.h"
#include "ui/window/main_menu.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;
using namespace tarvel::testing;

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenRestoresTheForm();
    void cancelledDialogsChangeNothing();
    void fileErrorsGoToTheErrorBox();
    void errorBoxAppendsAFullStopAfterALetter_data();
    void errorBoxAppendsAFullStopAfterALetter();
    void startUpRestoresTheRememberedPortWithTooltips();
    void portChangeOpensAndRemembers();
    void menuActionsReachTheirCommands();
};

// Fills the form partly by keys and partly straight in the configuration, saves, clears and opens
// again. Comparing whole configurations catches a lost field that the single checks further down
// do not name.
void CommandsTest::saveThenOpenRestoresTheForm() {
    QTemporaryDir dir;
    const QString path = dir.filePath("dialer.tvl");
    WindowHarness h;
    QTest::keyClicks(h.editor("editTCV3_1"), "+421905123456");
    // The fields of this list open one after another, so they must be filled in order: keys sent
    // to a field that is still disabled would be lost.
    QTest::keyClicks(h.editor("editTCV3_2"), "0905");
    QTest::keyClicks(h.editor("memoSMSNV3"), "Window closed again");
    QTest::keyClicks(h.editor("editDEAKT_4"), "c3");
    h.editor<ui::PairRadio>("rbVST1_2")->click();
    h.config.setText("memoSMSVYP4", "hidden text");
    h.config.setText("spinKREDIT", "7");
    // These three bytes also form a valid UTF-8 sequence. A UTF-8 conversion on the way to the
    // file or back would join them into one character, and the comparison with three Latin-1
    // characters below would fail.
    h.config.setText("editPOV2_1", "\xE9\xA0\x81"); // bytes, shown as Latin-1
    // A copy, not a reference: the form's configuration is cleared and refilled before the
    // comparison.
    const Configuration saved = h.config;

    h.paths.save = path;
    h.window->findChild<QPushButton*>("btnUlozit")->click();
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(QFile::exists(path));

    h.window->btnVycistitClick();
    // Proves that the clear changed something; otherwise an Open that did nothing would pass too.
    QVERIFY(!(h.config == saved));
    h.paths.open = path;
    h.window->findChild<QPushButton*>("btnOtvorit")->click();
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(h.config == saved);
    QCOMPARE(h.editor<ui::TextField>("editTCV3_2")->text(), QString("0905"));
    // Two numbers are filled, so the third field is open for the next one and the fourth stays
    // closed. Opening a file has to rebuild this state, as it comes from the values.
    QVERIFY(h.editor("editTCV3_3")->isEnabled());
    QVERIFY(!h.editor("editTCV3_4")->isEnabled());
    QCOMPARE(h.editor<ui::SmsMemo>("memoSMSNV3")->text(), QString("Window closed again"));
    QCOMPARE(h.editor<ui::TextField>("editDEAKT_4")->text(), QString("C3"));
    QCOMPARE(h.editor<ui::TextField>("editPOV2_1")->text(), QString::fromLatin1("\xE9\xA0\x81"));
    QVERIFY(h.editor<ui::PairRadio>("rbVST1_2")->isChecked());
    QVERIFY(!h.editor<ui::PairRadio>("rbVST1_1")->isChecked());
}

// The path provider is given no path here, which is how a cancelled dialog looks to the commands.
void CommandsTest::cancelledDialogsChangeNothing() {
    QTemporaryDir dir;
    WindowHarness h;
    h.config.setText("editTCPO_1", "5");
    const Configuration before = h.config;
    h.window->btnUlozitClick();
    h.window->btnOtvoritClick();
    QVERIFY(h.config == before);
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void CommandsTest::fileErrorsGoToTheErrorBox() {
    QTemporaryDir dir;
    WindowHarness h;
    h.config.setText("editTCPO_1", "5");
    const Configuration before = h.config;

    // A missing parent folder makes the write fail whatever rights the user running the test has.
    const QString unwritable = dir.filePath("missing-folder/dialer.tvl");
    h.paths.save = unwritable;
    h.window->btnUlozitClick();
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QCOMPARE(h.boxes.shown[0].caption, ui::applicationTitle());
    QCOMPARE(h.boxes.shown[0].text, "Unable to write to " + unwritable + ".");
    QCOMPARE(h.boxes.shown[0].parent, static_cast<QWidget*>(h.window.get()));

    const QString missing = dir.filePath("nothing.tvl");
    h.paths.open = missing;
    h.window->btnOtvoritClick();
    QCOMPARE(h.boxes.shown.size(), std::size_t{2});
    QCOMPARE(h.boxes.shown[1].text, "Unable to open " + missing + ".");

    const QString foreign = dir.filePath("notes.tvl");
    QFile file(foreign);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Readable and well formed, but with a foreign section, so the refusal comes from the content
    // and not from opening the file.
    file.write("[Other]\nkey=value\n");
    file.close();
    h.paths.open = foreign;
    h.window->btnOtvoritClick();
    QCOMPARE(h.boxes.shown.size(), std::size_t{3});
    QCOMPARE(h.boxes.shown[2].text, foreign + " is not a configuration file.");
    // Holds after the failed save and both failed opens: a refused file must not leave the form
    // half replaced.
    QVERIFY(h.config == before);
}

// The rows pin a rule on the code of the last character: above '.' (0x2E) a full stop is added, at
// or below it the text stays. So digits and '/' (0x2F) get one too, while ')' (0x29) and '!'
// (0x21) do not. An empty text has no last character and stays empty.
void CommandsTest::errorBoxAppendsAFullStopAfterALetter_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter-gets-full-stop") << "Unable to open a.tvl"
                                           << "Unable to open a.tvl.";
    QTest::newRow("digit-gets-full-stop") << "Write error (5), code 5"
                                          << "Write error (5), code 5.";
    QTest::newRow("full-stop-kept-single") << "Specified device not found (COM9)."
                                           << "Specified device not found (COM9).";
    QTest::newRow("bracket-sorts-before-dot") << "Error (16, busy)"
                                              << "Error (16, busy)";
    QTest::newRow("exclamation-sorts-before-dot") << "Stopped!"
                                                  << "Stopped!";
    QTest::newRow("slash-sorts-after-dot") << "Unable to write to /tmp/"
                                           << "Unable to write to /tmp/.";
    QTest::newRow("empty-stays-empty") << ""
                                       << "";
}

void CommandsTest::errorBoxAppendsAFullStopAfterALetter() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::errorBoxText(message), shown);
}

void CommandsTest::startUpRestoresTheRememberedPortWithTooltips() {
    struct Case {
        const char* name;
        std::vector<PortEntry> ports;
        std::map<std::string, std::string> remembered;
        QString chosen;
    };
    const std::vector<PortEntry> twoPorts = {{"COM1", "", {}},
                                             {"COM3", "USB serial", UsbIdentity{1, 2, ""}}};
    // The remembered port counts when the entry at index COMI bears the name COM. In the second
    // case index 1 holds COM1, not COM3, so the first entry is expected, which here happens to be
    // COM3. With no ports the choice is an empty text, whatever is remembered.
    const Case cases[] = {
        {"remembered-index-and-name", twoPorts, {{"COM", "COM3"}, {"COMI", "1"}}, "COM3"},
        {"name-moved-takes-first",
         {{"COM3", "", {}}, {"COM1", "", {}}},
         {{"COM", "COM3"}, {"COMI", "1"}},
         "COM3"},
        {"nothing-remembered-takes-first", twoPorts, {}, "COM1"},
        {"no-ports-chooses-nothing", {}, {{"COM", "COM3"}, {"COMI", "0"}}, ""},
    };
    for (const Case& c : cases) {
        // A fresh line per case, so that openAttempts starts from zero.
        FakeLine line;
        // A window made once the store holds the remembered values.
        WindowHarness restored(&line, c.ports);
        restored.store.values = c.remembered;
        // The harness has already built a window, before the store held anything. The remembered
        // port is applied during construction, so a second window is built over the same parts and
        // takes the first one's place.
        restored.window = std::make_unique<ui::TfHlavny>(ui::TfHlavny::Parts{
            restored.config, line, restored.store, c.ports, restored.paths, restored.boxes});
        QVERIFY2(restored.window->comboPort()->currentText() == c.chosen, c.name);
        QCOMPARE(line.openAttempts, 0); // no port is opened at start
    }
    WindowHarness h(nullptr, twoPorts);
    QComboBox* combo = h.window->comboPort();
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->toolTip(), QString("Port, used for connecting GSM dialer programming cable"));
    // The first port has neither a description nor a USB identity, hence no tooltip of its own;
    // the second has both.
    QCOMPARE(combo->itemData(0, Qt::ToolTipRole).toString(), QString());
    QVERIFY(combo->itemData(1, Qt::ToolTipRole).toString().contains("USB serial"));
}

void CommandsTest::portChangeOpensAndRemembers() {
    WindowHarness h;
    QComboBox* combo = h.window->comboPort();
    combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand.
    emit combo->activated(1);
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(h.line.isOpen());
    QCOMPARE(h.line.deviceName(), std::string("ttyUSB0"));
    QCOMPARE(h.store.values["COM"], std::string("ttyUSB0"));
    QCOMPARE(h.store.values["COMI"], std::string("1"));
    // A store that cannot be opened remembers nothing and says nothing.
    h.store.available = false;
    // Emptied so that the values kept by the first change cannot pass for new ones.
    h.store.values.clear();
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QVERIFY(h.boxes.shown.empty());
    QVERIFY(h.store.values.empty());
    // The port is opened all the same; the store matters just for remembering it.
    QCOMPARE(h.line.deviceName(), std::string("ttyS0"));
}

// The actions no other test triggers from the menu: each reaches its command.
void CommandsTest::menuActionsReachTheirCommands() {
    QTemporaryDir dir;
    const QString path = dir.filePath("menu.tvl");
    WindowHarness h;
    ui::MainMenu& menu = h.window->menu();
    h.config.setText("editTCPO_1", "5");
    h.paths.save = path;
    menu.save->trigger();
    QVERIFY(QFile::exists(path));

    menu.clear->trigger();
    // Clear empties the form and also lets go of its file, so a later Save has no file to go to.
    QCOMPARE(h.config.text(*catalogue::find("editTCPO_1")), std::string());
    QVERIFY(h.window->document().path().isEmpty());

    h.paths.open = path;
    menu.open->trigger();
    QCOMPARE(h.config.text(*catalogue::find("editTCPO_1")), std::string("5"));
    QCOMPARE(h.window->document().path(), path);

    // Send and Read open the selector's port; this one refuses.
    h.line.openError = "Port refused by the test";
    menu.send->trigger();
    // The count rises on refused attempts too: one from Send, a second from Read. Each refusal
    // gives one box, and the commands before them gave none.
    QCOMPARE(h.line.openAttempts, 1);
    menu.read->trigger();
    QCOMPARE(h.line.openAttempts, 2);
    QCOMPARE(h.boxes.shown.size(), std::size_t{2});
    for (const ShownBox& box : h.boxes.shown)
        QVERIFY2(box.text.startsWith("Port refused by the test"), qPrintable(box.text));

    // Quit asks about changes first; Cancel keeps the window open.
    h.window->show();
    // The file holds "5", so this makes the form differ from it and gives Quit a reason to ask.
    h.config.setText("editTCPO_1", "6");
    h.boxes.saveChoice = ui::SaveChoice::Cancel;
    menu.quit->trigger();
    QCOMPARE(h.boxes.saveQuestions.size(), std::size_t{1});
    QVERIFY(h.window->isVisible());
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    menu.quit->trigger();
    QVERIFY(!h.window->isVisible());
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
