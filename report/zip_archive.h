#pragma once
// Writes a support report's entries into a zip file, whole or not at all (the
// file appears under its name only when every entry is in it). Behind this
// seam sits libzip (report/zip/), which only the programs with a window
// build, so that the Qt-free rooms stay free of it.

#include "report/support_report.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarvel::report {

// Empty when written; else why not, in the system's or the library's words.
std::string writeZip(const std::filesystem::path& path, const std::vector<ReportEntry>& entries);

} // namespace tarvel::report
