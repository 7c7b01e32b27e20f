/*
 * Makes a uniquely named directory under the system's temporary path for as long as the object
 * lives, then deletes it with its contents; copying is deleted because two owners would both
 * remove the same tree.
 */
#pragma once
// A fresh folder of its own for each test, removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarvel::testing {

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the chosen name over the X's in this buffer, so path_ is taken from it
        // only after success.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tarvel-history-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TemporaryFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tarvel::testing
