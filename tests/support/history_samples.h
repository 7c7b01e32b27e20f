#pragma once
// Snapshots' makings for the history tests: a fixed moment, a small
// configuration told apart by its SMS text, and a read's metadata.

#include "history/snapshot.h"
#include "model/configuration.h"
#include "model/field_catalogue.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tarvel::history::samples {

// 2026-12-20 12:01:30 UTC
inline const std::chrono::sys_seconds kNoon =
    std::chrono::sys_days(std::chrono::year(2026) / 12 / 20) + std::chrono::hours(12) +
    std::chrono::minutes(1) + std::chrono::seconds(30);

inline FieldId field(std::string_view name) {
    return *catalogue::find(name);
}

inline Configuration configurationWith(const std::string& sms) {
    Configuration config;
    config.setText(field("editTCV1_1"), "+421900111222");
    config.setText(field("memoSMSV1"), sms);
    config.setChecked(field("rbVST3_2"), true);
    return config;
}

inline SnapshotInfo readOn(const std::string& port, std::chrono::sys_seconds when) {
    SnapshotInfo info;
    info.time = {when, "2026-12-20T13:01:30+01:00"};
    info.direction = Direction::Read;
    info.port = port;
    return info;
}

} // namespace tarvel::history::samples
