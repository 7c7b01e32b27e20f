#pragma once
// The dialer's memory as the emulator keeps it: one 16-byte record per device
// address. An address never written reads as sixteen zero bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace tarvel {

using RecordData = std::array<std::uint8_t, 16>;

// A memory image file that cannot be read or written; the message names the
// file and, for a bad line, its number.
class MemoryImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MemoryImage {
public:
    // Sixteen zero bytes when the address was never stored.
    RecordData at(std::uint16_t address) const;
    bool holds(std::uint16_t address) const { return records_.contains(address); }
    void store(std::uint16_t address, const RecordData& data) { records_[address] = data; }
    void clear() { records_.clear(); }
    std::size_t size() const { return records_.size(); }
    const std::map<std::uint16_t, RecordData>& records() const { return records_; }

    // Text form: one line per stored address in address order, "2000 0A31..."
    // (4 hex digits, one blank, 32 hex digits); lines starting with '#' are
    // comments, blank lines are skipped. Hex digits may be either case.
    std::string toText() const;
    // Throws MemoryImageError naming the line ("line 3: ...") on any fault: a
    // malformed line or an address given twice. Nothing is kept on failure.
    static MemoryImage fromText(const std::string& text);

    // Throw MemoryImageError naming the path when the file cannot be written or read.
    void save(const std::filesystem::path& path) const;
    static MemoryImage load(const std::filesystem::path& path);

    friend bool operator==(const MemoryImage&, const MemoryImage&) = default;

private:
    std::map<std::uint16_t, RecordData> records_;
};

} // namespace tarvel
