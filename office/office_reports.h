#pragma once
// The office's reports: one row per transfer of the history, or one per site
// of the library, chosen by dates, site and technician. The command line and
// the window both make them here, so that both export the same rows.

#include "history/snapshot.h"
#include "office/report_table.h"
#include "sites/site_library.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::office {

struct ReportFilter {
    // Calendar days as the computer that made the transfer showed them,
    // "2026-12-20"; both included.
    std::optional<std::string> from;
    std::optional<std::string> to;
    // Names as the records hold them; letter case ignored.
    std::optional<std::string> site;
    std::optional<std::string> technician;
};

// "YYYY-MM-DD" that names a day; false for other text.
bool isDate(std::string_view text);

// Whether the transfer is one the filter asks for.
bool wanted(const history::SnapshotInfo& info, const ReportFilter& filter);

// One row per transfer, in the order given (the history's, newest first):
// time (local, ISO 8601), technician, computer, site, customer (the library's
// for the site; empty when it holds none), direction (read, sent, or "read
// before a send"), verified outcome, port, history id.
Table transfersReport(const std::vector<history::SnapshotInfo>& snapshots,
                      const std::vector<sites::SiteEntry>& sites, const ReportFilter& filter);

// One row per site, by name: name, customer, address, template state ("in
// line", "template changed", "site differs", "template not in the library",
// or empty without a template), last transfer
// (local time and direction of the newest snapshot of the site; empty when
// none), technician (who saved the site last). Dates choose by the last
// transfer, technician by who saved the site.
Table sitesReport(const sites::SiteLibrary& library, const std::vector<sites::SiteEntry>& sites,
                  const std::vector<history::SnapshotInfo>& snapshots, const ReportFilter& filter);

} // namespace tarvel::office
