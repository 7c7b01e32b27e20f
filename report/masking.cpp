#include "report/masking.h"

#include "link/device_map.h"
#include "link/line_trace.h"
#include "link/record_frame.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>
#include <vector>

namespace tarvel::report {
namespace {

constexpr std::uint8_t kDigitMask = 0x23;  // '#'
constexpr std::uint8_t kLetterMask = 0x78; // 'x'

bool isAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where a frame's characters begin, when it carries a number or a text:
// behind the length for a number and a text's first chunk, at once for the
// other chunks.
std::optional<std::size_t> charactersFrom(std::uint8_t hi, std::uint8_t lo) {
    const std::uint16_t address = static_cast<std::uint16_t>(hi << 8 | lo);
    for (const MapRecord& record : kDeviceMap) {
        if (record.address != address)
            continue;
        if (record.kind == RecordKind::Number)
            return 3;
        if (record.kind == RecordKind::TextChunk)
            return record.entry == 1 ? 3 : 2;
        return std::nullopt;
    }
    return std::nullopt;
}

std::uint8_t maskedByte(std::uint8_t b) {
    if (b >= '0' && b <= '9')
        return kDigitMask;
    if (isAsciiLetter(b) || b >= 0x80)
        return kLetterMask;
    return b;
}

// One line of the trace: its stamp, its kind and its bytes when it is a
// "> " or "< " line.
struct Line {
    std::string stamp;  // "[   0.512] "
    char direction = 0; // '>' or '<'; 0 for any other line
    std::vector<std::uint8_t> bytes;
    std::string rest; // what follows the bytes ("(1 written)"), or the whole line
};

Line parse(const std::string& text) {
    Line line;
    const auto close = text.find("] ");
    if (close == std::string::npos || text.size() < close + 4 ||
        (text[close + 2] != '>' && text[close + 2] != '<') || text[close + 3] != ' ') {
        line.rest = text;
        return line;
    }
    line.stamp = text.substr(0, close + 2);
    line.direction = text[close + 2];
    std::size_t at = close + 4;
    while (at + 2 <= text.size() && std::isxdigit(static_cast<unsigned char>(text[at])) &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
           (at + 2 == text.size() || text[at + 2] == ' ')) {
        line.bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
        at += 3;
    }
    line.rest = at - 1 < text.size() ? text.substr(at - 1) : std::string();
    return line;
}

std::string written(const Line& line) {
    if (!line.direction)
        return line.rest;
    return line.stamp + line.direction + " " + spacedHex(line.bytes) + line.rest;
}

// The bytes of one answer or written frame, in order, over the lines that carry it.
using Span = std::vector<std::uint8_t*>;

void collect(Line& line, Span& span) {
    for (std::uint8_t& b : line.bytes)
        span.push_back(&b);
}

// Masks a frame's characters; where they begin, when it carries any.
std::optional<std::size_t> maskFrame(Span& frame) {
    if (frame.size() != kFrameSize)
        return std::nullopt;
    const auto first = charactersFrom(*frame[0], *frame[1]);
    if (first)
        for (std::size_t i = *first; i < kFrameSize; ++i)
            *frame[i] = maskedByte(*frame[i]);
    return first;
}

// An answer: a whole frame of a read, or the echo of the frame just written,
// which repeats it from its third byte on.
void maskAnswer(Span& answer, std::optional<std::size_t> writtenFrom) {
    if (answer.size() == kFrameSize) {
        maskFrame(answer);
    } else if (answer.size() == kEchoSize && writtenFrom) {
        for (std::size_t i = *writtenFrom - 2; i < kEchoSize; ++i)
            *answer[i] = maskedByte(*answer[i]);
    }
}

} // namespace

std::string maskedText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A character of several bytes: lead byte and its continuations.
            std::size_t n = 1;
            while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
                ++n;
            out += 'x';
            i += n;
            continue;
        }
        out += c >= '0' && c <= '9' ? '#' : isAsciiLetter(c) ? 'x' : static_cast<char>(c);
        ++i;
    }
    return out;
}

std::string maskedTrace(std::string_view trace) {
    std::vector<Line> lines;
    std::istringstream in{std::string(trace)};
    for (std::string text; std::getline(in, text);)
        lines.push_back(parse(text));

    // Written frames stand alone on their line; an answer may come over several
    // lines and ends where the next write begins.
    Span answer;
    std::optional<std::size_t> writtenFrom;
    for (Line& line : lines) {
        if (line.direction == '>') {
            maskAnswer(answer, writtenFrom);
            answer.clear();
            Span frame;
            collect(line, frame);
            writtenFrom = maskFrame(frame);
        } else if (line.direction == '<') {
            collect(line, answer);
        }
    }
    maskAnswer(answer, writtenFrom);

    std::string out;
    for (const Line& line : lines)
        out += written(line) + "\n";
    return out;
}

} // namespace tarvel::report
