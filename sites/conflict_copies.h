#pragma once
// The copies sync services make of a file two computers changed at once:
// Dropbox's "Shop (Jana's conflicted copy 2026-12-20).tvl", Nextcloud's and
// ownCloud's "Shop (conflicted copy 2026-12-20 131030).tvl" (ownCloud's older
// "Shop_conflict-20261220-131030.tvl"), OneDrive's "Shop-LAPTOP7.tvl" and
// Syncthing's "Shop.sync-conflict-20261220-131030-ABCDEFG.tvl". A listing
// takes such a file for a second version of its site, not a site of its own,
// when the site's file is there and the copy names the same site in its
// record (so that "Shop-Nitra.tvl", a site of its own, stays one).

#include "history/author.h"
#include "model/configuration_diff.h"
#include "sites/site_file.h"
#include "sites/site_library.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::sites {

// The stems of the files whose conflict copy a file of stem `stem` may be,
// the likeliest first; none when the name is no sync service's copy.
std::vector<std::string> conflictCopyBases(std::string_view stem);

// Merges a conflict copy into its site: the `taken` rows (of
// differences(site, copy), the copy's value in b) get the copy's value, the
// site is saved as SiteFile::save saves it (SiteChanged when another program
// changed it since it was opened), signed by `author`, and the copy moves
// into deleted/. A taken field keeps the copy's record of who changed it
// (field_changes.h); one the copy does not record names `author`. Taken rows
// that leave a number behind an empty one are refused as applyTemplateRows()
// refuses them, and nothing is written. Throws FileError.
void mergeConflictCopy(SiteLibrary& library, SiteFile& site, const SiteFile& copy,
                       const std::vector<FieldDifference>& taken, const history::Author& author,
                       std::chrono::sys_seconds now);

} // namespace tarvel::sites
