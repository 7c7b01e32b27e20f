/*
 * Selects history snapshots and library sites by day, site and technician and lays them out as
 * rows of text. Both reports join the two sources on text::nameKey of the site's name: one looks
 * up a customer for each snapshot, the other the newest snapshot for each site. The transfers
 * report filters through wanted; the sites report makes its own tests, because its technician
 * comes from the site's record. Nothing here sorts, so rows keep the order of the input.
 */
#include "office/office_reports.h"

#include "text/names.h"

#include <chrono>
#include <map>

namespace tarvel::office {
namespace {

// The day of a transfer as its computer showed it: the local time's date.
std::string dayOf(const history::SnapshotInfo& info) {
    // The string_view's substr clips a short text, so an empty local time just fails isDate and
    // the UTC day is used instead. "2026-12-20T23:30" gives "2026-12-20".
    return isDate(std::string_view(info.time.local).substr(0, 10))
               ? info.time.local.substr(0, 10)
               : history::utcText(info.time.utc).substr(0, 10);
}

// Comparing texts gives calendar order because the parts run from year to day in fixed widths:
// "2026-09-30" sorts before "2026-10-01". A bound written "2026-9-30" would sort after both. An
// absent bound leaves its side open.
bool inDays(const std::string& day, const ReportFilter& filter) {
    return (!filter.from || day >= *filter.from) && (!filter.to || day <= *filter.to);
}

std::string directionOf(const history::SnapshotInfo& info) {
    // This flag wins over the direction, so such a snapshot is told apart from an ordinary read.
    if (info.beforeSend)
        return "read before a send";
    return std::string(history::directionName(info.direction));
}

// How a site stands with its template, in the Sites window's words; empty without one.
std::string templateWords(const std::optional<sites::TemplateState>& state) {
    if (!state)
        return "";
    switch (*state) {
    case sites::TemplateState::Current:
        return "in line";
    case sites::TemplateState::TemplateChanged:
        return "template changed";
    case sites::TemplateState::SiteDiffers:
        return "site differs";
    case sites::TemplateState::NotInLibrary:
        return "template not in the library";
    }
    // The switch has no default case; a state not listed above ends here and reads like a site
    // without a template.
    return "";
}

// A result text counts only when the verified flag is set; with the flag set and no text, the
// outcome is "not confirmed".
std::string outcomeOf(const history::SnapshotInfo& info) {
    return info.verified ? (info.verifyResult.empty() ? "not confirmed" : info.verifyResult)
                         : "not verified";
}

} // namespace

bool isDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    // The digits are checked before number runs, which subtracts '0' without looking at what it
    // gets.
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // The calendar has the last word: "2026-02-30" passes the digit checks but is refused, while
    // "2028-02-29" is accepted.
    return std::chrono::year_month_day{std::chrono::year(number(0, 4)),
                                       std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                       std::chrono::day(static_cast<unsigned>(number(8, 2)))}
        .ok();
}

// A criterion that is absent lets everything through; those present must all hold.
bool wanted(const history::SnapshotInfo& info, const ReportFilter& filter) {
    return inDays(dayOf(info), filter) &&
           (!filter.site || text::sameName(info.site, *filter.site)) &&
           (!filter.technician || text::sameName(info.author.technician, *filter.technician));
}

Table transfersReport(const std::vector<history::SnapshotInfo>& snapshots,
                      const std::vector<sites::SiteEntry>& sites, const ReportFilter& filter) {
    std::map<std::string, std::string> customers; // by the site's name key
    // emplace keeps the first entry, so of two sites with the same key the earlier one supplies
    // the customer.
    for (const sites::SiteEntry& site : sites)
        customers.emplace(text::nameKey(site.info.name), site.info.customer);
    Table table{"Transfers",
                {"time", "technician", "computer", "site", "customer", "direction",
                 "verified outcome", "port", "history id"},
                {}};
    for (const history::SnapshotInfo& info : snapshots) {
        if (!wanted(info, filter))
            continue;
        // A snapshot without a site skips the lookup and gets an empty customer.
        const auto customer =
            info.site.empty() ? customers.end() : customers.find(text::nameKey(info.site));
        table.rows.push_back({info.time.local, info.author.technician, info.author.computer,
                              info.site, customer == customers.end() ? "" : customer->second,
                              directionOf(info), outcomeOf(info), info.port, info.id});
    }
    return table;
}

Table sitesReport(const sites::SiteLibrary& library, const std::vector<sites::SiteEntry>& sites,
                  const std::vector<history::SnapshotInfo>& snapshots, const ReportFilter& filter) {
    // The newest snapshot of each site (the history is newest first).
    std::map<std::string, const history::SnapshotInfo*> last;
    for (const history::SnapshotInfo& info : snapshots)
        if (!info.site.empty())
            last.emplace(text::nameKey(info.site), &info);
    const auto templates = library.templates();
    Table table{"Sites",
                {"name", "customer", "address", "template state", "last transfer", "technician"},
                {}};
    for (const sites::SiteEntry& site : sites) {
        const sites::SiteInfo& info = site.info;
        const auto transfer = last.find(text::nameKey(info.name));
        const history::SnapshotInfo* newest = transfer == last.end() ? nullptr : transfer->second;
        // With either bound set, a site without a transfer drops out. Only the newest transfer
        // counts: a site last sent to on 2026-12-20 is missing from a range ending 2026-12-10,
        // even if it also had a transfer on 2026-12-05.
        if ((filter.from || filter.to) && (!newest || !inDays(dayOf(*newest), filter)))
            continue;
        if (filter.site && !text::sameName(info.name, *filter.site))
            continue;
        if (filter.technician && !text::sameName(info.technician, *filter.technician))
            continue;
        table.rows.push_back({info.name, info.customer, info.address,
                              templateWords(sites::SiteLibrary::templateState(site, templates)),
                              newest ? newest->time.local + " " + directionOf(*newest) : "",
                              info.technician});
    }
    return table;
}

} // namespace tarvel::office
