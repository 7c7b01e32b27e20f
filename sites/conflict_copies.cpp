#include "sites/conflict_copies.h"

#include "files/file_access.h"
#include "sites/site_template.h"

#include <cctype>

namespace tarvel::sites {
namespace {

bool digits(std::string_view text, std::size_t count) {
    if (text.size() != count)
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool containsFolded(std::string_view text, std::string_view part) {
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < part.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == part[i];
        if (same)
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> conflictCopyBases(std::string_view stem) {
    std::vector<std::string> bases;
    // "S (... conflicted copy ...)": Dropbox, Nextcloud, ownCloud.
    if (stem.ends_with(')')) {
        const std::size_t open = stem.rfind(" (");
        if (open != std::string_view::npos && open > 0 &&
            containsFolded(stem.substr(open), "conflicted copy"))
            bases.emplace_back(stem.substr(0, open));
    }
    // "S.sync-conflict-YYYYMMDD-HHMMSS-DEVICE": Syncthing.
    if (const std::size_t at = stem.rfind(".sync-conflict-");
        at != std::string_view::npos && at > 0) {
        const std::string_view rest = stem.substr(at + 15);
        if (rest.size() > 16 && digits(rest.substr(0, 8), 8) && rest[8] == '-' &&
            digits(rest.substr(9, 6), 6) && rest[15] == '-')
            bases.emplace_back(stem.substr(0, at));
    }
    // "S_conflict-YYYYMMDD-HHMMSS": ownCloud's older clients.
    if (const std::size_t at = stem.rfind("_conflict-"); at != std::string_view::npos && at > 0) {
        const std::string_view rest = stem.substr(at + 10);
        if (rest.size() == 15 && digits(rest.substr(0, 8), 8) && rest[8] == '-' &&
            digits(rest.substr(9), 6))
            bases.emplace_back(stem.substr(0, at));
    }
    // "S-COMPUTERNAME": OneDrive; a computer's name may hold dashes itself,
    // so every dash is a place the site's name may end.
    for (std::size_t at = stem.rfind('-'); at != std::string_view::npos && at > 0;
         at = stem.rfind('-', at - 1)) {
        const std::string_view computer = stem.substr(at + 1);
        bool name = !computer.empty() && computer.size() <= 63;
        for (const char c : computer)
            name = name && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
        if (name)
            bases.emplace_back(stem.substr(0, at));
    }
    return bases;
}

void mergeConflictCopy(SiteLibrary& library, SiteFile& site, const SiteFile& copy,
                       const std::vector<FieldDifference>& taken, const history::Author& author,
                       std::chrono::sys_seconds now) {
    Configuration merged = site.configuration();
    // The one rule of every apply: a taken number the site's list cannot hold
    // is refused by name, never dropped.
    applyTemplateRows(taken, merged, displayPath(site.path()));
    SiteInfo info = site.info();
    stampSave(info, author, now);
    // A field taken from the copy names who changed it there, as the copy
    // records it; one it does not record is the merge's change.
    std::map<FieldId, FieldChange> known;
    for (const FieldDifference& row : taken)
        if (const FieldChange* change = copy.changes().of(row.field))
            known[row.field] = *change;
    site.save(merged, info, false, known);
    // Only once the site holds the merge: a failure before leaves both versions.
    library.remove(copy.path());
}

} // namespace tarvel::sites
