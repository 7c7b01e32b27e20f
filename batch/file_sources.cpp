#include "batch/file_sources.h"

#include "batch/text_bytes.h"
#include "files/configuration_file.h"
#include "files/file_access.h"

#include <stdexcept>

namespace tarvel::batch {

std::filesystem::path FileSources::pathOf(const std::string& name) const {
    const auto path = std::filesystem::path(std::u8string(name.begin(), name.end()));
    return path.is_absolute() ? path : folder_ / path;
}

Configuration FileSources::site(const std::string& name) {
    const auto path = pathOf(name);
    if (!readFileBytes(path))
        throw std::runtime_error("no site or file " + name);
    Configuration config;
    openConfiguration(config, path); // FileError is a runtime_error
    return config;
}

void FileSources::applyTemplate(const std::string& name, Configuration& config) {
    const auto path = pathOf(name);
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw std::runtime_error("no template " + name);
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    const auto sets = document.read("Template", "Sets");
    if (!sets)
        throw std::runtime_error(name + " is not a template (it has no [Template] Sets)");
    Configuration values;
    readConfiguration(document, values);
    std::string_view rest = *sets;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string key = trimmed(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (key.empty())
            continue;
        const auto id = catalogue::find(key);
        if (!id)
            throw std::runtime_error("template " + name + " sets " + key +
                                     ", which is no field key");
        if (catalogue::spec(*id).kind == FieldKind::RadioMember)
            config.setChecked(values.isChecked(*id) ? *id : *catalogue::spec(*id).partner, true);
        else
            config.setText(*id, values.text(*id));
    }
}

} // namespace tarvel::batch
