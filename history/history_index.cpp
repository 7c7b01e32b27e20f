#include "history/history_index.h"

#include "text/escaped.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace tarvel::history {
namespace {

// The texts, each once and escaped onto a line, then a line of numbers per
// snapshot that names its texts by their place among them.
constexpr std::string_view kHeader = "tarvel-history-index\t2\n";
constexpr std::string_view kTexts = "texts\t";
constexpr std::string_view kRows = "rows\t";
constexpr std::string_view kEnd = "end\t";

using TextId = SnapshotTable::TextId;
constexpr TextId kUnused = std::numeric_limits<TextId>::max();

// Eight bytes at a time, each step a bijection of the sum: any one changed
// byte changes it, and a long index is summed in a few milliseconds.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ull ^ bytes.size();
    const auto step = [&sum](std::uint64_t word) {
        sum = std::rotl((sum ^ word) * 0xFF51AFD7ED558CCDull, 29);
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        step(word);
    }
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; at < bytes.size(); ++at, shift += 8)
        tail |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << shift;
    step(tail);
    return sum;
}

template <typename Number> void putNumber(std::string& out, Number value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Reads one line's fields in turn, each ended by its separator.
class Fields {
public:
    explicit Fields(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

    template <typename Number> bool number(Number& value, char separator = '\t') {
        const auto [stop, error] = std::from_chars(at_, end_, value);
        if (error != std::errc() || stop == at_ || !ends(stop, separator))
            return false;
        at_ = stop + 1;
        return true;
    }
    bool text(TextId& id, TextId count) { return number(id) && id < count; }
    bool word(std::string_view& value) {
        const char* stop = at_;
        while (stop != end_ && *stop != '\t' && *stop != '\n')
            ++stop;
        if (!ends(stop, '\t'))
            return false;
        value = std::string_view(at_, static_cast<std::size_t>(stop - at_));
        at_ = stop + 1;
        return true;
    }
    bool flag(bool& value) {
        int number = 0;
        if (!this->number(number) || number > 1 || number < 0)
            return false;
        value = number == 1;
        return true;
    }
    const char* at() const { return at_; }

private:
    bool ends(const char* stop, char separator) const { return stop != end_ && *stop == separator; }

    const char* at_;
    const char* end_;
};

// "NAME\tCOUNT\n" at the start of `rest`; the rest after it.
bool countLine(std::string_view& rest, std::string_view name, std::size_t& count) {
    if (!rest.starts_with(name))
        return false;
    Fields fields(rest.substr(name.size()));
    if (!fields.number(count, '\n'))
        return false;
    rest.remove_prefix(static_cast<std::size_t>(fields.at() - rest.data()));
    return true;
}

bool rowOf(Fields& fields, TextId texts, SnapshotTable::Row& row, IndexStamps& stamps) {
    std::int64_t idSeconds = 0;
    std::int64_t utcAfterId = 0;
    std::string_view direction;
    if (!fields.number(idSeconds) || !fields.number(row.id.sequence) || row.id.sequence < 1 ||
        !fields.number(utcAfterId) || !fields.word(direction) || !fields.flag(row.verified) ||
        !fields.flag(row.beforeSend))
        return false;
    const auto named = directionNamed(direction);
    if (!named)
        return false;
    row.direction = *named;
    row.id.time = std::chrono::sys_seconds(std::chrono::seconds(idSeconds));
    row.utc = std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(
        static_cast<std::uint64_t>(idSeconds) + static_cast<std::uint64_t>(utcAfterId))));
    for (TextId* id : {&row.local, &row.port, &row.verifyResult, &row.sourceFile, &row.note,
                       &row.restoredFrom, &row.site, &row.technician, &row.computer})
        if (!fields.text(*id, texts))
            return false;
    return fields.number(stamps.record.size) && fields.number(stamps.record.modified) &&
           fields.number(stamps.configuration.size) &&
           fields.number(stamps.configuration.modified, '\n');
}

} // namespace

std::string indexText(const HistoryIndex& index) {
    const SnapshotTable& table = index.snapshots;
    // The texts the rows name, in the order they first name them.
    std::vector<TextId> place(table.textCount(), kUnused);
    std::vector<TextId> used;
    place[0] = 0;
    const auto use = [&](TextId id) {
        if (place[id] == kUnused) {
            used.push_back(id);
            place[id] = static_cast<TextId>(used.size());
        }
    };
    for (const SnapshotTable::Row& row : table.rows())
        for (const TextId id : {row.local, row.port, row.verifyResult, row.sourceFile, row.note,
                                row.restoredFrom, row.site, row.technician, row.computer})
            use(id);

    std::string out(kHeader);
    out.reserve(table.size() * 128 + 64);
    out += kTexts;
    putNumber(out, used.size());
    out += '\n';
    for (const TextId id : used) {
        text::appendEscaped(out, table.text(id));
        out += '\n';
    }
    out += kRows;
    putNumber(out, table.size());
    out += '\n';
    for (std::size_t n = 0; n < table.size(); ++n) {
        const SnapshotTable::Row& row = table.row(n);
        const IndexStamps& stamps = index.stamps.at(n);
        const std::int64_t idSeconds = row.id.time.time_since_epoch().count();
        putNumber(out, idSeconds);
        out += '\t';
        putNumber(out, row.id.sequence);
        out += '\t';
        putNumber(out, static_cast<std::int64_t>(
                           static_cast<std::uint64_t>(row.utc.time_since_epoch().count()) -
                           static_cast<std::uint64_t>(idSeconds)));
        out += '\t';
        out += directionName(row.direction);
        out += row.verified ? "\t1" : "\t0";
        out += row.beforeSend ? "\t1" : "\t0";
        for (const TextId id : {row.local, row.port, row.verifyResult, row.sourceFile, row.note,
                                row.restoredFrom, row.site, row.technician, row.computer}) {
            out += '\t';
            putNumber(out, place[id]);
        }
        out += '\t';
        putNumber(out, stamps.record.size);
        out += '\t';
        putNumber(out, stamps.record.modified);
        out += '\t';
        putNumber(out, stamps.configuration.size);
        out += '\t';
        putNumber(out, stamps.configuration.modified);
        out += '\n';
    }
    const std::uint64_t sum = checksum(out);
    out += kEnd;
    putNumber(out, sum);
    out += '\n';
    return out;
}

std::optional<HistoryIndex> parseIndex(std::string_view text) {
    if (!text.starts_with(kHeader) || !text.ends_with('\n'))
        return std::nullopt;
    // The last line: "end" and the checksum of everything before it.
    const std::size_t last = text.rfind('\n', text.size() - 2);
    if (last == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = text.substr(0, last + 1);
    std::string_view end = text.substr(last + 1);
    std::uint64_t sum = 0;
    if (!end.starts_with(kEnd) || !Fields(end.substr(kEnd.size())).number(sum, '\n') ||
        sum != checksum(body))
        return std::nullopt;

    std::string_view rest = body.substr(kHeader.size());
    std::size_t texts = 0;
    if (!countLine(rest, kTexts, texts) || texts >= kUnused)
        return std::nullopt;
    HistoryIndex index;
    SnapshotTable& table = index.snapshots;
    for (std::size_t n = 0; n < texts; ++n) {
        const std::size_t lineEnd = rest.find('\n');
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = rest.substr(0, lineEnd);
        if (line.find('\\') == std::string_view::npos) {
            table.appendText(line);
        } else if (const auto unescaped = text::unescaped(line)) {
            table.appendText(*unescaped);
        } else {
            return std::nullopt;
        }
        rest.remove_prefix(lineEnd + 1);
    }
    std::size_t rows = 0;
    if (!countLine(rest, kRows, rows) || rows > rest.size())
        return std::nullopt;
    table.reserve(rows);
    index.stamps.reserve(rows);
    const auto textCount = static_cast<TextId>(table.textCount());
    Fields fields(rest);
    for (std::size_t n = 0; n < rows; ++n) {
        SnapshotTable::Row row;
        IndexStamps stamps;
        if (!rowOf(fields, textCount, row, stamps))
            return std::nullopt;
        table.add(row);
        index.stamps.push_back(stamps);
    }
    if (fields.at() != rest.data() + rest.size())
        return std::nullopt;
    return index;
}

} // namespace tarvel::history
