/*
 * Writes a table through libxlsxwriter as one sheet with a bold header row and columns sized to
 * their content. The flag `written` carries the result from cell to cell: after the first failure
 * the remaining cells are skipped, but the book is still closed.
 */
#include "office/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>

namespace tarvel::office {
namespace {

// Sheet names: at most 31 characters and none of []:*?/\ (the library refuses them).
std::string sheetName(const std::string& title) {
    std::string name;
    for (const char c : title)
        if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos)
            name += c;
    if (name.size() > 31)
        name.resize(31);
    // A title made up only of refused characters falls back to "Report"; "Sites 2026/12" becomes
    // "Sites 202612".
    return name.empty() ? "Report" : name;
}

} // namespace

bool workbooksWritten() {
    return true;
}

bool writeWorkbook(const Table& table, const std::filesystem::path& file) {
    // The library takes the name in UTF-8 on every system.
    const std::u8string name = file.u8string();
    lxw_workbook* book = workbook_new(std::string(name.begin(), name.end()).c_str());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName(table.title).c_str());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    bool written = sheet != nullptr;
    // Widths start at 8 and grow with the longest cell, counted in bytes up to 60; 2 is added when
    // they are set. A longest cell of 20 gives 22, one of 200 gives 62.
    std::vector<std::size_t> widths(table.header.size(), 8);
    const auto put = [&](lxw_row_t row, const std::vector<std::string>& cells, lxw_format* format) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            written =
                written && worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column),
                                                  cells[column].c_str(), format) == LXW_NO_ERROR;
            // A row may have more cells than the header; the extra ones are written but have no
            // width to update.
            if (column < widths.size())
                widths[column] =
                    std::max(widths[column], std::min<std::size_t>(cells[column].size(), 60));
        }
    };
    if (written) {
        put(0, table.header, bold);
        for (std::size_t row = 0; row < table.rows.size(); ++row)
            put(static_cast<lxw_row_t>(row + 1), table.rows[row], nullptr);
        for (std::size_t column = 0; column < widths.size(); ++column)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(column),
                                 static_cast<lxw_col_t>(column),
                                 static_cast<double>(widths[column]) + 2, nullptr);
        worksheet_freeze_panes(sheet, 1, 0);
    }
    // The close comes first so that it runs even after a failed cell: it writes the file and frees
    // the book, and the short circuit would skip it if the operands were swapped.
    return workbook_close(book) == LXW_NO_ERROR && written;
}

} // namespace tarvel::office
