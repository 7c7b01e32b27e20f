// The built `tarvel report` after a send that a noisy line made fail: the zip
// holds the send's trace with its frames, retries and verdict; masked, no
// phone number of the sent form is left in it, neither as digits nor as the
// bytes of its frames; with --include-values the frames carry them again.
#include "tests/support/hex.h"
#include "tests/support/tarvel_process.h"

#include "model/field_catalogue.h"

#include <QFile>

#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace tarvel::testing {
namespace {

// The same file is sent and searched for phone numbers. If the two differed, the test would look
// for numbers that were never sent.
const QString kRich = QStringLiteral(TARVEL_TEST_DATA "/data/rich.tvl");

// Every entry of the zip at `path`, by name.
std::map<std::string, std::string> zipEntries(const QString& path) {
    // An archive that can't be opened gives an empty map, and an entry that can't be read in full
    // is left out. Callers notice either by checking for report.txt.
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        // The buffer has the entry's uncompressed size, and the entry counts only if zip_fread
        // fills it: an error returns -1 and a short read a smaller number. An entry of size 0 is
        // kept as an empty string.
        std::string bytes(stat.size, '\0');
        if (file && zip_fread(file, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size))
            entries[stat.name] = bytes;
        if (file)
            zip_fclose(file);
    }
    // Discarding frees the archive without writing anything back. The map holds copies of the
    // bytes, so it outlives the archive.
    zip_discard(archive);
    return entries;
}

// The phone numbers of a configuration file, as the file writes them.
std::vector<std::string> phoneNumbersOf(const QString& path) {
    std::vector<std::string> numbers;
    std::ifstream in(path.toStdString());
    for (std::string line; std::getline(in, line);) {
        // A line is split at its first '=', so a value may contain further ones. Lines without
        // any, such as section headings, are skipped.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const auto field = catalogue::find(line.substr(0, eq));
        std::string value = line.substr(eq + 1);
        // getline removes the line feed but leaves the carriage return of a Windows line end. The
        // loop takes off both kinds in any mix: "12345 \r" becomes "12345". A leftover character
        // would keep the later searches from matching.
        while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
            value.pop_back();
        // The catalogue decides what is a phone number, not the look of the value. Values under
        // four characters are left out, as a short one like "12" would turn up by chance in times
        // and counters and look like an unmasked number.
        if (field && catalogue::spec(*field).kind == FieldKind::PhoneNumber && value.size() >= 4)
            numbers.push_back(value);
    }
    return numbers;
}

TEST(TarvelReportTest, FailedNoisySendIsInTheReportWithItsNumbersMasked) {
    QTemporaryDir dir;
    RunSetup setup;
    // Send and report must share these folders, because the report collects what the failed send
    // left there. Being new, they hold no other transfers.
    setup.environment = {{"TARVEL_HISTORY_DIR", dir.filePath("history")},
                         {"XDG_CONFIG_HOME", dir.filePath("config")},
                         {"XDG_DATA_HOME", dir.filePath("data")}};
    const QString link = dir.filePath(portLinkName());
    {
        // The fixed seed goes with the corruption rate so that the noise, and with it the failure,
        // can be repeated. The block ends the emulator before the report is made.
        PtyEmulator dialer(link, {"--baud", "0", "--corrupt", "0.5", "--seed", "7"});
        ASSERT_TRUE(dialer.ready()) << dialer.err();
        const RunResult send =
            runTarvel({"send", kRich, "--port", link, "--wait", "5"}, 60s, setup);
        ASSERT_EQ(send.exitCode, 1) << send.err;
        // Exit status 1 alone could also mean that the port did not open. The text makes sure that
        // the send failed at a record.
        ASSERT_NE(send.err.find("does not confirm record"), std::string::npos) << send.err;
    }
    const std::vector<std::string> numbers = phoneNumbersOf(kRich);
    // Without numbers the masking loop below would pass while checking nothing.
    ASSERT_GE(numbers.size(), 3u);

    const RunResult masked =
        runTarvel({"report", "--output", dir.filePath("masked.zip")}, 60s, setup);
    ASSERT_EQ(masked.exitCode, 0) << masked.err;
    const auto entries = zipEntries(dir.filePath("masked.zip"));
    ASSERT_TRUE(entries.count("report.txt")) << masked.out;
    std::string trace;
    // The names of the traces are not fixed here, so everything under traces/ is joined and
    // searched as one text.
    for (const auto& [name, bytes] : entries)
        if (name.rfind("traces/", 0) == 0)
            trace += bytes;
    EXPECT_NE(trace.find("= record frame 20 00\n"), std::string::npos) << trace.substr(0, 400);
    // The trace must show the first try, the repeat with its count and the final verdict, so that
    // the course of the failure can be read from it.
    EXPECT_NE(trace.find("= record frame 20 00 again (1 retry)\n"), std::string::npos);
    EXPECT_NE(trace.find("= failed: The dialer does not confirm record 1 of 294."),
              std::string::npos);
    EXPECT_NE(entries.at("report.txt").find("no snapshot (a transfer that failed"),
              std::string::npos);
    for (const std::string& number : numbers) {
        // Anything before the first digit is dropped, so "+12345" is searched as "12345" and is
        // found even if the sign was lost. Each value needs at least one digit, else substr
        // throws.
        const std::string digits = number.substr(number.find_first_of("0123456789"));
        for (const auto& [name, bytes] : entries) {
            EXPECT_EQ(bytes.find(digits), std::string::npos) << digits << " in " << name;
            // Frames are recorded as bytes, where the plain digits would not be found, so the
            // traced form is searched as well. Both searches cover every entry, not just the
            // traces.
            EXPECT_EQ(bytes.find(traced(digits)), std::string::npos) << digits << " in " << name;
        }
    }

    const RunResult included = runTarvel(
        {"report", "--output", dir.filePath("values.zip"), "--include-values"}, 60s, setup);
    ASSERT_EQ(included.exitCode, 0) << included.err;
    std::string clear;
    for (const auto& [name, bytes] : zipEntries(dir.filePath("values.zip")))
        clear += bytes;
    // The frames the noise kept from being confirmed carry a number again.
    const bool carried = std::any_of(numbers.begin(), numbers.end(), [&](const std::string& n) {
        return clear.find(traced(n.substr(n.find_first_of("0123456789")))) != std::string::npos;
    });
    EXPECT_TRUE(carried);
}

TEST(TarvelReportTest, AReportThatCannotBeWrittenExitsOne) {
    QTemporaryDir dir;
    const RunResult run =
        runTarvel({"report", "--output", dir.filePath("no/such/folder/r.zip")}, 60s);
    EXPECT_EQ(run.exitCode, 1);
    // The temporary directory exists but the folders below it do not, and the command must say so
    // instead of creating them. The match covers just the start of the message.
    EXPECT_EQ(run.err.rfind("tarvel report: Unable to write to " +
                                dir.filePath("no/such/folder/r.zip").toStdString() +
                                " (No such folder)",
                            0),
              0u)
        << run.err;
    // Leaving out --output is wrong usage and exits 2, unlike a file that can't be written, which
    // exits 1.
    EXPECT_EQ(runTarvel({"report"}, 10s).exitCode, 2);
}

// The report is a zip; a name that says otherwise is refused before
// anything is gathered, and nothing is written under it.
TEST(TarvelReportTest, OutputNameMustEndInZip) {
    QTemporaryDir dir;
    RunSetup setup;
    setup.environment = {{"TARVEL_HISTORY_DIR", dir.filePath("history")},
                         {"XDG_CONFIG_HOME", dir.filePath("config")},
                         {"XDG_DATA_HOME", dir.filePath("data")}};
    // The ending counts in any case, so "R.ZIP" passes. It must be the last one, which rules out
    // "r.zip.txt", and it needs its dot, which rules out "zip".
    const struct {
        const char* name;
        int exitCode;
    } cases[] = {{"r.txt", 2}, {"report", 2}, {"r.zip.txt", 2},
                 {"zip", 2},   {"R.ZIP", 0},  {"r.Zip", 0}};
    for (const auto& c : cases) {
        const QString target = dir.filePath(QString::fromLatin1(c.name));
        const RunResult run = runTarvel({"report", "--output", target}, 60s, setup);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        // This checks both directions: a report that succeeded must be on disk, and a refused name
        // must leave no file behind.
        EXPECT_EQ(QFile::exists(target), c.exitCode == 0) << c.name;
        if (c.exitCode == 2)
            EXPECT_EQ(run.err, "tarvel report: --output takes a file name ending in .zip (the "
                               "report is a zip file).\nRun 'tarvel report --help' for usage.\n")
                << c.name;
        else
            EXPECT_TRUE(zipEntries(target).count("report.txt")) << c.name;
    }
}

} // namespace
} // namespace tarvel::testing
