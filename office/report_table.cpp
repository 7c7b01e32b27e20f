#include "office/report_table.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "office/workbook.h"
#include "platform/file_system.h"

#include <cctype>
#include <random>

namespace tarvel::office {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void addField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void addLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        addField(out, fields[i]);
    }
    out += "\r\n";
}

// The workbook goes into a new file beside `file` that then takes its place.
void replaceWithWorkbook(const Table& table, const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path beside =
            folder / ("." + displayPath(file.filename()) + "." + std::to_string(random()) + ".tmp");
        if (!createNewFile(beside))
            continue;
        if (writeWorkbook(table, beside) && platform::renameOver(beside, file))
            return;
        platform::removeFile(beside);
        break;
    }
    throw FileError(unableToWrite(file));
}

} // namespace

bool writesWorkbooks() {
    return workbooksWritten();
}

std::string csvText(const Table& table) {
    std::string out = "\xEF\xBB\xBF";
    addLine(out, table.header);
    for (const auto& row : table.rows)
        addLine(out, row);
    return out;
}

void writeTable(const Table& table, const fs::path& file) {
    const std::string extension = lower(displayPath(file.extension()));
    if (extension == ".csv") {
        if (!replaceFile(file, csvText(table), std::nullopt))
            throw FileError(unableToWrite(file));
        return;
    }
    if (extension == ".xlsx" && writesWorkbooks()) {
        replaceWithWorkbook(table, file);
        return;
    }
    throw UnknownFormat(writesWorkbooks() ? "The file's name must end in .csv or .xlsx"
                                          : "The file's name must end in .csv (this build writes "
                                            "no .xlsx workbooks)");
}

} // namespace tarvel::office
