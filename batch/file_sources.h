#pragma once
// Where a plan's site and template cells are found: a file beside the plan
// (a relative name is taken from the plan's folder), else a site or template
// of the site library by its name, as names compare. Two sites of one name
// are refused, naming both files.

#include "batch/plan.h"
#include "text/code_page.h"

#include <filesystem>
#include <optional>

namespace tarvel::batch {

class FileSources final : public ConfigurationSources {
public:
    // Without a library only files are found. `legacy` reads the [Site] texts
    // an earlier version wrote in the code page of texts.
    explicit FileSources(std::filesystem::path folder,
                         std::optional<std::filesystem::path> library = std::nullopt,
                         text::CodePage legacy = text::CodePage::Windows1252)
        : folder_(std::move(folder)), library_(std::move(library)), legacy_(legacy) {}

    SiteSource site(const std::string& name) override;
    void applyTemplate(const std::string& name, Configuration& config) override;

private:
    std::optional<std::filesystem::path> fileNamed(const std::string& name) const;

    std::filesystem::path folder_;
    std::optional<std::filesystem::path> library_;
    text::CodePage legacy_;
};

} // namespace tarvel::batch
