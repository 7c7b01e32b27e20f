#pragma once
// Sites and templates as files beside the plan: a site cell names a .tvl
// file, a template cell a .tvl file whose [Template] section lists the keys it
// sets in Sets (comma-separated). Relative names are taken from the plan's
// folder.

#include "batch/plan.h"

#include <filesystem>

namespace tarvel::batch {

class FileSources final : public ConfigurationSources {
public:
    explicit FileSources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Configuration site(const std::string& name) override;
    void applyTemplate(const std::string& name, Configuration& config) override;

private:
    std::filesystem::path pathOf(const std::string& name) const;

    std::filesystem::path folder_;
};

} // namespace tarvel::batch
