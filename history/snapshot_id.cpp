/*
 * Writes snapshot ids and reads them back. Parsing is strict, so that one snapshot has one
 * spelling of its id: the stamp has a fixed length, and a sequence is accepted just as appendText
 * writes it.
 */
#include "history/snapshot_id.h"

#include <string>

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

// Expects digits alone; the callers have checked them, and pass six at most, which an int holds.
int number(std::string_view text) {
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::string SnapshotId::text() const {
    std::string id;
    appendText(id);
    return id;
}

void SnapshotId::appendText(std::string& out) const {
    // floor rounds down even before 1970, so the time of day left over is never negative.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    // Fills the digits from the right and pads with zeros: 7 in width 2 gives "07".
    const auto put = [&out](int value, int width) {
        char digits[8];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = static_cast<char>('0' + value % 10);
        out.append(digits, static_cast<std::size_t>(width));
    };
    const int y = static_cast<int>(date.year());
    if (y < 0 || y > 9999) { // no id of the store's, but listed as the system would print it
        out += std::to_string(y);
    } else {
        put(y, 4);
    }
    put(static_cast<int>(static_cast<unsigned>(date.month())), 2);
    put(static_cast<int>(static_cast<unsigned>(date.day())), 2);
    out += 'T';
    put(static_cast<int>(clock.hours().count()), 2);
    put(static_cast<int>(clock.minutes().count()), 2);
    put(static_cast<int>(clock.seconds().count()), 2);
    out += 'Z';
    // The first snapshot of a second has the bare stamp; the second ends in "-2".
    if (sequence > 1) {
        out += '-';
        out += std::to_string(sequence);
    }
}

std::optional<SnapshotId> parseSnapshotId(std::string_view text) {
    // The length is tested first, since the positions after it are read unchecked.
    if (text.size() < kStampLength || text[8] != 'T' || text[15] != 'Z' ||
        !digits(text.substr(0, 8)) || !digits(text.substr(9, 6)))
        return std::nullopt;
    SnapshotId id;
    const std::string_view rest = text.substr(kStampLength);
    if (!rest.empty()) {
        const std::string_view sequence = rest.substr(1);
        // "-3" passes; "-", "-03" and "-x" do not. An empty sequence fails in digits() before its
        // first character is read, and six digits keep the number within an int.
        if (rest[0] != '-' || !digits(sequence) || sequence.size() > 6 || sequence[0] == '0')
            return std::nullopt;
        id.sequence = number(sequence);
        // "-1" would be a second spelling of the bare stamp.
        if (id.sequence < 2)
            return std::nullopt;
    }
    const year_month_day date{year(number(text.substr(0, 4))),
                              month(static_cast<unsigned>(number(text.substr(4, 2)))),
                              day(static_cast<unsigned>(number(text.substr(6, 2))))};
    const int h = number(text.substr(9, 2));
    const int m = number(text.substr(11, 2));
    const int s = number(text.substr(13, 2));
    // ok() refuses days the calendar lacks, such as 30 February. A leap second's 60 is refused as
    // well, as sys_seconds has no place for it.
    if (!date.ok() || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    id.time = sys_days(date) + hours(h) + minutes(m) + seconds(s);
    return id;
}

} // namespace tarvel::history
