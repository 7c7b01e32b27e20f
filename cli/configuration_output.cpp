#include "cli/configuration_output.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace tarvel::cli {

std::string fieldLines(const Configuration& config) {
    std::string out;
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        out += catalogue::spec(id).name + "=" + config.text(id) + "\n";
    return out;
}

std::string fieldsJson(const Configuration& config) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (FieldId id = 0; id < catalogue::kFieldCount; ++id)
        fields[catalogue::spec(id).name] = utf8FromLatin1(config.text(id));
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

std::string utf8FromLatin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
        .toUtf8()
        .toStdString();
}

} // namespace tarvel::cli
