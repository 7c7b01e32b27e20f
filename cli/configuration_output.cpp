/*
 * Turns a configuration, or a list of differences, into text lines or JSON and returns it as a
 * string for the caller to print. Names come from the field catalogue, and values pass through
 * text::toUtf8() with the caller's code page. Line output escapes values first, so that each entry
 * stays on one line; JSON leaves the escaping to the library.
 */
#include "cli/configuration_output.h"

#include "text/escaped.h"

#include <nlohmann/json.hpp>

namespace tarvel::cli {

std::string fieldLines(const Configuration& config, text::CodePage page) {
    std::string out;
    // Escaping works on the raw bytes, before the conversion: a value of A, line feed, B ends as
    // A\nB on one line.
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        out += catalogue::spec(id).name + "=" + text::toUtf8(page, escapedValue(config.text(id))) +
               "\n";
    return out;
}

std::string fieldsJson(const Configuration& config, text::CodePage page) {
    // ordered_json keeps the order of insertion; the plain json type would sort the keys by name.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        fields[catalogue::spec(id).name] = text::toUtf8(page, config.text(id));
    return fields.dump(2) + "\n";
}

std::string differenceLines(const std::vector<FieldDifference>& found, text::CodePage page) {
    std::string out;
    for (const FieldDifference& d : found)
        out += catalogue::spec(d.field).name + "\t" + text::toUtf8(page, escapedValue(d.a)) + "\t" +
               text::toUtf8(page, escapedValue(d.b)) + "\n";
    return out;
}

std::string differencesJson(const std::vector<FieldDifference>& found, text::CodePage page) {
    // Created as an array so that no differences print as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FieldDifference& d : found)
        list.push_back({{"key", catalogue::spec(d.field).name},
                        {"a", text::toUtf8(page, d.a)},
                        {"b", text::toUtf8(page, d.b)}});
    return list.dump(2) + "\n";
}

std::string escapedValue(std::string_view value) {
    return text::escaped(value);
}

std::string escapedPath(std::string_view path) {
    return text::escaped(path, text::Backslashes::Single);
}

} // namespace tarvel::cli
