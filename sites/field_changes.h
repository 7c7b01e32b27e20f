#pragma once
// Who last changed each field of a site. The site file's [Site] section keeps
// one entry for every field a library write changed,
//     Changed.editPCO_3=2026-12-20T09:40:00Z;LAPTOP-7;Peter Horvath
// (UTC time, computer, technician; a ";" or "\" inside the last two is
// written "\;" or "\\", and a ";" after the second is read as the
// technician's), and ChangesSince=<UTC time> for the first write that
// kept the record. They live in our own section, in UTF-8 under its Text=UTF-8
// mark, so they travel with the file through copies and sync services; the
// configuration's sections stay byte for byte as they are. A file written
// before the record was kept has neither and reads as it always did.

#include "files/profile_document.h"
#include "history/author.h"
#include "model/configuration.h"
#include "sites/site_info.h"
#include "text/code_page.h"

#include <map>
#include <string>

namespace tarvel::sites {

struct FieldChange {
    history::Author author;
    std::string when; // UTC, as the history writes it
    friend bool operator==(const FieldChange&, const FieldChange&) = default;
};

struct ChangeRecord {
    // When the record began; empty when the file keeps none.
    std::string since;
    std::map<FieldId, FieldChange> fields;
    // The last change of `field`; none when the record holds none.
    const FieldChange* of(FieldId field) const;
    friend bool operator==(const ChangeRecord&, const ChangeRecord&) = default;
};

// The record `document` keeps; entries that name no field or cannot be read
// play no part. `legacy` as readSiteInfo() takes it.
ChangeRecord readChangeRecord(const ProfileDocument& document, text::CodePage legacy);

// Records in `document` that `change` changed every field whose value differs
// between `before` and `after` (as sameValue() compares them); `known` gives
// the change of a field whose value came from another version (a merged
// copy's), which it keeps. Begins the record when the file kept none. Call it
// after writeSiteInfo(), which marks the section UTF-8.
void recordChanges(ProfileDocument& document, const Configuration& before,
                   const Configuration& after, const FieldChange& change,
                   const std::map<FieldId, FieldChange>& known = {});

// The change a save signed as `info` says (its technician, computer and
// time); none when `info` carries no time of saving.
std::optional<FieldChange> signedChange(const SiteInfo& info);

} // namespace tarvel::sites
