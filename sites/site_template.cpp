/*
 * Builds templates from a parsed file or a configuration, saves them, and applies them to a site
 * in memory or on disk. Applying has two stages: templateChanges() works out rows of differences
 * without touching the site, and applyTemplateRows() tries those rows on a copy before
 * applyChanges() writes them for real. applyTemplateToFile() runs both on a file and then carries
 * the rows over into the parsed document, so entries outside them stay as read. Walks over the
 * catalogue go by rising FieldId, and the digest and the merging of rows rely on that order.
 */
#include "sites/site_template.h"

#include "files/configuration_file.h"
#include "files/file_access.h"
#include "files/versioned_file.h"
#include "sites/field_changes.h"
#include "sites/sha256.h"
#include "text/trimmed.h"

#include <algorithm>

namespace tarvel::sites {
namespace {

namespace fs = std::filesystem;

// Changes A to Z only, whatever the locale; the bytes of other characters pass through as they
// are.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    });
    return out;
}

// Keys as the file reader finds them: letter case ignored.
std::optional<FieldId> fieldKeyed(std::string_view key) {
    // The exact spelling is tried first, so the scan below, which lowers one catalogue name after
    // another, runs only for a key in other letter case or an unknown one.
    if (const auto exact = catalogue::find(key))
        return exact;
    const std::string wanted = lowered(key);
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        if (lowered(catalogue::spec(id).name) == wanted)
            return id;
    return std::nullopt;
}

// For a radio member only the text "1" counts as set; other text is written as false.
void writeField(ProfileDocument& document, FieldId id, const std::string& value) {
    const FieldSpec& field = catalogue::spec(id);
    if (field.kind == FieldKind::RadioMember)
        document.writeBoolean(field.section, field.name, value == "1");
    else
        document.write(field.section, field.name, exactValue(value));
}

// The set fields' texts as a file read gives them, each field on its own.
// The two members of a pair that are both set are one choice, as a
// configuration reads it: the second when it is claimed, else the first.
std::vector<SetValue> setValues(const ProfileDocument& document, const std::vector<bool>& chosen) {
    // `chosen` is indexed by field id and must hold kFieldCount entries. A chosen field with no
    // entry in the document still gets a value, the default passed to the read.
    std::vector<SetValue> values;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        if (!chosen[id])
            continue;
        const FieldSpec& field = catalogue::spec(id);
        switch (field.kind) {
        case FieldKind::RadioMember:
            values.push_back(
                {id, document.readBoolean(field.section, field.name, false) ? "1" : "0"});
            break;
        case FieldKind::Number:
            values.push_back({id, document.readText(field.section, field.name, "0")});
            break;
        default:
            values.push_back({id, document.readText(field.section, field.name, "")});
        }
    }
    // This needs a second pass: a member's partner may come later in the catalogue, so its text is
    // known only once the loop above is done.
    for (SetValue& value : values) {
        const auto partner = catalogue::spec(value.field).partner;
        // Only the "_1" member is rewritten, and only when both are chosen. With both read as "1"
        // it becomes "0"; with both read as "0" it becomes "1", so one of the two is set in the
        // end.
        if (!partner || !chosen[*partner] || !catalogue::spec(value.field).name.ends_with("_1"))
            continue;
        // The search finds the partner: it is chosen, so the first loop put it into the list.
        const auto second = std::ranges::find(values, *partner, &SetValue::field);
        value.text = second->text == "1" ? "0" : "1";
    }
    return values;
}

// The text `applied` gives `id` where it sets it or its pair's other member.
std::optional<std::string> templateText(const Template& applied, FieldId id) {
    if (const std::string* own = applied.value(id))
        return *own;
    // A template that sets only one member settles the other as its opposite: "1" here gives "0"
    // for the partner, and any other text gives "1". That is how both members become rows in
    // templateChanges().
    if (const auto partner = catalogue::spec(id).partner)
        if (const std::string* other = applied.value(*partner))
            return *other == "1" ? "0" : "1";
    return std::nullopt;
}

// Throws the refusal of a row of `key`: `alone` without `where`, else `placed`.
[[noreturn]] void refuseRow(const Message& where, FieldId id, const char* alone,
                            const char* placed) {
    // The two message texts number their places differently: the key is %1 in `alone` but %2 in
    // `placed`, where %1 is `where`.
    const std::string& key = catalogue::spec(id).name;
    if (where.empty())
        throw FileError(Message(alone, {key}));
    throw FileError(Message(placed, {where, key}));
}

} // namespace

std::vector<FieldId> Template::sets() const {
    std::vector<FieldId> ids;
    for (const SetValue& value : values)
        ids.push_back(value.field);
    return ids;
}

// The pointer leads into `values`, so it holds only while the template lives and that list is not
// changed.
const std::string* Template::value(FieldId field) const {
    const auto found = std::ranges::find(values, field, &SetValue::field);
    return found == values.end() ? nullptr : &found->text;
}

// The name is left out, so renaming a template keeps its digest. The bytes follow the order of
// `values`; a template filled in another order than the catalogue's would get another digest for
// the same fields.
std::string Template::digest() const {
    std::string bytes;
    for (const SetValue& value : values)
        bytes += catalogue::spec(value.field).name + "=" + value.text + "\n";
    return sha256Hex(bytes);
}

Template templateFrom(const ProfileDocument& document, const fs::path& path,
                      text::CodePage legacy) {
    // Checked first, because a missing section would otherwise read as an empty list and pass for
    // a template that sets nothing.
    if (!document.hasSection(kTemplateSection))
        throw FileError(Message(TARVEL_MESSAGE("%1 is not a template"), {displayPath(path)}));
    Template made;
    made.name = sectionText(document, kTemplateSection, "Name", legacy);
    const std::string list = document.readText(kTemplateSection, "Sets", "");
    std::vector<bool> chosen(catalogue::kFieldCount, false);
    // A missing comma counts as one at the end of the list. For "A,,B" (size 4) the starts are 0,
    // 2 and 3, then 5 ends the loop; an empty list gives one empty key and ends as well.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string key(text::trimmed(std::string_view(list).substr(start, comma - start)));
        // Moved on before the empty key is skipped, or the loop would stay at the same place for
        // good.
        start = comma + 1;
        if (key.empty())
            continue;
        const auto id = fieldKeyed(key);
        if (!id)
            throw FileError(Message(TARVEL_MESSAGE("%1: the template sets '%2', which is no field"),
                                    {displayPath(path), key}));
        // A flag for each field, not a list of ids, makes repeated keys and their order in the
        // file fall away.
        chosen[*id] = true;
    }
    made.values = setValues(document, chosen);
    return made;
}

Template loadTemplate(const fs::path& path, text::CodePage legacy) {
    const auto bytes = readFileBytes(path);
    if (!bytes)
        throw FileError(unableToOpen(path));
    return templateFrom(ProfileDocument::parse(*bytes), path, legacy);
}

Template makeTemplate(std::string name, const Configuration& config, std::vector<FieldId> sets) {
    // Rising ids are catalogue order, which `values` must keep, and removing duplicates works only
    // on neighbours: 5, 2, 5 becomes 2, 5, 5 and then 2, 5.
    std::ranges::sort(sets);
    // std::unique: clang 14 cannot take std::ranges::unique's result apart.
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    Template made{std::move(name), {}};
    for (const FieldId id : sets)
        made.values.push_back({id, config.text(id)});
    return made;
}

void saveTemplate(const Template& made, const fs::path& path, const FileVersion& expected) {
    // Starts from an empty document, so nothing of a file already at `path` is carried into the
    // new one.
    ProfileDocument document;
    std::string list;
    for (const SetValue& value : made.values) {
        list += (list.empty() ? "" : ",") + catalogue::spec(value.field).name;
        writeField(document, value.field, value.text);
    }
    document.write(kTemplateSection, "Name", exactValue(made.name));
    document.write(kTemplateSection, "Sets", list);
    document.write(kTemplateSection, kTextEntry, kUtf8);
    replaceIfUnchanged(path, expected, document.bytes());
}

std::vector<FieldDifference> templateChanges(const Template& applied, const Configuration& site) {
    std::vector<FieldDifference> set;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        const auto wanted = templateText(applied, id);
        if (wanted && !sameValue(id, site.text(id), *wanted))
            set.push_back({id, site.text(id), *wanted});
    }
    // A number the template empties takes the site's numbers after it along:
    // they are rows too, so that the preview shows what goes.
    Configuration after = site;
    // Done on a copy, so that the configuration's own list rule shows which further numbers go,
    // and `site` stays as the old side of the rows.
    applyChanges(set, after);
    std::vector<FieldDifference> rows;
    auto next = set.begin();
    // `set` is in rising id order too, so one pass merges both kinds of row. If the template
    // empties the second of four filled numbers, its row comes from `set`, and the third and
    // fourth follow from the comparison. A field the template sets to what the site already has
    // gets no row, even when the list empties it; applyTemplateRows() refuses that case.
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        if (next != set.end() && next->field == id)
            rows.push_back(*next++);
        else if (!templateText(applied, id) && after.text(id) != site.text(id))
            rows.push_back({id, site.text(id), after.text(id)});
    }
    return rows;
}

void applyChanges(const std::vector<FieldDifference>& rows, Configuration& site) {
    for (const FieldDifference& row : rows) {
        if (catalogue::spec(row.field).kind == FieldKind::RadioMember) {
            // Setting one member clears its partner; a cleared member is its
            // partner set.
            const auto partner = catalogue::spec(row.field).partner;
            // When both members of a pair are rows, "1" and "0", they set the same member, so the
            // second row repeats the first. A cleared member without a partner changes nothing.
            if (row.b == "1")
                site.setChecked(row.field, true);
            else if (partner)
                site.setChecked(*partner, true);
        } else {
            site.setText(row.field, row.b);
        }
    }
}

void applyTemplateRows(const std::vector<FieldDifference>& rows, Configuration& site,
                       const Message& where) {
    // The trial runs on a copy, so a refusal leaves `site` as it was.
    Configuration after = site;
    applyChanges(rows, after);
    std::vector<bool> chosen(catalogue::kFieldCount, false);
    for (const FieldDifference& row : rows) {
        chosen[row.field] = true;
        // Applying one member changes the other as well; unmarked, the partner would be taken
        // below for a field that was left out.
        if (const auto partner = catalogue::spec(row.field).partner)
            chosen[*partner] = true;
    }
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id) {
        // Going by id, not by row, makes the refusal name the first field in catalogue order.
        const auto row = std::ranges::find(rows, id, &FieldDifference::field);
        if (row != rows.end() && catalogue::spec(id).numberList &&
            !sameValue(id, after.text(id), row->b))
            refuseRow(
                where, id,
                TARVEL_MESSAGE("'%1' is not kept: the number before it in the list is empty"),
                TARVEL_MESSAGE("%1: '%2' is not kept: the number before it in the list is empty"));
        // A row left out whose number goes all the same.
        if (!chosen[id] && after.text(id) != site.text(id))
            refuseRow(
                where, id,
                TARVEL_MESSAGE(
                    "'%1' would be emptied: the number before it in the list is emptied"),
                TARVEL_MESSAGE(
                    "%1: '%2' would be emptied: the number before it in the list is emptied"));
    }
    applyChanges(rows, site);
}

void recordTemplate(const Template& applied, SiteInfo& info) {
    info.templateName = applied.name;
    info.templateDigest = applied.digest();
}

std::vector<FieldDifference> applyTemplateToFile(const Template& applied, const fs::path& file,
                                                 const fs::path& output, bool dryRun,
                                                 text::CodePage legacy,
                                                 const std::function<void(SiteInfo&)>& stampSite) {
    // The output is read before the input and replaced only while it still
    // holds what was read, whether or not it is the input: a look at whether
    // two paths name one file can be wrong while another program renames a
    // new version over it.
    const std::optional<std::string> outputBefore = dryRun ? std::nullopt : readFileBytes(output);
    const auto bytes = readFileBytes(file);
    if (!bytes)
        throw FileError(unableToOpen(file));
    ProfileDocument document = ProfileDocument::parse(*bytes);
    if (!holdsConfigurationSection(document) && !holdsSiteSection(document))
        throw FileError(notAConfigurationFile(file));
    Configuration site;
    readConfiguration(document, site);
    const std::vector<FieldDifference> rows = templateChanges(applied, site);
    // Kept because the next step changes `site`, and the change record needs the values from
    // before and after.
    const Configuration unapplied = site;
    // A number the site's list would empty is refused by name, dry run or not.
    applyTemplateRows(rows, site, displayPath(file));
    if (dryRun)
        return rows;

    // Only the rows are written, not the whole configuration, so the other entries keep their text
    // from the file.
    for (const FieldDifference& row : rows)
        writeField(document, row.field, row.b);
    if (holdsSiteSection(document)) {
        SiteInfo info = readSiteInfo(document, legacy);
        const SiteInfo before = info;
        recordTemplate(applied, info);
        // Only a change is signed: applying again what is there saves nothing.
        const bool signs = stampSite && (!rows.empty() || info != before);
        if (signs)
            stampSite(info);
        // Written after stampSite() has run, so that what it adds reaches the file, and written
        // even when nothing is signed.
        writeSiteInfo(info, document);
        // `signs` is needed besides `change`: without a new stamp, `info` still holds what was
        // read from the file, which does not belong to this save.
        if (const auto change = signedChange(info); signs && change)
            recordChanges(document, unapplied, site, *change);
    }
    rewriteProfileFile(output, [&](ProfileDocument& target, const std::optional<std::string>& now) {
        // An output that was missing at both looks compares equal and is created; one that
        // appeared or changed in between is refused before `target` is touched.
        if (now != outputBefore)
            throw FileChanged(output);
        target = document;
    });
    return rows;
}

} // namespace tarvel::sites
