// A form that survives: a window process killed with kill -9 after an edit
// leaves its copy in the recovery folder, which no other running window
// touches; the next start offers the form back with its differences against
// its file, and Restore is one undo step that leaves the form modified and
// belonging to its file. Save and a clean end remove the copy.

#include "app/program.h"
#include "files/configuration_file.h"
#include "model/field_catalogue.h"
#include "ui/dialogs/local_path.h"
#include "ui/form/form_document.h"
#include "ui/form/form_undo.h"
#include "ui/window/recovery_commands.h"
#include "ui/window/uHlavny.h"
#include "ui/window/window_language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

#include <filesystem>

using namespace tarvel;
namespace fs = std::filesystem;

namespace {

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({"form-*.tvl"}, QDir::Files, QDir::Name);
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // What a failed case left goes: each case starts with no copies.
    void cleanup();
    void killedWindowOffersItsFormAtTheNextStart();
    void savedOrClosedFormLeavesNoCopy();
    void restoredFormAsksBeforeOverwritingAFileChangedMeanwhile();
    void offerAnswersReturnAndEscapeFromItsList_data();
    void offerAnswersReturnAndEscapeFromItsList();
    void stoppedWindowsCopyIsOfferedWhateverNowRunsUnderItsId_data();
    void stoppedWindowsCopyIsOfferedWhateverNowRunsUnderItsId();
    void offerSaysItsTimeInTheWindowsLanguage();

private:
    // Leaves in the recovery folder the copy a window that has stopped leaves
    // of `path` with editTCV1_1 changed to `value`: made by a window here,
    // named after a process that has ended.
    void leaveCopy(const QString& path, const char* value, fs::path& left);
    void leaveCopyAs(const QString& path, const char* value, const fs::path& left);
    // Starts the window program on `file`, changing `field`; gives it once
    // its copy is there.
    void startEditedWindow(QProcess& child, const QString& file, const char* field,
                           const char* value);
    QString recoveryFolder() const { return data_.filePath("tarvel-programmer/recovery"); }
    QString settings() const { return data_.filePath("settings.ini"); }

    QTemporaryDir data_;
};

void RecoveryTest::initTestCase() {
    QVERIFY(data_.isValid());
    // This test's data folder, for the child and for the window made here.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
}

void RecoveryTest::cleanup() {
    for (const QString& copy : copiesIn(recoveryFolder()))
        QFile::remove(QDir(recoveryFolder()).filePath(copy));
}

void RecoveryTest::startEditedWindow(QProcess& child, const QString& file, const char* field,
                                     const char* value) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data_.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("RECOVERY_CHILD_SETTINGS", settings());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(RECOVERY_CHILD, {file, field, value});
    QVERIFY(child.waitForStarted(60000));
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("edited"));
    const QString own = QStringLiteral("form-%1-").arg(child.processId());
    // The copy follows a few quiet seconds after the edit.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QStringList copies = copiesIn(recoveryFolder());
            return copies.size() == 1 && copies[0].startsWith(own);
        },
        60000));
}

void RecoveryTest::leaveCopy(const QString& path, const char* value, fs::path& left) {
    QProcess ended;
    ended.start(RECOVERY_CHILD, {});
    QVERIFY(ended.waitForFinished(60000));
    left = ui::toPath(recoveryFolder()) /
           QStringLiteral("form-%1-1.tvl").arg(ended.processId()).toStdU16String();
    leaveCopyAs(path, value, left);
}

void RecoveryTest::leaveCopyAs(const QString& path, const char* value, const fs::path& left) {
    app::StartOptions options;
    options.settings = settings();
    app::Program program(options);
    QVERIFY(program.window().openFile(path));
    const fs::path own = program.window().recovery().ownCopy();
    program.configuration().setText("editTCV1_1", value);
    QVERIFY(QTest::qWaitFor([&] { return fs::exists(own); }, 60000));
    fs::copy_file(own, left);
}

void RecoveryTest::killedWindowOffersItsFormAtTheNextStart() {
    QTemporaryDir dir;
    const QString path = dir.filePath("site.tvl");
    Configuration site;
    site.setText("editTCV1_1", "+421905123456");
    saveConfiguration(site, ui::toPath(path));

    QProcess child;
    startEditedWindow(child, path, "editTCV1_1", "+421905999999");

    app::StartOptions options;
    options.settings = settings();
    app::Program next(options);
    ui::RecoveryCommands& recovery = next.window().recovery();
    // A window that still runs keeps its copy to itself.
    QVERIFY(recovery.recoveredForms().empty());

    child.kill(); // SIGKILL: no clean end, no chance to remove anything
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(copiesIn(recoveryFolder()).size(), 1);

    const auto forms = recovery.recoveredForms();
    QCOMPARE(forms.size(), std::size_t(1));
    const ui::RecoveredForm& form = forms[0];
    QCOMPARE(form.file, path);
    QVERIFY(!form.fileChanged);
    const FieldId edited = *catalogue::find("editTCV1_1");
    QCOMPARE(form.differences.size(), std::size_t(1));
    QCOMPARE(form.differences[0].field, edited);
    QCOMPARE(form.differences[0].a, std::string("+421905999999"));
    QCOMPARE(form.differences[0].b, std::string("+421905123456"));
    // Asking again loses nothing: declining keeps the copy.
    QCOMPARE(recovery.recoveredForms().size(), std::size_t(1));

    // Restore: one step, the form modified and belonging to its file.
    Configuration& config = next.configuration();
    const int steps = next.window().undoSteps().stack().count();
    QVERIFY(recovery.restore(form));
    QCOMPARE(next.window().undoSteps().stack().count(), steps + 1);
    QCOMPARE(config.text(edited), std::string("+421905999999"));
    QCOMPARE(next.window().document().path(), path);
    QVERIFY(next.window().document().isModified());
    // The dead window's copy is now this window's own.
    QCOMPARE(copiesIn(recoveryFolder()),
             QStringList{QString::fromStdU16String(recovery.ownCopy().filename().u16string())});
    QVERIFY(recovery.recoveredForms().empty());

    next.window().undoSteps().stack().undo();
    QCOMPARE(config.text(edited), std::string());
    next.window().undoSteps().stack().redo();
    QCOMPARE(config.text(edited), std::string("+421905999999"));
}

void RecoveryTest::savedOrClosedFormLeavesNoCopy() {
    QTemporaryDir dir;
    const QString path = dir.filePath("other.tvl");
    saveConfiguration(Configuration(), ui::toPath(path));
    fs::path own;
    {
        app::StartOptions options;
        options.settings = settings();
        app::Program program(options);
        QVERIFY(program.window().openFile(path));
        own = program.window().recovery().ownCopy();
        program.configuration().setText("editTCV1_1", "0905");
        QVERIFY(QTest::qWaitFor([&] { return fs::exists(own); }, 60000));
        // Save removes the copy at once.
        program.window().btnUlozitClick();
        QVERIFY(!program.window().document().isModified());
        QVERIFY(!fs::exists(own));
        program.configuration().setText("editTCV1_1", "0906");
        QVERIFY(QTest::qWaitFor([&] { return fs::exists(own); }, 60000));
        // Discarded at the end: the window closes without saving.
    }
    // A clean end takes the copy with it, and the lock beside it.
    QVERIFY(!fs::exists(own));
    QVERIFY(QDir(recoveryFolder()).entryList({"form-*"}, QDir::Files).isEmpty());
}

void RecoveryTest::restoredFormAsksBeforeOverwritingAFileChangedMeanwhile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("changed.tvl");
    saveConfiguration(Configuration(), ui::toPath(path));
    fs::path left;
    leaveCopy(path, "0905", left);
    if (QTest::currentTestFailed())
        return;
    // Another program changes the file meanwhile.
    Configuration other;
    other.setText("editTCV1_1", "0911");
    saveConfiguration(other, ui::toPath(path));

    app::StartOptions options;
    options.settings = settings();
    app::Program next(options);
    const auto forms = next.window().recovery().recoveredForms();
    QCOMPARE(forms.size(), std::size_t(1));
    QVERIFY(forms[0].fileChanged);
    QVERIFY(next.window().recovery().restore(forms[0]));

    struct Answer {
        QMessageBox::StandardButton button;
        const char* fileHolds;
    };
    for (const Answer answer :
         {Answer{QMessageBox::No, "0911"}, Answer{QMessageBox::Yes, "0905"}}) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    asked = box->text().contains("changed.tvl");
                    box->button(answer.button)->click();
                }
        });
        next.window().btnUlozitClick();
        QVERIFY(asked);
        Configuration saved;
        openConfiguration(saved, ui::toPath(path));
        QCOMPARE(saved.text(*catalogue::find("editTCV1_1")), std::string(answer.fileHolds));
    }
}

void RecoveryTest::offerAnswersReturnAndEscapeFromItsList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("restored");
    QTest::newRow("return-restores") << int(Qt::Key_Return) << true;
    QTest::newRow("enter-restores") << int(Qt::Key_Enter) << true;
    QTest::newRow("escape-keeps-it-for-later") << int(Qt::Key_Escape) << false;
}

// The list of differences has the focus when the offer opens: the keys that
// answer a question answer this one from there too.
void RecoveryTest::offerAnswersReturnAndEscapeFromItsList() {
    QFETCH(int, key);
    QFETCH(bool, restored);
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.tvl");
    saveConfiguration(Configuration(), ui::toPath(path));
    fs::path left;
    leaveCopy(path, "0907", left);
    if (QTest::currentTestFailed())
        return;

    app::StartOptions options;
    options.settings = settings();
    app::Program next(options);
    bool offered = false;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* offer = qobject_cast<QDialog*>(w);
                offer && offer->isVisible() && offer->windowTitle() == "Recovered form") {
                auto* list = offer->findChild<QTreeWidget*>("differencesList");
                offered = list && list->isVisible() && list->topLevelItemCount() == 1;
                if (list)
                    QTest::keyClick(list, Qt::Key(key));
                stillOpen = offer->isVisible();
                offer->done(0); // as Later, whatever the key did not do
            }
    });
    next.window().recovery().offerRecoveredForms();
    QVERIFY(offered);
    QVERIFY(!stillOpen);
    QCOMPARE(next.window().document().isModified(), restored);
    QCOMPARE(next.configuration().text(*catalogue::find("editTCV1_1")),
             std::string(restored ? "0907" : ""));
    QCOMPARE(fs::exists(left), !restored);
}

void RecoveryTest::stoppedWindowsCopyIsOfferedWhateverNowRunsUnderItsId_data() {
    QTest::addColumn<bool>("thisProcess");
    // After a restart the id of the window that stopped may be another
    // program's, or the new window's own.
    QTest::newRow("id-of-another-running-process") << false;
    QTest::newRow("id-of-this-process") << true;
}

void RecoveryTest::stoppedWindowsCopyIsOfferedWhateverNowRunsUnderItsId() {
    QFETCH(bool, thisProcess);
    QTemporaryDir dir;
    const QString path = dir.filePath("reused.tvl");
    saveConfiguration(Configuration(), ui::toPath(path));
    QProcess running;
    running.start(RECOVERY_CHILD, {"wait"});
    QVERIFY(running.waitForStarted(60000));
    const qint64 id = thisProcess ? QCoreApplication::applicationPid() : running.processId();
    // As the stopped window left them: its copy and its lock, which no one holds.
    const fs::path left =
        ui::toPath(recoveryFolder()) / QStringLiteral("form-%1-1.tvl").arg(id).toStdU16String();
    leaveCopyAs(path, "0908", left);
    QFile lock(QString::fromStdU16String(left.u16string()).replace(".tvl", ".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();

    app::StartOptions options;
    options.settings = settings();
    app::Program next(options);
    ui::RecoveryCommands& recovery = next.window().recovery();
    QVERIFY(recovery.ownCopy() != left);
    const auto forms = recovery.recoveredForms();
    QCOMPARE(forms.size(), std::size_t(1));
    QCOMPARE(forms[0].copy, left);
    QCOMPARE(forms[0].file, path);
    // This window's copy goes beside it, not over it.
    next.configuration().setText("editTCV1_1", "0909");
    QVERIFY(QTest::qWaitFor([&] { return fs::exists(recovery.ownCopy()); }, 60000));
    QVERIFY(fs::exists(left));
    recovery.discard(forms[0]);
    QVERIFY(!fs::exists(left));
    QVERIFY(!lock.exists());
    running.closeWriteChannel();
    QVERIFY(running.waitForFinished(60000));
}

// The system's language is not the window's: the offer writes the time the
// form was last changed as the window's language writes it.
void RecoveryTest::offerSaysItsTimeInTheWindowsLanguage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("time.tvl");
    saveConfiguration(Configuration(), ui::toPath(path));
    fs::path left;
    leaveCopy(path, "0908", left);
    if (QTest::currentTestFailed())
        return;
    QDateTime changed;
    QFile copy(QString::fromStdU16String(left.u16string()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    for (const QByteArray& line : copy.readAll().split('\n'))
        if (line.startsWith("Changed="))
            changed = QDateTime::fromString(QString::fromUtf8(line.mid(8).trimmed()), Qt::ISODate);
    QVERIFY(changed.isValid());

    const QLocale system;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ui::InstalledLanguage slovak = ui::installLanguage("sk");
    app::StartOptions options;
    options.settings = settings();
    app::Program next(options);
    QString said;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* offer = qobject_cast<QDialog*>(w); offer && offer->isVisible()) {
                for (auto* label : offer->findChildren<QLabel*>())
                    said += label->text();
                offer->done(0);
            }
    });
    next.window().recovery().offerRecoveredForms();
    QLocale::setDefault(system);
    const QString slovakTime = QLocale(QLocale::Slovak).toString(changed, QLocale::ShortFormat);
    QVERIFY2(said.contains(slovakTime), qPrintable(said + " / " + slovakTime));
    QVERIFY2(!said.contains(QLocale(QLocale::English, QLocale::UnitedStates)
                                .toString(changed, QLocale::ShortFormat)),
             qPrintable(said));
    // The offer tells of the differences, not of marks: the form on screen
    // does not hold the recovered one yet.
    QVERIFY2(said.contains(QString::fromUtf8("sa líši od porovnávanej konfigurácie")),
             qPrintable(said));
    QVERIFY2(!said.contains(QChar(0x2260)), qPrintable(said));
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
