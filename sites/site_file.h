#pragma once
// One site file, opened and saved so that a change another program made
// since it was opened is never overwritten unasked.

#include "files/configuration_file.h"
#include "files/versioned_file.h"
#include "model/configuration.h"
#include "sites/field_changes.h"
#include "sites/site_info.h"
#include "text/code_page.h"

#include <filesystem>
#include <string>

namespace tarvel::sites {

// The save found the file changed since it was opened (or since the last save).
class SiteChanged : public FileError {
public:
    using FileError::FileError;
};

class SiteFile {
public:
    // Opens the site at `path`. Throws FileError "Unable to open <path>" or
    // "<path> is not a configuration file" (neither fields nor [Site]).
    // `legacy` reads the texts of a [Site] section an earlier version wrote.
    static SiteFile open(const std::filesystem::path& path,
                         text::CodePage legacy = text::defaultCodePage().page);

    const std::filesystem::path& path() const { return path_; }
    const Configuration& configuration() const { return config_; }
    const SiteInfo& info() const { return info_; }
    // Who last changed each field, as the file records it (field_changes.h).
    const ChangeRecord& changes() const { return changes_; }

    // The version of the bytes opened or last saved.
    FileVersion version() const { return versionOf(bytes_); }
    // Whether the file on disk holds other bytes than were opened or last saved.
    bool changedOnDisk() const;

    // Saves the fields and the [Site] section; every other byte of the file is
    // kept. The file is replaced whole or not at all, under its lock, so that
    // the check and the replacement are one step (versioned_file.h). Throws
    // SiteChanged when the file changed since it was opened, unless
    // `overwrite`; FileError when it cannot be written or is a link, which the
    // library does not take. Every field the save changes is recorded as
    // changed by the save's signature in `info` (stampSave()), or as `known`
    // says for a field whose value came from another version.
    void save(const Configuration& config, const SiteInfo& info, bool overwrite = false,
              const std::map<FieldId, FieldChange>& known = {});

private:
    SiteFile() = default;

    std::filesystem::path path_;
    Configuration config_;
    SiteInfo info_;
    ChangeRecord changes_;
    text::CodePage legacy_ = text::defaultCodePage().page;
    std::string bytes_; // the file as opened or last saved
};

// Writes a new site file at `path` with these fields and this [Site] section,
// recording the fields that differ from the start-up state as changed by
// `info`'s signature;
// false when something of that name exists already. A crash leaves no file or
// an empty one, never a half site. Throws FileError when it cannot be written.
bool createSiteFile(const std::filesystem::path& path, const Configuration& config,
                    const SiteInfo& info);

// The site `file` holds, in UTF-8 (its [Site] Name, an earlier version's read
// in `page`, else its file's stem); empty when the file holds no [Site] section or cannot be
// read. The history names the site of a transfer by it.
std::string siteNameOf(const std::filesystem::path& file, text::CodePage page);

} // namespace tarvel::sites
