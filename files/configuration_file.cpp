#include "files/configuration_file.h"

#include "files/file_access.h"
#include "files/versioned_file.h"
#include "platform/file_system.h"

#include <algorithm>
#include <system_error>

namespace tarvel {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kAnyWrite =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

[[noreturn]] void throwUnableToWrite(const fs::path& path) {
    throw FileError(unableToWrite(path));
}

// The file a save replaces: through a link, the file it points to, so that the
// link stays a link.
fs::path saveTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path target = fs::weakly_canonical(path, ec);
    return ec ? path : target;
}

} // namespace

void writeConfiguration(const Configuration& config, ProfileDocument& document) {
    const auto fields = catalogue::fields();
    for (FieldId id = 0; id < fields.size(); ++id) {
        const FieldSpec& field = fields[id];
        if (field.kind == FieldKind::RadioMember)
            document.writeBoolean(field.section, field.name, config.isChecked(id));
        else
            document.write(field.section, field.name, exactValue(config.text(id)));
    }
}

void readConfiguration(const ProfileDocument& document, Configuration& config) {
    const auto fields = catalogue::fields();
    for (FieldId id = 0; id < fields.size(); ++id) {
        const FieldSpec& field = fields[id];
        switch (field.kind) {
        case FieldKind::RadioMember:
            config.setChecked(id, document.readBoolean(field.section, field.name, false));
            break;
        case FieldKind::Number:
            config.setText(id, document.readText(field.section, field.name, "0"));
            break;
        default:
            config.setText(id, document.readText(field.section, field.name, ""));
        }
    }
    // A pair that neither member claims is sent as Normal Open; show it so.
    for (FieldId id = 0; id < fields.size(); ++id) {
        const FieldSpec& field = fields[id];
        if (field.kind == FieldKind::RadioMember && field.name.ends_with("_1") &&
            !config.isChecked(id) && !config.isChecked(*field.partner))
            config.setChecked(id, true);
    }
}

bool holdsConfigurationSection(const ProfileDocument& document) {
    return std::ranges::any_of(catalogue::sections(), [&](const std::string& section) {
        return document.hasSection(section);
    });
}

void saveConfiguration(const Configuration& config, const fs::path& path) {
    rewriteProfileFile(path, [&](ProfileDocument& document, const std::optional<std::string>&) {
        writeConfiguration(config, document);
    });
}

void rewriteProfileFile(
    const fs::path& path,
    const std::function<void(ProfileDocument&, const std::optional<std::string>&)>& edit) {
    const fs::path target = saveTarget(path);
    std::error_code ec;
    // Through the seam, which on Windows also sees past the old length limit:
    // a file taken for missing there would lose its other content.
    const fs::file_status status = platform::fileStatus(target, ec);
    // A file without any write bit is read-only, whoever runs the program.
    if (fs::exists(status) &&
        (!fs::is_regular_file(status) || (status.permissions() & kAnyWrite) == fs::perms::none))
        throwUnableToWrite(path);
    bool editing = false;
    try {
        // Under the file's lock, so that no other writer comes between the
        // bytes `edit` sees and the replacement.
        rewriteLocked(target, [&](const std::optional<std::string>& before) {
            ProfileDocument document = before ? ProfileDocument::parse(*before) : ProfileDocument();
            editing = true;
            edit(document, before);
            editing = false;
            return document.bytes();
        });
    } catch (const FileBusy&) {
        throw; // names who writes it
    } catch (const FileError&) {
        if (editing)
            throw; // the edit's own refusal
        throwUnableToWrite(path);
    }
}

void openConfiguration(Configuration& config, const fs::path& path) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw FileError(unableToOpen(path));
    const ProfileDocument document = ProfileDocument::parse(*bytes);
    if (!holdsConfigurationSection(document))
        throw FileError(notAConfigurationFile(path));
    readConfiguration(document, config);
}

} // namespace tarvel
