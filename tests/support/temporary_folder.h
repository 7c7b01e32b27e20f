/*
 * Claims a randomly named directory under the system's temporary path on construction and deletes
 * it with its contents on destruction.
 */
#pragma once
// A fresh folder of its own for each test, removed afterwards.

#include <filesystem>
#include <random>
#include <string>

namespace tarvel::testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device entropy;
        // A name already taken or a failed creation leads to another draw; after 16 misses path_
        // stays empty and the destructor removes nothing.
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            const auto candidate = std::filesystem::temp_directory_path() /
                                   ("tarvel-test-" + std::to_string(entropy()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) // false when it exists
                path_ = candidate;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tarvel::testing
