#pragma once
// The seam to the workbook library: a build with libxlsxwriter writes .xlsx
// (workbook_xlsxwriter.cpp), one without it says so (workbook_none.cpp), so
// that the plain C++ floors build where the library is not at hand (the
// Windows build of the core's tests; the Windows programs bring their own).

#include "office/report_table.h"

#include <filesystem>

namespace tarvel::office {

bool workbooksWritten();
// Writes the table as a workbook of one sheet at `file` (a new file the caller
// then moves into place); false when the library fails.
bool writeWorkbook(const Table& table, const std::filesystem::path& file);

} // namespace tarvel::office
