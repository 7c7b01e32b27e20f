/*
 * Puts the change record kept in a site file into diff output that has already been rendered.
 * siteRecordOf() gives a record or nothing for an operand, and the two functions at the end extend
 * the finished text or JSON with it. Both pair the n-th difference with the n-th line or array
 * element, so `found` must be the list the output was made from, in the same order.
 */
#include "cli/diff_changes.h"

#include "cli/configuration_output.h"
#include "files/file_access.h"

#include <nlohmann/json.hpp>

namespace tarvel::cli {
namespace {

constexpr const char* kHistoryPrefix = "history:";

std::string who(const history::Author& author, const std::string& when) {
    std::string text = author.technician;
    if (!author.computer.empty())
        text += " (" + author.computer + ")";
    return text + " " + when;
}

std::string changedBy(const SiteRecord& site, FieldId field) {
    if (const sites::FieldChange* change = site.changes.of(field))
        return who(change->author, change->when);
    if (!site.changes.since.empty())
        return "not changed since " + site.changes.since;
    if (!site.info.technician.empty())
        return "last saved by " + who({site.info.technician, site.info.computer}, site.info.saved);
    return "before this record was kept";
}

// The nullptr becomes a JSON null, so the member is there even for a field with no recorded
// change.
nlohmann::ordered_json changeMember(const SiteRecord& site, FieldId field) {
    const sites::FieldChange* change = site.changes.of(field);
    if (!change)
        return nullptr;
    return {{"technician", change->author.technician},
            {"computer", change->author.computer},
            {"time", change->when}};
}

} // namespace

std::optional<SiteRecord> siteRecordOf(const QString& operand, text::CodePage legacy) {
    // Tested before any file access, so a history operand is not tried as a path.
    if (operand.startsWith(kHistoryPrefix))
        return std::nullopt;
    const auto bytes = readFileBytes(std::filesystem::path(operand.toStdU16String()));
    if (!bytes)
        return std::nullopt;
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    if (!sites::holdsSiteSection(document))
        return std::nullopt;
    return SiteRecord{sites::readSiteInfo(document, legacy),
                      sites::readChangeRecord(document, legacy)};
}

std::string withChangedBy(const std::string& lines, const std::vector<FieldDifference>& found,
                          const std::optional<SiteRecord>& a, const std::optional<SiteRecord>& b) {
    std::string out;
    std::size_t from = 0;
    for (const FieldDifference& d : found) {
        const std::size_t end = lines.find('\n', from);
        out += lines.substr(from, end - from);
        // Pointers spare copying the records, and the fixed order puts a's column before b's; an
        // operand without a record adds no column at all.
        for (const auto* site : {&a, &b})
            if (*site)
                out += "\t" + escapedValue(changedBy(**site, d.field));
        out += "\n";
        from = end + 1;
    }
    return out;
}

std::string withChangedMembers(const std::string& json, const std::vector<FieldDifference>& found,
                               const std::optional<SiteRecord>& a,
                               const std::optional<SiteRecord>& b) {
    // Returned as it came, without a parse and a dump that could change its layout.
    if (!a && !b)
        return json;
    nlohmann::ordered_json list = nlohmann::ordered_json::parse(json);
    for (std::size_t n = 0; n < found.size(); ++n) {
        if (a)
            list[n]["a_changed"] = changeMember(*a, found[n].field);
        if (b)
            list[n]["b_changed"] = changeMember(*b, found[n].field);
    }
    // dump() ends without a newline, so one is added.
    return list.dump(2) + "\n";
}

} // namespace tarvel::cli
