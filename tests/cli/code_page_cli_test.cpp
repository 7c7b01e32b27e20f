// Texts in the installer's code page, through the built tarvel: what the
// commands print, how the code page is chosen, and that the bytes travel
// unchanged to the dialer and back.
#include "tests/support/tarvel_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

// "Počet: č ť ž š ľ ô" as windows-1250 writes it.
const QByteArray kCentral = "Po\xE8"
                            "et: \xE8 \x9D \x9E \x9A \xBE \xF4";
// Read as windows-1250 or windows-1252, the bytes 0x9E, 0x9A and 0xF4 give the same ž, š and ô.
// The two readings differ in 0xE8 (č or è), 0x9D (ť or U+009D) and 0xBE (ľ or ¾), so these three
// letters show which code page was used.
const std::string kCentralUtf8 = "Počet: č ť ž š ľ ô";
// The same bytes read as windows-1252.
const std::string kWesternUtf8 = "Poèet: è \u009D ž š ¾ ô";

// Gives a test its own folder with two configurations that differ in the text of one field, and
// runs tarvel with an environment that does not depend on the machine.
class CodePageCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("central.tvl", "[SMSV]\r\nmemoSMSV1=" + kCentral + "\r\n");
        write("plain.tvl", "[SMSV]\r\nmemoSMSV1=Alarm\r\n");
    }
    QString path(const char* name) const { return dir.filePath(name); }
    // Takes bytes, not a QString, so that windows-1250 letters reach the disk unconverted.
    // ASSERT_TRUE returns without a value when it fails, so this has to stay a void function.
    void write(const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray read(const QString& file) const {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A run whose locale and code page come only from `environment`.
    RunResult run(const QStringList& args,
                  std::vector<std::pair<QString, QString>> environment = {}) const {
        // The defaults replace the developer's own locale and code page settings, which would
        // otherwise decide the outcome of runs that pass no --codepage. The history folder is the
        // same for the runs of one test, so a later run finds what an earlier send stored.
        RunSetup setup;
        setup.environment = {{"LC_ALL", ""},
                             {"LC_CTYPE", ""},
                             {"LANG", "C"},
                             {"TARVEL_CODEPAGE", ""},
                             {"TARVEL_HISTORY_DIR", dir.filePath("h")}};
        // The caller's pairs go after the defaults and have to win over them: the slovak-locale
        // case puts LANG in the list twice, first C and then sk_SK.UTF-8, and expects the Slovak
        // reading.
        for (auto& set : environment)
            setup.environment.push_back(std::move(set));
        return runTarvel(args, 30s, setup);
    }
    // The value of `key` in what show prints, or an empty string when there is none. The newline
    // in the search ties the key to the start of a line, so a key on the very first line of the
    // output is not found.
    static std::string lineOf(const std::string& out, const std::string& key) {
        const std::size_t at = out.find("\n" + key + "=");
        if (at == std::string::npos)
            return {};
        // Skips the newline, the key and the equals sign: for memoSMSV1 that is 9 + 2 = 11
        // characters.
        const std::size_t from = at + key.size() + 2;
        // If no newline follows, find gives npos, the count stays far larger than the text, and
        // substr stops at the end.
        return out.substr(from, out.find('\n', from) - from);
    }

    QTemporaryDir dir;
};

TEST_F(CodePageCliTest, ShowPrintsTextsAsUtf8FromTheChosenCodePage) {
    struct Case {
        const char* name;
        QStringList options;
        std::vector<std::pair<QString, QString>> environment;
        std::string expected;
    };
    // The cases fix the order of choice: the option beats TARVEL_CODEPAGE, the option beats the
    // locale, and LC_ALL beats LANG. A C or German locale with nothing else set reads as
    // windows-1252.
    const Case cases[] = {
        {"option", {"--codepage", "windows-1250"}, {}, kCentralUtf8},
        {"option-before-env",
         {"--codepage", "cp1250"},
         {{"TARVEL_CODEPAGE", "windows-1252"}},
         kCentralUtf8},
        {"environment", {}, {{"TARVEL_CODEPAGE", "windows-1250"}}, kCentralUtf8},
        {"slovak-locale", {}, {{"LANG", "sk_SK.UTF-8"}}, kCentralUtf8},
        {"lc-all-before-lang",
         {},
         {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "hu_HU.UTF-8"}},
         kCentralUtf8},
        {"c-locale-is-western", {}, {}, kWesternUtf8},
        {"german-locale-is-western", {}, {{"LANG", "de_DE.UTF-8"}}, kWesternUtf8},
        {"western-chosen", {"--codepage", "windows-1252"}, {{"LANG", "sk_SK.UTF-8"}}, kWesternUtf8},
    };
    for (const Case& c : cases) {
        const RunResult shown =
            run(QStringList{"show", path("central.tvl")} + c.options, c.environment);
        ASSERT_EQ(shown.exitCode, 0) << c.name << ": " << shown.err;
        EXPECT_EQ(lineOf(shown.out, "memoSMSV1"), c.expected) << c.name;
    }

    // Here the options stand before the file, while the cases above put them after it.
    const RunResult json =
        run({"show", "--json", "--codepage", "windows-1250", path("central.tvl")});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject fields =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(fields["memoSMSV1"].toString(), QString::fromStdString(kCentralUtf8));
}

TEST_F(CodePageCliTest, DiffAndHistoryShowReadTheCodePageToo) {
    const RunResult differ =
        run({"diff", "--codepage", "windows-1250", path("central.tvl"), path("plain.tvl")});
    // Exit status 1 means that the files differ, not that the command failed.
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_EQ(differ.out, "memoSMSV1\t" + kCentralUtf8 + "\tAlarm\n");
    const RunResult json = run({"diff", "--json", path("central.tvl"), path("plain.tvl")},
                               {{"TARVEL_CODEPAGE", "windows-1250"}});
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    ASSERT_EQ(list.size(), 1) << json.out;
    EXPECT_EQ(list[0].toObject()["a"].toString(), QString::fromStdString(kCentralUtf8));

    // A send keeps a snapshot; history show prints it as show does.
    const QString link = dir.filePath(portLinkName());
    // Lives until the end of the test, because send needs the other end of the port. ready() is
    // checked first, since `link` is the port's name and must exist before tarvel opens it.
    PtyEmulator dialer(link, {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    const RunResult sent = run({"send", path("central.tvl"), "--port", link});
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    const RunResult listed = run({"history"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // The id is the first column of the first row, up to the tab.
    const std::string id = listed.out.substr(0, listed.out.find('\t'));
    const RunResult snapshot =
        run({"history", "show", QString::fromStdString(id), "--codepage", "windows-1250"});
    ASSERT_EQ(snapshot.exitCode, 0) << snapshot.err;
    EXPECT_EQ(lineOf(snapshot.out, "memoSMSV1"), kCentralUtf8);
}

TEST_F(CodePageCliTest, TheLettersReachTheDialerAndComeBackAsTheSameBytes) {
    const QString link = dir.filePath(portLinkName());
    PtyEmulator dialer(link, {"--baud", "0"});
    ASSERT_TRUE(dialer.ready()) << dialer.err();
    // Whatever code page the command line reads, the bytes travel as they are.
    const RunResult sent =
        run({"send", path("central.tvl"), "--port", link}, {{"TARVEL_CODEPAGE", "windows-1251"}});
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    // This run has no code page set and the send had windows-1251, so the two would read 0xE8 as
    // different letters. Equal bytes in the file show that neither reading was applied on the way.
    const RunResult got = run({"read", "--port", link, "--output", path("back.tvl")});
    ASSERT_EQ(got.exitCode, 0) << got.err;
    // The line ends on both sides make the whole line match, so an extra or lost byte at either
    // end of the text fails too.
    EXPECT_TRUE(read(path("back.tvl")).contains("\r\nmemoSMSV1=" + kCentral + "\r\n"));
    const RunResult shown = run({"show", "--codepage", "windows-1250", path("back.tvl")});
    EXPECT_EQ(lineOf(shown.out, "memoSMSV1"), kCentralUtf8);
}

TEST_F(CodePageCliTest, TheSheetShowsTheLettersOfTheCodePage) {
    const RunResult sheet =
        run({"sheet", path("central.tvl"), "--output", "-", "--codepage", "windows-1250"});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
    EXPECT_NE(sheet.out.find(kCentralUtf8), std::string::npos);
    // The same file without a choice falls back to the western reading, which shows that the
    // letters above came from the option.
    const RunResult western = run({"sheet", path("central.tvl"), "--output", "-"});
    EXPECT_NE(western.out.find("Poèet"), std::string::npos);
    EXPECT_EQ(western.out.find(kCentralUtf8), std::string::npos);
}

TEST_F(CodePageCliTest, AnUnknownCodePageIsAUsageError) {
    const RunResult option = run({"show", "--codepage", "latin1", path("central.tvl")});
    EXPECT_EQ(option.exitCode, 2);
    // The refusal must come before the first line of the listing is printed.
    EXPECT_EQ(option.out, "");
    EXPECT_NE(option.err.find("--codepage takes windows-1250, windows-1251, windows-1252 or "
                              "windows-1257, not 'latin1'."),
              std::string::npos)
        << option.err;
    // A bad name in the environment is refused with the same status, but the message names the
    // variable, so the user knows where to correct it.
    const RunResult environment =
        run({"diff", path("central.tvl"), path("plain.tvl")}, {{"TARVEL_CODEPAGE", "utf-8"}});
    EXPECT_EQ(environment.exitCode, 2);
    EXPECT_NE(environment.err.find("TARVEL_CODEPAGE names no code page: 'utf-8'"),
              std::string::npos)
        << environment.err;
    // Commands that print no texts do not care.
    EXPECT_EQ(run({"records", "--clock", "2026-01-02T03:04", path("central.tvl")},
                  {{"TARVEL_CODEPAGE", "utf-8"}})
                  .exitCode,
              0);
}

} // namespace
} // namespace tarvel::testing
