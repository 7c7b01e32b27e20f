#pragma once
// A report for the office: a header and rows of texts (UTF-8), as the command
// line and the window both export it, to CSV or to an Excel workbook.

#include "text/message.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvel::office {

struct Table {
    std::string title; // the sheet's name in a workbook
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// The file names no format this program writes (.csv, .xlsx).
class UnknownFormat : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether this build writes workbooks (.xlsx); every build writes CSV.
bool writesWorkbooks();

// Writes the table to `file` in the format its extension names (letter case
// ignored): CSV in UTF-8 with a header line, or an Excel workbook of one sheet.
// The file is replaced whole or not at all. Throws UnknownFormat for another
// extension (and for .xlsx in a build without workbooks), FileError when the
// file cannot be written.
void writeTable(const Table& table, const std::filesystem::path& file);

// The table as CSV: fields quoted where they hold a comma, a quote or a line
// break, lines ended by CR LF, a UTF-8 byte order mark first so that
// spreadsheet programs read the letters right.
std::string csvText(const Table& table);

} // namespace tarvel::office
