// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// The program's pseudo-random sequence. It always starts at the same place, so every launch
// draws the same values. Values are k / 2^24, single-precision numbers uniform in [0, 1).
class RandomSequence {
  public:
    float NextRandom();

  private:
    // PCG32 (XSH RR) with a fixed state and stream.
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
    static constexpr std::uint64_t kIncrement = 0xDA3E39CB94B95BDBULL;
};

}  // namespace platform
