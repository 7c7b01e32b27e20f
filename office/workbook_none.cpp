/*
 * Answers for a build without the workbook library: nothing is written.
 */
#include "office/workbook.h"

namespace tarvel::office {

bool workbooksWritten() {
    return false;
}

bool writeWorkbook(const Table&, const std::filesystem::path&) {
    return false;
}

} // namespace tarvel::office
