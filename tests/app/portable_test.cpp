// A portable copy keeps the history folder chosen in its window in the .ini
// beside its programs, and its command line takes it from there; the user's
// own settings are not touched. The copy is made here: the window program (a
// child that chooses the folder) and tarvel, beside a tarvel-programmer.ini.
#include "history/history_store.h"
#include "history/qt/history_place.h"
#include "platform/program_place.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvel;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& args, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Run result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

qsizetype snapshotsListed(const Run& run) {
    return QJsonDocument::fromJson(run.out).array().size();
}

} // namespace

class PortableTest : public QObject {
    Q_OBJECT

private slots:
    void theHistoryFolderChosenIsKeptInTheIniBesideThePrograms();
};

void PortableTest::theHistoryFolderChosenIsKeptInTheIniBesideThePrograms() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString programs = dir.filePath("programs");
    QVERIFY(QDir().mkpath(programs));
    const QString window = programs + "/tarvel-programmer";
    const QString tarvel = programs + "/tarvel";
    QVERIFY(QFile::copy(QStringLiteral(PORTABLE_CHILD), window));
    QVERIFY(QFile::copy(QStringLiteral(TARVEL_PROGRAM), tarvel));
    const QString ini = programs + "/" + platform::kPortableSettingsName;
    QFile iniFile(ini);
    QVERIFY(iniFile.open(QIODevice::WriteOnly));
    iniFile.write("; The settings of this portable copy.\r\n");
    iniFile.close();

    // The user's own places are the test's, so that a write there shows.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(history::kHistoryFolderVariable);
    environment.remove(QStringLiteral("TARVEL_SITES_DIR"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath("data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QString shared = dir.filePath("shared history");
    const Run chose = run(window, {shared}, environment);
    QVERIFY2(chose.exitCode == 0, chose.err.constData());
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value(history::kHistoryFolderKey).toString(),
             shared);
    QVERIFY2(!QDir(dir.filePath("config")).exists("Kelvara"), "the user's settings were written");

    history::HistoryStore(shared.toStdString()).add(Configuration{}, [] {
        history::SnapshotInfo info;
        info.time = {std::chrono::sys_days(std::chrono::year(2026) / 12 / 20), "2026-12-20T01:00"};
        info.direction = history::Direction::Read;
        return info;
    }());
    const Run portable = run(tarvel, {"history", "--json"}, environment);
    QVERIFY2(portable.exitCode == 0, portable.err.constData());
    QCOMPARE(snapshotsListed(portable), qsizetype(1));
    // An installed copy, with no .ini beside it, keeps its history elsewhere.
    const Run installed = run(QStringLiteral(TARVEL_PROGRAM), {"history", "--json"}, environment);
    QVERIFY2(installed.exitCode == 0, installed.err.constData());
    QCOMPARE(snapshotsListed(installed), qsizetype(0));
}

QTEST_MAIN(PortableTest)
#include "portable_test.moc"
