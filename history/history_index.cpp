#include "history/history_index.h"

#include <array>
#include <charconv>

namespace tarvel::history {
namespace {

constexpr std::string_view kHeader = "tarvel-history-index\t1\n";
constexpr std::string_view kEnd = "end\t";
constexpr std::size_t kFields = 18;

// FNV-1a: any changed byte changes the sum, cheaply enough for a long index.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        sum ^= static_cast<unsigned char>(c);
        sum *= 0x100000001b3ull;
    }
    return sum;
}

void put(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

std::optional<std::string> unescaped(std::string_view text) {
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

template <typename Number> std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<bool> flag(std::string_view text) {
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    return std::nullopt;
}

struct IndexEntry {
    SnapshotInfo info;
    IndexStamps stamps;
};

std::optional<IndexEntry> entryOf(std::string_view line) {
    std::array<std::string_view, kFields> fields;
    std::size_t count = 0;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        if (count == kFields)
            return std::nullopt;
        fields[count++] = line.substr(from, tab == std::string_view::npos ? tab : tab - from);
        if (tab == std::string_view::npos)
            break;
        from = tab + 1;
    }
    if (count != kFields)
        return std::nullopt;
    IndexEntry entry;
    std::array<std::string, kFields> text;
    for (std::size_t i = 0; i < kFields; ++i) {
        auto value = unescaped(fields[i]);
        if (!value)
            return std::nullopt;
        text[i] = std::move(*value);
    }
    const auto recordSize = number<std::uintmax_t>(text[1]);
    const auto recordTime = number<std::int64_t>(text[2]);
    const auto configurationSize = number<std::uintmax_t>(text[3]);
    const auto configurationTime = number<std::int64_t>(text[4]);
    const auto utc = parseUtcText(text[5]);
    const auto direction = directionNamed(text[7]);
    const auto verified = flag(text[9]);
    const auto beforeSend = flag(text[13]);
    if (!recordSize || !recordTime || !configurationSize || !configurationTime || !utc ||
        !direction || !verified || !beforeSend)
        return std::nullopt;
    entry.stamps = {{*recordSize, *recordTime}, {*configurationSize, *configurationTime}};
    SnapshotInfo& info = entry.info;
    info.id = std::move(text[0]);
    info.time = {*utc, std::move(text[6])};
    info.direction = *direction;
    info.port = std::move(text[8]);
    info.verified = *verified;
    info.verifyResult = std::move(text[10]);
    info.sourceFile = std::move(text[11]);
    info.note = std::move(text[12]);
    info.beforeSend = *beforeSend;
    info.restoredFrom = std::move(text[14]);
    info.site = std::move(text[15]);
    info.author = {std::move(text[16]), std::move(text[17])};
    return entry;
}

} // namespace

std::string indexText(const HistoryIndex& index) {
    std::string out(kHeader);
    out.reserve(index.snapshots.size() * 256);
    for (std::size_t n = 0; n < index.snapshots.size(); ++n) {
        const SnapshotInfo& i = index.snapshots[n];
        const IndexStamps& e = index.stamps.at(n);
        const std::string numbers[] = {
            std::to_string(e.record.size), std::to_string(e.record.modified),
            std::to_string(e.configuration.size), std::to_string(e.configuration.modified)};
        const std::string utc = utcText(i.time.utc);
        put(out, i.id);
        for (const std::string& n : numbers)
            out += '\t' + n;
        for (const std::string_view text :
             {std::string_view(utc), std::string_view(i.time.local), directionName(i.direction),
              std::string_view(i.port), std::string_view(i.verified ? "1" : "0"),
              std::string_view(i.verifyResult), std::string_view(i.sourceFile),
              std::string_view(i.note), std::string_view(i.beforeSend ? "1" : "0"),
              std::string_view(i.restoredFrom), std::string_view(i.site),
              std::string_view(i.author.technician), std::string_view(i.author.computer)}) {
            out += '\t';
            put(out, text);
        }
        out += '\n';
    }
    out += std::string(kEnd) + std::to_string(index.snapshots.size()) + '\t' +
           std::to_string(checksum(out)) + '\n';
    return out;
}

std::optional<HistoryIndex> parseIndex(std::string_view text) {
    if (!text.starts_with(kHeader) || !text.ends_with('\n'))
        return std::nullopt;
    // The last line: "end", the count and the checksum of everything before it.
    const std::size_t last = text.rfind('\n', text.size() - 2);
    if (last == std::string_view::npos)
        return std::nullopt;
    const std::string_view body = text.substr(0, last + 1);
    const std::string_view end = text.substr(last + 1, text.size() - last - 2);
    if (!end.starts_with(kEnd))
        return std::nullopt;
    const std::string_view sums = end.substr(kEnd.size());
    const std::size_t tab = sums.find('\t');
    const auto count = number<std::size_t>(sums.substr(0, tab));
    const auto sum =
        tab == std::string_view::npos ? std::nullopt : number<std::uint64_t>(sums.substr(tab + 1));
    if (!count || !sum || *sum != checksum(body))
        return std::nullopt;
    HistoryIndex index;
    index.snapshots.reserve(*count);
    index.stamps.reserve(*count);
    for (std::size_t from = kHeader.size(); from < body.size();) {
        const std::size_t lineEnd = body.find('\n', from);
        auto entry = entryOf(body.substr(from, lineEnd - from));
        if (!entry)
            return std::nullopt;
        index.snapshots.push_back(std::move(entry->info));
        index.stamps.push_back(entry->stamps);
        from = lineEnd + 1;
    }
    if (index.snapshots.size() != *count)
        return std::nullopt;
    return index;
}

} // namespace tarvel::history
