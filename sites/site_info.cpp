/*
 * Moves a site's texts between SiteInfo and the site section of a profile document. One table of
 * keys and members drives both directions, and each text is decoded by itself according to the
 * section's mark. Writing puts the mark beside the texts, and stamping a document is a read, a
 * change of three members and a write.
 */
#include "sites/site_info.h"

#include "history/snapshot.h"
#include "text/utf8.h"

#include <algorithm>
#include <cctype>

namespace tarvel::sites {
namespace {

// Ties a key in the file to the member that holds its text, so that readers and writers need no
// code for single texts.
struct Entry {
    const char* key;
    std::string SiteInfo::*member;
};

// The order here is the order siteEntries() returns. A member added to SiteInfo is neither read
// nor written until it has a row here.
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
        // Dropping the CR leaves the LF to give the blank: "A\r\nB" becomes "A B", while "A\n\nB"
        // keeps two blanks.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

bool markedUtf8(const ProfileDocument& document, std::string_view section) {
    const auto mark = document.read(section, kTextEntry);
    // The equal length must be checked first, as the loop below indexes kUtf8 by the positions of
    // the mark. Letter case does not count: "utf-8" is a mark too.
    if (!mark || mark->size() != std::string_view(kUtf8).size())
        return false;
    for (std::size_t i = 0; i < mark->size(); ++i)
        if (std::toupper(static_cast<unsigned char>((*mark)[i])) != kUtf8[i])
            return false;
    return true;
}

} // namespace

std::string sectionText(const ProfileDocument& document, std::string_view section,
                        std::string_view key, text::CodePage legacy) {
    const std::string bytes = document.readText(section, key, "");
    // Decided for each value: one invalid text goes through the legacy code page while its
    // neighbours stay UTF-8.
    if (markedUtf8(document, section) && text::isUtf8(bytes))
        return bytes;
    return text::toUtf8(legacy, bytes);
}

SiteInfo readSiteInfo(const ProfileDocument& document, text::CodePage legacy) {
    SiteInfo info;
    for (const Entry& entry : kEntries)
        info.*entry.member = sectionText(document, kSiteSection, entry.key, legacy);
    return info;
}

bool holdsSiteSection(const ProfileDocument& document) {
    return document.hasSection(kSiteSection);
}

std::vector<std::pair<std::string, std::string>> siteEntries(const SiteInfo& info) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Entry& entry : kEntries)
        entries.emplace_back(entry.key, exactValue(oneLine(info.*entry.member)));
    entries.emplace_back(kTextEntry, kUtf8);
    return entries;
}

// An entry the section already has is rewritten even when its text is now empty, so clearing a
// text takes effect. It also means that no older text of the table is left in its former code page
// once the mark is added.
void writeSiteInfo(const SiteInfo& info, ProfileDocument& document) {
    // A missing entry reads empty, so an empty text adds no line.
    for (const auto& [key, value] : siteEntries(info))
        if (!value.empty() || document.read(kSiteSection, key))
            document.write(kSiteSection, key, value);
}

void stampSave(SiteInfo& info, const history::Author& author, std::chrono::sys_seconds when) {
    info.technician = author.technician;
    info.computer = author.computer;
    info.saved = history::utcText(when);
}

void stampSave(ProfileDocument& document, const history::Author& author,
               std::chrono::sys_seconds when, text::CodePage legacy) {
    // The whole section is read and written back, so the other texts keep their content but end up
    // in UTF-8.
    SiteInfo stamped = readSiteInfo(document, legacy);
    stampSave(stamped, author, when);
    writeSiteInfo(stamped, document);
}

} // namespace tarvel::sites
