// SPDX-License-Identifier: MIT
// The operators + - x / ^ lgx and "=": each one, chains of them, "=" again, and the registers
// they leave.
#include <gtest/gtest.h>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/tests/key_checks.h"

namespace calculator {
namespace {

using namespace checks;

// Each case gives the keys, the final display, and a third field that is empty on success. There
// is one operator and "=" per case, so each result is that operation alone. In "2 ^ 1 +- =" the
// right operand becomes -1 before "=", giving 2^-1 = 0.5. "0 ^ 0 =" gives 1 rather than failing.
TEST(Operations, EachOperationAndEquals) {
    const Case cases[] = {
        {"2 + 3 =", "5", ""},
        {"6 - 8 =", "-2", ""},
        {"6 * 7 =", "42", ""},
        {"1 / 4 =", "0.25", ""},
        {"1 / 3 =", "0.333333333333333", ""},
        {"2 ^ 10 =", "1024", ""},
        {"2 ^ 0.5 =", "1.4142135623731", ""},
        {"2 ^ 1 +- =", "0.5", ""},
        {"0 ^ 0 =", "1", ""},
        {"1000 lgx 10 =", "3", ""},
        {"0.5 lgx 2 =", "-1", ""},
        {"type:1e20 * type:1e20 =", "1E+40", ""},
        {"type:1e-20 * 1 =", "1E-20", ""},
    };
    ExpectDisplays(cases);
}

// Answers anyone checks with pencil or another calculator.
TEST(Operations, EverydaySequencesGiveTheRightAnswer) {
    // The shared table is checked the same way as the local cases, key string against final
    // display.
    ExpectDisplays(testing::kEverydayAnswers);
}

// The second string is the display after each key in turn, with a typed number counted digit by
// digit. In "100 lgx 10 =", the digits show 1, 10 and 100, lgx leaves 100 shown, then 1 and 10 are
// typed, and "=" shows the base-10 logarithm of 100, which is 2.
TEST(Operations, WorkedSequencesShowTheseDisplaysKeyByKey) {
    const Worked cases[] = {
        {"2 + 3 = = =", "2 2 3 5 8 11"},
        {"2 + 3 = * 4 =", "2 2 3 5 5 4 20"},
        {"100 lgx 10 =", "1 10 100 100 1 10 2"},
    };
    ExpectDisplaysKeyByKey(cases);
}

// A repeated "=" applies the last operator and right operand again to the shown result, so "9 - 2
// = = =" goes 7, 5, 3. A number typed after "=" becomes the new left operand: "2 + 3 = 4 =" is 4 +
// 3 = 7, and one more "=" gives 10.
TEST(Operations, EqualsAgainRepeatsTheLastOperationWithTheSameOperand) {
    const Case cases[] = {
        {"2 * 3 = =", "18", ""},  {"9 - 2 = = =", "3", ""},    {"2 ^ 2 = =", "16", ""},
        {"2 + 3 = 4 =", "7", ""}, {"2 + 3 = 4 = =", "10", ""},
    };
    ExpectDisplays(cases);
}

// With nothing pending, "=" shows the entry as read, so "type:007.50" shows 7.5 and a bare "="
// shows 0. C drops the remembered "+ 3", which is why "C 2 + 3 = C 4 =" stays 4 rather than
// becoming 7.
TEST(Operations, EqualsWithoutAnOperationShowsTheEntry) {
    const Case cases[] = {
        {"7 =", "7", ""},
        {"=", "0", ""},
        {"7 = =", "7", ""},
        {"7 = 5 = =", "5", ""},
        {"7 = 5 = 3 =", "3", ""},
        {"type:007.50 =", "7.5", ""},
        {"C 2 + 3 = C 4 =", "4", ""},
    };
    ExpectDisplays(cases);
}

// There is no precedence: each operator key first completes the pending operation, left to right.
// So "9 - 4 * 3 =" is (9 - 4) * 3 = 15 rather than -3, and "8 / 2 ^ 2 =" is 4 ^ 2 = 16.
TEST(Operations, AChainedOperatorFinishesThePendingOperationFirst) {
    const Worked cases[] = {
        {"10 + 3 - 4 =", "1 10 10 3 13 4 9"},
        {"2 ^ 3 + 1 =", "2 2 3 8 1 9"},
        {"9 - 4 * 3 =", "9 9 4 5 3 15"},
        {"8 / 2 ^ 2 =", "8 8 2 4 2 16"},
        {"6 * 2 / 4 =", "6 6 2 12 4 3"},
        // The same operation twice.
        {"10 - 3 - 2 =", "1 10 10 3 7 2 5"},
        {"2 + +", "2 2 4"},
        // A successful lgx holds its left operand, so the next operator finishes it.
        {"100 lgx 10 + 5 =", "1 10 100 100 1 10 2 5 7"},
    };
    ExpectDisplaysKeyByKey(cases);
    // A repeated operator uses the shown value as both operands, so "2 + +" is 2 + 2 and "3 * *"
    // is 3 * 3. An operator pressed after "=" starts from the result, so "2 + 3 = + 1 =" is 5 + 1.
    const Case chained[] = {
        {"2 + +", "4", ""},
        {"3 * *", "9", ""},
        {"2 + 3 = + 1 =", "6", ""},
    };
    ExpectDisplays(chained);

    // When the operation an operator completes fails, such as dividing by zero or taking a
    // logarithm to base 1 or 0, ERROR stays set through the keys that follow. The display then
    // shows 0 or, as in "8 lgx 1 + 2 =", the last number typed.
    const Case errors[] = {
        {"6 / 0 * 2 =", "0", "ERROR"},
        {"8 lgx 1 + 2 =", "2", "ERROR"},
        {"8 lgx 0 *", "0", "ERROR"},
    };
    ExpectDisplays(errors);
    // After "10 + 3 -", Hidd1 already holds the finished 13, Maththingy holds the new operator's
    // code and Repeat is off. store is on after a successful lgx, even one following C, and stays
    // off where lgx refuses a 0.
    const RegisterCase registers[] = {
        {"100 lgx", control::store, kOn},
        {"C 100 lgx", control::store, kOn},
        {"0 lgx", control::store, kOff},
        {"10 + 3 -", control::Hidd1, "13"},
        {"10 + 3 -", control::Maththingy, CodeOf(Operation::Subtract)},
        {"10 + 3 -", control::Repeat, kOff},
    };
    ExpectRegisters(registers);
}

// lgx takes the shown value as its left operand like any other operator. "5 + 3 lgx 2 =" first
// finishes 5 + 3 = 8, then takes the base-2 logarithm of 8, which is 3. A second lgx takes the
// logarithm of the last result, so the base-10 logarithm of 2 gives 0.301029995663981.
TEST(Operations, LgxChainsLikeTheOtherOperators) {
    const Worked cases[] = {
        {"5 + 3 lgx 2 =", "5 5 3 8 2 3"},
        {"2 * 50 lgx 10 =", "2 2 5 50 100 1 10 2"},
        {"100 lgx 10 lgx 10 =", "1 10 100 100 1 10 2 1 10 0.301029995663981"},
        {"2 + 3 = 8 lgx 2 =", "2 2 3 5 8 8 2 3"},
    };
    ExpectDisplaysKeyByKey(cases);
    // A left operand at or below zero fails, leaving the pending operation and the accumulator.
    const Case errors[] = {
        {"2 - 5 lgx", "0", "ERROR"},
        {"6 / 0 lgx", "0", "ERROR"},
        {"2 - 2 lgx", "0", "ERROR"},
    };
    ExpectDisplays(errors);
    // A successful lgx replaces the pending operation with BaseLog and sets store, while a failed
    // one leaves the subtraction and its 2 in place.
    const RegisterCase registers[] = {
        {"2 - 5 lgx", control::Hidd1, "2"},
        {"2 - 5 lgx", control::Maththingy, CodeOf(Operation::Subtract)},
        {"5 + 3 lgx", control::Maththingy, CodeOf(Operation::BaseLog)},
        {"5 + 3 lgx", control::store, kOn},
    };
    ExpectRegisters(registers);
}

// Each "=" applies the same base to the last result: 256 lgx 2 gives 8, then 3, then log2 3 =
// 1.58496250072116. The chain fails once a result is one lgx refuses, such as -1 from 0.5 or 0
// from 1.
TEST(Operations, RepeatedEqualsOfLgxTakesTheLogarithmAgain) {
    const Case cases[] = {
        {"256 lgx 2 = = =", "1.58496250072116", ""},
        {"0.5 lgx 2 = =", "0", "ERROR"},
        {"1 lgx 10 = =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

// After "2 + 3 =", the operation and its right operand stay for a repeat: Repeat is on and Crunch
// holds 3 exactly as typed, so "3." stays "3.". An operator after "=" turns Repeat off and makes
// the result, 5, the new left operand in Hidd1.
TEST(Operations, RegistersAfterOperatorsAndEquals) {
    const RegisterCase cases[] = {
        {"7 +", control::Hidd1, "7"},
        {"7 +", control::Maththingy, CodeOf(Operation::Add)},
        {"7 -", control::Maththingy, CodeOf(Operation::Subtract)},
        {"7 *", control::Maththingy, CodeOf(Operation::Multiply)},
        {"7 /", control::Maththingy, CodeOf(Operation::Divide)},
        {"7 ^", control::Maththingy, CodeOf(Operation::Power)},
        {"7 lgx", control::Maththingy, CodeOf(Operation::BaseLog)},
        {"7 +", control::store, kOn},
        {"7 +", control::Acted, kOn},
        {"7 +", control::Calc, "7"},
        {"2 + 3 =", control::Crunch, "3"},
        {"2 + 3 =", control::Repeat, kOn},
        {"2 + 3 =", control::Hidd1, "2"},
        {"2 + 3 =", control::Maththingy, CodeOf(Operation::Add)},
        {"2 + 3 =", control::store, kOn},
        {"2 + 3 =", control::Acted, kOn},
        {"2 + 3 = +", control::Repeat, kOff},
        {"2 + 3 = +", control::Hidd1, "5"},
        {"2 + 3 +", control::Hidd1, "5"},
        {"2 + 3 = = =", control::Crunch, "3"},
        {"2 + type:3. =", control::Crunch, "3."},
        // A failed left operand of lgx leaves the pending operation.
        {"2 + 3 = 0 lgx", control::Maththingy, CodeOf(Operation::Add)},
        {"2 + 3 = 0 lgx", control::Hidd1, "2"},
        {"2 + 3 = 0 lgx", control::store, kOn},
        {"8 lgx 1 =", control::Repeat, kOn},
    };
    ExpectRegisters(cases);
}

// "8 lgx 2 =" shows exactly 3 and "1 / 3 * 3 =" shows exactly 1 because the accumulator keeps far
// more digits than the 15 shown. Calc holds only the rounded text.
TEST(Operations, TheAccumulatorKeepsTheExactValueTheDisplayRounds) {
    const Case cases[] = {
        {"8 lgx 2 =", "3", ""},
        {"1 / 3 * 3 =", "1", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"1 / 3 *", control::Calc, "0.333333333333333"},
        {"1 / 3 =", control::Calc, "0.333333333333333"},
    };
    ExpectRegisters(registers);
    // These checks compare only the start of the register. After "8 lgx", Hidd1 holds the digits
    // of ln 8, not 8; ln 8 is exactly three times ln 2, so the base-2 result comes out as 3.
    const RegisterCase exact[] = {
        {"8 lgx", control::Hidd1, "2.07944154167983592825169636437452970422650040308076576236204"},
        {"1 / 3 *", control::Hidd1,
         "0.333333333333333333333333333333333333333333333333333333333333"},
    };
    ExpectRegistersBeginWith(exact);
}

}  // namespace
}  // namespace calculator
