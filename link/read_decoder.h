#pragma once
// Turns one 18-byte answer frame of a read into configuration values, routed by
// its device address, and acknowledges every frame exactly once (before the
// field is written for phone numbers and text chunks, after all fields for the
// codes and timing frames). Writes go through the configuration's write
// operation, so the list rule runs as for typing.

#include "link/record_frame.h"
#include "model/configuration.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tarvel {

// A byte as two hexadecimal digits, capital letters, high digit first.
std::string HEX(std::uint8_t value);

// The text being assembled from chunks; shared by all texts, one at a time.
struct TextAssembly {
    static constexpr std::size_t kMaxLength = 160;
    std::string buffer; // characters past 160 are dropped
    std::int32_t chunkCount = 0;
    std::int32_t remaining = 0;

    void clear() { *this = {}; }
    friend bool operator==(const TextAssembly&, const TextAssembly&) = default;
};

class ReadDecoder {
public:
    using Ack = std::function<void()>;

    // Decodes `frame` into `config` and calls `ack` once. An exception from ack
    // propagates and leaves the rest of the frame undone.
    void decode(std::span<const std::uint8_t, kFrameSize> frame, Configuration& config,
                const Ack& ack);

    // Empties the text assembly state (every read starts so).
    void reset() { assembly_.clear(); }
    const TextAssembly& assembly() const { return assembly_; }

private:
    void decodeTextChunk(std::span<const std::uint8_t, kFrameSize> frame, int chunk,
                         const std::string& field, Configuration& config, const Ack& ack);
    void append(std::span<const std::uint8_t> characters);

    TextAssembly assembly_;
};

} // namespace tarvel
