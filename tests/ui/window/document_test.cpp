// The form's file and its undo through the window: the question before the
// form is replaced or the window closes, the title, undo and redo of typing,
// Open, Clear and Read, and the marks of Compare with....

#include "app/demo_dialer.h"
#include "files/configuration_file.h"
#include "tests/support/window_harness.h"
#include "ui/dialogs/local_path.h"
#include "ui/dialogs/uNacitat.h"
#include "ui/dialogs/uOdoslat.h"
#include "ui/differences_window.h"
#include "ui/form/compare_marks.h"
#include "ui/form/field_widgets.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/form/number_field.h"
#include "ui/form/page_control.h"
#include "ui/window/main_menu.h"
#include "ui/window/recent_files.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>

using namespace tarvel;
using namespace tarvel::testing;

namespace {

// Every value, enabled flag and editor state of the form, for exact comparison.
struct FormPicture {
    // Four parallel lists indexed by FieldId; the constructor adds one entry to each per field, so
    // they keep the same length.
    std::vector<std::string> values;
    std::vector<bool> enabled;
    std::vector<bool> editorsEnabled;
    std::vector<QString> shown;

    // Takes the state twice over, from the configuration and from the widgets, since either could
    // be restored without the other. An editor that is none of the three text kinds is taken to be
    // a button, so a new kind of editor needs a branch of its own.
    explicit FormPicture(const WindowHarness& h) {
        for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
            values.push_back(h.config.text(id));
            enabled.push_back(h.config.isEnabled(id));
            QWidget* editor = h.window->form().fields[id];
            editorsEnabled.push_back(editor->isEnabled());
            if (auto* field = qobject_cast<ui::TextField*>(editor))
                shown.push_back(field->text());
            else if (auto* memo = qobject_cast<ui::SmsMemo*>(editor))
                shown.push_back(memo->text());
            else if (auto* number = qobject_cast<ui::NumberField*>(editor))
                shown.push_back(number->text());
            else
                shown.push_back(qobject_cast<QAbstractButton*>(editor)->isChecked() ? "1" : "0");
        }
    }
    // The first field where the two differ, or an empty text.
    QString differenceFrom(const FormPicture& other) const {
        // Returns a field name instead of a bool so that a failed QCOMPARE against an empty
        // QString prints which field is wrong.
        for (FieldId id = 0; id < values.size(); ++id)
            if (values[id] != other.values[id] || enabled[id] != other.enabled[id] ||
                editorsEnabled[id] != other.editorsEnabled[id] || shown[id] != other.shown[id])
                return QString::fromStdString(catalogue::spec(id).name);
        return {};
    }
};

// Adds keys to what the field already holds, as a user would; it does not replace the text. The
// field must be enabled, so lists are filled from their first field on.
void type(WindowHarness& h, const char* field, const QString& keys) {
    QWidget* editor = h.editor(field);
    editor->setFocus();
    QTest::keyClicks(editor, keys);
}

// Writes through the program's own saveConfiguration from a fresh Configuration, without a window.
// Fields not listed keep their defaults, so opening such a file also empties what the form held in
// them.
QString writeFile(const QTemporaryDir& dir, const QString& name,
                  const std::vector<std::pair<const char*, const char*>>& values) {
    Configuration config;
    for (const auto& [field, value] : values)
        config.setText(field, value);
    const QString path = dir.filePath(name);
    saveConfiguration(config, ui::toPath(path));
    return path;
}

void drop(QWidget* target, const QString& path) {
    // The events keep a pointer to this object, not a copy, so it has to outlive both. sendEvent
    // is synchronous, which makes a local enough.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // In a helper, a failed check returns from the helper alone; the calling test is marked as
    // failed but runs on.
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QVERIFY(event.isAccepted());
}

// Qt leaves the "[*]" placeholder in windowTitle() and the platform draws the star, so it is
// filled in here: "site.tvl[*] - Programmer" reads "site.tvl* - Programmer" when modified and
// "site.tvl - Programmer" when not.
QString shownTitle(const QWidget* window) {
    QString title = window->windowTitle();
    return title.replace("[*]", window->isWindowModified() ? "*" : "");
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    void titleNamesTheFileAndMarksChanges();
    void replacingTheFormAsksFirst_data();
    void replacingTheFormAsksFirst();
    void saveGoesToTheFormsFileAndSaveAsElsewhere();
    void typingBurstIsOneStepAndCtrlZIsTheWindows();
    void undoOfOpenPutsBackTheFormAndItsFile();
    void undoOfReadRestoresTheExactFormAndItsCascades();
    void compareMarksTheDifferencesUntilEditedOrCleared();
    void compareMarksStayTrueThroughUndoRedoAndOpen();
    void exportSheetWritesTheFormBesideItsFile();
    void sendLeavesTheFileUnsavedAndTheCloseGuardAsking();
};

// A send puts the form into the dialer, not into its file: the title says the
// file is not what was sent, and closing still asks; a save ends both.
void DocumentTest::sendLeavesTheFileUnsavedAndTheCloseGuardAsking() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "site.tvl", {{"editTCV1_1", "112"}});
    // Declared before the harness, whose window works on the dialer's line: locals are destroyed
    // in reverse order, so the window goes first.
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    QVERIFY(h.window->openFile(path));
    type(h, "editTCV1_2", "113");
    // A guard against hanging: the send does not return until it ends, so after 30 seconds its
    // cancel button is pressed and the test fails instead of waiting. The dialog is the timer's
    // context object, so the call is dropped if the dialog is gone by then.
    QTimer::singleShot(30000, h.window->sendDialog(),
                       [&] { h.window->sendDialog()->btnStorno->click(); });
    h.window->btnOdoslatClick();
    QCOMPARE(dialer.emulator().sendRecord(), 294);
    QVERIFY(h.window->isWindowModified());
    QCOMPARE(shownTitle(h.window.get()),
             QString("site.tvl* (sent, not saved) - Programmer for Tarvel"));

    h.boxes.saveChoice = ui::SaveChoice::Cancel;
    h.window->close();
    QCOMPARE(h.boxes.saveQuestions.size(), std::size_t{1});
    QVERIFY(h.window->isVisible());

    // Typed on after the send: modified, and no longer what was sent.
    type(h, "editTCV1_3", "1");
    QCOMPARE(shownTitle(h.window.get()), QString("site.tvl* - Programmer for Tarvel"));
    // The typed character is removed and the form again equals what was sent, so the note returns.
    // The title therefore follows from comparing contents, not from a flag that an edit clears for
    // good.
    QTest::keyClick(h.editor("editTCV1_3"), Qt::Key_Backspace);
    QCOMPARE(shownTitle(h.window.get()),
             QString("site.tvl* (sent, not saved) - Programmer for Tarvel"));
    // The form has a file, so this saves without asking for a path. File, form and dialer now
    // agree, and both the star and the note go.
    h.window->btnUlozitClick();
    QCOMPARE(shownTitle(h.window.get()), QString("site.tvl - Programmer for Tarvel"));
    QVERIFY(!h.window->isWindowModified());
}

void DocumentTest::titleNamesTheFileAndMarksChanges() {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "site.tvl", {{"editTCV1_1", "112"}});
    WindowHarness h;
    QCOMPARE(shownTitle(h.window.get()), QString("Programmer for Tarvel"));
    type(h, "editTCV2_1", "5");
    // With no file there is no name for the star to follow, so it stands before the program's
    // name.
    QCOMPARE(shownTitle(h.window.get()), QString("*Programmer for Tarvel"));

    h.window->openFile(path);
    QCOMPARE(shownTitle(h.window.get()), QString("site.tvl - Programmer for Tarvel"));
    type(h, "editTCV1_1", "3");
    QCOMPARE(shownTitle(h.window.get()), QString("site.tvl* - Programmer for Tarvel"));
    // Typed back to what the file holds: unchanged again.
    QTest::keyClick(h.editor("editTCV1_1"), Qt::Key_Backspace);
    QVERIFY(!h.window->isWindowModified());
    // The list keeps absolute paths.
    QCOMPARE(h.window->recentFiles().files(), QStringList{QFileInfo(path).absoluteFilePath()});
}

// Each command that replaces the form, with the form changed since its file
// was opened: Cancel leaves everything as it was, Discard goes ahead.
void DocumentTest::replacingTheFormAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("cancel");
    // Six commands with two answers each make twelve rows.
    for (const char* command : {"open", "clear", "read", "close", "drop", "recent"}) {
        QTest::newRow(qPrintable(QString("%1-cancel-keeps-all").arg(command))) << command << true;
        QTest::newRow(qPrintable(QString("%1-discard-goes-ahead").arg(command)))
            << command << false;
    }
}

void DocumentTest::replacingTheFormAsksFirst() {
    QFETCH(QString, command);
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString mine = writeFile(dir, "mine.tvl", {{"editTCV1_1", "111"}, {"editTCV1_2", "222"}});
    const QString other = writeFile(dir, "other.tvl", {{"editPZS1_1", "999"}});
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    // The order matters to the "recent" row: the list runs from the newest, so mine.tvl is at
    // index 0 and other.tvl at index 1.
    h.window->openFile(other); // for the recent files
    h.window->openFile(mine);
    // The third number is open because the file fills the first two. A radio is changed as well,
    // so that Cancel is tested on more than text.
    type(h, "editTCV1_3", "333");
    h.editor<ui::PairRadio>("rbVST2_2")->click();
    QVERIFY(h.window->isWindowModified());
    const FormPicture before(h);
    const QString title = h.window->windowTitle();
    const int steps = h.window->undoSteps().stack().count();
    const QByteArray fileBefore = [&] {
        QFile f(mine);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    h.boxes.saveChoice = cancel ? ui::SaveChoice::Cancel : ui::SaveChoice::Discard;
    h.line.openError = "port busy"; // a read that goes ahead stops at the port
    // Read by the "open" row; the drop and the recent entry bring their own path.
    h.paths.open = other;
    if (command == "open")
        h.window->btnOtvoritClick();
    else if (command == "clear")
        h.window->findChild<QPushButton*>("btnVycistit")->click();
    else if (command == "read")
        h.window->findChild<QPushButton*>("btnNacitat")->click();
    else if (command == "close")
        h.window->close();
    else if (command == "drop")
        drop(h.editor("editTCV1_1"), other);
    else if (command == "recent")
        h.window->menu().recentMenu()->actions().at(1)->trigger(); // other.tvl, the older one

    // Exactly one question for a command, and it names the form's present file, not the one about
    // to be opened.
    QCOMPARE(h.boxes.saveQuestions.size(), std::size_t{1});
    QVERIFY(h.boxes.saveQuestions[0].contains("mine.tvl"));
    QFile file(mine);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fileBefore); // neither answer saves
    // Cancel must leave no trace: values, editors, title, file and the number of undo steps are as
    // before, the port is untouched and no error is shown.
    if (cancel) {
        QCOMPARE(FormPicture(h).differenceFrom(before), QString());
        QCOMPARE(h.window->windowTitle(), title);
        QVERIFY(h.window->isWindowModified());
        QCOMPARE(h.window->document().path(), mine);
        QCOMPARE(h.window->undoSteps().stack().count(), steps);
        QVERIFY(h.window->isVisible());
        QCOMPARE(h.line.openAttempts, 0);
        QVERIFY(h.boxes.shown.empty());
        return;
    }
    // Three ways to the same file, so one set of checks serves them.
    if (command == "open" || command == "drop" || command == "recent") {
        QCOMPARE(h.config.text(*catalogue::find("editPZS1_1")), std::string("999"));
        QCOMPARE(h.window->document().path(), other);
    } else if (command == "clear") {
        QCOMPARE(h.config.text(*catalogue::find("editTCV1_1")), std::string());
        QVERIFY(h.window->document().path().isEmpty());
    } else if (command == "read") {
        // The refused port is the proof that the read went ahead: one attempt and one box for its
        // error.
        QCOMPARE(h.line.openAttempts, 1);
        QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    } else if (command == "close") {
        QVERIFY(!h.window->isVisible());
    }
}

void DocumentTest::saveGoesToTheFormsFileAndSaveAsElsewhere() {
    QTemporaryDir dir;
    const QString mine = writeFile(dir, "mine.tvl", {{"editTCV1_1", "111"}});
    const QString copy = dir.filePath("copy.tvl");
    WindowHarness h;
    h.window->openFile(mine);
    type(h, "editTCV1_2", "222");
    h.window->menu().save->trigger(); // no dialog: the form's file
    // A separate configuration read back from disk, so the checks see what the file holds and not
    // what the form holds.
    Configuration saved;
    openConfiguration(saved, ui::toPath(mine));
    QCOMPARE(saved.text(*catalogue::find("editTCV1_2")), std::string("222"));
    QVERIFY(!h.window->isWindowModified());

    type(h, "editTCV1_3", "333");
    h.paths.save = copy;
    h.window->menu().saveAs->trigger();
    QCOMPARE(h.window->document().path(), copy);
    QCOMPARE(h.paths.start(), mine); // the dialog started at the form's file
    // The first file must still lack the third number; Save as writes to the new path and leaves
    // the old file alone.
    openConfiguration(saved, ui::toPath(mine));
    QCOMPARE(saved.text(*catalogue::find("editTCV1_3")), std::string());
    QCOMPARE(h.window->recentFiles().files().first(), QFileInfo(copy).absoluteFilePath());

    // "Save" in the question saves, and then the form is replaced.
    type(h, "editTCV1_4", "444");
    // The form's file is copy.tvl since Save as, so the answer writes there. "444" in that file
    // together with an empty form shows the order: first the save, then the clear.
    h.boxes.saveChoice = ui::SaveChoice::Save;
    h.window->btnVycistitClick();
    openConfiguration(saved, ui::toPath(copy));
    QCOMPARE(saved.text(*catalogue::find("editTCV1_4")), std::string("444"));
    QCOMPARE(h.config.text(*catalogue::find("editTCV1_1")), std::string());
}

void DocumentTest::typingBurstIsOneStepAndCtrlZIsTheWindows() {
    WindowHarness h;
    h.window->show();
    h.window->activateWindow();
    // Typing and shortcuts depend on focus, which widgets get only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    const FormPicture start(h);
    QUndoStack& stack = h.window->undoSteps().stack();

    type(h, "editTCV1_1", "0905");
    type(h, "editTCV1_2", "112");
    type(h, "memoSMSV1", "Door");
    // Eleven keys, but three steps: keys typed one after another in the same field join into one,
    // and moving to another field starts the next.
    QCOMPARE(stack.count(), 3);
    QVERIFY(h.window->menu().undo->text().startsWith("&Undo Edit"));

    // In a memo and in a phone field alike, Ctrl+Z undoes the window's last step.
    QTest::keyClick(h.editor("memoSMSV1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.editor<ui::SmsMemo>("memoSMSV1")->text(), QString());
    QCOMPARE(h.editor<ui::TextField>("editTCV1_2")->text(), QString("112"));
    // Sent to the memo, yet it is the phone field that changes. An editor with an undo of its own
    // would have kept the shortcut, so this shows that the steps belong to the window.
    QTest::keyClick(h.editor("memoSMSV1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.editor<ui::TextField>("editTCV1_2")->text(), QString());
    // With the second number gone, the field after it closes again: undo has to restore the
    // enabled state along with the text.
    QVERIFY(!h.editor("editTCV1_3")->isEnabled());
    QTest::keyClick(h.editor("editTCV1_2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FormPicture(h).differenceFrom(start), QString());
    QVERIFY(!h.window->isWindowModified());

    // Ctrl+Shift+Z and Ctrl+Y redo, the list opening again as after typing.
    QTest::keyClick(h.editor("editTCV1_1"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.editor<ui::TextField>("editTCV1_1")->text(), QString("0905"));
    QVERIFY(h.editor("editTCV1_2")->isEnabled());
    QTest::keyClick(h.editor("editTCV1_1"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(h.editor<ui::TextField>("editTCV1_2")->text(), QString("112"));
    QVERIFY(h.editor("editTCV1_3")->isEnabled());
    // Typing after undo starts a new step; the key filter still holds.
    type(h, "editTCV1_3", "7x+");
    QCOMPARE(h.editor<ui::TextField>("editTCV1_3")->text(), QString("7+"));
    // Three steps were undone and two redone; this typing drops the remaining one, for "Door", and
    // takes its place. Hence three steps and nothing left to redo.
    QCOMPARE(stack.count(), 3);
    QVERIFY(!stack.canRedo());
}

void DocumentTest::undoOfOpenPutsBackTheFormAndItsFile() {
    QTemporaryDir dir;
    const QString first = writeFile(
        dir, "first.tvl", {{"editTCV1_1", "1"}, {"editTCV1_2", "2"}, {"editTCV1_3", "3"}});
    const QString second = writeFile(dir, "second.tvl", {{"editPOV2_1", "44"}});
    WindowHarness h;
    h.window->openFile(first);
    // Changes the form beyond what first.tvl holds, so an undo that merely read the file again
    // would be found out. markKept makes this state the unmodified one.
    h.config.setChecked("rbVST4_2", true);
    h.window->document().markKept(); // as if saved
    const FormPicture opened(h);
    h.window->openFile(second);
    QCOMPARE(h.window->menu().undo->text(), QString("&Undo Open second.tvl"));
    // second.tvl has no first number, so the list closes behind its first field; the undo below
    // has to open it again.
    QVERIFY(!h.editor("editTCV1_2")->isEnabled());

    h.window->menu().undo->trigger();
    QCOMPARE(FormPicture(h).differenceFrom(opened), QString());
    QCOMPARE(h.window->document().path(), first);
    // The undo brings back the unmodified state too, not just the values and the path.
    QVERIFY(!h.window->isWindowModified());
    h.window->menu().redo->trigger();
    QCOMPARE(h.window->document().path(), second);
    QCOMPARE(h.config.text(*catalogue::find("editPOV2_1")), std::string("44"));

    // Clear is a step like Open: its undo returns second.tvl as the form's file as well as the
    // values.
    h.window->btnVycistitClick();
    QCOMPARE(h.window->menu().undo->text(), QString("&Undo Clear"));
    h.window->menu().undo->trigger();
    QCOMPARE(h.window->document().path(), second);
    QCOMPARE(h.config.text(*catalogue::find("editPOV2_1")), std::string("44"));
}

// The dialer holds one configuration; the form holds another with other list
// lengths and radio choices. Undo of the read puts back the form exactly.
void DocumentTest::undoOfReadRestoresTheExactFormAndItsCascades() {
    app::DemoDialer dialer;
    WindowHarness h(&dialer.line(), {app::demoPortEntry()});
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    // This first part gives the dialer a configuration to be read later: one phone number, two
    // numbers in the second list and the second radio of a pair.
    type(h, "editTCV1_1", "+421905123456");
    type(h, "editPZS2_1", "112");
    type(h, "editPZS2_2", "113");
    h.editor<ui::PairRadio>("rbVST1_2")->click();
    QTimer::singleShot(30000, h.window->sendDialog(),
                       [&] { h.window->sendDialog()->btnStorno->click(); });
    h.window->btnOdoslatClick();
    QCOMPARE(dialer.emulator().sendRecord(), 294);
    QVERIFY(h.window->isWindowModified()); // sent, but in no file

    // The form is then made different in each of these respects, with three phone numbers instead
    // of one and other radios, so that both the read and its undo have something to change.
    h.window->btnVycistitClick();
    type(h, "editTCV1_1", "0905");
    type(h, "editTCV1_2", "0906");
    type(h, "editTCV1_3", "0907");
    type(h, "editTCZSSMS_1", "5");
    type(h, "memoSMSNV2", "Closed");
    type(h, "editAKT_3", "a1");
    h.editor<ui::PairRadio>("rbVST3_2")->click();
    h.config.setChecked("rbVST4_1",
                        false); // both members of a pair false, as a file can leave them
    const FormPicture mine(h);
    const int steps = h.window->undoSteps().stack().count();

    // The form has unsaved edits, so the read asks first; this lets it go on.
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    QTimer::singleShot(30000, h.window->readDialog(),
                       [&] { h.window->readDialog()->btnStorno->click(); });
    h.window->btnNacitatClick();
    QVERIFY(h.boxes.shown.empty());
    // "113" was in the dialer and not in the form, and the form's second phone number is gone.
    // With one number left, the third field is closed.
    QCOMPARE(h.config.text(*catalogue::find("editPZS2_2")), std::string("113"));
    QCOMPARE(h.config.text(*catalogue::find("editTCV1_2")), std::string());
    QVERIFY(!h.editor("editTCV1_3")->isEnabled());
    // A read makes its result the state to compare changes with, although no file holds it; a
    // send, as checked above, does not.
    QVERIFY(!h.window->isWindowModified());
    // The whole read counts as one step, however many fields it writes.
    QCOMPARE(h.window->undoSteps().stack().count(), steps + 1);
    QCOMPARE(h.window->menu().undo->text(), QString("&Undo Read from dialer"));
    const FormPicture read(h);

    h.window->menu().undo->trigger();
    QCOMPARE(FormPicture(h).differenceFrom(mine), QString());
    // Three numbers are back, so the fourth field is open and the fifth closed.
    QVERIFY(h.editor("editTCV1_4")->isEnabled());
    QVERIFY(!h.editor("editTCV1_5")->isEnabled());
    QVERIFY(h.window->isWindowModified()); // differs from what was read
    h.window->menu().redo->trigger();
    QCOMPARE(FormPicture(h).differenceFrom(read), QString());
}

void DocumentTest::compareMarksTheDifferencesUntilEditedOrCleared() {
    QTemporaryDir dir;
    const QString other =
        writeFile(dir, "other.tvl",
                  {{"editTCV1_1", "0905"}, {"memoSMSZAP1", "RELAY ON"}, {"editAKT_3", "0A1"}});
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    type(h, "editTCV1_1", "0906");
    type(h, "memoSMSZAP1", "RELAY ON");
    type(h, "editAKT_3", "A1"); // the same code as 0A1
    type(h, "editPCO_1", "123");
    h.config.setText("editTCV2_1", "0907"); // on a page not shown during the compare
    h.paths.open = other;
    h.window->menu().compare->trigger();

    ui::CompareMarks& marks = h.window->marks();
    // Three of five differ: 0906 against 0905, and 123 and 0907 against fields the file leaves
    // empty. The memo is equal, and A1 counts as equal to 0A1 because action codes are compared by
    // meaning and not by letter.
    QCOMPARE(marks.count(), std::size_t{3});
    // Its frame sits around it once its page is shown.
    const FieldId hiddenPage = *catalogue::find("editTCV2_1");
    // Brings the field's page to the front; the events are then processed so that the frame is
    // laid out and visible before it is checked.
    marks.showField(hiddenPage);
    QApplication::processEvents();
    QVERIFY(marks.frame(hiddenPage)->isVisible());
    QVERIFY(marks.frame(hiddenPage)->geometry().contains(h.editor("editTCV2_1")->geometry()));
    // Emptied, the field equals the compared file, so its mark goes and two are left.
    h.config.setText("editTCV2_1", "");
    QCOMPARE(marks.count(), std::size_t{2});
    marks.showField(*catalogue::find("editTCV1_1"));
    const FieldId tcv = *catalogue::find("editTCV1_1");
    const FieldId pco = *catalogue::find("editPCO_1");
    QVERIFY(marks.isMarked(tcv) && marks.isMarked(pco));
    QWidget* editor = h.editor("editTCV1_1");
    QWidget* frame = marks.frame(tcv);
    QVERIFY(frame && frame->isVisible());
    QVERIFY(frame->geometry().contains(editor->geometry()));
    // The file's value is put where a screen reader finds it, and the tooltip names the file it
    // comes from.
    QVERIFY(editor->accessibleDescription().contains("0905"));
    QVERIFY(editor->toolTip().contains("other.tvl"));
    QVERIFY(h.window->menu().clearMarks->isEnabled());

    // The page holding a marked field says so on its tab, to the eye and to a screen reader.
    ui::PageControl* pages = nullptr;
    int page = -1;
    // Climbs from the editor to the page control around it, then looks for the page that contains
    // the editor. The index is needed both for the page's mark and for its tab.
    for (QWidget* up = editor; up && !pages; up = up->parentWidget())
        pages = qobject_cast<ui::PageControl*>(up);
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->page(i)->isAncestorOf(editor))
            page = i;
    QVERIFY(pages);
    QVERIFY(pages->isPageMarked(page));
    // Goes through the accessibility tree as a screen reader would: the tab list is found by its
    // role, and its children are taken to be in page order.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(pages);
    QAccessibleInterface* tab = nullptr;
    for (int i = 0; tabs && i < tabs->childCount(); ++i)
        if (tabs->child(i)->role() == QAccessible::PageTabList)
            tab = tabs->child(i)->child(page);
    QVERIFY(tab);
    QVERIFY2(tab->text(QAccessible::Name).endsWith(", holds differences"),
             qPrintable(tab->text(QAccessible::Name)));

    ui::DifferencesWindow* list = h.window->differencesWindow();
    QVERIFY(list && list->isVisible());
    // Two rows for the two marks left, in catalogue order. Column 1 is the form's value, column 2
    // the compared file's.
    QCOMPARE(list->list()->topLevelItemCount(), 2);
    QCOMPARE(list->list()->topLevelItem(0)->text(1), QString("0906"));
    QCOMPARE(list->list()->topLevelItem(0)->text(2), QString("0905"));
    QVERIFY(list->list()->topLevelItem(0)->text(0).contains("Ph. num. for SMS"));

    // Editing a marked field takes its mark away; the others stay.
    type(h, "editTCV1_1", "1");
    // The field still differs from 0905 after the edit, yet its mark goes: typing in a marked
    // field is enough to dismiss it.
    QVERIFY(!marks.isMarked(tcv));
    QCOMPARE(editor->accessibleDescription(), QString());
    QVERIFY(marks.isMarked(pco));
    // That was the last mark on this page, so the tab loses its sign; the remaining mark is on
    // another page.
    QVERIFY(!pages->isPageMarked(page));
    QVERIFY(!tab->text(QAccessible::Name).contains("differences"));
    // The list follows: the edited field's row has gone with its mark.
    QCOMPARE(list->list()->topLevelItemCount(), 1);
    QVERIFY(list->list()->topLevelItem(0)->text(0).contains("1. Number"));
    h.window->menu().clearMarks->trigger();
    QCOMPARE(marks.count(), std::size_t{0});
    QVERIFY(!h.window->menu().clearMarks->isEnabled());
    QVERIFY(!h.editor("editPCO_1")->toolTip().contains("other.tvl"));

    // A file opened over the compared form takes the stale list away with the marks.
    h.window->menu().compare->trigger();
    QVERIFY(list->isVisible());
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    QVERIFY(h.window->openFile(other));
    QCOMPARE(marks.count(), std::size_t{0});
    QVERIFY(!list->isVisible());
}

// Whatever undo, redo and Open write, each mark left stands on a field that
// still differs from the compared file, and the list shows those and the
// form's values now.
void DocumentTest::compareMarksStayTrueThroughUndoRedoAndOpen() {
    QTemporaryDir dir;
    const QString other = writeFile(dir, "other.tvl", {{"editTCV1_1", "0905"}});
    const QString third = writeFile(dir, "third.tvl", {{"editTCV1_1", "0906"}, {"editPCO_1", "9"}});
    // The test's own copy of the compared file, against which the marks are judged without relying
    // on the window's.
    Configuration compared;
    openConfiguration(compared, ui::toPath(other));
    WindowHarness h;
    h.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window.get()));
    h.config.setText("editTCV1_1", "0906");
    h.config.setText("editPCO_1", "123");
    h.paths.open = other;
    h.window->menu().compare->trigger();
    ui::CompareMarks& marks = h.window->marks();
    ui::DifferencesWindow* list = h.window->differencesWindow();
    const FieldId tcv = *catalogue::find("editTCV1_1");
    const FieldId pco = *catalogue::find("editPCO_1");
    // True if each marked field differs from the compared file and the list agrees. Rows are
    // matched by order: the first marked id belongs to row 0, the next to row 1. topLevelItem
    // gives null past the end, so a missing row fails; in a visible list the final count also
    // catches a row left over from a mark that has gone.
    const auto marksTrue = [&] {
        int rows = 0;
        for (FieldId id = 0; id < catalogue::fields().size(); ++id) {
            if (!marks.isMarked(id))
                continue;
            if (h.config.text(id) == compared.text(id))
                return false;
            const auto* row = list->list()->topLevelItem(rows++);
            if (!row || row->text(1) != ui::shownValue(id, h.config.text(id)))
                return false;
        }
        return !list->isVisible() || list->list()->topLevelItemCount() == rows;
    };
    QVERIFY(marks.isMarked(tcv) && marks.isMarked(pco));
    QVERIFY(marksTrue());

    type(h, "editTCV1_2", "77"); // unmarked
    type(h, "editPCO_1", "4");   // "1234": its mark goes
    QCOMPARE(marks.count(), std::size_t{1});
    QUndoStack& steps = h.window->undoSteps().stack();
    // The first undo takes back the "4", the second the "77". Neither touches editTCV1_1, so its
    // mark must stand throughout.
    for (int i = 0; i < 2; ++i) {
        h.window->menu().undo->trigger();
        // After an undo the stack's index points at the step just undone, so a failure names that
        // step.
        QVERIFY2(marksTrue(), qPrintable(steps.text(steps.index())));
        QVERIFY(marks.isMarked(tcv));
    }
    QCOMPARE(h.config.text(pco), std::string("123"));
    for (int i = 0; i < 2; ++i) {
        h.window->menu().redo->trigger();
        QVERIFY(marksTrue());
    }

    // A file whose editTCV1_1 is the form's still differs there from the compared one.
    h.boxes.saveChoice = ui::SaveChoice::Discard;
    // The third file brings 0906, which the form already has, and the compared file has 0905: the
    // mark stays though the whole form was replaced. editPCO_1 becomes 9, which marksTrue checks
    // against the list if it is marked.
    QVERIFY(h.window->openFile(third));
    QVERIFY(marksTrue());
    QVERIFY(marks.isMarked(tcv));
    // Open is one step, so its undo and redo write many fields at once; the marks must be true
    // after each.
    h.window->menu().undo->trigger();
    QVERIFY(marksTrue());
    h.window->menu().redo->trigger();
    QVERIFY(marksTrue());
}

void DocumentTest::exportSheetWritesTheFormBesideItsFile() {
    QTemporaryDir dir;
    const QString mine = writeFile(dir, "site.tvl", {{"editTCV1_1", "0905123"}});
    WindowHarness h;
    h.window->openFile(mine);
    // An HTML sheet can be read back as text and searched, while the suggested name is the form's
    // file with the ending pdf, in the same folder.
    h.paths.sheet = dir.filePath("sheet.html");
    h.window->menu().exportSheet->trigger();
    QCOMPARE(h.paths.sheetSuggestion, dir.filePath("site.pdf"));
    QFile sheet(*h.paths.sheet);
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(sheet.readAll());
    QVERIFY(html.contains("0905123"));
    QVERIFY(html.contains("site.tvl"));

    // The folder does not exist, so the write fails; exactly one box also shows that the first
    // export raised none.
    h.paths.sheet = dir.filePath("no such folder/sheet.pdf");
    h.window->menu().exportSheet->trigger();
    QCOMPARE(h.boxes.shown.size(), std::size_t{1});
    QVERIFY(h.boxes.shown[0].text.contains("Unable to write to"));
}

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
