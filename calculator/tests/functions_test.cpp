// SPDX-License-Identifier: MIT
// The function keys x2, 1/x, sqrt, sin, cos, tan, log and ln, the angle mode, and the values people
// know by heart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/tests/key_checks.h"

namespace calculator {
namespace {

using namespace checks;

TEST(Functions, EachFunctionKey) {
    const Case cases[] = {
        {"3 x2", "9", ""},
        {"1.5 +- x2", "2.25", ""},
        {"4 1/x", "0.25", ""},
        {"3 1/x", "0.333333333333333", ""},
        {"0 1/x", "0", "ERROR"},
        {"9 sqrt", "3", ""},
        {"2 sqrt", "1.4142135623731", ""},
        {"0 sqrt", "0", ""},
        {"4 +- sqrt", "2i", ""},
        {"2 +- sqrt", "1.4142135623731i", ""},
        {"100 log", "2", ""},
        {"1000 log", "3", ""},
        {"1 log", "0", ""},
        {"0.01 log", "-2", ""},
        {"1 +- log", "-1", "ERROR"},
        {"0 log", "0", "ERROR"},
        {"1 ln", "0", ""},
        {"10 ln", "2.30258509299405", ""},
        {"1 +- ln", "0", "ERROR"},
        {"0 ln", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

TEST(Functions, NeverTouchTheAccumulatorOrPendingOperationAndEndRepeats) {
    const Case cases[] = {
        {"2 + 9 sqrt =", "5", ""},
        {"2 * 3 x2 =", "18", ""},
        {"100 - 100 log =", "98", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"2 + 3 = x2", control::Repeat, kOff},
        {"2 + 3 = 1/x", control::Repeat, kOff},
        {"2 + 3 = sqrt", control::Repeat, kOff},
        {"2 + 3 = sin", control::Repeat, kOff},
        {"2 + 3 = cos", control::Repeat, kOff},
        {"2 + 3 = tan", control::Repeat, kOff},
        {"2 + 3 = log", control::Repeat, kOff},
        {"2 + 3 = ln", control::Repeat, kOff},
        {"2 + 9 sqrt", control::Hidd1, "2"},
        {"2 + 9 sqrt", control::Maththingy, CodeOf(Operation::Add)},
        {"1 +- log", control::Acted, kOn},
        {"0 1/x", control::Acted, kOn},
    };
    ExpectRegisters(registers);
}

TEST(Functions, AFunctionOrConstantAfterEqualsEndsTheOperation) {
    const Case cases[] = {
        {"2 + 3 = x2 =", "25", ""},
        {"2 + 3 = 90 sin =", "1", ""},
        {"2 + 3 = e =", "2.71828182845905", ""},
        {"2 + 3 = = sqrt = =", "2.82842712474619", ""},
        {"2 + 3 = x2 - 5 = =", "15", ""},
        // In the middle of an operation a function still feeds it.
        {"2 + 3 x2 =", "11", ""},
        {"2 + 3 x2 = =", "20", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"2 + 3 = x2", control::Maththingy, CodeOf(Operation::None)},
        {"2 + 3 = pi", control::Maththingy, CodeOf(Operation::None)},
        {"2 + 3 = 4 +- log", control::Maththingy, CodeOf(Operation::None)},
        {"2 + 3 x2", control::Maththingy, CodeOf(Operation::Add)},
        {"2 + 3 = mode", control::Maththingy, CodeOf(Operation::Add)},
    };
    ExpectRegisters(registers);
}

TEST(Functions, ModeKeyTogglesDegreesAndRadians) {
    const RegisterCase cases[] = {
        {"", control::Mode, kDegrees},          {"mode", control::Mode, kRadians},
        {"mode mode", control::Mode, kDegrees}, {"5 mode", control::Calc, "5"},
        {"2 + 3 = mode", control::Repeat, kOn},
    };
    ExpectRegisters(cases);
}

TEST(Functions, TrigonometryInDegrees) {
    const Case cases[] = {
        {"0 sin", "0", ""},
        {"30 sin", "0.5", ""},
        {"90 sin", "1", ""},
        {"180 sin", "0", ""},
        {"270 sin", "-1", ""},
        {"360 sin", "0", ""},
        {"450 sin", "1", ""},
        {"390 sin", "0.5", ""},
        {"90 +- sin", "-1", ""},
        {"30 +- sin", "-0.5", ""},
        {"45 sin", "0.707106781186548", ""},
        {"0 cos", "1", ""},
        {"60 cos", "0.5", ""},
        {"90 cos", "0", ""},
        {"180 cos", "-1", ""},
        {"270 cos", "0", ""},
        {"45 tan", "1", ""},
        {"30 tan", "0.577350269", ""},
        {"180 tan", "0", ""},
        {"135 tan", "-1", ""},
        {"89.9 tan", "572.957213354", ""},
    };
    ExpectDisplays(cases);
}

// The sine of pi itself is among the decimal answers (calculator/testing/answers.h).
TEST(Functions, TrigonometryInRadians) {
    const Case cases[] = {
        {"mode 0 sin", "0", ""},           {"mode 1 sin", "0.841470984807897", ""},
        {"mode 0 cos", "1", ""},           {"mode 1 cos", "0.54030230586814", ""},
        {"mode 1 tan", "1.557407725", ""}, {"mode 90 sin", "0.893996663600558", ""},
        {"mode mode 90 sin", "1", ""},
    };
    ExpectDisplays(cases);
}

TEST(Functions, RightAnglesHaveExactSinesAndCosinesAndNoTangent) {
    const Case cases[] = {
        {"90 tan", "0", "ERROR"},  {"270 tan", "0", "ERROR"}, {"90 +- tan", "0", "ERROR"},
        {"450 tan", "0", "ERROR"}, {"540 cos", "-1", ""},     {"pi / 2 = mode sin", "1", ""},
    };
    ExpectDisplays(cases);
    // tan 90 has no value, so nothing else changes: a repeat stays pending.
    const RegisterCase registers[] = {{"2 + 3 = 90 tan", control::Repeat, kOn}};
    ExpectRegisters(registers);
}

TEST(Functions, ValuesPeopleKnowShowEveryDigitRight) {
    const Case cases[] = {
        {"150 sin", "0.5", ""},
        {"60 sin", "0.866025403784439", ""},
        {"30 cos", "0.866025403784439", ""},
        {"3 sqrt", "1.73205080756888", ""},
        {"2 ln", "0.693147180559945", ""},
        {"3 log", "0.477121254719662", ""},
        {"10 lgx 2 =", "3.32192809488736", ""},
        {"7 1/x", "0.142857142857143", ""},
        {"1.1 x2", "1.21", ""},
        {"1 / 7 =", "0.142857142857143", ""},
    };
    ExpectDisplays(cases);
}

// The rows of a reference file, each split at its spaces; lines starting with # are comments.
std::vector<std::vector<std::string>> ReferenceRows(const char* path) {
    std::ifstream reference(path);
    EXPECT_TRUE(reference.is_open()) << path;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(reference, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        rows.emplace_back();
        for (std::string field; fields >> field;) rows.back().push_back(field);
    }
    return rows;
}

// Reference texts made once with bc at 60 decimal places (data/make_trig_degrees.sh): degrees,
// sine, cosine.
TEST(Functions, SineAndCosineOfEveryWholeDegreeShowTheCorrectlyRoundedValue) {
    const auto rows = ReferenceRows(TRIG_DEGREES_FILE);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        const std::string& degrees = row[0];
        for (const auto& [key, expected] : {std::pair{" sin", row[1]}, std::pair{" cos", row[2]}}) {
            Calculator calc;
            Press(calc, degrees + key);
            EXPECT_EQ(Shown(calc, control::Calc), expected) << degrees << key;
        }
    }
    EXPECT_EQ(rows.size(), 361u);
}

// Reference texts made with bc to 120 places beyond the angle's digits (data/make_trig_large.sh):
// angles up to 1E+300 typed into the display, in degrees or radians, then sine, cosine, tangent.
TEST(Functions, LargeAnglesShowTheCorrectlyRoundedSineCosineAndTangent) {
    const auto rows = ReferenceRows(TRIG_LARGE_FILE);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        const std::string& mode = row[0];
        ASSERT_TRUE(mode == "deg" || mode == "rad") << mode;
        const std::string keys = (mode == "rad" ? "mode type:" : "type:") + row[1];
        for (const auto& [key, expected] :
             {std::pair{" sin", row[2]}, std::pair{" cos", row[3]}, std::pair{" tan", row[4]}}) {
            Calculator calc;
            Press(calc, keys + key);
            const bool error = expected == kError;
            EXPECT_EQ(Shown(calc, control::Calc), error ? "0" : expected) << keys << key;
            EXPECT_EQ(Shown(calc, control::errorbox), error ? kError : "") << keys << key;
        }
    }
    EXPECT_EQ(rows.size(), 25u);
}

// Results as angles: what the display shows is the angle, 1E+200 degrees however the calculator
// holds it. Beyond 2^200 right angles only a number that short a text says exactly is one.
TEST(Functions, LargeResultsAreAnglesAsTheirTextSaysAndBeyondThatHaveNoSine) {
    const Case cases[] = {
        {"10 ^ 200 = sin", "-0.984807753012208", ""},
        {"mode 10 ^ 100 = sin", "-0.372376123661277", ""},
        {"mode 10 ^ 40 = cos", "-0.821898891907024", ""},
        {"10 ^ 60 = * 9 = tan", "0", ""},
        {"mode type:1E-41 sin", "1E-41", ""},
        {"2 ^ 700 = sin", "0", "ERROR"},
        {"mode 2 ^ 700 = cos", "0", "ERROR"},
        {"mode 1 / 3 = * type:1E80 = tan", "0", "ERROR"},
        {"type:123456789012345678901234567890123456789012345678901234567890123456789012345 sin",
         "0", "ERROR"},
    };
    ExpectDisplays(cases);
    // An angle without a sine changes nothing but the display and the error.
    const RegisterCase registers[] = {
        {"2 + 3 = 2 ^ 700 = sin", control::Repeat, kOn},
        {"2 ^ 700 = sin", control::Crunch, "700"},
    };
    ExpectRegisters(registers);
}

}  // namespace
}  // namespace calculator
