#include "sites/site_info.h"

#include "history/snapshot.h"

#include <algorithm>

namespace tarvel::sites {
namespace {

struct Entry {
    const char* key;
    std::string SiteInfo::*member;
};

constexpr Entry kEntries[] = {
    {"Name", &SiteInfo::name},
    {"Customer", &SiteInfo::customer},
    {"Address", &SiteInfo::address},
    {"Notes", &SiteInfo::notes},
    {"Template", &SiteInfo::templateName},
    {"TemplateDigest", &SiteInfo::templateDigest},
    {"Technician", &SiteInfo::technician},
    {"Computer", &SiteInfo::computer},
    {"Saved", &SiteInfo::saved},
};

std::string oneLine(std::string text) {
    // CR LF is one break, so one blank.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    for (const Entry& entry : kEntries)
        document.write(kSiteSection, entry.key, exactValue(oneLine(info.*entry.member)));
}

void stampSave(SiteInfo& info, const history::Author& author, std::chrono::sys_seconds when) {
    info.technician = author.technician;
    info.computer = author.computer;
    info.saved = history::utcText(when);
}

void stampSave(ProfileDocument& document, const history::Author& author,
               std::chrono::sys_seconds when) {
    SiteInfo stamped = readSiteInfo(document);
    stampSave(stamped, author, when);
    document.write(kSiteSection, "Technician", exactValue(oneLine(stamped.technician)));
    document.write(kSiteSection, "Computer", exactValue(oneLine(stamped.computer)));
    document.write(kSiteSection, "Saved", stamped.saved);
}

} // namespace tarvel::sites
