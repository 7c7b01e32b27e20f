#include "files/file_access.h"

#include "platform/file_system.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <system_error>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 16;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Removes the file at its path when it goes out of scope, unless kept.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty() && !kept_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    // Creates a new file of an unused name in `folder`, open for writing.
    FileHandle create(const fs::path& folder, const fs::path& name) {
        std::random_device entropy;
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
            fs::path candidate = folder / name;
            candidate += suffix;
            if (std::FILE* file = platform::createNewFile(candidate)) {
                path_ = std::move(candidate);
                return FileHandle(file);
            }
            std::error_code ec;
            if (!fs::exists(candidate, ec))
                return nullptr; // the folder itself refuses new files
        }
        return nullptr;
    }

    const fs::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

} // namespace

std::string displayPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::optional<std::string> readFileBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes,
                 std::optional<fs::perms> permissions) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    TemporaryFile temporary;
    {
        FileHandle file = temporary.create(folder, path.filename());
        if (!file)
            return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
            return false;
        if (!platform::flushToDisk(file.get()))
            return false;
        if (std::fclose(file.release()) != 0)
            return false;
    }
    std::error_code ec;
    if (permissions) {
        fs::permissions(temporary.path(), *permissions, fs::perm_options::replace, ec);
        if (ec)
            return false;
    }
    if (!platform::renameOver(temporary.path(), path))
        return false;
    temporary.keep();
    return true;
}

bool createNewFile(const fs::path& path) {
    // "x": fails instead of opening a file that already exists.
    FileHandle file(std::fopen(path.string().c_str(), "wbx"));
    return file && std::fclose(file.release()) == 0;
}

bool folderTakesNewFiles(const fs::path& folder) {
    TemporaryFile probe;
    return probe.create(folder.empty() ? fs::path(".") : folder, "probe") != nullptr;
}

} // namespace tarvel
