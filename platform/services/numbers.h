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
// Only the form: empty text, "inf", "nan", hexadecimal and trailing junk are none.
bool IsDecimalText(std::string_view text);

// Decimal text (IsDecimalText) as a double. Values beyond the double range give no number;
// values too small for a double read as zero.
std::optional<double> TextToNumber(std::string_view text);

// The number a person means by text typed or pasted into a box, as decimal text
// (IsDecimalText), or none. Spaces, no-break and thin spaces, tabs and line ends around it go;
// a Unicode minus (U+2212) is "-"; a single comma with no point is the decimal point ("1,5");
// spaces, no-break and thin spaces, and, where a point is present, commas between groups of
// three digits are group separators ("12 345", "1,234.5", "1 234,5"). Empty text means 0.
// Everything else stays as typed ("+5", "3.", "1.5E+20"): text that is still no number is none.
std::optional<std::string> TypedNumberText(std::string_view text);

// A number laid out as NumberToText writes it, from its significant digits (at least one, no
// trailing zeros) and the power of ten of the first: ("15", 20) gives 1.5E+20, ("25", -1)
// gives 0.25. Magnitudes from 1E-04 to below 1E+15 are plain decimals (integers without a
// point); others take an exponent of at least two digits.
std::string DecimalText(bool negative, std::string_view digits, int exponent);

// At most 15 significant digits (14 where the exponent has three digits), laid out by
// DecimalText: 1.5E+20, 1E-05, 0.0001. No text is longer than 21 characters. Minus zero gives
// "0". A value that is not finite gives text that TextToNumber rejects.
std::string NumberToText(double value);

// The shortest text that reads back to exactly the same value.
std::string NumberToRoundTripText(double value);

std::optional<std::int16_t> TextToInteger(std::string_view text);
std::string IntegerToText(int value);

// A count kept as text, as IntegerToText writes one from 0 up ("0", "112"): digits only, no
// sign, no leading zero. None for anything else, or beyond an int.
std::optional<int> TextToCount(std::string_view text);

// Nearest integer, halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value);

// Rounded to the given number of decimal places, halves to even.
double Round(double value, int places);

}  // namespace platform
