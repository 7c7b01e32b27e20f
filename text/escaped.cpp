/*
 * Writes a text so that it stays on one line, and reads it back. appendEscaped copies each run of
 * plain bytes whole and writes an escape for the byte that stops it. unescaped goes from backslash
 * to backslash the same way and gives up the whole line at the first escape it does not know.
 */
#include "text/escaped.h"

namespace tarvel::text {
namespace {

bool plain(char c) {
    // As a signed char, a byte from 0x80 up would be negative and fall below 0x20, so UTF-8
    // letters would be escaped.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7F && c != '\\';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void appendEscaped(std::string& out, std::string_view text, Backslashes backslashes) {
    for (std::size_t from = 0; from < text.size();) {
        // The plain run at once: most texts have no byte to escape.
        std::size_t to = from;
        while (to < text.size() && plain(text[to]))
            ++to;
        out.append(text.substr(from, to - from));
        if (to == text.size())
            break;
        switch (const char c = text[to]) {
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
            // Single cannot be read back: unescaped() would take the \n in C:\new for a line feed.
            out += backslashes == Backslashes::Doubled ? "\\\\" : "\\";
            break;
        default: {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0x0F];
        }
        }
        from = to + 1;
    }
}

std::string escaped(std::string_view text, Backslashes backslashes) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, backslashes);
    return out;
}

std::optional<std::string> unescaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t slash = line.find('\\', i);
        // When no backslash follows, the count reaches past the end and substr cuts it to the rest
        // of the line.
        out.append(line.substr(i, slash - i));
        if (slash == std::string_view::npos)
            break;
        i = slash + 1;
        if (i == line.size())
            return std::nullopt;
        switch (line[i]) {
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
        case 'x': {
            // Both digits must lie within the line. hexDigit takes capitals only: \x1F gives 1 *
            // 16 + 15 = 31, \x1f gives nothing.
            const int high = i + 2 < line.size() ? hexDigit(line[i + 1]) : -1;
            const int low = high < 0 ? -1 : hexDigit(line[i + 2]);
            if (low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace tarvel::text
