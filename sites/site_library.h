#pragma once
// The site library: a folder of site files (<folder>/*.tvl), the templates in
// <folder>/templates/*.tvl, and the deleted sites in <folder>/deleted/, from
// where they can be restored. The folder may be shared or synced: every
// change is one new file or one rename, and nothing is cached between calls.

#include "model/configuration.h"
#include "sites/site_info.h"
#include "sites/site_template.h"
#include "text/message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::sites {

struct SiteEntry {
    std::filesystem::path file;
    SiteInfo info; // a file without a [Site] name is named by its file's stem
};

struct TemplateEntry {
    std::filesystem::path file;
    std::string name;
    std::string digest;
};

class SiteLibrary {
public:
    explicit SiteLibrary(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path templatesFolder() const { return folder_ / "templates"; }
    std::filesystem::path deletedFolder() const { return folder_ / "deleted"; }

    struct Listing {
        std::vector<SiteEntry> sites;  // by name, letter case ignored
        std::vector<Message> warnings; // one per file that is no site, which is left out
    };
    Listing list() const;
    Listing listDeleted() const;

    // The sites whose name, customer, address or notes hold every word of
    // `query` (letter case of ASCII letters ignored); all for an empty query.
    static std::vector<SiteEntry> search(const std::vector<SiteEntry>& sites,
                                         std::string_view query);

    // The site named `name` (its [Site] Name, else its file's stem; letter
    // case ignored), or a site file given by its path.
    std::optional<SiteEntry> findSite(std::string_view name) const;

    // Makes a new site file named after `info.name` ("Nová Ves" gives
    // "Nová Ves.tvl", then "Nová Ves (2).tvl" ...). Throws FileError.
    std::filesystem::path create(const Configuration& config, const SiteInfo& info);
    // Gives the site a new name: its [Site] Name and its file's name. Returns
    // the new path. Throws FileError.
    std::filesystem::path rename(const std::filesystem::path& site, const std::string& name);
    // A copy of the site under a new name. Throws FileError.
    std::filesystem::path duplicate(const std::filesystem::path& site, const std::string& name);
    // Moves the site into deleted/; returns where it went. Throws FileError.
    std::filesystem::path remove(const std::filesystem::path& site);
    // Moves a deleted site back; returns its path in the library. Throws FileError.
    std::filesystem::path restore(const std::filesystem::path& deleted);

    // The templates, by name; files that are no templates become warnings.
    std::vector<TemplateEntry> templates(std::vector<Message>* warnings = nullptr) const;
    // A template by its name (letter case ignored) or a template file's path.
    // Throws FileError naming what was looked for when there is none.
    Template findTemplate(std::string_view nameOrPath) const;
    // Saves a template into templates/ under its name; replaces one of that
    // name. Returns its path. Throws FileError.
    std::filesystem::path saveTemplate(const Template& made);

    // Whether the site is in line with its template: nothing without one,
    // true when the library's template of that name has the digest the site
    // recorded, false when it changed or is gone.
    std::optional<bool> templateCurrent(const SiteInfo& info,
                                        const std::vector<TemplateEntry>& known) const;

private:
    Listing listIn(const std::filesystem::path& folder) const;
    // A free path in `folder` for a file named after `name`.
    std::filesystem::path freePath(const std::filesystem::path& folder,
                                   const std::string& name) const;
    // Moves `from` to a free name after `name` in `folder` without replacing
    // anything there.
    std::filesystem::path moveInto(const std::filesystem::path& from,
                                   const std::filesystem::path& folder, const std::string& name);

    std::filesystem::path folder_;
};

// A file name for a site or template name: its bytes read as Latin-1, the
// characters no file system takes as "_", blanks and dots trimmed at the
// ends; "site" for an empty result.
std::string fileStemFor(std::string_view name);

} // namespace tarvel::sites
