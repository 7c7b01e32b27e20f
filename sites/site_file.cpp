/*
 * Opens, saves and creates single site files. Opening keeps the raw bytes beside the parsed
 * fields, site texts and change record; those bytes are what a later save or changedOnDisk()
 * compares the disk with. A save edits the document as it is on disk, records the changed fields,
 * and then brings the object up to the bytes written, so that several saves can follow one
 * another.
 */
#include "sites/site_file.h"

#include "files/file_access.h"

namespace tarvel::sites {

namespace fs = std::filesystem;

SiteFile SiteFile::open(const fs::path& path, text::CodePage legacy) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw FileError(unableToOpen(path));
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    // Either section is enough, so a file with only site texts opens too.
    if (!holdsConfigurationSection(document) && !holdsSiteSection(document))
        throw FileError(notAConfigurationFile(path));
    SiteFile site;
    site.path_ = path;
    readConfiguration(document, site.config_);
    site.info_ = readSiteInfo(document, legacy);
    site.changes_ = readChangeRecord(document, legacy);
    site.legacy_ = legacy;
    site.bytes_ = *bytes;
    return site;
}

bool SiteFile::changedOnDisk() const {
    // A file that is gone or cannot be read counts as changed, since it gives no bytes to equal
    // the kept ones.
    return readFileBytes(path_) != bytes_;
}

void SiteFile::save(const Configuration& config, const SiteInfo& info, bool overwrite,
                    const std::map<FieldId, FieldChange>& known) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path_, ec)))
        throw FileError(
            Message(TARVEL_MESSAGE("%1 is a symbolic link, which the site library does not take"),
                    {displayPath(path_)}));
    std::string written;
    // The check reads the very bytes the save then replaces.
    rewriteProfileFile(
        path_, [&](ProfileDocument& document, const std::optional<std::string>& before) {
            if (!overwrite && before != bytes_)
                throw SiteChanged(displayPath(path_) + " was changed by another program since it "
                                                       "was opened");
            // Read before the new fields go in, and from the disk's version rather than config_:
            // with `overwrite` the two may differ, and the record must tell what this save changed
            // in the file.
            Configuration was;
            readConfiguration(document, was);
            writeConfiguration(config, document);
            writeSiteInfo(info, document);
            // Without a time of saving in `info` there is no signature, and the record stays as it
            // was.
            if (const auto change = signedChange(info))
                recordChanges(document, was, config, *change, known);
            written = document.bytes();
        });
    // The members change only after the rewrite has returned, so an exception leaves the object at
    // the version it held before.
    config_ = config;
    info_ = info;
    // Parsed from the bytes just written instead of the disk, so that the record and bytes_
    // describe one version.
    changes_ = readChangeRecord(ProfileDocument::parse(written), legacy_);
    bytes_ = std::move(written);
}

bool createSiteFile(const fs::path& path, const Configuration& config, const SiteInfo& info) {
    // The empty file reserves the name; the content then takes its place in one rename.
    if (!createNewFile(path)) {
        // Tells a taken name from a real failure. symlink_status() sees a link whose target is
        // missing as well, so that name counts as taken too.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(path, ec)))
            return false;
        throw FileError(unableToWrite(path));
    }
    ProfileDocument document;
    writeConfiguration(config, document);
    writeSiteInfo(info, document);
    // The default configuration stands for the start-up state, so fields left at it get no entry.
    if (const auto change = signedChange(info))
        recordChanges(document, Configuration(), config, *change);
    if (!replaceFile(path, document.bytes(), std::nullopt)) {
        // Takes the reserved empty file away again; an error in doing so does not hide the one
        // thrown next.
        std::error_code ec;
        fs::remove(path, ec);
        throw FileError(unableToWrite(path));
    }
    return true;
}

std::string siteNameOf(const fs::path& file, text::CodePage page) {
    const auto bytes = readFileBytes(file);
    if (!bytes)
        return {};
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    if (!holdsSiteSection(document))
        return {};
    const std::string name = readSiteInfo(document, page).name;
    return name.empty() ? displayPath(file.stem()) : name;
}

} // namespace tarvel::sites
