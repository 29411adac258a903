// SPDX-License-Identifier: MIT
// ERROR: operations without a value, results beyond the numbers the calculator holds, and
// display text that is no number.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/tests/key_checks.h"

namespace calculator {
namespace {

using namespace checks;

// Each case is the keys pressed, the display they end with and the error label's text. "5 / 0 = 7
// + 2 =" shows that keys after a failure still calculate, giving 9, while the label keeps "ERROR".
// Of these cases, only "C" empties the label.
TEST(Errors, FailedOperationsShowZeroAndErrorUntilClear) {
    const Case cases[] = {
        {"5 / 0 =", "0", "ERROR"},         {"5 / 0 = C", "0", ""},
        {"5 / 0 = 7 + 2 =", "9", "ERROR"}, {"5 / 0 +", "0", "ERROR"},
        {"8 lgx 1 =", "0", "ERROR"},       {"8 lgx 0 =", "0", "ERROR"},
        {"8 lgx 2 +- =", "0", "ERROR"},    {"0 lgx", "0", "ERROR"},
        {"5 +- lgx", "0", "ERROR"},        {"5 / 0 = =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

TEST(Errors, ResultsWithoutAValueShowErrorAndKeepThePendingOperation) {
    // Here "8 +- ^ 0.5" raises a negative base to a fractional exponent, and 1e300 * 1e300 goes
    // beyond the doubles. Both fail at "=" and also at a chaining operator, a function key or a
    // repeated "=".
    const Case cases[] = {
        {"8 +- ^ 0.5 =", "0", "ERROR"},
        {"0 ^ 1 +- =", "0", "ERROR"},
        {"type:1e300 * type:1e300 =", "0", "ERROR"},
        {"type:1e300 * type:1e300 *", "0", "ERROR"},
        {"type:1e300 x2", "0", "ERROR"},
        {"type:1e-320 1/x", "0", "ERROR"},
        {"type:1e308 + type:1e308 =", "0", "ERROR"},
        {"type:1e200 * type:1e100 = =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
    // The failed "=" changes nothing else: the operation is still pending and not yet repeated.
    const RegisterCase registers[] = {
        {"8 +- ^ 0.5 =", control::Repeat, kOff},
        {"8 +- ^ 0.5 =", control::Crunch, "0"},
        {"8 +- ^ 0.5 =", control::Maththingy, CodeOf(Operation::Power)},
        {"8 +- ^ 0.5 =", control::Hidd1, "-8"},
    };
    // Hidd1 still holding "-8" shows that the first operand outlives the failed "=", next to the
    // pending power code.
    ExpectRegisters(registers);
}

// A result beyond the largest double, at "=", at an operator that chains or at a function,
// finishes as a division by zero there does: display 0, "ERROR", and the keys after it go on
// from the same state.
TEST(Errors, AnOverflowFinishesAsADivisionByZeroDoes) {
    const Case cases[] = {
        {"2 ^ 1024 = +-", "0", "ERROR"},
        {"10 ^ 400 = + 1 =", "1", "ERROR"},
        {"10 +- ^ 401 =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
    // Each pair holds two key sequences that fail at the same step: one by overflowing and one by
    // dividing by zero. Both must leave the same state.
    struct Alike {
        const char* overflow;
        const char* byZero;
    };
    const Alike pairs[] = {
        {"2 ^ 1024 =", "5 / 0 ="},
        {"2 ^ 1024 = +-", "5 / 0 = +-"},
        {"10 ^ 400 = + 1 =", "5 / 0 = + 1 ="},
        {"10 ^ 400 = 7", "5 / 0 = 7"},
        {"type:1e300 * type:1e300 + 2 =", "5 / 0 + 2 ="},
        {"type:1e300 * type:1e300 + +-", "5 / 0 + +-"},
        {"type:1e300 x2", "0 1/x"},
        {"2 + 3 = type:1e300 x2 =", "2 + 3 = 0 1/x ="},
        {"type:1e200 x2 5", "0 1/x 5"},
    };
    // The display and the error label are in this list too, so the two runs must agree on what is
    // shown as well as on the hidden registers.
    constexpr std::string_view kState[] = {
        control::Calc,  control::errorbox, control::Acted,     control::Repeat,
        control::store, control::Taken,    control::CalcExact,
    };
    // Each pair runs on two fresh calculators. The overflow side must show "ERROR" itself, so two
    // runs that both failed to report an error cannot pass just by matching each other.
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair.overflow) + " as " + pair.byZero);
        Calculator overflow;
        Calculator byZero;
        Press(overflow, pair.overflow);
        Press(byZero, pair.byZero);
        EXPECT_EQ(Shown(overflow, control::errorbox), "ERROR");
        for (std::string_view name : kState)
            EXPECT_EQ(Shown(overflow, name), Shown(byZero, name)) << name;
    }
}

// The largest double and the smallest subnormal one are numbers; just beyond them, a result has
// no value or is 0.
TEST(Errors, TheEndsOfTheDoublesRangeAreNumbers) {
    // Worked numbers: 9007199254740991 is 2^53 - 1, and times 2^971 it gives the largest double.
    // 2^53 times 2^971 is 2^1024, beyond range, so ERROR. 2^-1074 is the smallest subnormal.
    // 2^-1075 lies halfway between it and 0, and it rounds to 0 with no error, as halving the
    // subnormal does.
    const Case cases[] = {
        {"2 ^ 971 = * 9007199254740991 =", "1.7976931348623E+308", ""},
        {"2 ^ 1074 +- =", "4.9406564584125E-324", ""},
        {"type:1.7976931348623157E308 =", "1.7976931348623E+308", ""},
        {"2 ^ 971 = * 9007199254740992 =", "0", "ERROR"},
        {"2 ^ 1075 +- =", "0", ""},
        {"2 ^ 1074 +- = / 2 =", "0", ""},
    };
    ExpectDisplays(cases);
}

// Every unreadable text is tried with every key that reads the display. "6 + 2 = mode" first puts
// values other than the start values into the registers and the angle mode, so a key that reset
// them would be caught.
TEST(Errors, KeysThatReadTextThatIsNoNumberShowErrorAndChangeNothingElse) {
    constexpr std::string_view kRegisters[] = {control::Hidd1, control::Maththingy, control::store,
                                               control::Acted, control::Crunch,     control::Repeat,
                                               control::Mode};
    const char* bad[] = {"abc", "1e999", "nan", "--5", "2i", "1..", ".", "inf", "0x10", "1,2,3"};
    const char* readers[] = {"+",  "-",   "*",    "/",   "^",   "lgx", "=",   "+-",
                             "x2", "1/x", "sqrt", "sin", "cos", "tan", "log", "ln"};
    for (const char* text : bad) {
        for (const char* key : readers) {
            SCOPED_TRACE(std::string("type:") + text + " " + key);
            Calculator calc;
            Press(calc, "6 + 2 = mode");
            // The text goes straight into the display, not through the digit keys, so it can be
            // something no key sequence could write.
            calc.form().edit(control::Calc, text);
            // The snapshot is taken after the edit, so the comparison covers only what the reading
            // key changed.
            std::vector<std::string> before;
            for (std::string_view name : kRegisters) before.push_back(Shown(calc, name));
            Press(calc, key);
            EXPECT_EQ(Shown(calc, control::Calc), "0");
            EXPECT_EQ(Shown(calc, control::errorbox), "ERROR");
            for (size_t i = 0; i < std::size(kRegisters); ++i)
                EXPECT_EQ(Shown(calc, kRegisters[i]), before[i]) << kRegisters[i];
        }
    }
}

// "1e3", "+5" and ".5" are texts that "=" accepts as numbers. "4 +- sqrt + 1 =" gives 1 with ERROR
// still shown, so a failed function does not stop the keys after it. "C" clears the display even
// when it holds "1e999".
TEST(Errors, EqualsReadsTypedNumbersAndGivesErrorOnAnyOtherText) {
    const Case cases[] = {
        {"4 +- sqrt =", "0", "ERROR"},
        {"4 +- sqrt + 1 =", "1", "ERROR"},
        {"2 + type:abc = 3 =", "5", "ERROR"},
        {"type:abc 5 =", "0", "ERROR"},
        {"type:1e3 =", "1000", ""},
        {"type:+5 =", "5", ""},
        {"type:.5 =", "0.5", ""},
        {"type:1e999 C", "0", ""},
    };
    ExpectDisplays(cases);
}

}  // namespace
}  // namespace calculator
