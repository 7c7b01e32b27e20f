#pragma once
// The configuration file: the 140 fields as entries of a profile document,
// one per field, keyed by the field's name in its section, in catalogue order.

#include "files/profile_document.h"
#include "model/configuration.h"
#include "text/message.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarvel {

// A file step that could not be done; what() is the text the user sees.
class FileError : public MessageError {
public:
    explicit FileError(const std::string& message) : MessageError(message) {}
    explicit FileError(Message message) : MessageError(std::move(message)) {}
};

// Writes the 140 entries into the file at `path`, created when missing, and
// keeps every other byte of an existing file. The file is replaced whole or
// not at all. Throws FileError "Unable to write to <path>".
void saveConfiguration(const Configuration& config, const std::filesystem::path& path);

// The step under saveConfiguration, for a save that writes more than the
// fields: `edit` changes the document the file holds (empty for a new file;
// `before` is the file's bytes, nothing when it is new), and the file is
// replaced whole by the result or not at all. Through a link, the file it
// points to is replaced. What `edit` throws leaves the file as it was. Throws
// FileError "Unable to write to <path>", or FileBusy (versioned_file.h) while
// another computer writes it.
void rewriteProfileFile(const std::filesystem::path& path,
                        const std::function<void(ProfileDocument& document,
                                                 const std::optional<std::string>& before)>& edit);

// Reads the 140 entries of the file at `path` into `config`, each through its
// write operation, in catalogue order. Throws FileError "Unable to open <path>"
// or "<path> is not a configuration file" (none of the sections), and then
// leaves `config` as it was.
void openConfiguration(Configuration& config, const std::filesystem::path& path);

// The two steps on a document in memory. Reading supplies the defaults of
// missing keys: "" for texts, "0" for number fields, false for radio members.
void writeConfiguration(const Configuration& config, ProfileDocument& document);
void readConfiguration(const ProfileDocument& document, Configuration& config);

// Whether the document holds at least one of the configuration's sections.
bool holdsConfigurationSection(const ProfileDocument& document);

} // namespace tarvel
