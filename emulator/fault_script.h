#pragma once
// Faults the emulator is told to make, so that tests can prove the program
// recovers. Each fault fires once; setting the script again re-arms it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel {

enum class Exchange { Send, Read };

// One answer of one exchange. Record 0 is the handshake answer; a send counts
// records 1 to 294, a read counts answer frames 1 to 335.
struct AnswerPoint {
    Exchange exchange = Exchange::Send;
    int record = 0;
};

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
    // Every byte the dialer sends is changed with this probability (0 to 1),
    // drawn from a std::mt19937 started from randomStart.
    double corruptedFraction = 0.0;
    std::uint32_t randomStart = 1;
};

} // namespace tarvel
