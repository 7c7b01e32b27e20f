#include "cli/configuration_output.h"

#include <nlohmann/json.hpp>

namespace tarvel::cli {

std::string fieldLines(const Configuration& config, text::CodePage page) {
    std::string out;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        out += catalogue::spec(id).name + "=" + text::toUtf8(page, config.text(id)) + "\n";
    return out;
}

std::string fieldsJson(const Configuration& config, text::CodePage page) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        fields[catalogue::spec(id).name] = text::toUtf8(page, config.text(id));
    return fields.dump(2) + "\n";
}

std::string escapedValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace tarvel::cli
