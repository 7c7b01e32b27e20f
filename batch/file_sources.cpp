/*
 * Resolves the names in a plan's cells to configurations and templates, trying a file first and
 * the library second. Both public methods go through fileNamed(), so a readable file hides a
 * library entry of the same name.
 */
#include "batch/file_sources.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "sites/site_library.h"
#include "sites/site_template.h"

#include <stdexcept>

namespace tarvel::batch {

std::optional<std::filesystem::path> FileSources::fileNamed(const std::string& name) const {
    // The u8string makes the path take the bytes as UTF-8 instead of the platform's narrow
    // encoding.
    const auto path = std::filesystem::path(std::u8string(name.begin(), name.end()));
    const auto file = path.is_absolute() ? path : folder_ / path;
    // A file that cannot be read counts as absent, so the lookup goes on to the library.
    if (readFileBytes(file))
        return file;
    return std::nullopt;
}

Configuration FileSources::site(const std::string& name) {
    auto file = fileNamed(name);
    if (!file && library_)
        if (const auto entry = sites::SiteLibrary(*library_).findSite(name))
            file = entry->file;
    if (!file)
        throw std::runtime_error("no site or file " + name);
    Configuration config;
    openConfiguration(config, *file); // FileError is a runtime_error
    return config;
}

void FileSources::applyTemplate(const std::string& name, Configuration& config) {
    const auto file = fileNamed(name);
    sites::Template found;
    if (file)
        found = sites::loadTemplate(*file);
    else if (library_)
        found = sites::SiteLibrary(*library_).findTemplate(name);
    else
        throw std::runtime_error("no template " + name);
    sites::applyChanges(sites::templateChanges(found, config), config);
}

} // namespace tarvel::batch
