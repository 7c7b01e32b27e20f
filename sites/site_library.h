#pragma once
// The site library: a folder of site files (<folder>/*.tvl), the templates in
// <folder>/templates/*.tvl, and the deleted sites in <folder>/deleted/, from
// where they can be restored. The folder may be shared or synced: every
// change is one new file or one rename, and nothing is cached between calls.
//
// Names are UTF-8 and compared as text/names.h compares them (composed, letter
// case folded): in lookups and for the files' names, which are unique without
// regard to letter case as Windows and shared folders see them. The search
// also passes over diacritics, as its key does (text::searchKey).

#include "files/versioned_file.h"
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
    SiteInfo info;       // a file without a [Site] name is named by its file's stem
    FileVersion version; // of the bytes listed
    // The fields, as templateState() compares them; a listing reads them only
    // for a site that records a template.
    Configuration configuration;
    // Other versions of the site a sync service left beside it
    // (conflict_copies.h), which the listing names here, not as sites.
    std::vector<std::filesystem::path> conflictCopies;
};

struct TemplateEntry {
    std::filesystem::path file;
    std::string name;
    std::string digest;
    Template loaded;
    FileVersion version; // of the bytes loaded
};

// How a site stands with the template it records.
enum class TemplateState {
    Current,         // the library's template is as applied, and the site holds its values
    TemplateChanged, // the library's template changed since it was applied
    SiteDiffers,     // a field the template sets holds another value (a row left out, an edit)
    NotInLibrary,    // no template of that name in the library
};

// "current", "templateChanged", "siteDiffers", "notInLibrary".
std::string_view templateStateName(TemplateState state);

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
    // `query`, letter case and diacritics aside; all for an empty query.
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
    // Moves the site into deleted/; returns where it went. With `expected`
    // (the version listed) a site changed since is left. Throws FileChanged,
    // FileError.
    std::filesystem::path remove(const std::filesystem::path& site,
                                 std::optional<FileVersion> expected = std::nullopt);
    // Moves a deleted site back; returns its path in the library. Throws FileError.
    std::filesystem::path restore(const std::filesystem::path& deleted);

    // Throws FileError "<file> is a symbolic link, which the site library does
    // not take" when `file` is a link in one of the library's folders: its
    // writes refuse links as its listing leaves them out.
    void refuseLink(const std::filesystem::path& file) const;

    // Removes the temporary files a crash left in the library's folders
    // (leftover_files.h); returns how many. Each program that uses the
    // library calls it once as it starts.
    int removeLeftovers() const;

    // The templates, by name; files that are no templates become warnings.
    std::vector<TemplateEntry> templates(std::vector<Message>* warnings = nullptr) const;
    // A template by its name (letter case ignored) or a template file's path.
    // Throws FileError naming what was looked for when there is none.
    Template findTemplate(std::string_view nameOrPath) const;
    // Saves a template into templates/ under its name; replaces one of that
    // name while it holds what the library found there (a new name is
    // reserved first, so nothing made meanwhile is replaced). Returns its
    // path. Throws FileChanged naming the file another program changed
    // meanwhile, FileError.
    std::filesystem::path saveTemplate(const Template& made);

    // Whether the site's template is as it was applied: nothing without one,
    // true when the library's template of that name has the digest the site
    // recorded, false when it changed or is gone.
    std::optional<bool> templateCurrent(const SiteInfo& info,
                                        const std::vector<TemplateEntry>& known) const;
    // How the site stands with its template (nothing without one), by its
    // record and, when the template is as applied, by its set fields.
    static std::optional<TemplateState> templateState(const SiteEntry& site,
                                                      const std::vector<TemplateEntry>& known);

private:
    Listing listIn(const std::filesystem::path& folder) const;
    // A free path in `folder` for a file named after `name`.
    std::filesystem::path freePath(const std::filesystem::path& folder,
                                   const std::string& name) const;
    // Moves `from`, when it still holds `expected`, to a free name after
    // `name` in `folder` without replacing anything there.
    std::filesystem::path moveInto(const std::filesystem::path& from, const FileVersion& expected,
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
