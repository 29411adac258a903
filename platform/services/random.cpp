// SPDX-License-Identifier: MIT
#include "platform/services/random.h"

namespace platform {

float RandomSequence::NextRandom() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + kIncrement;
    const auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    const std::uint32_t bits = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return float(bits >> 8) / 16777216.0f;
}

}  // namespace platform
