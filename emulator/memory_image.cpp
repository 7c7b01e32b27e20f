/*
 * Turns the map of 16-byte records into lines of hex text and back, and moves that text to and
 * from a file. save() writes what toText() builds; load() hands the whole file to fromText() and
 * puts the path in front of any complaint about a line. Parsing fills a local image and throws at
 * the first bad line, so a caller never receives half an image.
 */
#include "emulator/memory_image.h"

#include "files/file_access.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace tarvel {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// The value of `count` hex digits starting at `from`, or nothing.
std::optional<unsigned> hexValue(const std::string& line, std::size_t from, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // line[i] is not bounds-checked, so the caller must have checked the length of the line.
        const auto digit = hexDigit(line[i]);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
    }
    return value;
}

void appendHex(std::string& out, unsigned value, int digits) {
    // Highest digit first: for 4 digits the shift runs 12, 8, 4, 0. 0x0A31 keeps its leading zero,
    // which the fixed columns of fromText() need.
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

std::string systemReason() {
    return std::strerror(errno);
}

} // namespace

RecordData MemoryImage::at(std::uint16_t address) const {
    const auto found = records_.find(address);
    return found == records_.end() ? RecordData{} : found->second;
}

std::string MemoryImage::toText() const {
    std::string out = "# Tarvel dialer memory: address, then 16 data bytes\n";
    for (const auto& [address, data] : records_) {
        appendHex(out, address, 4);
        out += ' ';
        for (std::uint8_t b : data)
            appendHex(out, b, 2);
        out += '\n';
    }
    return out;
}

MemoryImage MemoryImage::fromText(const std::string& text) {
    MemoryImage image;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline() splits at "\n" alone and load() reads in binary, so a "\r\n" file leaves a
        // "\r" that would fail the length check.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        // Exactly 37 characters, which keeps the indexing below in bounds; a trailing blank is
        // refused too.
        if (line.size() != 4 + 1 + 32 || line[4] != ' ')
            throw MemoryImageError(where + "expected 4 hex digits, a blank and 32 hex digits");
        const auto address = hexValue(line, 0, 4);
        if (!address)
            throw MemoryImageError(where + "the address is not 4 hex digits");
        RecordData data{};
        for (std::size_t i = 0; i < data.size(); ++i) {
            // Byte 0 stands at columns 5 and 6, byte 15 at 35 and 36, the end of the line.
            const auto byte = hexValue(line, 5 + 2 * i, 2);
            if (!byte)
                throw MemoryImageError(where + "the data is not 32 hex digits");
            data[i] = static_cast<std::uint8_t>(*byte);
        }
        const auto a = static_cast<std::uint16_t>(*address);
        // Tested before storing, because store() would silently overwrite the earlier record.
        if (image.holds(a))
            throw MemoryImageError(where + "address " + line.substr(0, 4) +
                                   " is given a second time");
        image.store(a, data);
    }
    return image;
}

void MemoryImage::save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw MemoryImageError("Cannot write the memory image " + displayPath(path) + ": " +
                               systemReason());
    const std::string text = toText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing writes out what is still buffered, so a full disk shows in the check below; the
    // destructor would report nothing.
    out.close();
    if (!out)
        throw MemoryImageError("Cannot write the memory image " + displayPath(path) + ": " +
                               systemReason());
}

MemoryImage MemoryImage::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw MemoryImageError("Cannot read the memory image " + displayPath(path) + ": " +
                               systemReason());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return fromText(text.str());
    } catch (const MemoryImageError& e) {
        throw MemoryImageError("Memory image " + displayPath(path) + ", " + e.what());
    }
}

} // namespace tarvel
