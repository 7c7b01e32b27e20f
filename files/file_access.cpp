/*
 * Reads files whole and replaces their content without leaving a half-written file under the
 * target's name. A replacement goes into a uniquely named temporary file in the target's folder,
 * which is flushed, closed and given its permissions before it is renamed over the target. A guard
 * object removes the temporary file when the function returns before that rename has succeeded.
 * Failures come back as empty, false or enum results, and callers throw with the messages built
 * here.
 */
#include "files/file_access.h"

#include "files/leftover_files.h"
#include "platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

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
        if (!path_.empty() && !kept_)
            platform::removeFile(path_);
    }

    // Creates a new file of an unused name in `folder`, open for writing.
    FileHandle create(const fs::path& folder, const fs::path& name) {
        std::random_device entropy;
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            fs::path candidate = folder / name;
            candidate += temporarySuffix(static_cast<std::uint32_t>(entropy()));
            if (std::FILE* file = platform::createNewFile(candidate)) {
                // Recorded only once the file exists, so the destructor never removes another
                // writer's file that merely had the same name.
                path_ = std::move(candidate);
                return FileHandle(file);
            }
            if (errno != EEXIST)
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
    try {
        const std::u8string text = path.u8string();
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    } catch (const std::exception&) {
        // A name that is no valid text (Windows allows unpaired UTF-16
        // halves): its ASCII letters, and a stand-in for the others.
        std::string text;
        // On Windows, "a", an unpaired half and ".tvl" come out as "a?.tvl".
        for (const auto c : path.native())
            text += c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?';
        return text;
    }
}

Message unableToOpen(const fs::path& path) {
    return Message(TARVEL_MESSAGE("Unable to open %1"), {displayPath(path)});
}

Message unableToWrite(const fs::path& path) {
    return Message(TARVEL_MESSAGE("Unable to write to %1"), {displayPath(path)});
}

Message notAConfigurationFile(const fs::path& path) {
    return Message(TARVEL_MESSAGE("%1 is not a configuration file"), {displayPath(path)});
}

std::optional<std::string> readFileBytes(const fs::path& path) {
    // Checked on the open file, so that what is checked is what is read.
    FileHandle file(platform::openForReading(path));
    if (!file || !platform::isRegularFile(file.get()))
        return std::nullopt;
    std::string bytes;
    char block[64 * 1024];
    // A count of zero means either the end or an error, which ferror() tells apart; an empty file
    // yields an empty string, not nothing.
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& path, std::string_view bytes,
                 std::optional<fs::perms> permissions) {
    // A bare name such as site.tvl has no parent; the temporary file must still share the target's
    // folder, so that the rename stays on one file system.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Declared outside the block so that the handle is closed before the file is renamed or
    // removed, which Windows can refuse for an open file.
    TemporaryFile temporary;
    {
        FileHandle file = temporary.create(folder, path.filename());
        if (!file)
            return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
            return false;
        if (!platform::flushToDisk(file.get()))
            return false;
        // release() keeps the handle from being closed twice; fclose() can still report a failed
        // write.
        if (std::fclose(file.release()) != 0)
            return false;
    }
    if (permissions && !platform::setPermissions(temporary.path(), *permissions))
        return false;
    if (!platform::renameOver(temporary.path(), path))
        return false;
    temporary.keep();
    return true;
}

bool createNewFile(const fs::path& path) {
    FileHandle file(platform::createNewFile(path));
    return file && std::fclose(file.release()) == 0;
}

NewFile writeNewFile(const fs::path& path, std::string_view bytes) {
    // Cleared so that an EEXIST left by an earlier call is not taken for this one's.
    errno = 0;
    FileHandle file(platform::createNewFile(path));
    if (!file)
        return errno == EEXIST ? NewFile::NameTaken : NewFile::Failed;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         platform::flushToDisk(file.get());
    // Closing comes first in the condition, so the file is closed even after a failed write, and
    // before its removal.
    if (std::fclose(file.release()) != 0 || !written) {
        platform::removeFile(path);
        return NewFile::Failed;
    }
    return NewFile::Written;
}

bool folderTakesNewFiles(const fs::path& folder) {
    TemporaryFile probe;
    // The returned handle closes at the end of this expression, before the destructor of `probe`
    // removes the file.
    return probe.create(folder.empty() ? fs::path(".") : folder, "probe") != nullptr;
}

} // namespace tarvel
