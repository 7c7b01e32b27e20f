/*
 * Ties a directory under the system's temporary folder to the life of one object: the constructor
 * claims it, and the destructor deletes it with whatever the test left inside. The byte helpers
 * work in binary mode, so line ends such as \r\n reach the disk and come back unchanged.
 */
#pragma once
// A fresh folder of its own for each test, removed afterwards, and small file helpers.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace tarvel::testing {

class SiteFolder {
public:
    SiteFolder() {
        std::random_device entropy;
        for (int attempt = 0; attempt < 16 && path_.empty(); ++attempt) {
            const auto candidate = std::filesystem::temp_directory_path() /
                                   ("tarvel-sites-" + std::to_string(entropy()));
            std::error_code ec;
            // create_directory returns false for a directory that already exists, so one left or
            // held by another run is not adopted; the next attempt draws a new number.
            if (std::filesystem::create_directory(candidate, ec))
                path_ = candidate;
        }
    }
    ~SiteFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace tarvel::testing
