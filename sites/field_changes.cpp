/*
 * Keeps, inside a site file's own section, the signature of the last change of each field. Reading
 * goes through the field catalogue and splits each stored entry into time, computer and
 * technician; writing compares two configurations and replaces the entries of the fields that
 * differ. Both directions share the key and the escaping built here, so a change to one side must
 * be matched by the other.
 */
#include "sites/field_changes.h"

#include "model/configuration_diff.h"

#include <optional>

namespace tarvel::sites {
namespace {

constexpr const char* kSinceEntry = "ChangesSince";
constexpr std::string_view kChangedPrefix = "Changed.";

std::string changedKey(FieldId field) {
    return std::string(kChangedPrefix) + catalogue::spec(field).name;
}

std::string escapedPart(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // "A;B\C" becomes "A\;B\\C", so splitParts() does not take the name's own ";" for a
        // separator.
        if (c == ';' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

// The parts of "a;b;c", each unescaped; a "\" before any character keeps it,
// and the last part keeps any further ";" (a name written by hand).
std::vector<std::string> splitParts(std::string_view value) {
    constexpr std::size_t kParts = 3;
    // Starting with one part, an empty value gives one empty part, which readChangeRecord() then
    // passes over.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A "\" at the very end has nothing after it and is kept as it stands by the last branch.
        if (value[i] == '\\' && i + 1 < value.size())
            parts.back() += value[++i];
        else if (value[i] == ';' && parts.size() < kParts)
            parts.emplace_back();
        else
            parts.back() += value[i];
    }
    return parts;
}

std::string changeText(const FieldChange& change) {
    return change.when + ";" + escapedPart(change.author.computer) + ";" +
           escapedPart(change.author.technician);
}

} // namespace

const FieldChange* ChangeRecord::of(FieldId field) const {
    const auto found = fields.find(field);
    return found == fields.end() ? nullptr : &found->second;
}

ChangeRecord readChangeRecord(const ProfileDocument& document, text::CodePage legacy) {
    ChangeRecord record;
    record.since = sectionText(document, kSiteSection, kSinceEntry, legacy);
    for (FieldId field = 0; field < catalogue::kFieldCount; ++field) {
        if (!document.read(kSiteSection, changedKey(field)))
            continue;
        const auto parts =
            splitParts(sectionText(document, kSiteSection, changedKey(field), legacy));
        // An entry needs both separators and a time; computer and technician may be empty.
        if (parts.size() != 3 || parts[0].empty())
            continue;
        // The file has the computer before the technician, Author the technician first, hence 2
        // before 1.
        record.fields[field] = {{parts[2], parts[1]}, parts[0]};
    }
    return record;
}

void recordChanges(ProfileDocument& document, const Configuration& before,
                   const Configuration& after, const FieldChange& change,
                   const std::map<FieldId, FieldChange>& known) {
    // Written once and then left alone, so later saves do not move the record's beginning.
    if (!document.read(kSiteSection, kSinceEntry))
        document.write(kSiteSection, kSinceEntry, change.when);
    // Fields without a difference keep their older entry, and a row of `known` for such a field
    // has no effect.
    for (const FieldDifference& d : differences(before, after)) {
        const auto other = known.find(d.field);
        document.write(kSiteSection, changedKey(d.field),
                       exactValue(changeText(other == known.end() ? change : other->second)));
    }
}

std::optional<FieldChange> signedChange(const SiteInfo& info) {
    if (info.saved.empty())
        return std::nullopt;
    return FieldChange{{info.technician, info.computer}, info.saved};
}

} // namespace tarvel::sites
