/*
 * Turns the names in a plan's cells into configurations and template changes. site() and
 * applyTemplate() both ask fileNamed() first, so a file wins over a library entry of the same
 * name, and the library is searched just when no file could be read.
 */
#include "batch/file_sources.h"

#include "files/file_access.h"
#include "sites/site_file.h"
#include "sites/site_library.h"
#include "sites/site_template.h"

namespace tarvel::batch {
namespace {

// The library's one site named `name`; nothing when none is. Throws
// FileError naming every file when more than one is.
std::optional<sites::SiteEntry> librarySite(const std::filesystem::path& library,
                                            const std::string& name, text::CodePage legacy) {
    return sites::SiteLibrary(library, legacy).findSite(name);
}

} // namespace

// The name is taken as UTF-8, whatever the system's code page. A file counts when its bytes can be
// read; otherwise the caller goes on to the library.
std::optional<std::filesystem::path> FileSources::fileNamed(const std::string& name) const {
    const auto path = std::filesystem::path(std::u8string(name.begin(), name.end()));
    const auto file = path.is_absolute() ? path : folder_ / path;
    if (readFileBytes(file))
        return file;
    return std::nullopt;
}

SiteSource FileSources::site(const std::string& name) {
    std::optional<std::filesystem::path> file = fileNamed(name);
    std::string siteName;
    if (file) {
        siteName = sites::siteNameOf(*file, legacy_);
    } else if (library_) {
        if (auto entry = librarySite(*library_, name, legacy_)) {
            file = std::move(entry->file);
            siteName = std::move(entry->info.name);
        }
    }
    // Reached without a file both when there is no library and when the library has no such site.
    if (!file)
        throw MessageError(Message(TARVEL_MESSAGE("no site or file %1"), {name}));
    const sites::SiteFile opened = sites::SiteFile::open(*file, legacy_); // FileError
    return {opened.configuration(), std::filesystem::absolute(*file), std::move(siteName),
            opened.info().address};
}

void FileSources::applyTemplate(const std::string& name, Configuration& config) {
    const auto file = fileNamed(name);
    sites::Template found;
    if (file)
        found = sites::loadTemplate(*file, legacy_);
    else if (library_)
        found = sites::SiteLibrary(*library_, legacy_).findTemplate(name);
    else
        throw MessageError(Message(TARVEL_MESSAGE("no template %1"), {name}));
    // The changes are worked out against `config` as it is now, so templates applied one after
    // another build on each other.
    sites::applyChanges(sites::templateChanges(found, config), config);
}

} // namespace tarvel::batch
