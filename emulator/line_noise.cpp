/*
 * Damages one answer in place, drawing from the caller's generator to decide where damage starts
 * and, for most models, what it does. The generator carries on between answers, so the result
 * depends on the order of calls.
 */
#include "emulator/line_noise.h"

#include <algorithm>

namespace tarvel {
namespace {

// A tenth of the answers, picked by the cable, the same in every pass.
bool weakRecord(int record, std::uint32_t cable) {
    std::uint32_t h = static_cast<std::uint32_t>(record) * 2654435761u ^ cable * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h % 10 == 0;
}

} // namespace

bool damageAnswer(std::span<std::uint8_t> bytes, Noise noise, double fraction, int record,
                  std::uint32_t cable, std::mt19937& random) {
    double rate = fraction;
    if (noise == Noise::Burst)
        rate = fraction / 4;
    // Nine answers in ten at rate r and one at 10r average 1.9r: a fraction of 0.019 gives 0.01
    // and 0.1.
    if (noise == Noise::Records)
        rate = std::min(1.0, fraction / 1.9 * (weakRecord(record, cable) ? 10 : 1));
    const double limit = rate * 4294967296.0;
    bool damaged = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<double>(random()) >= limit)
            continue;
        damaged = true;
        switch (noise) {
        case Noise::Byte:
            // The mask lies between 1 and 255, so the byte is certain to change.
            bytes[i] ^= static_cast<std::uint8_t>(random() % 255 + 1);
            break;
        case Noise::Bit:
        case Noise::Records:
            bytes[i] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case Noise::SameBit:
            bytes[i] ^= 0x80;
            break;
        case Noise::LowBits:
            bytes[i] ^= static_cast<std::uint8_t>(1u << (random() % 2));
            break;
        case Noise::Burst: {
            const std::size_t length = 2 + random() % 5;
            for (std::size_t j = i; j < std::min(bytes.size(), i + length); ++j)
                bytes[j] ^= static_cast<std::uint8_t>(random() % 255 + 1);
            // Skips the rest of the run, so bursts do not overlap.
            i += length - 1;
            break;
        }
        }
    }
    return damaged;
}

} // namespace tarvel
