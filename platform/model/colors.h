// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace platform {

// 0x00BBGGRR; values with the top bit set name colours of the desktop.
using Color = std::uint32_t;

namespace colors {
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color WindowText = 0x80000008;
inline constexpr Color ActiveBorder = 0x8000000A;
inline constexpr Color ButtonFace = 0x8000000F;
inline constexpr Color ButtonText = 0x80000012;
inline constexpr Color Black = 0x00000000;
inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Red = 0x000000FF;
inline constexpr Color Blue = 0x00FF0000;

constexpr bool IsSystem(Color c) {
    return (c & 0x80000000u) != 0;
}
constexpr int Red8(Color c) {
    return int(c & 0xFF);
}
constexpr int Green8(Color c) {
    return int((c >> 8) & 0xFF);
}
constexpr int Blue8(Color c) {
    return int((c >> 16) & 0xFF);
}
}  // namespace colors

}  // namespace platform
