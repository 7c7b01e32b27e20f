/*
 * Turns a table into CSV text or workbook bytes and puts them in place of the target file. The
 * extension picks the format, and both ways build the complete content in memory before
 * replaceFile touches the target, so a workbook that fails halfway leaves the old report alone.
 */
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
    // The cast matters where char is signed: tolower is undefined for the negative values that
    // UTF-8 bytes would give.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void addField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    // Quotes inside the field are doubled and the whole is wrapped: a "b", c becomes "a ""b"", c".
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

// The library writes the workbook into a file of its own in the system's
// temporary folder (its Windows build takes no name past 260 characters); its
// bytes then replace the report's file as a CSV's do. Nothing when the library
// fails or the folder takes no file.
std::optional<std::string> workbookBytes(const Table& table) {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    if (error)
        return std::nullopt;
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path file = folder / ("tarvel-report." + std::to_string(random()) + ".xlsx");
        // A name that cannot be created costs one attempt and a new random number is drawn; the
        // limit ends the loop when the folder takes no file at all.
        if (!createNewFile(file))
            continue;
        std::optional<std::string> bytes;
        if (writeWorkbook(table, file))
            bytes = readFileBytes(file);
        // Runs after the bytes are read and also when the library failed, so neither outcome
        // leaves the temporary file to later code.
        platform::removeFile(file);
        return bytes;
    }
    return std::nullopt;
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
    // Without workbook support .xlsx falls through to UnknownFormat, so the user hears about the
    // format and not about a failed write.
    if (extension == ".xlsx" && writesWorkbooks()) {
        const std::optional<std::string> bytes = workbookBytes(table);
        if (!bytes || !replaceFile(file, *bytes, std::nullopt))
            throw FileError(unableToWrite(file));
        return;
    }
    throw UnknownFormat(writesWorkbooks() ? "The file's name must end in .csv or .xlsx"
                                          : "The file's name must end in .csv (this build writes "
                                            "no .xlsx workbooks)");
}

} // namespace tarvel::office
