// A build without a zip library: no report can be written, and it says so.
#include "report/zip_archive.h"

namespace tarvel::report {

std::string writeZip(const std::filesystem::path&, const std::vector<ReportEntry>&) {
    return "this build of the program has no zip library";
}

} // namespace tarvel::report
