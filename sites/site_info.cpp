/*
 * Carries SiteInfo to and from the [Site] section through one table of keys and member pointers,
 * which reading and writing both walk. Texts are flattened to one line on the way out only.
 */
#include "sites/site_info.h"

#include <algorithm>

namespace tarvel::sites {
namespace {

struct Entry {
    const char* key;
    std::string SiteInfo::*member;
};

// A member without a row here is neither read nor saved.
constexpr Entry kEntries[] = {
    {"Name", &SiteInfo::name},
    {"Customer", &SiteInfo::customer},
    {"Address", &SiteInfo::address},
    {"Notes", &SiteInfo::notes},
    {"Template", &SiteInfo::templateName},
    {"TemplateDigest", &SiteInfo::templateDigest},
};

std::string oneLine(std::string text) {
    // CR LF is one break, so one blank.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the CR and lets the LF give the blank: "a\r\nb" becomes "a b", while "a\n\nb"
        // keeps two blanks.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

} // namespace

SiteInfo readSiteInfo(const ProfileDocument& document) {
    SiteInfo info;
    for (const Entry& entry : kEntries)
        info.*entry.member = document.readText(kSiteSection, entry.key, "");
    return info;
}

bool holdsSiteSection(const ProfileDocument& document) {
    return document.hasSection(kSiteSection);
}

void writeSiteInfo(const SiteInfo& info, ProfileDocument& document) {
    // Empty texts are written as well; skipping them would leave the old entry of a cleared text
    // in the file.
    for (const Entry& entry : kEntries)
        document.write(kSiteSection, entry.key, exactValue(oneLine(info.*entry.member)));
}

} // namespace tarvel::sites
