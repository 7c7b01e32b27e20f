#pragma once
// The damage a noisy line does to the bytes of one answer, by noise model.

#include "emulator/fault_script.h"

#include <cstdint>
#include <random>
#include <span>

namespace tarvel {

// Damages each byte of `bytes`, answer `record` of its exchange, with about
// chance `fraction`, as `noise` does (see Noise), drawing from `random`;
// `cable` (the random start) picks the answers a loose connector damages more.
// True when a byte changed.
bool damageAnswer(std::span<std::uint8_t> bytes, Noise noise, double fraction, int record,
                  std::uint32_t cable, std::mt19937& random);

} // namespace tarvel
