#pragma once
// diff's word on who last changed each differing field in an operand that is
// a site file of the library (its [Site] section's record): one more column
// of the text output with --changed-by, and "a_changed" and "b_changed"
// members of the JSON output. Other operands add nothing, so the output of
// two plain files or snapshots stays as it was.

#include "model/configuration_diff.h"
#include "sites/field_changes.h"
#include "sites/site_info.h"
#include "text/code_page.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tarvel::cli {

// What a site file operand records; none for history:ID, a file without a
// [Site] section or one that cannot be read.
struct SiteRecord {
    sites::SiteInfo info;
    sites::ChangeRecord changes;
};
std::optional<SiteRecord> siteRecordOf(const QString& operand, text::CodePage legacy);

// `lines` (differenceLines(), one line per difference) with, for each of
// `a` and `b` that is a site file, a tab and who last changed the field
// there: "Jana (OFFICE-PC) 2026-12-20T09:40:00Z", else "not changed since
// TIME", "last saved by Jana (OFFICE-PC) TIME" (a file older than the
// record) or "before this record was kept"; a tab or backslash in a name as
// diff writes them in values.
std::string withChangedBy(const std::string& lines, const std::vector<FieldDifference>& found,
                          const std::optional<SiteRecord>& a, const std::optional<SiteRecord>& b);

// `json` (differencesJson()) with, in each object, "a_changed" when `a` is a
// site file and "b_changed" when `b` is: {"technician", "computer", "time"}
// of the field's last change there, or null when the file keeps none of it.
std::string withChangedMembers(const std::string& json, const std::vector<FieldDifference>& found,
                               const std::optional<SiteRecord>& a,
                               const std::optional<SiteRecord>& b);

} // namespace tarvel::cli
