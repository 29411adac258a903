// SPDX-License-Identifier: MIT
#pragma once

// Everyday key sequences and what anyone checking with pencil or another calculator expects on
// the display after the last key. The model tests and the real window both answer them.
namespace calculator::testing {

struct Answer {
    const char* keys;
    const char* display;
    const char* error = "";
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

// Sums of money and checks that cancel, typed decimals near the display's last digit, and
// angles at and near right angles: every digit shown is the exact answer's, and what is zero
// to working precision shows 0. Degrees unless "mode" switches to radians.
inline constexpr Answer kDecimalAnswers[] = {
    {"10000.1 - 10000 =", "0.1"},
    {"123456.789 - 123456 =", "0.789"},
    {"1000000.1 - 1000000 =", "0.1"},
    {"9.95 * 3 - 29.85 =", "0"},
    {"3.22 - 2.6 - 0.62 =", "0"},
    {"1.1 - 1 - 0.1 =", "0"},
    {"0.1 x2 - 0.01 =", "0"},
    {"1 - 3 1/x = = =", "0"},
    {"2 sqrt x2 - 2 =", "0"},
    {"45 sin x2 - 0.5 =", "0"},
    {"mode pi sin", "0"},
    {"mode pi / 2 = tan", "0", "ERROR"},
    {"pi - 3.14159265358979 =", "3.23846264338328E-15"},
    {"1 / 3 = - 0.333333333333333 =", "3.33333333333333E-16"},
    {"1.0000000000000001 - 1 =", "1E-16"},
    {"89.9999999 tan", "572957795.130823"},
    {"359.9999 sin", "-1.74532925199344E-06"},
    {"1.0001 ^ 10000 =", "2.71814592682522"},
    {"48927315 x2", "2.39388215310923E+15"},
    {"10 ^ 320 +- =", "1E-320"},
};

// Entry: "C" and "CE" start a fresh one, the sign after an operator belongs to the right
// operand, lgx chains like the other operators, and a display edited by hand or pasted into is
// an entry, its number read as people copy numbers. "type:TEXT" puts TEXT in the display as a
// paste over it ("\s" a space, "\n" a line end).
inline constexpr Answer kEntryAnswers[] = {
    {"2 + 3 = C +- 4", "-4"},
    {"2 + 3 = CE +- 4", "-4"},
    {"7 + CE +- 2 =", "5"},
    {"pi C +- 4", "-4"},
    {"3 x2 C +- . 5", "-0.5"},
    {"7 + +- 2 =", "5"},
    {"7 * +- 2 =", "-14"},
    {"5 + 3 lgx 2 =", "3"},
    {"2 * 50 lgx 10 =", "2"},
    {"100 lgx 10 lgx 10 =", "0.301029995663981"},
    {"2 + 3 = type:12 3", "123"},
    {"125 + 0 = type:12 3", "123"},
    {"5 type: + 3 =", "3"},
    {"type:1,5 * 2 =", "3"},
    {"type:\\s42\\s x2", "1764"},
    {"type:42\\n x2", "1764"},
    {"type:\u22125 x2", "25"},
    {"type:1,234.5 + 0 =", "1234.5"},
    {"type:12\\s345 + 0 =", "12345"},
    {"type:1\\s234,5 + 0 =", "1234.5"},
};

// The same on the real window's keyboard: "keys:TEXT" types TEXT where the focus is, "End",
// "Backspace" and "Ctrl+A" are those keys; a click on a calculator key leaves the focus in the
// display, where each sequence starts.
inline constexpr Answer kKeyboardAnswers[] = {
    {"2 + 3 = type:12 keys:3", "123"},      {"125 + 0 = End Backspace keys:3", "123"},
    {"keys:5 Backspace + 3 =", "3"},        {"5 keys:\\s+\\s2\\s=", "7"},
    {"keys:123 Ctrl+A keys:7", "7"},        {"keys:125 Home keys:9 + 1 =", "9126"},
    {"keys:125 Left keys:.5 =", "12.55"},   {"keys:2+3= Ctrl+A keys:8*2=", "16"},
    {"9 keys:\\s\\s+\\s\\s1\\s\\s=", "10"},
};

// The longest text of each form the display writes: plain small, plain whole, plain with a
// fraction, and with two- and three-digit exponents.
inline constexpr const char* kLongestDisplays[] = {
    "-0.000123456789012345", "-123456789012345",      "-12345678901234.5",
    "-3.33333333333333E-05", "-4.7052721287395E+100", "-1.7976931348623E+308",
};

}  // namespace calculator::testing
