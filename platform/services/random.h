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

// A generator of its own for what the programs add to the described games (the computer's
// fleet, the opponents' choices): seeded, so that each launch plays differently and a test can
// play one seed again. It leaves the unseeded sequence above, which the described games draw
// from, where it is.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed);
    std::uint32_t Next();
    // A whole number from 0 to n - 1, each equally likely; n at least 1.
    int Below(int n);

  private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// A seed that differs from launch to launch: from the system's entropy and the clock.
std::uint64_t ClockSeed();

}  // namespace platform
