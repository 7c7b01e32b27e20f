#pragma once
// What a site file says of its site: the [Site] section beside the 140
// fields. The section is the file's own business; every reader of
// configuration files passes over it, and every save keeps it.

#include "files/profile_document.h"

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
    friend bool operator==(const SiteInfo&, const SiteInfo&) = default;
};

// The [Site] section's entries; missing ones are empty.
SiteInfo readSiteInfo(const ProfileDocument& document);
bool holdsSiteSection(const ProfileDocument& document);

// Writes the six entries (Name, Customer, Address, Notes, Template,
// TemplateDigest). A line break inside a text becomes one blank, as the file
// keeps one line per entry.
void writeSiteInfo(const SiteInfo& info, ProfileDocument& document);

} // namespace tarvel::sites
