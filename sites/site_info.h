#pragma once
// What a site file says of its site: the [Site] section beside the 140
// fields. The section is the file's own business; every reader of
// configuration files passes over it, and every save keeps it.
//
// Its texts are UTF-8 in the program. In the file they are UTF-8 when the
// section says Text=UTF-8, which every write of the section adds; a section
// without it was written by an earlier version in the code page of texts, and
// is read in the code page the caller names (as is a value that is no valid
// UTF-8 in spite of the mark). So no letter the installer can type is lost,
// and an earlier version's file reads as it always did.

#include "files/profile_document.h"
#include "history/author.h"
#include "text/code_page.h"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel::sites {

inline constexpr const char* kSiteSection = "Site";
// The entry of our own sections that marks their texts as UTF-8.
inline constexpr const char* kTextEntry = "Text";
inline constexpr const char* kUtf8 = "UTF-8";

// Texts are UTF-8, one line each.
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

// The [Site] section's entries, as the rule above reads them; missing ones are
// empty.
SiteInfo readSiteInfo(const ProfileDocument& document, text::CodePage legacy);
bool holdsSiteSection(const ProfileDocument& document);

// One text of our own section `section` as the rule above reads it.
std::string sectionText(const ProfileDocument& document, std::string_view section,
                        std::string_view key, text::CodePage legacy);

// The entries writeSiteInfo() writes, in its order: the nine texts (Name,
// Customer, Address, Notes, Template, TemplateDigest, Technician, Computer,
// Saved) and the UTF-8 mark. A
// line break inside a text becomes one blank, as the file keeps one line per
// entry. writeSiteInfo() adds no line for an empty text the section lacks.
std::vector<std::pair<std::string, std::string>> siteEntries(const SiteInfo& info);
void writeSiteInfo(const SiteInfo& info, ProfileDocument& document);

// Records who saves the site now, and when.
void stampSave(SiteInfo& info, const history::Author& author, std::chrono::sys_seconds when);
// The same in a site file's document (its section read as readSiteInfo()
// reads it, and written again as writeSiteInfo() writes it).
void stampSave(ProfileDocument& document, const history::Author& author,
               std::chrono::sys_seconds when, text::CodePage legacy);

} // namespace tarvel::sites
