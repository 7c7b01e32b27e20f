/*
 * Converts snapshot records to JSON and back. Writing goes through recordOf for a single record
 * and for a list alike, so both have the same members. Reading checks the shape first, then the
 * format, then each member, and reports the first thing amiss as a DamagedRecord with a message
 * fit to show. Members that came later, or that hold only for some transfers, may be missing; the
 * others must be there.
 */
#include "history/snapshot_metadata.h"

#include <nlohmann/json.hpp>

namespace tarvel::history {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kFormat = 1;

// Both failures leave as DamagedRecord, so a caller need not know the JSON library's exceptions. A
// null is a wrong type for a string, a number or a bool, so members that may be null are tested
// before they come here.
template <typename T> T member(const Json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end())
        throw DamagedRecord(Message(TARVEL_MESSAGE("no \"%1\""), {std::string(name)}));
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        throw DamagedRecord(
            Message(TARVEL_MESSAGE("\"%1\" has the wrong type"), {std::string(name)}));
    }
}

// An empty name is one the record never had.
Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

// The ordered JSON type keeps members in the order they are set here, which is their order in the
// file. What is written must stay readable by parseMetadata: a member it demands has to be set
// even when its text is empty.
Json recordOf(const SnapshotInfo& info) {
    Json record;
    record["format"] = kFormat;
    record["id"] = info.id;
    record["timeUtc"] = utcText(info.time.utc);
    record["timeLocal"] = info.time.local;
    record["direction"] = directionName(info.direction);
    record["port"] = info.port;
    record["verified"] = info.verified;
    record["verifyResult"] = info.verifyResult.empty() ? Json() : Json(info.verifyResult);
    record["sourceFile"] = info.sourceFile;
    record["note"] = info.note;
    record["beforeSend"] = info.beforeSend;
    // Left out when empty, as is the site, rather than written as null: parseMetadata takes a null
    // in either for a wrong type.
    if (!info.restoredFrom.empty())
        record["restoredFrom"] = info.restoredFrom;
    if (!info.site.empty())
        record["site"] = info.site;
    record["technician"] = nameOrNull(info.author.technician);
    record["computer"] = nameOrNull(info.author.computer);
    return record;
}

} // namespace

std::string metadataJson(const SnapshotInfo& info) {
    // Bytes that are no UTF-8 (a file name in another encoding) become U+FFFD
    // rather than losing the whole record.
    return recordOf(info).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string recordsJson(const std::vector<SnapshotInfo>& infos) {
    // Starts as an array so that an empty list prints as "[]" and not as "null".
    Json all = Json::array();
    for (const SnapshotInfo& info : infos)
        all.push_back(recordOf(info));
    return all.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

SnapshotInfo parseMetadata(std::string_view json) {
    // With exceptions turned off, text that cannot be parsed comes back as a discarded value.
    const Json record = Json::parse(json, nullptr, false);
    if (record.is_discarded())
        throw DamagedRecord(Message(TARVEL_MESSAGE("not JSON")));
    if (!record.is_object())
        throw DamagedRecord(Message(TARVEL_MESSAGE("not a JSON object")));
    // Comes before the other members, so that a record of another format is reported as that and
    // not as lacking something.
    if (member<int>(record, "format") != kFormat)
        throw DamagedRecord(Message(TARVEL_MESSAGE("a format this program does not know")));
    SnapshotInfo info;
    // The id is taken as it stands; it is not compared with timeUtc here.
    info.id = member<std::string>(record, "id");
    const auto utc = parseUtcText(member<std::string>(record, "timeUtc"));
    if (!utc)
        throw DamagedRecord(Message(TARVEL_MESSAGE("\"timeUtc\" is no UTC time")));
    info.time = {*utc, member<std::string>(record, "timeLocal")};
    const auto direction = directionNamed(member<std::string>(record, "direction"));
    if (!direction)
        throw DamagedRecord(Message(TARVEL_MESSAGE("\"direction\" is neither read nor sent")));
    info.direction = *direction;
    info.port = member<std::string>(record, "port");
    info.verified = member<bool>(record, "verified");
    // A missing result and a null both leave the text empty, which stands for no check; anything
    // else must be a string.
    const auto result = record.find("verifyResult");
    if (result != record.end() && !result->is_null())
        info.verifyResult = member<std::string>(record, "verifyResult");
    info.sourceFile = member<std::string>(record, "sourceFile");
    info.note = member<std::string>(record, "note");
    info.beforeSend = member<bool>(record, "beforeSend");
    // Only sends of a snapshot again carry it; records written before it had none.
    if (record.contains("restoredFrom"))
        info.restoredFrom = member<std::string>(record, "restoredFrom");
    // Only transfers of a site carry it.
    if (record.contains("site"))
        info.site = member<std::string>(record, "site");
    // Records made before technicians were kept have neither.
    const auto optionalName = [&record](const char* name) {
        // The null test has to come first, since member() would throw on the null that nameOrNull
        // writes for an empty name.
        const auto found = record.find(name);
        return found == record.end() || found->is_null() ? std::string()
                                                         : member<std::string>(record, name);
    };
    info.author = {optionalName("technician"), optionalName("computer")};
    return info;
}

} // namespace tarvel::history
