#include "history/snapshot_id.h"

#include <cstdio>

namespace tarvel::history {
namespace {

using namespace std::chrono;

constexpr std::size_t kStampLength = 16; // YYYYMMDDTHHMMSSZ

bool digits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int number(std::string_view text) {
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::string SnapshotId::text() const {
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string id = stamp;
    if (sequence > 1)
        id += "-" + std::to_string(sequence);
    return id;
}

std::optional<SnapshotId> parseSnapshotId(std::string_view text) {
    if (text.size() < kStampLength || text[8] != 'T' || text[15] != 'Z' ||
        !digits(text.substr(0, 8)) || !digits(text.substr(9, 6)))
        return std::nullopt;
    SnapshotId id;
    const std::string_view rest = text.substr(kStampLength);
    if (!rest.empty()) {
        const std::string_view sequence = rest.substr(1);
        if (rest[0] != '-' || !digits(sequence) || sequence.size() > 6 || sequence[0] == '0')
            return std::nullopt;
        id.sequence = number(sequence);
        if (id.sequence < 2)
            return std::nullopt;
    }
    const year_month_day date{year(number(text.substr(0, 4))),
                              month(static_cast<unsigned>(number(text.substr(4, 2)))),
                              day(static_cast<unsigned>(number(text.substr(6, 2))))};
    const int h = number(text.substr(9, 2));
    const int m = number(text.substr(11, 2));
    const int s = number(text.substr(13, 2));
    if (!date.ok() || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    id.time = sys_days(date) + hours(h) + minutes(m) + seconds(s);
    return id;
}

} // namespace tarvel::history
