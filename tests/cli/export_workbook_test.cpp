// tarvel export's Excel workbooks, read back with libzip: each row of the
// sheet is the CSV's row of the same export, names in Slovak intact, written
// where the folder and the file are named with letters outside ASCII.
#include "tests/support/tarvel_process.h"

#include "history/history_store.h"
#include "sites/site_library.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <zip.h>

#include <map>

namespace tarvel::testing {
namespace {

using namespace std::chrono;
using Rows = std::vector<std::vector<std::string>>;

// The entry `name` of the zip at `path`; empty when it has none.
std::string zipEntry(const QString& path, const char* name) {
    std::string bytes;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return bytes;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen(archive, name, 0)) {
            bytes.resize(stat.size);
            if (zip_fread(file, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return bytes;
}

// The column of a cell's reference ("C2" is 2), from its letters.
std::size_t columnOf(const QString& reference) {
    std::size_t column = 0;
    for (const QChar c : reference) {
        if (!c.isLetter())
            break;
        column = column * 26 + static_cast<std::size_t>(c.unicode() - u'A' + 1);
    }
    return column - 1;
}

// The sheet's rows as texts, each as wide as the header (the library writes
// no cell for an empty text); its cells name shared strings by their place.
Rows workbookRows(const QString& path) {
    std::vector<std::string> shared;
    QXmlStreamReader strings(QByteArray::fromStdString(zipEntry(path, "xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == u"si")
            shared.emplace_back();
        else if (strings.isStartElement() && strings.name() == u"t" && !shared.empty())
            shared.back() += strings.readElementText().toStdString();
    }
    Rows rows;
    QXmlStreamReader sheet(QByteArray::fromStdString(zipEntry(path, "xl/worksheets/sheet1.xml")));
    bool sharedCell = false;
    std::size_t column = 0;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement())
            continue;
        if (sheet.name() == u"row") {
            rows.emplace_back(rows.empty() ? 0 : rows.front().size());
        } else if (sheet.name() == u"c") {
            sharedCell = sheet.attributes().value(QStringLiteral("t")) == QStringLiteral("s");
            column = columnOf(sheet.attributes().value(QStringLiteral("r")).toString());
        } else if (sheet.name() == u"v" && !rows.empty()) {
            const QString value = sheet.readElementText();
            const auto index = static_cast<std::size_t>(value.toULongLong());
            if (rows.back().size() <= column)
                rows.back().resize(column + 1);
            rows.back()[column] =
                sharedCell && index < shared.size() ? shared[index] : value.toStdString();
        }
    }
    return rows;
}

// The CSV's rows, its mark and line ends taken off; no field here holds a
// comma, a quote or a line break, so none is quoted.
Rows csvRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::string text = file.readAll().toStdString();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    Rows rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        rows.emplace_back(1);
        for (const char c : text.substr(start, end - start)) {
            if (c == ',')
                rows.back().emplace_back();
            else
                rows.back().back() += c;
        }
    }
    return rows;
}

TEST(ExportWorkbook, EachRowIsTheCsvsWithItsNamesIntact) {
    QTemporaryDir dir;
    const QString history = dir.filePath("history");
    const QString sitesFolder = dir.filePath("sites");
    sites::SiteInfo shop;
    shop.name = "Obchod Nová Ves";
    shop.customer = "Jana Nováková";
    sites::SiteLibrary(sitesFolder.toStdString()).create(Configuration{}, shop);
    history::HistoryStore store(history.toStdString());
    for (int hour : {9, 10}) {
        history::SnapshotInfo info;
        info.time.utc = sys_days(year(2026) / 12 / 20) + hours(hour);
        info.time.local = "2026-12-20T" + std::to_string(hour + 1) + ":00:00+01:00";
        info.direction = hour == 9 ? history::Direction::Read : history::Direction::Sent;
        info.port = "ttyUSB0";
        info.site = shop.name;
        info.author = {"Ján Šťastný", "dielňa-2"};
        store.add(Configuration{}, info);
    }
    const QString folder = dir.filePath("Zákazníci Žilina");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto exported = [&](const char* what, const QString& file) {
        const RunResult r = runTarvel(
            {"export", what, "--output", file}, 30s,
            {.environment = {{"TARVEL_HISTORY_DIR", history}, {"TARVEL_SITES_DIR", sitesFolder}}});
        EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err;
    };
    for (const char* what : {"transfers", "sites"}) {
        const QString workbook = folder + "/prehľad č." + what + ".xlsx";
        const QString csv = folder + "/prehľad č." + what + ".csv";
        exported(what, workbook);
        exported(what, csv);
        const Rows rows = csvRows(csv);
        ASSERT_GE(rows.size(), std::size_t(2)) << what;
        EXPECT_EQ(workbookRows(workbook), rows) << what;
        EXPECT_NE(std::find(rows[1].begin(), rows[1].end(), shop.name), rows[1].end()) << what;
    }
    // The workbooks were written whole where they are named, nothing beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

} // namespace
} // namespace tarvel::testing
