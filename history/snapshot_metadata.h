#pragma once
// The metadata record of a snapshot as JSON: one object, written and read
// through nlohmann-json.

#include "history/snapshot.h"
#include "text/message.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::history {

// A record that is no JSON, or lacks a member or gives one of another type.
class DamagedRecord : public MessageError {
public:
    explicit DamagedRecord(Message what) : MessageError(std::move(what)) {}
};

std::string metadataJson(const SnapshotInfo& info);
// The records as one JSON array in the order given; "technician" and
// "computer" are null in records made before they were kept.
std::string recordsJson(const std::vector<SnapshotInfo>& infos);
// Throws DamagedRecord, naming what is wrong.
SnapshotInfo parseMetadata(std::string_view json);

} // namespace tarvel::history
