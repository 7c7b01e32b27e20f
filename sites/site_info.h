#pragma once
// What a site file says of its site: the [Site] section beside the 140
// fields. The section is the file's own business; every reader of
// configuration files passes over it, and every save keeps it.

#include "files/profile_document.h"
#include "history/author.h"

#include <chrono>
#include <string>

namespace tarvel::sites {

inline constexpr const char* kSiteSection = "Site";

// Texts are bytes as the configuration's own texts are, one line each.
struct SiteInfo {
    std::string name;
    std::string customer;
    std::string address;
    std::string notes;
    std::string templateName;   // the template applied last; empty when none
    std::string templateDigest; // its digest when applied (templateDigest())
    // Who saved the site last, on which computer, and when (UTC, as the
    // history writes it); empty in files saved before they were kept.
    std::string technician;
    std::string computer;
    std::string saved;
    friend bool operator==(const SiteInfo&, const SiteInfo&) = default;
};

// The [Site] section's entries; missing ones are empty.
SiteInfo readSiteInfo(const ProfileDocument& document);
bool holdsSiteSection(const ProfileDocument& document);

// Writes the nine entries (Name, Customer, Address, Notes, Template,
// TemplateDigest, Technician, Computer, Saved). A line break inside a text becomes one blank, as
// the file keeps one line per entry.
void writeSiteInfo(const SiteInfo& info, ProfileDocument& document);

// Records who saves the site now, and when.
void stampSave(SiteInfo& info, const history::Author& author, std::chrono::sys_seconds when);
// The same in a site file's document: its Technician, Computer and Saved entries.
void stampSave(ProfileDocument& document, const history::Author& author,
               std::chrono::sys_seconds when);

} // namespace tarvel::sites
