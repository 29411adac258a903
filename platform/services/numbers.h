// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers kept as text in captions and text boxes. Every conversion here is independent of the
// process locale: "." is the decimal separator whatever the environment says.
namespace platform {

// Decimal text: optional sign, digits with at most one ".", optional exponent ("1.5E+20").
// Empty text, "inf", "nan", hexadecimal, trailing junk and values beyond the double range
// give no number; values too small for a double read as zero.
std::optional<double> TextToNumber(std::string_view text);

// The same text read in extended precision (long double), within the range of a double.
std::optional<long double> TextToExtended(std::string_view text);

// A value beyond the largest double has none; one below the smallest normal double becomes
// what a double would hold (0 where a double underflows to 0).
std::optional<long double> WithinDoubleRange(long double value);

// At most 15 significant digits (14 where the exponent has three digits), no trailing zeros.
// Magnitudes from 1E-04 to below 1E+15 are plain decimals (integers without a point); others
// take an exponent: 1.5E+20, 1E-05. No text is longer than 21 characters. Minus zero gives
// "0". A value that is not finite gives text that TextToNumber rejects.
std::string NumberToText(double value);
std::string NumberToText(long double value);

// The shortest text that reads back to exactly the same value.
std::string NumberToRoundTripText(double value);
std::string NumberToRoundTripText(long double value);

std::optional<std::int16_t> TextToInteger(std::string_view text);
std::string IntegerToText(int value);

// Nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value);

// Rounded to the given number of decimal places, halves to even.
double Round(double value, int places);
long double Round(long double value, int places);

}  // namespace platform
