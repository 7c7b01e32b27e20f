#include "history/history_index.h"

#include "platform/file_system.h"
#include "text/escaped.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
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
class Checksum {
public:
    void add(std::string_view bytes) {
        size_ += bytes.size();
        std::size_t at = 0;
        if (pending_ != 0) {
            while (pending_ < 8 && at < bytes.size())
                word_[pending_++] = bytes[at++];
            if (pending_ < 8)
                return;
            step(word_);
            pending_ = 0;
        }
        for (; at + 8 <= bytes.size(); at += 8)
            step(bytes.data() + at);
        while (at < bytes.size())
            word_[pending_++] = bytes[at++];
    }
    void add(char byte) { add(std::string_view(&byte, 1)); }

    std::uint64_t value() const {
        Checksum last = *this;
        char tail[8] = {};
        std::memcpy(tail, word_, pending_);
        last.step(tail);
        last.sum_ = mixed(last.sum_, size_);
        return last.sum_;
    }

private:
    static std::uint64_t mixed(std::uint64_t sum, std::uint64_t word) {
        return std::rotl((sum ^ word) * 0xFF51AFD7ED558CCDull, 29);
    }
    void step(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        sum_ = mixed(sum_, word);
    }

    std::uint64_t sum_ = 0x9E3779B97F4A7C15ull;
    std::uint64_t size_ = 0;
    char word_[8] = {};
    std::size_t pending_ = 0;
};

// An index's lines one after the other, each summed as it is taken: from
// its whole text, or from its file a piece at a time, so that the bytes of a
// long index are never held at once.
class Lines {
public:
    explicit Lines(std::string_view text) : buffer_(text), held_(text.size()) {}
    explicit Lines(std::FILE* file) : file_(file) {}

    // The next line without its line feed, summed unless told; nothing at
    // the end, or for a last line that has no line feed.
    std::optional<std::string_view> next(bool summed = true) {
        std::size_t end = std::string_view(buffer_).substr(0, held_).find('\n', at_);
        while (end == std::string_view::npos && file_) {
            if (!more())
                return std::nullopt;
            end = std::string_view(buffer_).substr(0, held_).find('\n', at_);
        }
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = std::string_view(buffer_).substr(at_, end - at_);
        at_ = end + 1;
        if (summed) {
            sum_.add(line);
            sum_.add('\n');
        }
        return line;
    }
    // Whether every byte has been taken.
    bool atEnd() { return at_ == held_ && (!file_ || (!more() && at_ == held_ && !failed_)); }
    std::uint64_t sum() const { return sum_.value(); }

private:
    // Reads on past the held bytes; false at the end of the file or on an error.
    bool more() {
        constexpr std::size_t kPiece = 256 * 1024;
        if (failed_ || std::feof(file_))
            return false;
        piece_.erase(0, at_);
        held_ -= at_;
        at_ = 0;
        piece_.resize(std::max(piece_.size(), held_ + kPiece));
        const std::size_t count =
            std::fread(piece_.data() + held_, 1, piece_.size() - held_, file_);
        if (std::ferror(file_))
            failed_ = true;
        held_ += count;
        buffer_ = piece_;
        return count != 0;
    }

    std::FILE* file_ = nullptr;
    std::string piece_;       // a file's bytes read and not yet taken
    std::string_view buffer_; // the text, or piece_
    std::size_t held_ = 0;    // bytes of buffer_ read
    std::size_t at_ = 0;      // where the next line begins
    bool failed_ = false;
    Checksum sum_;
};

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

// The line "NAME\tCOUNT".
bool countLine(Lines& lines, std::string_view name, std::size_t& count) {
    const auto line = lines.next();
    if (!line || !line->starts_with(name))
        return false;
    const std::string withEnd = std::string(line->substr(name.size())) + '\n';
    return Fields(withEnd).number(count, '\n');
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
    Checksum sum;
    sum.add(out);
    out += kEnd;
    putNumber(out, sum.value());
    out += '\n';
    return out;
}

namespace {

std::optional<HistoryIndex> parsed(Lines& lines) {
    const auto header = lines.next();
    if (!header || *header != kHeader.substr(0, kHeader.size() - 1))
        return std::nullopt;
    std::size_t texts = 0;
    if (!countLine(lines, kTexts, texts) || texts >= kUnused)
        return std::nullopt;
    HistoryIndex index;
    SnapshotTable& table = index.snapshots;
    for (std::size_t n = 0; n < texts; ++n) {
        const auto line = lines.next();
        if (!line)
            return std::nullopt;
        if (line->find('\\') == std::string_view::npos) {
            table.appendText(*line);
        } else if (const auto unescaped = text::unescaped(*line)) {
            table.appendText(*unescaped);
        } else {
            return std::nullopt;
        }
    }
    std::size_t rows = 0;
    if (!countLine(lines, kRows, rows))
        return std::nullopt;
    // As many as a damaged count could claim are never made up front.
    table.reserve(std::min<std::size_t>(rows, 1'000'000));
    index.stamps.reserve(std::min<std::size_t>(rows, 1'000'000));
    const auto textCount = static_cast<TextId>(table.textCount());
    for (std::size_t n = 0; n < rows; ++n) {
        const auto line = lines.next();
        if (!line)
            return std::nullopt;
        // The line with its line feed, which ends its last field.
        Fields fields(std::string_view(line->data(), line->size() + 1));
        SnapshotTable::Row row;
        IndexStamps stamps;
        if (!rowOf(fields, textCount, row, stamps) ||
            fields.at() != line->data() + line->size() + 1)
            return std::nullopt;
        table.add(row);
        index.stamps.push_back(stamps);
    }
    // The last line: "end" and the sum of everything before it.
    const std::uint64_t expected = lines.sum();
    const auto end = lines.next(false);
    if (!end || !end->starts_with(kEnd) || !lines.atEnd())
        return std::nullopt;
    const std::string sumText = std::string(end->substr(kEnd.size())) + '\n';
    std::uint64_t sum = 0;
    if (!Fields(sumText).number(sum, '\n') || sum != expected)
        return std::nullopt;
    return index;
}

} // namespace

std::optional<HistoryIndex> parseIndex(std::string_view text) {
    Lines lines(text);
    return parsed(lines);
}

std::optional<HistoryIndex> readIndexFile(const std::filesystem::path& path) {
    // Checked on the open file, so that what is checked is what is read.
    std::FILE* file = platform::openForReading(path);
    if (!file)
        return std::nullopt;
    std::optional<HistoryIndex> index;
    if (platform::isRegularFile(file)) {
        Lines lines(file);
        index = parsed(lines);
    }
    std::fclose(file);
    return index;
}

} // namespace tarvel::history
