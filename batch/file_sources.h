#pragma once
// Where a plan's site and template cells are found: a file beside the plan
// (a relative name is taken from the plan's folder), else a site or template
// of the site library by its name.

#include "batch/plan.h"

#include <filesystem>
#include <optional>

namespace tarvel::batch {

class FileSources final : public ConfigurationSources {
public:
    // Without a library only files are found.
    explicit FileSources(std::filesystem::path folder,
                         std::optional<std::filesystem::path> library = std::nullopt)
        : folder_(std::move(folder)), library_(std::move(library)) {}

    Configuration site(const std::string& name) override;
    void applyTemplate(const std::string& name, Configuration& config) override;

private:
    std::optional<std::filesystem::path> fileNamed(const std::string& name) const;

    std::filesystem::path folder_;
    std::optional<std::filesystem::path> library_;
};

} // namespace tarvel::batch
