#pragma once
// Templates: a configuration file with a [Template] section (Name, and Sets,
// the comma-separated keys of the fields it sets). Its Name is read and
// written as the [Site] section's texts are (site_info.h). Applying one sets those
// fields and leaves every other field to the site.
//
// A template holds only the fields it sets, each read on its own as a
// configuration file's reader reads that field (a missing number "0", a
// missing text empty, radio members "1" or "0"). The list rule of a
// configuration (a number is kept only while the one before it is filled) is
// a rule of the whole site: it is judged when the template is applied, on the
// site's own numbers, so a template that sets a third number for sites that
// have two keeps it.
//
// The digest a site records of the template applied to it is SHA-256, as 64
// lower-case hexadecimal digits, of these bytes: for each field the template
// sets, in catalogue order (the order of the configuration file), the field's
// key, "=", its value in the template as a file read gives it (radio members
// "1" or "0"), and one line feed (0x0A). Names of the Sets list that repeat a
// key, its letter case or its order do not change it; any change of a set
// value or of which fields are set does.

#include "files/profile_document.h"
#include "files/versioned_file.h"
#include "model/configuration.h"
#include "model/configuration_diff.h"
#include "sites/site_info.h"
#include "text/message.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarvel::sites {

inline constexpr const char* kTemplateSection = "Template";

// One field a template sets and its text.
struct SetValue {
    FieldId field = 0;
    std::string text;
    friend bool operator==(const SetValue&, const SetValue&) = default;
};

struct Template {
    std::string name;
    std::vector<SetValue> values; // the fields it sets, in catalogue order, each once

    // The fields it sets, in catalogue order.
    std::vector<FieldId> sets() const;
    // The text it sets `field` to; nothing when it does not set it.
    const std::string* value(FieldId field) const;
    // The digest described above.
    std::string digest() const;
};

// Reads a template. Throws FileError: "Unable to open <path>", "<path> is not
// a template" (no [Template] section), "<path>: the template sets 'key',
// which is no field".
// `legacy` reads the Name of a template an earlier version wrote.
Template loadTemplate(const std::filesystem::path& path,
                      text::CodePage legacy = text::defaultCodePage().page);
// The same from a document; `path` names it in messages.
Template templateFrom(const ProfileDocument& document, const std::filesystem::path& path,
                      text::CodePage legacy);

// A template of `name` setting `sets` to their values in `config`.
Template makeTemplate(std::string name, const Configuration& config, std::vector<FieldId> sets);
// Writes it as a file (the set fields, the [Template] section, nothing else)
// when the file still holds `expected`, the version the caller read (by
// default: no file there). Throws FileChanged (versioned_file.h) naming the
// file when it holds another, and then leaves it; FileError.
void saveTemplate(const Template& made, const std::filesystem::path& path,
                  const FileVersion& expected = {});

// What applying `applied` to `site` would change, one row per field in
// catalogue order (a = the site's value, b = the template's). A radio member
// carries its pair, so both members of a pair it sets are rows; a number it
// empties carries the site's numbers after it, which the list empties with it
// (b empty).
std::vector<FieldDifference> templateChanges(const Template& applied, const Configuration& site);

// Writes the chosen rows of templateChanges() into `site`.
void applyChanges(const std::vector<FieldDifference>& rows, Configuration& site);

// Writes the chosen rows of a template's changes into `site` as applyChanges()
// does, when the site keeps every number they set and loses none they leave
// out; else writes nothing and throws FileError naming the first such field:
// "<where>: 'key' is not kept: the number before it in the list is empty" (a
// number behind an empty one) or "<where>: 'key' would be emptied: the number
// before it in the list is emptied" (a row left out that the list would empty
// all the same); without `where` the same from 'key' on. Every apply of a
// template, to a file or to the window's form, goes through it.
void applyTemplateRows(const std::vector<FieldDifference>& rows, Configuration& site,
                       const Message& where = {});

// The site's record of `applied`: its name and digest.
void recordTemplate(const Template& applied, SiteInfo& info);

// Applies `applied` to the configuration file `file` and writes the result to
// `output` (which may be `file`): only the changed entries are rewritten, every
// other entry, section and byte is kept; a file with a [Site] section records
// the template's name and digest there (its other texts read in `legacy` when
// an earlier version wrote them), and `stampSite` adds who saves it when a
// change is written. With `dryRun` nothing is written. Returns the changes.
// The output is replaced only while it holds what it held before the input
// was read, so a change another program makes to either meanwhile (when they
// are one file, however named) is kept: throws FileChanged (versioned_file.h)
// naming `output`, and writes nothing; FileError.
std::vector<FieldDifference>
applyTemplateToFile(const Template& applied, const std::filesystem::path& file,
                    const std::filesystem::path& output, bool dryRun, text::CodePage legacy,
                    const std::function<void(SiteInfo&)>& stampSite = {});

} // namespace tarvel::sites
