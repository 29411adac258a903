// SPDX-License-Identifier: MIT
// What the display writes: typed decimals exact, what is zero to working precision as 0, the
// longest texts, and the exact value behind a rounded display.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/tests/key_checks.h"

namespace calculator {
namespace {

using namespace checks;

TEST(DisplayText, TypedDecimalsAreExactAndWhatCancelsShowsZero) {
    ExpectDisplays(testing::kDecimalAnswers);
}

// Zero to working precision is a sum or difference below 1E-40 of its larger operand, or an
// angle that close to a multiple of a right angle; anything larger keeps every digit.
TEST(DisplayText, OnlyWhatIsZeroToWorkingPrecisionBecomesZero) {
    const Case cases[] = {
        {"type:1E-20 + 1 - 1 =", "1E-20", ""},
        {"type:1E-39 + 1 - 1 =", "1E-39", ""},
        {"type:1E-41 + 1 - 1 =", "0", ""},
        {"type:1E-41 + type:1E-41 - type:2E-41 =", "0", ""},
        {"type:1E-300 - type:1E-300 =", "0", ""},
        {"type:3E-300 - type:1E-300 =", "2E-300", ""},
        {"0.1 + 0.2 - 0.3 =", "0", ""},
        {"0.3 - 0.1 - 0.2 =", "0", ""},
        {"1 / 3 = * 3 - 1 =", "0", ""},
        {"2 sqrt * 2 sqrt - 2 =", "0", ""},
        // Right angles in radians: sine, cosine and tangent as in degrees.
        {"mode pi cos", "-1", ""},
        {"mode pi tan", "0", ""},
        {"mode pi / 2 = cos", "0", ""},
        {"mode pi / 2 = sin", "1", ""},
        {"mode pi * 3 = cos", "-1", ""},
        {"mode pi * 1000 = sin", "0", ""},
        {"mode pi +- / 2 = sin", "-1", ""},
        {"mode 3.14159265358979 sin", "3.23846264338328E-15", ""},
        {"mode 1.5707963267949 tan", "-295790719553274", ""},
        // A negative base takes an exponent that is whole to working precision.
        {"2 +- ^ 2 sqrt x2 =", "4", ""},
        {"2 +- ^ 3 1/x 1/x =", "-8", ""},
        {"2 +- ^ 0.5 =", "0", "ERROR"},
        {"2 +- ^ type:2.0000000000000000000000000000000000001 =", "0", "ERROR"},
        // Degrees: the nearest multiple of 90 comes off exactly.
        {"0.1 * 900 = tan", "0", "ERROR"},
        {"type:90.00000000000000000001 tan", "-5.72957795130823E+21", ""},
        {"type:1E20 sin", "-0.984807753012208", ""},
        {"type:1E20 + 30 = sin", "-0.766044443118978", ""},
    };
    ExpectDisplays(cases);
}

TEST(DisplayText, TheLongestDisplaysAreWhatKeysWrite) {
    const Case cases[] = {
        {"type:-0.000123456789012345 =", "-0.000123456789012345", ""},
        {"type:-123456789012345 =", "-123456789012345", ""},
        {"type:-12345678901234.5 =", "-12345678901234.5", ""},
        {"1 +- / 30000 =", "-3.33333333333333E-05", ""},
        {"3 +- ^ 211 =", "-4.7052721287395E+100", ""},
        {"type:-1.7976931348623157E+308 =", "-1.7976931348623E+308", ""},
    };
    ExpectDisplays(cases);
    for (const auto& c : cases)
        EXPECT_NE(std::ranges::find(testing::kLongestDisplays, std::string_view(c.display)),
                  std::end(testing::kLongestDisplays))
            << c.display;
}

TEST(DisplayText, KeysReadTheExactResultBehindTheDisplay) {
    const Case cases[] = {
        {"2 sqrt * 2 sqrt =", "2", ""},
        {"10 ln / 10 ln =", "1", ""},
        // Edited or typed, the text is the value.
        {"1 / 3 = type:0.333333333333333 * 3 =", "0.999999999999999", ""},
        {"1 / 3 = CE * 3 =", "0", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"3 1/x 5", control::Calc, "5"},
    };
    ExpectRegisters(registers);
    const RegisterCase exact[] = {
        {"2 + 3 1/x =", control::Crunch,
         "0.333333333333333333333333333333333333333333333333333333333333"},
    };
    ExpectRegistersBeginWith(exact);
}

}  // namespace
}  // namespace calculator
