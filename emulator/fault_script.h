#pragma once
// Faults the emulator is told to make, so that tests can prove the program
// recovers. Each fault fires once; setting the script again re-arms it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

enum class Exchange { Send, Read };

// One answer of one exchange. Record 0 is the handshake answer; a send counts
// records 1 to 294, a read counts answer frames 1 to 335.
struct AnswerPoint {
    Exchange exchange = Exchange::Send;
    int record = 0;
};

// How --corrupt damages a byte it picks.
enum class Noise {
    Byte,    // the byte is replaced by another value, any of the 255 alike
    Bit,     // one of its bits, any of the 8 alike, is flipped (a UART on a bad cable)
    Burst,   // a run of 2 to 6 bytes from it on is replaced by other values
    SameBit, // its highest bit is flipped, always the same one (a baud rate slightly off)
    LowBits, // one of its two lowest bits is flipped
    // One of its bits is flipped, a tenth of the answers taking ten times the
    // rate of the others (a loose connector); which answers, `cable` says,
    // the same in every pass.
    Records,
};

// "bit", "byte", "burst", "same-bit", "low-bits" or "records"; nothing for any other name.
inline std::optional<Noise> noiseNamed(std::string_view name) {
    if (name == "bit")
        return Noise::Bit;
    if (name == "byte")
        return Noise::Byte;
    if (name == "burst")
        return Noise::Burst;
    if (name == "same-bit")
        return Noise::SameBit;
    if (name == "low-bits")
        return Noise::LowBits;
    if (name == "records")
        return Noise::Records;
    return std::nullopt;
}

struct FaultScript;
// "bit:0.01", "byte:0.003", "burst:0.02": that noise on that fraction of the
// answer bytes; nothing for any other text.
std::optional<FaultScript> noisyLine(std::string_view text);

struct FaultScript {
    // The byte sent after a scripted answer as a stray byte.
    static constexpr std::uint8_t kStrayByte = 0x55;

    struct DamagedEcho {
        int record = 0; // a send record, 1 to 294
        int times = 1;  // how many answers to it come back damaged
    };

    // Send: the echo of the record comes back with its first byte inverted, which
    // every echo check compares.
    std::vector<DamagedEcho> damagedEchoes;
    // One kStrayByte after the answer.
    std::vector<AnswerPoint> strayBytes;
    // The answer comes without its byte at kLostBytePosition, as a byte lost
    // on the line; the dialer then waits for the acknowledgement as ever.
    static constexpr std::size_t kLostBytePosition = 9;
    std::vector<AnswerPoint> lostBytes;
    // From this answer on the dialer neither answers nor stores anything until
    // the line is opened again.
    std::optional<AnswerPoint> silentFrom;
    // The line goes away in place of this answer.
    std::optional<AnswerPoint> dropLineAt;
    // Read: byte `byte` (from 0) of the answer is XORed with `mask`, once per
    // entry, so that two entries for one answer damage it in two passes alike.
    struct DamagedAnswer {
        AnswerPoint at;
        std::size_t byte = 0;
        std::uint8_t mask = 0x01;
    };
    std::vector<DamagedAnswer> damagedAnswers;
    // Every byte the dialer sends is damaged with this probability (0 to 1),
    // drawn from a std::mt19937 started from randomStart; for bursts, each byte
    // starts one with a quarter of it, and for damaged records the others take
    // 1/1.9 of it, so that about this fraction of bytes is damaged in all.
    double corruptedFraction = 0.0;
    Noise noise = Noise::Byte;
    std::uint32_t randomStart = 1;
    // Picks the answers Noise::Records damages more: one cable, one pick.
    std::uint32_t cable = 1;
};

inline std::optional<FaultScript> noisyLine(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto noise = noiseNamed(text.substr(0, colon));
    const std::string rate(text.substr(colon + 1));
    char* end = nullptr;
    const double fraction = std::strtod(rate.c_str(), &end);
    if (!noise || rate.empty() || end != rate.c_str() + rate.size() || !(fraction >= 0) ||
        fraction > 1)
        return std::nullopt;
    FaultScript script;
    script.noise = *noise;
    script.corruptedFraction = fraction;
    return script;
}

} // namespace tarvel
