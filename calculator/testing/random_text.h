// SPDX-License-Identifier: MIT
#pragma once

#include <random>
#include <string>
#include <string_view>

// Text a person might type, paste or mistype into the display: nothing, huge numbers, words
// the conversions must refuse, other scripts' digits, and random characters.
namespace calculator::testing {

inline constexpr std::string_view kAwkward[] = {
    "",
    "1e999",
    "-1e999",
    "1e-999",
    "nan",
    "NaN",
    "-nan",
    "inf",
    "-inf",
    "Infinity",
    "--5",
    "+-5",
    "++5",
    "-",
    "+",
    ".",
    "..",
    "1..",
    "1.2.3",
    "0x1A",
    "0x1p3",
    " 5",
    "5 ",
    "1,5",
    "1e",
    "1e+",
    "e5",
    "E",
    "\u0661\u0662\u0663",
    "\uFF11\uFF12",
    "\u03C0",
    "\u221A2",
    "2i",
    "-0",
    "+0",
    "-0.0",
    "0.0000",
    "00000",
    "1.7976931348623157e308",
    "1.7976931348623159e308",
    "-1.7976931348623157E+308",
    "4.9e-324",
    "2.2250738585072014e-308",
    "9007199254740993",
    "1E+15",
    "1E-05",
    "000123",
    "1e400",
    "\t",
    "5\n",
    "\u00B05",
    "1\u00A0000",
    "1_000",
    "3.14159265358979323846264338327950288",
    "0.1e1",
    "+.5",
    "-.5e-3",
    "5.",
    "1e-5",
    "123456789012345678901234567890",
    "1e308",
    "-1e308",
    "90",
    "180",
    "-270",
    "45",
    "0.5",
    // Numbers as people copy them, and near misses.
    " 42 ",
    "42\n",
    "\u22125",
    "\u22121.5E\u221203",
    "1,234.5",
    "12 345",
    "1 234,5",
    "1\u2009234\u2009567.25",
    "-0,25",
    "1,234,567",
    "1.234,5",
    "12 34",
    "1 , 5",
};

// One of those texts, at random. maxCodePoint keeps typing through a real keyboard to the Basic
// Multilingual Plane.
std::string RandomText(std::mt19937_64& random, char32_t maxCodePoint = 0x10FFFF);

}  // namespace calculator::testing
