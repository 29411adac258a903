// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "answers.h"
#include "keys.h"
#include "services/numbers.h"

namespace calculator {
namespace {

using testing::ParseKeys;

// Replays a key string on the model, where every press is either a click on a named control or an
// edit of the display's text. Keyboard text and named keys fail the assertion. Because ASSERT in a
// helper returns only from the helper, a failed press skips the presses after it, and the caller
// still goes on to its checks.
void Press(Calculator& calc, std::string_view keys) {
    for (const auto& press : ParseKeys(keys)) {
        ASSERT_FALSE(press.keyboard || press.key) << "the model has no keyboard: " << keys;
        // Typed text replaces what the display holds through the form's edit, rather than by
        // clicking digits.
        if (press.typed)
            ASSERT_TRUE(calc.form().edit(control::Calc, *press.typed));
        else
            ASSERT_TRUE(calc.form().click(press.control)) << press.control;
    }
}

// Every check reads state as control text, so register values are compared as strings such as "0"
// or kOn.
std::string Shown(const Calculator& calc, std::string_view name) {
    return calc.form()(name).text();
}

// One key sequence, with the display's text and the error box's text expected after its last key;
// an empty error means no error is shown.
struct Case {
    const char* keys;
    const char* display;
    const char* error;
};

// Each case runs on a fresh Calculator, so no register carries over from one case to the next, and
// SCOPED_TRACE labels every failure with its keys.
void ExpectDisplays(std::span<const Case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculator calc;
        Press(calc, c.keys);
        EXPECT_EQ(Shown(calc, control::Calc), c.display);
        EXPECT_EQ(Shown(calc, control::errorbox), c.error);
    }
}

// Names the control whose text is compared after the keys, which may be a register or the display.
struct RegisterCase {
    const char* keys;
    std::string_view name;
    std::string_view text;
};

void ExpectRegisters(std::span<const RegisterCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " -> " + std::string(c.name));
        Calculator calc;
        Press(calc, c.keys);
        EXPECT_EQ(Shown(calc, c.name), c.text);
    }
}

// Registers that hold a value no short decimal reaches: their text begins with the value's first
// 60 significant digits, as bc -l gives them at 90 decimal places, and carries more.
void ExpectRegistersBeginWith(std::span<const RegisterCase> cases) {
    // The held text must begin with the reference digits and also be strictly longer than them.
    // The 1/3 reference is "0." followed by 60 threes, which is 62 characters, so a value cut off
    // at exactly those digits still fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " -> " + std::string(c.name));
        Calculator calc;
        Press(calc, c.keys);
        const std::string& held = Shown(calc, c.name);
        EXPECT_TRUE(held.starts_with(c.text)) << held;
        EXPECT_GT(held.size(), c.text.size()) << held;
    }
}

// The display after each single key press, separated by spaces.
std::string DisplaysAfterEachKey(std::string_view keys) {
    // Unlike Press, this does not assert on each click or edit, so a sequence goes on past a press
    // the form rejects. The display is appended after every press, so "2 + 3 =" gives "2 2 3 5".
    Calculator calc;
    std::string shown;
    for (const auto& press : ParseKeys(keys)) {
        if (press.typed)
            calc.form().edit(control::Calc, *press.typed);
        else
            calc.form().click(press.control);
        if (!shown.empty())
            shown += ' ';
        shown += Shown(calc, control::Calc);
    }
    return shown;
}

// The registers the failure test snapshots before a key and compares after it. The display and the
// error box are left out because that test checks them against fixed texts instead.
constexpr std::string_view kRegisters[] = {control::Hidd1, control::Maththingy, control::store,
                                           control::Acted, control::Crunch,     control::Repeat,
                                           control::Mode};

// A fresh calculator shows "0" with no error, is in degrees, and has no pending operation, and
// each of the other registers reads "0".
TEST(Calculator, StartsWithTheRegistersAtTheirStartValues) {
    Calculator calc;
    EXPECT_EQ(Shown(calc, control::Calc), "0");
    EXPECT_EQ(Shown(calc, control::errorbox), "");
    EXPECT_EQ(Shown(calc, control::Mode), kDegrees);
    EXPECT_EQ(Shown(calc, control::Maththingy), CodeOf(Operation::None));
    for (std::string_view name :
         {control::Hidd1, control::store, control::Acted, control::Crunch, control::Repeat})
        EXPECT_EQ(Shown(calc, name), "0") << name;
}

TEST(NumberEntry, DigitsPointSignAndConstants) {
    // Leading zeros drop ("0 0 7" shows "7"), a lone point shows "0.", and a sign change followed
    // by a digit appends to the negative entry. In "type:-2.5 . 5" the second point is ignored, so
    // the keys continue the typed text to "-2.55".
    const Case cases[] = {
        {"0 0 7", "7", ""},
        {"1 0", "10", ""},
        {"1234567890", "1234567890", ""},
        {"1 . 5", "1.5", ""},
        {".", "0.", ""},
        {"0 . 0 5", "0.05", ""},
        {"5 +-", "-5", ""},
        {"5 +- +-", "5", ""},
        {"1.5 +-", "-1.5", ""},
        {"5 +- 3", "-53", ""},
        {"123 CE", "0", ""},
        {"123 CE 4", "4", ""},
        {"123 C", "0", ""},
        {"pi", "3.14159265358979", ""},
        {"e", "2.71828182845905", ""},
        {"type:12 3", "123", ""},
        {"type:0 7", "7", ""},
        {"type:-2.5 . 5", "-2.55", ""},
    };
    ExpectDisplays(cases);
}

TEST(NumberEntry, ADigitAfterAResultOrConstantStartsANewNumber) {
    // After a result, a constant, a function or an operator, a digit replaces the display rather
    // than appending to it, and a point starts "0.".
    const Case cases[] = {
        {"2 + 3 = 5", "5", ""},     {"pi 5", "5", ""},      {"e 5", "5", ""},
        {"9 sqrt 5", "5", ""},      {"30 sin 5", "5", ""},  {"60 cos 5", "5", ""},
        {"45 tan 5", "5", ""},      {"100 log 5", "5", ""}, {"10 ln 5", "5", ""},
        {"2 + 5", "5", ""},         {"100 lgx 5", "5", ""}, {"pi .", "0.", ""},
        {"2 + 3 = . 5", "0.5", ""},
    };
    ExpectDisplays(cases);
}

TEST(NumberEntry, ClearEntryKeepsThePendingOperation) {
    // CE clears only the entry. "5 + 3 CE 4 =" gives 5 + 4 = 9. In "5 + 3 = CE =" the repeat adds
    // the held 3 to the cleared 0, giving 3.
    const Case cases[] = {{"5 + 3 CE 4 =", "9", ""}, {"5 + 3 = CE =", "3", ""}};
    ExpectDisplays(cases);
}

TEST(NumberEntry, ClearResetsOnlyDisplayStoreRepeatOperationAndError) {
    // After a failed division, C resets the display, the error, store, Repeat and the pending
    // operation, and turns Acted off. Hidd1, Crunch and Mode keep their values.
    const RegisterCase cases[] = {
        {"5 / 0 = C", control::Calc, "0"},
        {"5 / 0 = C", control::errorbox, ""},
        {"5 / 0 = C", control::store, kOff},
        {"5 / 0 = C", control::Repeat, kOff},
        {"5 / 0 = C", control::Maththingy, CodeOf(Operation::None)},
        // "C" starts a fresh entry.
        {"2 + 3 = C", control::Acted, kOff},
        // What "C" leaves alone.
        {"2 + 3 = C", control::Hidd1, "2"},
        {"2 + 3 = C", control::Crunch, "3"},
        {"mode C", control::Mode, kRadians},
    };
    ExpectRegisters(cases);
}

TEST(NumberEntry, ConstantsMarkTheDisplayAsAResultAndEndRepeats) {
    // Constants and a sign change on a result turn Acted on, and constants also end a repeat. A
    // digit typed after a result leaves Acted off.
    const RegisterCase cases[] = {
        {"2 + 3 = pi", control::Acted, kOn}, {"2 + 3 = pi", control::Repeat, kOff},
        {"2 + 3 = e", control::Acted, kOn},  {"2 + 3 = e", control::Repeat, kOff},
        {"2 + 3 = 7", control::Acted, kOff}, {"2 + 3 = +-", control::Acted, kOn},
    };
    ExpectRegisters(cases);
}

TEST(Operations, WorkedSequencesShowTheseDisplaysKeyByKey) {
    struct Worked {
        const char* keys;
        const char* displays;
    };
    // Each display is listed after every key. In "2 + 3 = = =" each further "=" adds the held 3
    // again, giving 5, 8 and 11. In "10 - 3 - 2 =" the second "-" first finishes 10 - 3, giving 7.
    const Worked cases[] = {
        {"2 + 3 = = =", "2 2 3 5 8 11"},         {"10 - 3 - 2 =", "1 10 10 3 7 2 5"},
        {"10 + 3 - 4 =", "1 10 10 3 13 4 9"},    {"2 + 3 = * 4 =", "2 2 3 5 5 4 20"},
        {"100 lgx 10 =", "1 10 100 100 1 10 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplaysAfterEachKey(c.keys), c.displays) << c.keys;
}

TEST(Operations, EachOperationAndEquals) {
    // A repeated "=" applies the operation again with the right operand it holds: "2 * 3 = =" is 6
    // * 3 = 18, "9 - 2 = = =" is 9 - 2 - 2 - 2 = 3, and "2 ^ 2 = =" is 4 ^ 2 = 16. A new entry
    // after "=" replaces the left operand and keeps the operation, so "2 + 3 = 4 =" gives 7. An
    // operator pressed twice takes the display as its right operand, so "2 + +" gives 4.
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
        {"8 lgx 2 =", "3", ""},
        {"1000 lgx 10 =", "3", ""},
        {"0.5 lgx 2 =", "-1", ""},
        {"type:1e20 * type:1e20 =", "1E+40", ""},
        {"type:1e-20 * 1 =", "1E-20", ""},
        {"7 =", "7", ""},
        {"=", "0", ""},
        {"7 = =", "7", ""},
        {"2 * 3 = =", "18", ""},
        {"9 - 2 = = =", "3", ""},
        {"2 ^ 2 = =", "16", ""},
        {"2 + 3 = 4 =", "7", ""},
        {"2 + 3 = 4 = =", "10", ""},
        {"2 + +", "4", ""},
        {"3 * *", "9", ""},
        {"2 + 3 = + 1 =", "6", ""},
    };
    ExpectDisplays(cases);
}

TEST(Operations, FailedOperationsShowZeroAndErrorUntilClear) {
    // A failure shows 0 and ERROR, and the error stays shown through later successful keys until
    // C: "5 / 0 = 7 + 2 =" shows 9 with ERROR.
    const Case cases[] = {
        {"5 / 0 =", "0", "ERROR"},         {"5 / 0 = C", "0", ""},
        {"5 / 0 = 7 + 2 =", "9", "ERROR"}, {"5 / 0 +", "0", "ERROR"},
        {"8 lgx 1 =", "0", "ERROR"},       {"8 lgx 0 =", "0", "ERROR"},
        {"8 lgx 2 +- =", "0", "ERROR"},    {"0 lgx", "0", "ERROR"},
        {"5 +- lgx", "0", "ERROR"},        {"5 / 0 = =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

TEST(Operations, RegistersAfterOperatorsAndEquals) {
    // After an operator, Hidd1 holds the left operand, Maththingy holds the operation's code, and
    // store and Acted are on. After "=", Crunch holds the right operand exactly as entered ("3."
    // stays "3.") and Repeat is on. A following operator turns Repeat off and moves the result
    // into Hidd1.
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

TEST(Functions, EachFunctionKey) {
    // A function acts on the display alone. The square root of a negative number shows the root of
    // its size with an "i" and raises no error, while 1/x of zero, and log or ln at or below zero,
    // raise ERROR.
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

TEST(Functions, TrigonometryInDegrees) {
    // In degrees, multiples of 90 give exact 0, 1 and -1, and angles past 360 or below zero give
    // the same values as the matching angle within one turn ("390 sin" shows 0.5).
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

TEST(Functions, TrigonometryInRadians) {
    // "mode" switches to radians, so "1 sin" is the sine of one radian. Pressing it twice returns
    // to degrees, where 90 sin is 1.
    const Case cases[] = {
        {"mode 0 sin", "0", ""},
        {"mode 1 sin", "0.841470984807897", ""},
        {"mode 0 cos", "1", ""},
        {"mode 1 cos", "0.54030230586814", ""},
        {"mode 1 tan", "1.557407725", ""},
        // pi is a multiple of a right angle to working precision.
        {"mode pi sin", "0", ""},
        {"mode 90 sin", "0.893996663600558", ""},
        {"mode mode 90 sin", "1", ""},
    };
    ExpectDisplays(cases);
}

TEST(Functions, ModeKeyTogglesDegreesAndRadians) {
    // The mode key changes only Mode: the display keeps "5" and a pending repeat stays on.
    const RegisterCase cases[] = {
        {"", control::Mode, kDegrees},          {"mode", control::Mode, kRadians},
        {"mode mode", control::Mode, kDegrees}, {"5 mode", control::Calc, "5"},
        {"2 + 3 = mode", control::Repeat, kOn},
    };
    ExpectRegisters(cases);
}

TEST(Functions, NeverTouchTheAccumulatorOrPendingOperationAndEndRepeats) {
    // Functions feed the pending operation without replacing it: "2 + 9 sqrt =" is 2 + 3 = 5.
    // After "=", every function turns Repeat off, and even a failed function turns Acted on.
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

// Runs the shared answer tables the same way ExpectDisplays runs local cases, each on a fresh
// Calculator.
void ExpectAnswers(std::span<const testing::Answer> answers) {
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.keys);
        Calculator calc;
        Press(calc, answer.keys);
        EXPECT_EQ(Shown(calc, control::Calc), answer.display);
        EXPECT_EQ(Shown(calc, control::errorbox), answer.error);
    }
}

// Answers anyone checks with pencil or another calculator.
TEST(Answers, EverydaySequencesGiveTheRightAnswer) {
    ExpectAnswers(testing::kEverydayAnswers);
}

TEST(Answers, TypedDecimalsAreExactAndWhatCancelsShowsZero) {
    ExpectAnswers(testing::kDecimalAnswers);
}

TEST(Answers, EntriesStartCleanLgxChainsAndPastedNumbersRead) {
    ExpectAnswers(testing::kEntryAnswers);
}

TEST(NumberEntry, SignRightAfterAnOperatorStartsTheRightOperand) {
    // A sign change right after an operator starts the right operand as "-0", and Taken records
    // that state. Taken is on after an operator and turns off after a digit, a function, "=" or
    // typed text. "10 + 3 - +- 4 =" is 13 - (-4) = 17, and a logarithm to base -2 fails.
    const Case cases[] = {
        {"7 + +-", "-0", ""},
        {"7 + +- +-", "0", ""},
        {"7 + +- 2 =", "5", ""},
        {"10 + 3 - +- 4 =", "17", ""},
        {"2 ^ +- 1 =", "0.5", ""},
        {"7 + mode +- 2 =", "5", ""},
        {"100 lgx +- 2 =", "0", "ERROR"},
        // After "=" or a function the sign negates what is shown, even where that equals the
        // operand held.
        {"2 + 3 = +-", "-5", ""},
        {"2 + 9 sqrt +-", "-3", ""},
        {"2 + 4 sqrt +- =", "0", ""},
        {"2 + pi +- =", "-1.14159265358979", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"7 +", control::Taken, kOn},     {"10 + 3 -", control::Taken, kOn},
        {"100 lgx", control::Taken, kOn}, {"7 + mode", control::Taken, kOn},
        {"7 + 2", control::Taken, kOff},  {"7 + sqrt", control::Taken, kOff},
        {"7 + =", control::Taken, kOff},  {"7 + type:2", control::Taken, kOff},
        {"0 lgx", control::Taken, kOff},  {"type:abc +", control::Taken, kOff},
        {"7 + +-", control::Acted, kOff},
    };
    ExpectRegisters(registers);
}

TEST(NumberEntry, ClearAndClearEntryStartAFreshEntry) {
    // C and CE both turn Acted off. CE just after an operator also turns Taken off but keeps the
    // pending Add.
    const RegisterCase registers[] = {
        {"2 + 3 = CE", control::Acted, kOff},
        {"2 + 3 = C", control::Acted, kOff},
        {"pi CE", control::Acted, kOff},
        {"7 + CE", control::Taken, kOff},
        {"7 + CE", control::Maththingy, CodeOf(Operation::Add)},
    };
    ExpectRegisters(registers);
}

TEST(Operations, LgxChainsLikeTheOtherOperators) {
    struct Worked {
        const char* keys;
        const char* displays;
    };
    // lgx first finishes a pending operation and then takes the result as its argument: "5 + 3 lgx
    // 2 =" is log base 2 of 8 = 3, and "2 * 50 lgx 10 =" is log base 10 of 100 = 2.
    const Worked cases[] = {
        {"5 + 3 lgx 2 =", "5 5 3 8 2 3"},
        {"2 * 50 lgx 10 =", "2 2 5 50 100 1 10 2"},
        {"100 lgx 10 lgx 10 =", "1 10 100 100 1 10 2 1 10 0.301029995663981"},
        {"2 + 3 = 8 lgx 2 =", "2 2 3 5 8 8 2 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplaysAfterEachKey(c.keys), c.displays) << c.keys;
    // A left operand at or below zero fails, leaving the pending operation and the accumulator.
    const Case errors[] = {
        {"2 - 5 lgx", "0", "ERROR"},
        {"6 / 0 lgx", "0", "ERROR"},
        {"2 - 2 lgx", "0", "ERROR"},
    };
    ExpectDisplays(errors);
    const RegisterCase registers[] = {
        {"2 - 5 lgx", control::Hidd1, "2"},
        {"2 - 5 lgx", control::Maththingy, CodeOf(Operation::Subtract)},
        {"5 + 3 lgx", control::Maththingy, CodeOf(Operation::BaseLog)},
        {"5 + 3 lgx", control::store, kOn},
    };
    ExpectRegisters(registers);
}

TEST(NumberEntry, AnEditedDisplayIsAnEntryReadAsPeopleWriteNumbers) {
    // Typed text is read loosely. Spaces and line breaks around it are dropped, and a comma counts
    // as the decimal point, so "1,5 . 2" ignores the point and gives 1.52. A U+2212 minus counts
    // as a sign, and no-break spaces group digits. Commas used as groups, mixed separators and
    // plain spaces inside the digits raise ERROR. Typing also empties CalcExact.
    const Case cases[] = {
        {"2 + 3 = type:12 3", "123", ""},
        {"type: =", "0", ""},
        {"type: +-", "-0", ""},
        {"type:\\s\\s 5 =", "5", ""},
        {"type:1,5 . 2 =", "1.52", ""},
        {"type:1,5 +-", "-1.5", ""},
        {"type:\u22125 +-", "5", ""},
        {"type:\\s42\\n +-", "-42", ""},
        {"2 + type:1,5 = =", "5", ""},
        {"type:1\u00A0234\u00A0567 + 1 =", "1234568", ""},
        {"type:1,234,567 x2", "0", "ERROR"},
        {"type:1.234,5 x2", "0", "ERROR"},
        {"type:12\\s34 x2", "0", "ERROR"},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"2 + 3 = type:12", control::Acted, kOff},
        {"2 + 3 = type:5", control::Acted, kOff},
        {"1 / 3 = type:0.333333333333333", control::CalcExact, ""},
        {"2 + type:1,5 =", control::Crunch, "1.5"},
        {"2 + type:\\s3.\\s =", control::Crunch, "3."},
    };
    ExpectRegisters(registers);
}

// Zero to working precision is a sum or difference below 1E-40 of its larger operand, or an
// angle that close to a multiple of a right angle; anything larger keeps every digit.
TEST(Answers, OnlyWhatIsZeroToWorkingPrecisionBecomesZero) {
    // 0.1 + 0.2 - 0.3 comes out as 0, while 1E-39 survives 1 - 1 and 1E-41 does not. A negative
    // base takes only an exponent that is whole to working precision. Huge degree angles reduce to
    // one turn without losing the result.
    const Case cases[] = {
        {"type:1E-20 + 1 - 1 =", "1E-20", ""},
        {"type:1E-39 + 1 - 1 =", "1E-39", ""},
        {"type:1E-41 + 1 - 1 =", "0", ""},
        {"type:1E-41 + type:1E-41 - type:2E-41 =", "0", ""},
        {"type:1E-300 - type:1E-300 =", "0", ""},
        {"type:3E-300 - type:1E-300 =", "2E-300", ""},
        {"pi - 3.14159265358979 =", "3.23846264338328E-15", ""},
        {"0.1 + 0.2 - 0.3 =", "0", ""},
        {"0.3 - 0.1 - 0.2 =", "0", ""},
        {"1 / 3 = * 3 =", "1", ""},
        {"1 / 3 = * 3 - 1 =", "0", ""},
        {"2 sqrt * 2 sqrt - 2 =", "0", ""},
        // Right angles in radians: sine, cosine and tangent as in degrees.
        {"mode pi sin", "0", ""},
        {"mode pi cos", "-1", ""},
        {"mode pi tan", "0", ""},
        {"mode pi / 2 = cos", "0", ""},
        {"mode pi / 2 = sin", "1", ""},
        {"mode pi / 2 = tan", "0", "ERROR"},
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

TEST(Answers, TheLongestDisplaysAreWhatKeysWrite) {
    // Each text here is written by keys alone and must appear in kLongestDisplays, so that table
    // lists only displays the calculator can actually produce.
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

TEST(Answers, AFunctionOrConstantAfterEqualsEndsTheOperation) {
    // After "=", a function or constant sets Maththingy to None, so the next "=" only shows the
    // value. In the middle of an operation a function feeds it: "2 + 3 x2 =" is 2 + 9 = 11, and
    // the next "=" adds 9 again to give 20.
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

TEST(Answers, SignChangeWhileTypingChangesOnlyTheSignOfTheText) {
    // While typing, the sign key flips only the leading sign of the text, so "12." and "0.50" keep
    // their written form. Text that cannot be read, such as "1..", raises ERROR instead.
    const Case cases[] = {
        {"12. +-", "-12.", ""},
        {"12. +- +-", "12.", ""},
        {"+- 5", "-5", ""},
        {"+- 0 0 5", "-5", ""},
        {"0.0 +- 7", "-0.07", ""},
        {"type:1.5E+20 +-", "-1.5E+20", ""},
        {"type:+5 +-", "-5", ""},
        {"type:-0.50 +-", "0.50", ""},
        {"type:1.. +-", "0", "ERROR"},
        // On a result it negates the value, and the next digit starts a new number.
        {"2 + 3 = +-", "-5", ""},
        {"1 / 3 = +- * 3 =", "-1", ""},
        {"2 + 3 = +- 7", "7", ""},
        {"9 sqrt +-", "-3", ""},
        // Right after an operator it starts the right operand.
        {"4 + +-", "-0", ""},
    };
    ExpectDisplays(cases);
}

TEST(Answers, EqualsWithoutAnOperationShowsTheEntry) {
    // "=" with no operation normalises the entry ("007.50" shows 7.5). C clears the pending Add,
    // so "4 =" afterwards shows 4.
    const Case cases[] = {
        {"7 =", "7", ""},         {"7 = 5 =", "5", ""},         {"7 = 5 = =", "5", ""},
        {"7 = 5 = 3 =", "3", ""}, {"type:007.50 =", "7.5", ""}, {"C 2 + 3 = C 4 =", "4", ""},
    };
    ExpectDisplays(cases);
}

TEST(Answers, RepeatedEqualsOfLgxTakesTheLogarithmAgain) {
    // Each repeated "=" after lgx takes the logarithm again to the held base: 8 gives 3 and then
    // log2 of 3 = 1.58496..., and 256 gives 8, then 3, then 1.58496.... Once a result reaches 0 or
    // below, for example 0.5 giving -1, the next "=" fails.
    const Case cases[] = {
        {"8 lgx 2 =", "3", ""},
        {"8 lgx 2 = =", "1.58496250072116", ""},
        {"256 lgx 2 = = =", "1.58496250072116", ""},
        {"0.5 lgx 2 = =", "0", "ERROR"},
        {"1 lgx 10 = =", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

TEST(Answers, KeysReadTheExactResultBehindTheDisplay) {
    // Keys work on the exact value behind a rounded display, so sqrt 2 times sqrt 2 is exactly 2.
    // Typing the shown digits of 1/3 replaces that exact value, so times 3 gives
    // 0.999999999999999.
    const Case cases[] = {
        {"2 sqrt * 2 sqrt =", "2", ""},
        {"10 ln / 10 ln =", "1", ""},
        // Edited or typed, the text is the value.
        {"1 / 3 = type:0.333333333333333 * 3 =", "0.999999999999999", ""},
        {"1 / 3 = CE * 3 =", "0", ""},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"1 / 3 =", control::Calc, "0.333333333333333"},
        {"2 + type:3. =", control::Crunch, "3."},
        {"3 1/x 5", control::Calc, "5"},
    };
    ExpectRegisters(registers);
    const RegisterCase exact[] = {
        {"2 + 3 1/x =", control::Crunch,
         "0.333333333333333333333333333333333333333333333333333333333333"},
    };
    ExpectRegistersBeginWith(exact);
}

TEST(Answers, ValuesPeopleKnowShowEveryDigitRight) {
    // Displays round to at most 15 significant digits and drop trailing zeros, as in
    // "1.4142135623731".
    const Case cases[] = {
        {"45 sin", "0.707106781186548", ""},
        {"60 sin", "0.866025403784439", ""},
        {"30 cos", "0.866025403784439", ""},
        {"2 sqrt", "1.4142135623731", ""},
        {"3 sqrt", "1.73205080756888", ""},
        {"2 ln", "0.693147180559945", ""},
        {"3 log", "0.477121254719662", ""},
        {"2 ^ 0.5 =", "1.4142135623731", ""},
        {"10 lgx 2 =", "3.32192809488736", ""},
        {"7 1/x", "0.142857142857143", ""},
        {"1.1 x2", "1.21", ""},
        {"1 / 7 =", "0.142857142857143", ""},
        {"e", "2.71828182845905", ""},
    };
    ExpectDisplays(cases);
}

// Reference texts made once with bc at 60 decimal places (data/make_trig_degrees.sh).
TEST(Answers, SineAndCosineOfEveryWholeDegreeShowTheCorrectlyRoundedValue) {
    // TRIG_DEGREES_FILE names the reference file. Each row holds the degrees, the sine and the
    // cosine, separated by single spaces, and blank lines and lines starting with '#' are skipped.
    std::ifstream reference(TRIG_DEGREES_FILE);
    ASSERT_TRUE(reference.is_open()) << TRIG_DEGREES_FILE;
    std::string line;
    int rows = 0;
    while (std::getline(reference, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto first = line.find(' ');
        const auto second = line.find(' ', first + 1);
        const std::string degrees = line.substr(0, first);
        const std::string sine = line.substr(first + 1, second - first - 1);
        const std::string cosine = line.substr(second + 1);
        // Each row builds key strings such as "30 sin", so the degrees are pressed digit by digit
        // on a fresh Calculator.
        for (const auto& [key, expected] : {std::pair{" sin", sine}, std::pair{" cos", cosine}}) {
            Calculator calc;
            Press(calc, degrees + key);
            EXPECT_EQ(Shown(calc, control::Calc), expected) << degrees << key;
        }
        ++rows;
    }
    // The row count catches a reference file that is cut short or has lost rows.
    EXPECT_EQ(rows, 361);
}

TEST(Failures, KeysThatReadTextThatIsNoNumberShowErrorAndChangeNothingElse) {
    // Ten texts against sixteen reading keys make 160 runs. Each run starts with a pending Add, a
    // repeat and radians, so there are registers that a faulty key could disturb.
    const char* bad[] = {"abc", "1e999", "nan", "--5", "2i", "1..", ".", "inf", "0x10", "1,2,3"};
    const char* readers[] = {"+",  "-",   "*",    "/",   "^",   "lgx", "=",   "+-",
                             "x2", "1/x", "sqrt", "sin", "cos", "tan", "log", "ln"};
    for (const char* text : bad) {
        for (const char* key : readers) {
            SCOPED_TRACE(std::string("type:") + text + " " + key);
            Calculator calc;
            Press(calc, "6 + 2 = mode");
            calc.form().edit(control::Calc, text);
            // The snapshot is taken after the edit, because typing itself changes registers such
            // as Acted, and only what the key does is under test.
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

TEST(Failures, EqualsReadsTypedNumbersAndGivesErrorOnAnyOtherText) {
    // "=" reads exponents, a leading plus and a leading point. The "2i" shown for the root of a
    // negative number is not a number, so a following "=" or "+" fails, and the error stays shown
    // while later keys work.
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

TEST(Failures, ResultsWithoutAValueShowErrorAndKeepThePendingOperation) {
    // Overflow, underflow in 1/x and powers with no real value all fail. The failed "=" leaves
    // Repeat off and Crunch at "0", with the Power operation and its -8 still pending.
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
    ExpectRegisters(registers);
}

TEST(Operations, TheAccumulatorKeepsTheExactValueTheDisplayRounds) {
    // The display rounds while Hidd1 keeps more than 60 digits, so "1 / 3 * 3 =" gives exactly 1.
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
    const RegisterCase exact[] = {
        {"8 lgx", control::Hidd1, "2.07944154167983592825169636437452970422650040308076576236204"},
        {"1 / 3 *", control::Hidd1,
         "0.333333333333333333333333333333333333333333333333333333333333"},
    };
    ExpectRegistersBeginWith(exact);
}

TEST(Functions, ConstantsAreExactAndThirtyDegreesHaveASineOfOneHalf) {
    const Case cases[] = {
        {"pi", "3.14159265358979", ""}, {"e", "2.71828182845905", ""},  {"30 sin", "0.5", ""},
        {"150 sin", "0.5", ""},         {"pi / 2 = mode sin", "1", ""},
    };
    ExpectDisplays(cases);
}

TEST(Functions, RightAnglesHaveExactSinesAndCosinesAndNoTangent) {
    // Tangents of right angles fail and leave Repeat on. Sines and cosines of multiples of 90 are
    // exact.
    const Case cases[] = {
        {"90 tan", "0", "ERROR"},  {"270 tan", "0", "ERROR"}, {"90 +- tan", "0", "ERROR"},
        {"450 tan", "0", "ERROR"}, {"180 sin", "0", ""},      {"90 cos", "0", ""},
        {"540 cos", "-1", ""},     {"45 tan", "1", ""},
    };
    ExpectDisplays(cases);
    // tan 90 has no value, so nothing else changes: a repeat stays pending.
    const RegisterCase registers[] = {{"2 + 3 = 90 tan", control::Repeat, kOn}};
    ExpectRegisters(registers);
}

TEST(NumberEntry, ADigitAfterSquareOrReciprocalStartsANewNumber) {
    // A digit after x2 or 1/x starts a new number. After a failed 1/x the ERROR stays shown beside
    // the new digit.
    const Case cases[] = {
        {"3 x2 1", "1", ""},
        {"4 1/x 1", "1", ""},
        {"0 1/x 1", "1", "ERROR"},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {{"3 x2", control::Acted, kOn},
                                      {"4 1/x", control::Acted, kOn}};
    ExpectRegisters(registers);
}

TEST(NumberEntry, SignChangeOnAResultNegatesTheResult) {
    // A sign change on a result negates its value, and "2 + 3 = +- =" repeats + 3 on -5 to give
    // -2. On a fresh "0" it shows "-0".
    const Case cases[] = {
        {"2 + 3 = +-", "-5", ""},           {"2 + 3 = +- 7", "7", ""}, {"2 + 3 = +- +-", "5", ""},
        {"pi +-", "-3.14159265358979", ""}, {"+-", "-0", ""},          {"0 +-", "-0", ""},
        {"2 + 3 = +- =", "-2", ""},         {"9 sqrt +- 1", "1", ""},
    };
    ExpectDisplays(cases);
}

TEST(NumberEntry, ASecondDecimalPointIsIgnored) {
    // A second point in an entry is ignored. After a result or constant, a point starts "0.".
    const Case cases[] = {
        {"1 . .", "1.", ""},     {"1 . . 5 =", "1.5", ""},     {"1.5 .", "1.5", ""},
        {"2 + 3 = .", "0.", ""}, {"2 + 3 = . . 5", "0.5", ""}, {"pi . 2", "0.2", ""},
    };
    ExpectDisplays(cases);
}

TEST(Operations, AChainedOperatorFinishesThePendingOperationFirst) {
    struct Worked {
        const char* keys;
        const char* displays;
    };
    // Operators apply strictly left to right with no precedence: "9 - 4 * 3" is (9 - 4) * 3 = 15,
    // and "8 / 2 ^ 2" is 4 ^ 2 = 16.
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
    for (const auto& c : cases) EXPECT_EQ(DisplaysAfterEachKey(c.keys), c.displays) << c.keys;

    const Case errors[] = {
        {"6 / 0 * 2 =", "0", "ERROR"},
        {"8 lgx 1 + 2 =", "2", "ERROR"},
        {"8 lgx 0 *", "0", "ERROR"},
    };
    ExpectDisplays(errors);
    // A successful lgx turns store on even straight after C, while a failed "0 lgx" leaves it off.
    // A chained operator turns Repeat off.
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

TEST(KeyParser, ReadsRunsOfDigitsOperatorsAndTypedText) {
    // ParseKeys turns "\s" and "\n" in typed text into a space and a line break, passes keys: text
    // and named keys such as End or Ctrl+A through separately, and splits "1.0" into one press per
    // character. An empty "type:" is still a press. An unknown token throws invalid_argument.
    const auto keyboard = ParseKeys("type:\\s1\\n keys:2\\s+ End Ctrl+A");
    ASSERT_EQ(keyboard.size(), 4u);
    EXPECT_EQ(keyboard[0].typed, " 1\n");
    EXPECT_EQ(keyboard[1].keyboard, "2 +");
    EXPECT_EQ(keyboard[2].key, "End");
    EXPECT_EQ(keyboard[3].key, "Ctrl+A");
    const auto presses = ParseKeys("1.0 + type:ab type: =");
    ASSERT_EQ(presses.size(), 7u);
    EXPECT_EQ(presses[0].control, "One");
    EXPECT_EQ(presses[1].control, "Decimal");
    EXPECT_EQ(presses[2].control, "Zero");
    EXPECT_EQ(presses[3].control, "Add");
    EXPECT_EQ(presses[4].typed, "ab");
    EXPECT_EQ(presses[5].typed, "");
    EXPECT_EQ(presses[6].control, control::Calculate);
    EXPECT_THROW(ParseKeys("2 % 3"), std::invalid_argument);
}

}  // namespace
}  // namespace calculator
