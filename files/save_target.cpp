/*
 * Tells ahead of a save what would stop it, and finds another place for the data when the save
 * cannot go where it was meant to. The check goes from the link to the folder, the target and last
 * a trial of the folder, and the first obstacle becomes the reason. The fallback tries numbered
 * names in the target's folder and then in the temporary one, and lets the save itself show
 * whether a folder takes a file.
 */
#include "files/save_target.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "platform/file_system.h"

#include <system_error>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
constexpr int kNewNames = 100;

std::optional<std::string> problem(const fs::path& path) {
    std::error_code ec;
    // Through a link, the file it points to is the one replaced.
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        target = fs::weakly_canonical(path, ec);
        if (ec)
            return "the link cannot be followed";
    }
    // A bare name such as "x.tvl" has no parent path, so the current folder stands in for it.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::file_status folderStatus = platform::fileStatus(folder, ec);
    if (!fs::exists(folderStatus))
        return "the folder " + displayPath(folder) + " does not exist";
    if (!fs::is_directory(folderStatus))
        return displayPath(folder) + " is not a folder";
    const fs::file_status status = platform::fileStatus(target, ec);
    if (fs::is_directory(status))
        return "it is a folder";
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return "it is not a regular file";
        // One write bit of the three is enough to pass; mode 0444 has none and is refused.
        if ((status.permissions() & kAnyWrite) == fs::perms::none)
            return "the file is read-only";
        if (!readFileBytes(target))
            return "the file cannot be read, so its other content would be lost";
    }
    // Asked even when the target exists and is writable: replacing it also needs a folder that
    // takes new files.
    if (!folderTakesNewFiles(folder))
        return "no file can be created in the folder " + displayPath(folder);
    return std::nullopt;
}

} // namespace

std::optional<std::string> saveTargetProblem(const fs::path& path) {
    if (const auto reason = problem(path))
        return "Unable to write to " + displayPath(path) + ": " + *reason;
    return std::nullopt;
}

fs::path saveBeside(const Configuration& config, const fs::path& target) {
    const fs::path extension = target.has_extension() ? target.extension() : fs::path(".tvl");
    const fs::path stem = target.has_stem() ? target.stem() : fs::path("configuration");
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // On an error this is an empty path, which the loop skips.
    const fs::path temporary = fs::temp_directory_path(ec);
    for (const fs::path& place : {folder, temporary}) {
        if (place.empty() || !fs::is_directory(place, ec))
            continue;
        // When all 100 names are taken, the loop runs out and the next place is tried.
        for (int n = 1; n <= kNewNames; ++n) {
            fs::path name = stem;
            name += "-read-" + std::to_string(n);
            name += extension;
            const fs::path candidate = place / name;
            // The link itself is looked at, so a link that leads nowhere still counts as a taken
            // name.
            if (fs::exists(fs::symlink_status(candidate, ec)))
                continue;
            try {
                saveConfiguration(config, candidate);
                return candidate;
            } catch (const FileError&) {
                break; // this folder takes no file: try the next place
            }
        }
    }
    throw FileError(Message(
        TARVEL_MESSAGE(
            "Unable to write to %1, nor to a new file beside it or in the temporary folder"),
        {displayPath(target)}));
}

} // namespace tarvel
