// SPDX-License-Identifier: MIT
#include "platform/services/random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

// One step of PCG32 (XSH RR): the next 32 bits from `state`, which moves on.
std::uint32_t Pcg32(std::uint64_t& state, std::uint64_t increment) {
    const std::uint64_t old = state;
    state = old * kMultiplier + increment;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

float RandomSequence::NextRandom() {
    const std::uint32_t bits = Pcg32(state_, kIncrement);
    return float(bits >> 8) / 16777216.0f;
}

SeededRandom::SeededRandom(std::uint64_t seed) {
    // PCG's own seeding: the stream from the seed too, so that near seeds run apart.
    increment_ = (seed << 1u) | 1u;
    Pcg32(state_, increment_);
    state_ += seed ^ 0x9E3779B97F4A7C15ULL;
    Pcg32(state_, increment_);
}

std::uint32_t SeededRandom::Next() {
    return Pcg32(state_, increment_);
}

int SeededRandom::Below(int n) {
    // Draws past the largest multiple of n are drawn again, so that no number is favoured.
    const auto range = std::uint32_t(n);
    const std::uint32_t limit = std::uint32_t(-range) % range;  // 2^32 mod n
    std::uint32_t bits = Next();
    while (bits < limit) bits = Next();
    return int(bits % range);
}

std::uint64_t ClockSeed() {
    auto seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device entropy;
        seed ^= (std::uint64_t(entropy()) << 32u) ^ entropy();
    } catch (...) {
        // No entropy to be had: the clock alone still differs from launch to launch.
    }
    return seed;
}

}  // namespace platform
