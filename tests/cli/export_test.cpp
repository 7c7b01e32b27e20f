// tarvel export from outside: its rows are the history's, chosen as asked.
#include "tests/support/tarvel_process.h"

#include "history/history_store.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel::testing {
namespace {

using namespace std::chrono;

// The CSV's rows (its header first), fields unquoted; a UTF-8 mark first.
std::vector<std::vector<std::string>> csvRows(std::string text) {
    // A row is stored when its line end is met, so text after the last CRLF would not be returned.
    // A missing final line end therefore shows up as a row too few.
    std::vector<std::vector<std::string>> rows;
    // Left in place, the mark would become part of the first header field and "time" would not
    // match.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    // A row starts with one empty field, so row.back() is valid from the first character on.
    std::vector<std::string> row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one and a single quote ends the quoted
            // part: "a ""b""" is read as a "b". Commas and line ends in here are plain text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                row.back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                row.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // Opens the next field at once, so two commas in a row leave an empty field between
            // them, and a comma before the line end leaves one at the end.
            row.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // A lone CR or LF does not end a row, it goes into the field. The extra step of i
            // passes over the LF.
            rows.push_back(row);
            row.assign(1, "");
            ++i;
        } else {
            row.back() += c;
        }
    }
    return rows;
}

// Fills a history folder of its own through HistoryStore, in the test's process, and then points
// the tarvel it runs at that folder.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        history::HistoryStore store(history().toStdString());
        const auto add = [&](int day, int hour, const std::string& site,
                             const std::string& technician, history::Direction direction) {
            history::SnapshotInfo info;
            // The `day` here is the lambda's int parameter, which hides std::chrono::day.
            info.time.utc = sys_days(year(2026) / 12 / day) + hours(hour);
            char local[40];
            // Local time is one hour ahead of UTC: day 18, hour 9 becomes
            // 2026-12-18T10:00:00+01:00. Keep `hour` at 22 or below, because 23 would be written
            // as hour 24.
            std::snprintf(local, sizeof local, "2026-12-%02dT%02d:00:00+01:00", day, hour + 1);
            info.time.local = local;
            info.direction = direction;
            info.port = "ttyUSB0";
            info.site = site;
            info.note = "row, with \"quotes\"";
            info.author = {technician, "van-2"};
            // Sent snapshots count as verified and passed, read ones as not verified, so both
            // kinds of outcome appear in the export.
            info.verified = direction == history::Direction::Sent;
            info.verifyResult = info.verified ? "passed" : "";
            Configuration config;
            store.add(config, info);
        };
        // Added oldest first, while the listing is newest first. Place 0 is therefore the last one
        // (day 20, hour 9) and place 4 this one. The numbers in the cases below depend on this, so
        // a new snapshot shifts them.
        add(18, 9, "Farm", "Peter", history::Direction::Read);
        add(19, 10, "Obchod Nová Ves", "Jana Nováková", history::Direction::Sent);
        add(19, 22, "Obchod Nová Ves", "Peter", history::Direction::Read);
        add(20, 8, "", "Jana Nováková", history::Direction::Sent);
        add(20, 9, "Farm", "", history::Direction::Sent);
    }

    RunResult run(const QStringList& args) {
        return runTarvel(args, 30s,
                         {.environment = {{"TARVEL_HISTORY_DIR", history()},
                                          {"TARVEL_SITES_DIR", dir.filePath("sites")}}});
    }
    QString history() const { return dir.filePath("history"); }
    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

TEST_F(ExportTest, TheRowsAreTheHistorysChosenAsAsked) {
    const RunResult listed = run({"history", "--json"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const QJsonArray records =
        QJsonDocument::fromJson(QByteArray::fromStdString(listed.out)).array();
    // Must hold before the cases run, as they look up places 0 to 4.
    ASSERT_EQ(records.size(), 5);

    // Upper and lower case do not matter: "peter" finds Peter and "obchod nová ves" finds the
    // shop, Á and all. Both day limits are inclusive: --from 2026-12-19 keeps places 2 and 3, and
    // --to 2026-12-19 keeps them as well, the one sent to the store at hour 22 included.
    const struct {
        const char* name;
        QStringList options;
        // Which records (by place in the history, newest first) the rows are.
        std::vector<int> records;
    } cases[] = {
        {"everything", {}, {0, 1, 2, 3, 4}},
        {"a-site", {"--site", "obchod nová ves"}, {2, 3}},
        {"a-technician", {"--technician", "Jana Nováková"}, {1, 3}},
        {"from-a-day", {"--from", "2026-12-19"}, {0, 1, 2, 3}},
        {"to-a-day", {"--to", "2026-12-19"}, {2, 3, 4}},
        {"one-day-one-technician",
         {"--from", "2026-12-19", "--to", "2026-12-19", "--technician", "peter"},
         {2}},
        {"no-such-site", {"--site", "Mill"}, {}},
    };
    for (const auto& c : cases) {
        // The cases write to the same file, so an export has to replace the one before: six lines
        // from the first case must not show through the three of the second.
        const QString out = path("transfers.csv");
        const RunResult exported =
            run(QStringList{"export", "transfers"} + c.options + QStringList{"--output", out});
        ASSERT_EQ(exported.exitCode, 0) << c.name << ": " << exported.err;
        EXPECT_EQ(exported.out, "") << c.name;
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const auto rows = csvRows(file.readAll().toStdString());
        // One more than the records, for the header. A filter that matches nothing still succeeds
        // and writes the header alone.
        ASSERT_EQ(rows.size(), c.records.size() + 1) << c.name;
        EXPECT_EQ(rows[0],
                  (std::vector<std::string>{"time", "technician", "computer", "site", "customer",
                                            "direction", "verified outcome", "port", "history id"}))
            << c.name;
        for (std::size_t n = 0; n < c.records.size(); ++n) {
            const QJsonObject r = records[c.records[n]].toObject();
            // A member that is null in the JSON is expected as an empty field in the CSV.
            const auto text = [&](const char* member) {
                return r[member].isNull() ? std::string() : r[member].toString().toStdString();
            };
            // The check's result counts when a check was made. Otherwise the CSV says so in words,
            // where the JSON has verified set to false.
            const std::string outcome =
                r["verified"].toBool() ? text("verifyResult") : "not verified";
            EXPECT_EQ(rows[n + 1], (std::vector<std::string>{text("timeLocal"), text("technician"),
                                                             text("computer"), text("site"), "",
                                                             text("direction"), outcome,
                                                             text("port"), text("id")}))
                << c.name << ", row " << n + 1;
        }
    }
}

TEST_F(ExportTest, ExitStatusSaysWrittenFileErrorOrUsage) {
    // Status 1 is for a file that could not be written, 2 for a command line that makes no sense.
    // The text in `says` must appear in the error output, so a usage error has to name the right
    // cause.
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"workbook", {"export", "transfers", "--output", path("t.xlsx")}, 0, ""},
        {"sites", {"export", "sites", "--output", path("s.csv")}, 0, ""},
        {"folder-missing",
         {"export", "transfers", "--output", path("no/t.csv")},
         1,
         "Unable to write"},
        {"no-output", {"export", "transfers"}, 2, "--output"},
        {"other-format", {"export", "transfers", "--output", path("t.txt")}, 2, ".csv"},
        {"what-is-missing", {"export", "--output", path("t.csv")}, 2, "transfers|sites"},
        {"what-is-unknown", {"export", "snapshots", "--output", path("t.csv")}, 2, "snapshots"},
        {"no-day",
         {"export", "transfers", "--from", "yesterday", "--output", path("t.csv")},
         2,
         "YYYY-MM-DD"},
        {"days-the-wrong-way",
         {"export", "transfers", "--from", "2026-12-20", "--to", "2026-12-19", "--output",
          path("t.csv")},
         2,
         "after"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    }
    QFile workbook(path("t.xlsx"));
    ASSERT_TRUE(workbook.open(QIODevice::ReadOnly));
    // An .xlsx workbook is a zip archive, and these four bytes open a zip's first entry. The file
    // name's ending alone chose this format.
    EXPECT_TRUE(workbook.readAll().startsWith("PK\x03\x04"));
    EXPECT_FALSE(QFile::exists(path("t.txt")));
}

TEST_F(ExportTest, AHistoryFolderChosenInTheWindowIsTheCommandLinesToo) {
    // The window's settings, as Settings > History folder... leaves them.
    const QString config = dir.filePath("config");
    // QFile does not create folders, so the settings folder has to exist before the file is
    // opened.
    QDir().mkpath(config + "/Kelvara");
    QFile settings(config + "/Kelvara/tarvel-programmer.conf");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[history]\nfolder=" + history().toUtf8() + "\n");
    // Closing writes out what is still buffered, so the tarvel started next reads the full file.
    settings.close();
    // Calls runTarvel directly, because the fixture's run() would set TARVEL_HISTORY_DIR to the
    // filled folder and hide where the setting came from.
    const auto listedWith = [&](const QString& variable) {
        const RunResult r = runTarvel(
            {"history", "--json"}, 30s,
            {.environment = {{"XDG_CONFIG_HOME", config}, {"TARVEL_HISTORY_DIR", variable}}});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).array().size();
    };
    // Five are the constructor's snapshots, reached through the settings file. The folder named
    // below does not exist, and its count of 0 shows that the variable was followed.
    EXPECT_EQ(listedWith(""), 5);
    // TARVEL_HISTORY_DIR still comes first.
    EXPECT_EQ(listedWith(dir.filePath("elsewhere")), 0);
}

} // namespace
} // namespace tarvel::testing
