// SPDX-License-Identifier: MIT
#pragma once

// Everyday key sequences and what anyone checking with pencil or another calculator expects on
// the display after the last key. The model tests and the real window both answer them.
namespace calculator::testing {

struct Answer {
    const char* keys;
    const char* display;
};

inline constexpr Answer kEverydayAnswers[] = {
    {"2 + 3 = x2 + 1 =", "26"},
    {"2 + 3 = pi * 2 =", "6.28318530717959"},
    {"10 - 4 = sin + 0 =", "0.104528463267653"},
    {"2 * 3 = x2 =", "36"},
    {"12 . +- 5", "-12.5"},
    {"1 . 0 +- 5", "-1.05"},
    {"0 . +- 5", "-0.5"},
    {"7 = 5 =", "5"},
    {"8 lgx 2 = =", "1.58496250072116"},
    {"100 lgx 10 = =", "0.301029995663981"},
    {"pi * 2 =", "6.28318530717959"},
    {"1 / 3 = * 3 =", "1"},
    {"2 sqrt x2", "2"},
    {"45 sin x2", "0.5"},
    {"1 +- / 30000 =", "-3.33333333333333E-05"},
    {"3 +- ^ 211 =", "-4.7052721287395E+100"},
};

// The longest text of each form the display writes: plain small, plain whole, plain with a
// fraction, and with two- and three-digit exponents.
inline constexpr const char* kLongestDisplays[] = {
    "-0.000123456789012345", "-123456789012345",      "-12345678901234.5",
    "-3.33333333333333E-05", "-4.7052721287395E+100", "-1.7976931348623E+308",
};

}  // namespace calculator::testing
