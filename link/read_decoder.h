#pragma once
// Turns one 18-byte answer frame of a read into configuration values, routed by
// its device address, and acknowledges every frame exactly once (before the
// field is written for phone numbers and text chunks, after all fields for the
// codes and timing frames). Writes go through the configuration's write
// operation, so the list rule runs as for typing.

#include "link/device_map.h"
#include "link/read_note.h"
#include "link/record_frame.h"
#include "model/configuration.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// The text with each line break (CR LF, CR or LF) as one blank, as a read
// writes it; whether there was one.
bool blankLineBreaks(std::string& text);

// A byte as two hexadecimal digits, capital letters, high digit first.
std::string HEX(std::uint8_t value);

// The text being assembled from chunks; shared by all texts, one at a time.
struct TextAssembly {
    static constexpr std::size_t kMaxLength = 160;
    std::string buffer; // characters past 160 are dropped
    std::int32_t chunkCount = 0;
    std::int32_t remaining = 0;
    std::int32_t announced = 0; // the length its first chunk gave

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

    // Empties the text assembly state and the notes (every read starts so).
    void reset() {
        assembly_.clear();
        notes_.clear();
    }
    const TextAssembly& assembly() const { return assembly_; }

    // Since the last reset, in the order the frames came: values the form
    // could not take exactly as the dialer holds them. A line break in a text
    // becomes one blank (a file line cannot hold it); a text over 160
    // characters keeps its first 160; a number whose length byte is above 15
    // leaves the field empty; a number field above its maximum is written as
    // it came; an input types byte above 15 leaves the radio pairs.
    const std::vector<ReadNote>& notes() const { return notes_; }

private:
    void decodeData(std::span<const std::uint8_t, kFrameSize> frame,
                    std::span<const DataField> fields, Configuration& config);
    void decodeTextChunk(std::span<const std::uint8_t, kFrameSize> frame, int chunk,
                         const std::string& field, Configuration& config, const Ack& ack);
    void append(std::span<const std::uint8_t> characters);
    void note(std::string_view field, std::string what);

    TextAssembly assembly_;
    std::vector<ReadNote> notes_;
};

} // namespace tarvel
