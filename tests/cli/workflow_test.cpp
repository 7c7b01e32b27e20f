// The installer's workflow from outside: history of transfers, diff, the
// configuration sheet and show --json, through the built tarvel.
#include "cli/configuration_output.h"
#include "history/history_store.h"
#include "tests/support/tarvel_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <sstream>

namespace tarvel::testing {
namespace {

// Drives tarvel as a child process and checks its exit codes, its two output streams and the files
// it leaves. The helpers at the top read files, listings, HTML and PDF independently of tarvel, so
// expected values do not come from the code under test. The fixture points an environment variable
// of the test process at a temporary history folder, which the runs and the direct writes into the
// history share. Tests that need a dialer wait for the emulator to be ready, send first and read
// afterwards, because the read returns what the send stored. The last tests call the escaping
// functions and the history store directly.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

void writeFile(const QString& path, const QByteArray& bytes) {
    // The file is flushed and closed when this object goes out of scope, so a tarvel started after
    // the call sees all the bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    // getline drops the newline and adds nothing after a final one: "a\nb\n" gives two lines, so
    // the size of the result is the number of rows printed.
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    return found;
}

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    // getline yields no piece after a trailing separator, so the empty last column is added by
    // hand: "a\tb\t" gives "a", "b" and "". An empty line gives no parts.
    if (!line.empty() && line.back() == separator)
        parts.emplace_back();
    return parts;
}

// key=value of every entry of a file written in file order, read by hand.
std::vector<std::pair<std::string, std::string>> entries(const QString& path) {
    std::vector<std::pair<std::string, std::string>> found;
    // The bytes are taken as they stand, without decoding, and a key that occurs twice is kept
    // twice.
    for (const QByteArray& raw : readFile(path).split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        const qsizetype at = line.indexOf('=');
        // Section headers and continuation lines without '=' are skipped, and so is a line that
        // begins with '='. Only the first '=' separates, so "a=b=c" gives key "a" and value "b=c".
        if (at > 0)
            found.emplace_back(line.left(at).toStdString(), line.mid(at + 1).toStdString());
    }
    return found;
}

// Every piece of text of an HTML page, its entities read, blanks left out.
QStringList htmlTexts(const QString& html) {
    QStringList texts;
    // Starts at the body so that text in the page's head is not taken for content.
    const QString body = html.mid(html.indexOf("<body>"));
    static const QRegularExpression between(">([^<>]+)<");
    for (auto match = between.globalMatch(body); match.hasNext();) {
        // simplified() turns each run of white space into one plain space; the next line then
        // removes those. pdfText strips white space as well, which lets the two texts be compared
        // however the lines were broken.
        QString text = match.next().captured(1).simplified();
        text.remove(' ');
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        // "&amp;" has to be replaced last. Text written as "&amp;lt;" stands for "&lt;"; replacing
        // the ampersand first would turn it into "<".
        text.replace("&#39;", "'").replace("&amp;", "&");
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// The text a PDF reader finds in the file (pdftotext), blanks left out.
QString pdfText(const QString& path) {
    QProcess process;
    // Needs pdftotext on the path. A failure comes back as a message in place of the text, so the
    // caller's searches for the sheet's pieces fail.
    process.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "pdftotext failed: " + QString::fromUtf8(process.readAllStandardError());
    QString text = QString::fromUtf8(process.readAllStandardOutput())
                       .normalized(QString::NormalizationForm_KC); // ligatures as letters
    text.remove(QRegularExpression("\\s"));
    // A reader may take the heading's left column in between the lines of
    // the file's path on its right: the path is whole once those are taken out.
    for (const QString heading : {"TarvelGSMdialer", "Configurationsheet"}) {
        if (!text.contains(heading))
            return "no heading " + heading + " in " + text;
        // Removes the first occurrence only; the same words further down would stay in the text.
        text.remove(text.indexOf(heading), heading.size());
    }
    return text;
}

// Each test's own history folder, set for the tarvel it runs.
class WorkflowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept for TearDown, because the variable belongs to the whole test process and would
        // otherwise carry over into later tests. The folder itself is not created here: tests that
        // write into it do so after a transfer has been kept.
        previous_ = qgetenv("TARVEL_HISTORY_DIR");
        qputenv("TARVEL_HISTORY_DIR", history().toLocal8Bit());
    }
    void TearDown() override { qputenv("TARVEL_HISTORY_DIR", previous_); }

    QString path(const char* name) const { return dir.filePath(name); }
    QString history() const { return dir.filePath("history"); }

    QTemporaryDir dir;

private:
    QByteArray previous_;
};

// Two files: a pasted two-line SMS text (only its first line is the value),
// a text with a tab, a backslash, a code written in two ways, a radio pair
// (Normal Open in A, where the file names neither member).
const QByteArray kFileA =
    "[TCV]\r\neditTCV1_1=0905111222\r\n"
    "[SMSV]\r\nmemoSMSV1=Alarm at the gate\r\nsecond line of a pasted text\r\n"
    "memoSMSV2=Tab\there\r\nmemoSMSV3=Nov\xE1 Ves\r\n"
    "[AKT]\r\neditAKT_1=0a\r\n"
    "[SERVIS]\r\neditServisVypadok=3\\1\r\n";
// Against kFileA this changes the first two texts, leaves out editServisVypadok and claims the
// second member of the radio pair. "0a" and "A" are the two spellings of one code and must not
// count as a difference; memoSMSV3 is equal in both.
const QByteArray kFileB = "[TCV]\r\neditTCV1_1=0905111222\r\n"
                          "[SMSV]\r\nmemoSMSV1=Alarm at the gate, second text\r\n"
                          "memoSMSV2=Tab here\r\nmemoSMSV3=Nov\xE1 Ves\r\n"
                          "[AKT]\r\neditAKT_1=A\r\n"
                          "[AKT-DEAKT]\r\nrbVST1_2=1\r\n";

TEST_F(WorkflowTest, DiffPrintsOneEscapedLinePerDifferingFieldInCatalogueOrder) {
    writeFile(path("a.tvl"), kFileA);
    writeFile(path("b.tvl"), kFileB);

    const RunResult differ = runTarvel({"diff", path("a.tvl"), path("b.tvl")});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    // Columns are parted by real tabs, while a tab inside a value is printed as a backslash and a
    // "t". A field that is missing in one file has an empty column, hence the tab right before the
    // newline in the third row. The radio pair gives two rows: kFileA opens as 1 and 0, kFileB as
    // 0 and 1.
    EXPECT_EQ(differ.out, "memoSMSV1\tAlarm at the gate\tAlarm at the gate, second text\n"
                          "memoSMSV2\tTab\\there\tTab here\n"
                          "editServisVypadok\t3\\\\1\t\n"
                          "rbVST1_1\t1\t0\n"
                          "rbVST1_2\t0\t1\n");
    EXPECT_EQ(differ.err, "");

    // Exit codes follow the usual diff convention: 0 for no difference, 1 for some.
    const RunResult same = runTarvel({"diff", path("a.tvl"), path("a.tvl")});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const RunResult json = runTarvel({"diff", "--json", path("a.tvl"), path("b.tvl")});
    EXPECT_EQ(json.exitCode, 1) << json.err;
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(list.size(), 5) << json.out;
    EXPECT_EQ(list[0].toObject()["key"].toString(), "memoSMSV1");
    // JSON has its own escaping, so once parsed the value holds a real tab, and the next one a
    // single backslash, not the doubled forms of the plain output.
    EXPECT_EQ(list[1].toObject()["a"].toString(), "Tab\there");
    EXPECT_EQ(list[2].toObject()["a"].toString(), "3\\1");
    // Comparing the whole object also proves that an entry has no members beyond these three.
    EXPECT_EQ(list[4].toObject(), (QJsonObject{{"key", "rbVST1_2"}, {"a", "0"}, {"b", "1"}}));
    const RunResult jsonSame = runTarvel({"diff", "--json", path("a.tvl"), path("a.tvl")});
    EXPECT_EQ(jsonSame.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(jsonSame.out)).array().size(), 0);
}

TEST_F(WorkflowTest, DiffOfWhatCannotBeReadIsAFileErrorWithExitTwo) {
    writeFile(path("a.tvl"), kFileA);
    writeFile(path("picture.tvl"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // Covers a missing file, a file that is no configuration, an id that is not in the history, an
    // id that climbs out of its folder, and one argument too few and too many. They share exit
    // code 2 because 1 already means that the files differ.
    const QStringList cases[] = {
        {"diff", path("a.tvl"), path("missing.tvl")},
        {"diff", path("picture.tvl"), path("a.tvl")},
        {"diff", path("a.tvl"), "history:20261220T120130Z"},
        {"diff", path("a.tvl"), "history:../a"},
        {"diff", path("a.tvl")},
        {"diff", path("a.tvl"), path("a.tvl"), path("a.tvl")},
    };
    for (const QStringList& args : cases) {
        const RunResult run = runTarvel(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_EQ(run.out, "") << args.join(' ').toStdString();
        EXPECT_NE(run.err, "") << args.join(' ').toStdString();
    }
}

TEST(TarvelShowJson, PrintsTheFieldsAsOneObjectInFileOrder) {
    const RunResult run = runTarvel({"show", "--json", kRich});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out));
    ASSERT_TRUE(document.isObject()) << run.out;
    const QJsonObject fields = document.object();
    const auto expected = entries(kRich);
    // Fixed counts keep the loop below from passing on an empty list. The second one also shows
    // that the object holds no field beyond those of the file.
    ASSERT_EQ(expected.size(), 140u);
    EXPECT_EQ(fields.size(), 140);
    // Starting at 0 works for the first key too, since the opening brace comes before it.
    std::size_t last = 0;
    for (const auto& [key, value] : expected) {
        // The expected value is the file's raw bytes and the actual one is UTF-8, so they agree as
        // long as the values are plain ASCII. Text beyond ASCII has its own test below.
        EXPECT_EQ(fields[QString::fromStdString(key)].toString().toStdString(), value) << key;
        // The order is checked in the printed text because QJsonObject sorts its keys and loses
        // it. The quotes and the colon keep a key from matching inside a longer one, such as
        // "editTCV1_1" inside "editTCV1_10".
        const std::size_t at = run.out.find("\"" + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key << " out of file order";
        last = at;
    }
}

TEST_F(WorkflowTest, ShowJsonGivesLatin1TextAsUnicode) {
    writeFile(path("a.tvl"), kFileA);
    const RunResult run = runTarvel({"show", "--json", path("a.tvl")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject fields = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    // The file holds á as the single Latin-1 byte E1; in UTF-8 the same letter is the two bytes C3
    // A1.
    EXPECT_EQ(fields["memoSMSV3"].toString(), QString::fromUtf8("Nov\xC3\xA1 Ves"));
    EXPECT_EQ(fields["memoSMSV2"].toString(), "Tab\there");
    EXPECT_EQ(fields["rbVST1_1"].toString(),
              "1"); // a pair neither member claims opens as Normal Open
    // The file has no spinCAS line, so this is the value shown for a field that is left out.
    EXPECT_EQ(fields["spinCAS"].toString(), "0");
}

TEST_F(WorkflowTest, EveryCompletedSendAndReadIsKeptAndReachableByItsId) {
    const QString link = dir.filePath(portLinkName());
    PtyEmulator dialer(link, {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    const RunResult send = runTarvel({"send", kRich, "--port", link, "--verify"});
    ASSERT_EQ(send.exitCode, 0) << send.err;
    const RunResult read = runTarvel({"read", "--port", link, "--output", path("copy.tvl")});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // A read that fails keeps nothing.
    dialer.stop();
    ASSERT_NE(
        runTarvel({"read", "--port", link, "--output", path("no.tvl"), "--wait", "1"}).exitCode, 0);

    const RunResult listed = runTarvel({"history"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto rows = lines(listed.out);
    // Two rows for three transfers: the failed read above has added none.
    ASSERT_EQ(rows.size(), 2u) << listed.out;
    const auto newest = split(rows[0], '\t');
    const auto oldest = split(rows[1], '\t');
    ASSERT_EQ(newest.size(), 5u) << rows[0];
    ASSERT_EQ(oldest.size(), 5u) << rows[1];
    // An id is a UTC time to the second, such as "20261220T120130Z", with an optional number
    // behind it.
    const QRegularExpression id("^\\d{8}T\\d{6}Z(-\\d+)?$");
    const QRegularExpression local(
        "^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:\\d{2})$");
    EXPECT_TRUE(id.match(QString::fromStdString(newest[0])).hasMatch()) << newest[0];
    EXPECT_TRUE(local.match(QString::fromStdString(newest[1])).hasMatch()) << newest[1];
    EXPECT_EQ(newest[2], "read");
    EXPECT_EQ(newest[3], link.toStdString());
    EXPECT_EQ(newest[4], path("copy.tvl").toStdString());
    EXPECT_EQ(oldest[2], "sent");
    EXPECT_EQ(oldest[4], kRich.toStdString());
    // Plain string order is enough because the ids begin with the time, largest unit first. An id
    // with a number also sorts after the bare one of the same second, since a prefix is smaller
    // than the longer string.
    EXPECT_LT(oldest[0], newest[0]);
    const QString readId = QString::fromStdString(newest[0]);
    const QString sentId = QString::fromStdString(oldest[0]);

    // The read's snapshot is the very file the read saved.
    const RunResult snapshotPath = runTarvel({"history", "path", readId});
    ASSERT_EQ(snapshotPath.exitCode, 0) << snapshotPath.err;
    // The command ends the path with a newline, which trimmed() takes off before the file is
    // opened.
    EXPECT_EQ(readFile(QString::fromStdString(snapshotPath.out).trimmed()),
              readFile(path("copy.tvl")));
    EXPECT_EQ(runTarvel({"history", "show", sentId}).out, runTarvel({"show", kRich}).out);

    // The send's record says its read-back passed.
    const QJsonObject record =
        QJsonDocument::fromJson(readFile(history() + "/" + sentId + ".json")).object();
    EXPECT_EQ(record["direction"].toString(), "sent");
    EXPECT_TRUE(record["verified"].toBool());
    EXPECT_EQ(record["verifyResult"].toString(), "passed");

    // Snapshots compare with files and with each other.
    const RunResult sentAgainstFile = runTarvel({"diff", "history:" + sentId, kRich});
    EXPECT_EQ(sentAgainstFile.exitCode, 0) << sentAgainstFile.out << sentAgainstFile.err;
    const RunResult readAgainstSent = runTarvel({"diff", "history:" + sentId, "history:" + readId});
    // Exit code 1 is the expected result here. The dialer returns these four texts empty although
    // the file holds them, and the send's read-back passes all the same.
    EXPECT_EQ(readAgainstSent.exitCode, 1);
    EXPECT_EQ(readAgainstSent.out, "memoSMSZAP3\thidden zap 3\t\n"
                                   "memoSMSZAP4\thidden zap 4\t\n"
                                   "memoSMSVYP3\thidden vyp 3\t\n"
                                   "memoSMSVYP4\thidden vyp 4\t\n");

    // A damaged entry is reported and passed over; the others are listed.
    writeFile(history() + "/20200101T000000Z.json", "{\"format\": 1, \"id\": ");
    writeFile(history() + "/20200101T000000Z.tvl", "");
    const RunResult damaged = runTarvel({"history"});
    EXPECT_EQ(damaged.exitCode, 0);
    // The listing must match the earlier one exactly and the exit code stays 0; the damaged entry
    // shows up on standard error only.
    EXPECT_EQ(damaged.out, listed.out);
    EXPECT_NE(damaged.err.find("20200101T000000Z is damaged"), std::string::npos) << damaged.err;

    // The first id is well formed but absent. The second would lead from the history folder to
    // copy.tvl, a file that really exists beside it, so the refusal comes from the id and not from
    // a missing file.
    for (const QStringList& args : {QStringList{"history", "show", "20200101T000001Z"},
                                    QStringList{"history", "path", "../copy"}}) {
        const RunResult missing = runTarvel(args);
        EXPECT_EQ(missing.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_NE(missing.err.find("No snapshot"), std::string::npos) << missing.err;
    }
    // A subcommand that does not exist and an id left out are usage errors with code 2, apart from
    // the code 1 of an id that is not found.
    EXPECT_EQ(runTarvel({"history", "forget", readId}).exitCode, 2);
    EXPECT_EQ(runTarvel({"history", "show"}).exitCode, 2);
}

TEST_F(WorkflowTest, HistoryJsonGivesEveryRecordNewestFirstWithWhoMadeIt) {
    const QString link = dir.filePath(portLinkName());
    PtyEmulator dialer(link, {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    // The name is set for a single run, so the two transfers can be made by different people. The
    // letters beyond ASCII in the first name check that it survives the environment and the JSON
    // record.
    const auto by = [](const char* technician) {
        return RunSetup{.environment = {{"TARVEL_TECHNICIAN", QString::fromUtf8(technician)}}};
    };
    ASSERT_EQ(runTarvel({"send", kRich, "--port", link}, 30s, by("Jana Nováková")).exitCode, 0);
    ASSERT_EQ(runTarvel({"read", "--port", link, "--output", path("copy.tvl")}, 30s, by("Peter"))
                  .exitCode,
              0);
    // A record of a program that kept no technician, older than both.
    writeFile(history() + "/20200101T000000Z.json",
              "{\"format\": 1, \"id\": \"20200101T000000Z\", \"timeUtc\": "
              "\"2020-01-01T00:00:00Z\", \"timeLocal\": \"2020-01-01T01:00:00+01:00\", "
              "\"direction\": \"read\", \"port\": \"COM3\", \"verified\": false, "
              "\"sourceFile\": \"\", \"note\": \"\", \"beforeSend\": false}");
    writeFile(history() + "/20200101T000000Z.tvl", "[TCV]\r\n");

    const RunResult json = runTarvel({"history", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray records = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(records.size(), 3) << json.out;
    // The same snapshots in the same order as the plain listing.
    const auto rows = lines(runTarvel({"history"}).out);
    ASSERT_EQ(rows.size(), 3u);
    // The size of rows is asserted first because the loop indexes it by the number of records.
    for (qsizetype n = 0; n < records.size(); ++n)
        EXPECT_EQ(records[n].toObject()["id"].toString().toStdString(),
                  split(rows[static_cast<std::size_t>(n)], '\t')[0]);
    const QJsonObject read = records[0].toObject();
    const QJsonObject sent = records[1].toObject();
    const QJsonObject old = records[2].toObject();
    EXPECT_EQ(read["direction"].toString(), "read");
    EXPECT_EQ(read["technician"].toString(), "Peter");
    EXPECT_EQ(sent["direction"].toString(), "sent");
    EXPECT_EQ(sent["technician"].toString(), QString::fromUtf8("Jana Nováková"));
    for (const QJsonObject& made : {read, sent})
        EXPECT_EQ(made["computer"].toString(), QSysInfo::machineHostName());
    // A member that is absent reads as undefined, not as null, so the record has to be printed
    // with both members present and null. An empty string would fail as well.
    ASSERT_TRUE(old.contains("technician") && old.contains("computer"));
    EXPECT_TRUE(old["technician"].isNull());
    EXPECT_TRUE(old["computer"].isNull());
    // Each member as the record on disk holds it.
    EXPECT_EQ(sent,
              QJsonDocument::fromJson(readFile(history() + "/" + sent["id"].toString() + ".json"))
                  .object());
}

// The sheet from a shell without a display.
// A read whose output cannot be written is still a completed read: it is in
// the history, and the command fails with the output's reason.
TEST_F(WorkflowTest, CompletedReadIsKeptEvenWhenItsOutputCannotBeWritten) {
    PtyEmulator dialer(dir.filePath("dialer"), {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    // Fills the dialer so that the read has something to return; it also makes the older of the
    // two rows expected below.
    ASSERT_EQ(runTarvel({"send", kRich, "--port", dir.filePath("dialer")}).exitCode, 0);
    RunSetup full;
    // On Linux this device opens normally and refuses each write as if the disk were full, so the
    // read from the dialer can complete and only its output fails.
    full.standardOutput = "/dev/full";
    const RunResult read =
        runTarvel({"read", "--port", dir.filePath("dialer"), "--output", "-"}, 30s, full);
    EXPECT_EQ(read.exitCode, 1) << read.err;
    EXPECT_NE(read.err.find("Can't write to standard output"), std::string::npos) << read.err;

    const auto rows = lines(runTarvel({"history"}).out);
    ASSERT_EQ(rows.size(), 2u);
    const auto newest = split(rows[0], '\t');
    ASSERT_EQ(newest.size(), 5u) << rows[0];
    EXPECT_EQ(newest[2], "read");
    const RunResult kept = runTarvel({"history", "show", QString::fromStdString(newest[0])});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with that line.
    EXPECT_EQ(kept.out.rfind("editTCV1_1=0905119377851\n", 0), 0u) << kept.out;
}

// Control bytes in a value never reach the terminal raw: show, diff and the
// history's show write them as diff writes a tab (\x00 for NUL).
TEST_F(WorkflowTest, TextOutputCarriesNoRawControlBytes) {
    static const char kBytes[] = "[SMSV]\r\nmemoSMSV1=Fire\0\x1B[2J\x7F\tgate\\1\r\n";
    // The length is given because the value holds a NUL byte, where a plain C string would end
    // after "Fire". sizeof counts the whole literal, and 1 is taken off for its terminator.
    writeFile(path("a.tvl"), QByteArray(kBytes, sizeof kBytes - 1));
    writeFile(path("b.tvl"), "[SMSV]\r\nmemoSMSV1=Fire\r\n");
    // As show and diff print it: bytes without a short form become \x and two hex digits, the tab
    // becomes \t and the backslash is doubled.
    const std::string escaped = "Fire\\x00\\x1B[2J\\x7F\\tgate\\\\1";

    const RunResult shown = runTarvel({"show", path("a.tvl")});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("\nmemoSMSV1=" + escaped + "\n"), std::string::npos) << shown.out;
    const RunResult differ = runTarvel({"diff", path("a.tvl"), path("b.tvl")});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_EQ(differ.out, "memoSMSV1\t" + escaped + "\tFire\n");
    const RunResult sheet = runTarvel({"sheet", path("a.tvl"), "--output", "-"});
    EXPECT_EQ(sheet.exitCode, 0) << sheet.err;
    // The sheet escapes control bytes in the same way but leaves the backslash single: "gate\1"
    // here, "gate\\1" in show and diff.
    EXPECT_NE(sheet.out.find("Fire\\x00\\x1B[2J\\x7F\\tgate\\1"), std::string::npos);
    // The bytes are read as unsigned char because a signed one would make the UTF-8 bytes from
    // 0x80 up negative, and they would fail the test against 0x20.
    for (const std::string& out : {shown.out, differ.out, sheet.out})
        for (const unsigned char c : out)
            EXPECT_TRUE((c >= 0x20 && c != 0x7F) || c == '\n' || c == '\t') << int(c);
}

TEST_F(WorkflowTest, DiffWhoseOutputCannotBeWrittenExitsTwo) {
    writeFile(path("a.tvl"), kFileA);
    writeFile(path("b.tvl"), kFileB);
    RunSetup full;
    full.standardOutput = "/dev/full";
    // The second case compares a file with itself, which would otherwise exit with 0. It uses
    // --json because plain diff prints nothing for equal files and so would have nothing to fail
    // on. Code 2 in both cases keeps a lost result from being read as "equal" or "different".
    for (const QStringList& args : {QStringList{"diff", path("a.tvl"), path("b.tvl")},
                                    QStringList{"diff", "--json", path("a.tvl"), path("a.tvl")}}) {
        const RunResult run = runTarvel(args, 30s, full);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString() << "\n" << run.err;
        EXPECT_NE(run.err.find("Can't write to standard output"), std::string::npos) << run.err;
    }
}

TEST_F(WorkflowTest, SheetIsWrittenAsPdfOrHtmlWithoutADisplay) {
    // The variables have to be gone, not merely changed. QT_QPA_PLATFORM is removed too, so a
    // setting of the machine that runs the tests cannot choose the platform for tarvel.
    QProcessEnvironment clean = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        clean.remove(name);
    auto sheet = [&](const QString& output) {
        QProcess process;
        process.setProcessEnvironment(clean);
        process.start(tarvelProgram(), {"sheet", kRich, "--output", output});
        process.waitForFinished(30000);
        return std::make_pair(process.exitCode(), process.readAllStandardOutput());
    };

    ASSERT_EQ(sheet(path("rich.pdf")).first, 0);
    const QByteArray pdf = readFile(path("rich.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The line end after "/Page" keeps the "/Type /Pages" node of the page tree out of the count.
    const qsizetype pages = pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r");
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, 2);

    // A reader finds every caption and value of the sheet in the PDF: its
    // fonts are embedded, no text was drawn as shapes or left out.
    const QString pdfTexts = pdfText(path("rich.pdf"));
    ASSERT_EQ(sheet(path("rich.html")).first, 0);
    const QStringList htmlPieces = htmlTexts(QString::fromUtf8(readFile(path("rich.html"))));
    // Guards the loop below, which would pass without checking anything if no text were found in
    // the page.
    EXPECT_GT(htmlPieces.size(), 200);
    for (const QString& piece : htmlPieces) {
        // The minute the sheet was written may have passed between the two;
        // the heading's left column was found apart.
        if (piece == "TarvelGSMdialer" || piece == "Configurationsheet")
            continue;
        // Only the label of the date is looked for, since its time may differ between the two
        // files.
        const QString text = piece.startsWith("Date:") ? QString("Date:") : piece;
        EXPECT_TRUE(pdfTexts.contains(text)) << text.toStdString();
    }

    const QString html = QString::fromUtf8(readFile(path("rich.html")));
    const auto [code, printed] = sheet("-");
    EXPECT_EQ(code, 0);
    // The same document, but for the minute in its date.
    EXPECT_EQ(QString::fromUtf8(printed).size(), html.size());
    for (const char* text : {"rich.tvl", "Ph. num. for SMS", "Central security control console",
                             "Event code - input activation", "Normal Close", "Site", "signature"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text;
    // Every value of the file is on the sheet.
    for (const auto& [key, value] : entries(kRich)) {
        // The radio members hold only 0 or 1, which as a search text would prove nothing; an empty
        // value would be found in any text.
        if (key.starts_with("rbVST") || value.empty())
            continue;
        // The value is decoded from Latin-1 and escaped as the page escapes it, so one with "&" or
        // "<" is looked for in its HTML form.
        EXPECT_TRUE(html.contains(QString::fromLatin1(value.c_str()).toHtmlEscaped()))
            << key << "=" << value;
    }

    // An extension that is neither PDF nor HTML is a wrong request with code 2, while a folder
    // that does not exist is a failed write with code 1. Neither may leave a file behind.
    EXPECT_EQ(sheet(path("rich.odt")).first, 2);
    EXPECT_FALSE(QFile::exists(path("rich.odt")));
    EXPECT_EQ(sheet(path("missing/folder/rich.pdf")).first, 1);
    EXPECT_FALSE(QFile::exists(path("missing/folder/rich.pdf")));
}

TEST(TarvelOutput, ValuesOnATabSeparatedLineAreEscaped) {
    // Doubling the backslash keeps the output unambiguous: a real tab prints as \t, while a value
    // that holds a backslash and a "t" prints as \\t.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"a\tb", "a\\tb"},
        {"line one\nline two", "line one\\nline two"},
        {"dos\r\nline", "dos\\r\\nline"},
        {"back\\slash", "back\\\\slash"},
        {"\\t is no tab", "\\\\t is no tab"},
        {"", ""},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(cli::escapedValue(value), shown) << value;
}

TEST(TarvelOutput, PathsKeepTheirSingleBackslashes) {
    // Unlike values, paths keep their backslashes single, so a Windows path can be copied from the
    // listing as it is. Control characters are still escaped, or a tab or newline in a file name
    // would break the row: the bell, byte 7, becomes \x07.
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\Práce\\sklad.tvl", "C:\\Práce\\sklad.tvl"},
        {"\\\\server\\share\\a.tvl", "\\\\server\\share\\a.tvl"},
        {"/home/t/tab\there.tvl", "/home/t/tab\\there.tvl"},
        {"/home/t/two\nlines.tvl", "/home/t/two\\nlines.tvl"},
        {"/home/t/bell\a.tvl", "/home/t/bell\\x07.tvl"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(cli::escapedPath(path), shown) << path;
}

// A transfer's file kept from a Windows computer is listed as Windows writes
// it, one backslash between folders, whatever letters its names hold.
TEST_F(WorkflowTest, HistoryListsPathsAsTheSystemWritesThem) {
    const std::string windowsPath = "C:\\Práce\\Zákazníci Žilina\\sklad.tvl";
    history::SnapshotInfo info;
    // 20000 days after 1 January 1970 is 4 October 2024, so the time point and the text beside it
    // name the same moment.
    info.time = {std::chrono::sys_seconds(std::chrono::hours(24 * 20000)), "2024-10-04T00:00:00Z"};
    info.port = "COM3";
    info.sourceFile = windowsPath;
    // Writes the entry straight into the folder that the tarvel started below reads, so the
    // Windows path can be tested on any system and without a dialer.
    history::HistoryStore(history().toStdString()).add(Configuration{}, info);
    const RunResult listed = runTarvel({"history"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const auto rows = lines(listed.out);
    ASSERT_EQ(rows.size(), 1u) << listed.out;
    const auto columns = split(rows[0], '\t');
    ASSERT_EQ(columns.size(), 5u) << rows[0];
    // Equality shows both that no backslash was doubled and that the accented letters came through
    // as the same UTF-8 bytes.
    EXPECT_EQ(columns[4], windowsPath);
}

} // namespace
} // namespace tarvel::testing
