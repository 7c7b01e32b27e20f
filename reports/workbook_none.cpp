/*
 * Answers for a build that writes no workbooks: both functions return false.
 */
#include "reports/workbook.h"

namespace tarvel::reports {

bool workbooksWritten() {
    return false;
}

bool writeWorkbook(const Table&, const std::filesystem::path&) {
    return false;
}

} // namespace tarvel::reports
