#pragma once
// The site library: a folder of site files (<folder>/*.tvl), the templates in
// <folder>/templates/*.tvl, and the deleted sites in <folder>/deleted/, from
// where they can be restored. The folder may be shared or synced: every
// change is one new file or one rename, and nothing is cached between calls.
//
// Names are UTF-8 and compared as text/names.h compares them (composed, letter
// case folded): in lookups, in the search, and for the files' names, which are
// unique without regard to letter case as Windows and shared folders see them.

#include "model/configuration.h"
#include "sites/site_info.h"
#include "sites/site_template.h"
#include "text/code_page.h"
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
    // `legacy` is the code page of texts, which reads the [Site] and
    // [Template] texts an earlier version wrote.
    explicit SiteLibrary(std::filesystem::path folder,
                         text::CodePage legacy = text::defaultCodePage().page);

    const std::filesystem::path& folder() const { return folder_; }
    text::CodePage legacyCodePage() const { return legacy_; }
    void setLegacyCodePage(text::CodePage legacy) { legacy_ = legacy; }
    std::filesystem::path templatesFolder() const { return folder_ / "templates"; }
    std::filesystem::path deletedFolder() const { return folder_ / "deleted"; }

    struct Listing {
        std::vector<SiteEntry> sites;  // by nameKey(), then by file
        std::vector<Message> warnings; // one per file that is no site, which is left out
    };
    Listing list() const;
    Listing listDeleted() const;

    // The sites whose name, customer, address or notes hold every word of
    // `query`, as names compare; all for an empty query.
    static std::vector<SiteEntry> search(const std::vector<SiteEntry>& sites,
                                         std::string_view query);

    // Every site named `name`: those whose name (their [Site] Name, else their
    // file's stem) is `name` as names compare; when none is, those whose
    // file's stem is; when none is, the site file `name` gives as a path.
    std::vector<SiteEntry> sitesNamed(std::string_view name) const;
    // The one site sitesNamed() finds; nothing when there is none. Throws
    // FileError "More than one site is named <name>: <file>, <file>" when
    // there are more, naming every file.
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
    text::CodePage legacy_;
};

// A file name (without ".tvl") for a site or template name, in UTF-8: its
// letters as they are (composed), no control or invisible formatting
// character, "_" for each of <>:"/\|?*, no blank or dot at either end, no
// name Windows keeps for its devices (CON, PRN, AUX, NUL, COM0 to COM9, LPT0
// to LPT9, CONIN$, CONOUT$, with any extension: "_" follows them), at most
// 180 bytes; "site" when nothing is left.
std::string fileStemFor(std::string_view name);

// The file's name as text: its UTF-8 name, or nothing when the name is no
// valid text (bytes that are no UTF-8 on Linux, an unpaired half on Windows).
std::optional<std::string> fileNameText(const std::filesystem::path& file);

} // namespace tarvel::sites
