// SPDX-License-Identifier: MIT
// Entering a number: digits, the point, the sign, the constants, "C" and "CE", and the display
// edited by hand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/tests/key_checks.h"

namespace calculator {
namespace {

using namespace checks;

TEST(NumberEntry, StartsWithZeroAndTheRegistersAtTheirStartValues) {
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

TEST(NumberEntry, ASecondDecimalPointIsIgnored) {
    const Case cases[] = {
        {"1 . .", "1.", ""},     {"1 . . 5 =", "1.5", ""},     {"1.5 .", "1.5", ""},
        {"2 + 3 = .", "0.", ""}, {"2 + 3 = . . 5", "0.5", ""}, {"pi . 2", "0.2", ""},
    };
    ExpectDisplays(cases);
}

TEST(NumberEntry, ADigitAfterAResultConstantOrFunctionStartsANewNumber) {
    const Case cases[] = {
        {"2 + 3 = 5", "5", ""},     {"pi 5", "5", ""},      {"e 5", "5", ""},
        {"9 sqrt 5", "5", ""},      {"30 sin 5", "5", ""},  {"60 cos 5", "5", ""},
        {"45 tan 5", "5", ""},      {"100 log 5", "5", ""}, {"10 ln 5", "5", ""},
        {"2 + 5", "5", ""},         {"100 lgx 5", "5", ""}, {"pi .", "0.", ""},
        {"2 + 3 = . 5", "0.5", ""}, {"3 x2 1", "1", ""},    {"4 1/x 1", "1", ""},
        {"0 1/x 1", "1", "ERROR"},
    };
    ExpectDisplays(cases);
    const RegisterCase registers[] = {{"3 x2", control::Acted, kOn},
                                      {"4 1/x", control::Acted, kOn}};
    ExpectRegisters(registers);
}

// The display tells the window when the next digit starts a new number, so that a digit or a
// paste there replaces it wherever the caret is: on the starting 0, a result or constant, the
// left operand after an operator, and after "C", "CE" or an error; not on a number being typed.
TEST(NumberEntry, TheDisplaySaysWhenTheNextDigitStartsANewNumber) {
    struct Row {
        const char* keys;
        bool startsNew;
    };
    const Row rows[] = {
        {"", true},       {"5", false},        {"0", true},        {"0 .", false},
        {"5 +", true},    {"5 + 3", false},    {"5 + 3 =", true},  {"5 + 3 = =", true},
        {"12 C", true},   {"12 CE", true},     {"5 / 0 =", true},  {"type:abc +", true},
        {"7 + +-", true}, {"7 + +- 3", false}, {"pi", true},       {"9 sqrt", true},
        {"3 x2", true},   {"5 mode", false},   {"type:12", false}, {"2 + 3 = type:4", false},
        {"type:0", true}, {"type:", false},    {"5 +-", false},    {"2 + 3 = +-", true},
    };
    for (const auto& row : rows) {
        Calculator calc;
        Press(calc, row.keys);
        EXPECT_EQ(calc.form().startsNewEntry(calc.form()(control::Calc)), row.startsNew)
            << row.keys;
        // Then a digit is the whole display, or the digit after the display's text.
        const std::string before = Shown(calc, control::Calc);
        Press(calc, "7");
        if (row.startsNew)
            EXPECT_TRUE(Shown(calc, control::Calc) == "7" || Shown(calc, control::Calc) == "-7")
                << row.keys;
        else
            EXPECT_EQ(Shown(calc, control::Calc), before + "7") << row.keys;
    }
}

TEST(NumberEntry, ConstantsMarkTheDisplayAsAResultAndEndRepeats) {
    const RegisterCase cases[] = {
        {"2 + 3 = pi", control::Acted, kOn}, {"2 + 3 = pi", control::Repeat, kOff},
        {"2 + 3 = e", control::Acted, kOn},  {"2 + 3 = e", control::Repeat, kOff},
        {"2 + 3 = 7", control::Acted, kOff}, {"2 + 3 = +-", control::Acted, kOn},
    };
    ExpectRegisters(cases);
}

TEST(NumberEntry, SignWhileTypingChangesOnlyTheSignOfTheText) {
    const Case cases[] = {
        {"12. +-", "-12.", ""},
        {"12. +- +-", "12.", ""},
        {"+- 5", "-5", ""},
        {"+- 0 0 5", "-5", ""},
        {"0.0 +- 7", "-0.07", ""},
        {"+-", "-0", ""},
        {"0 +-", "-0", ""},
        {"type:1.5E+20 +-", "-1.5E+20", ""},
        {"type:+5 +-", "-5", ""},
        {"type:-0.50 +-", "0.50", ""},
        {"type:1.. +-", "0", "ERROR"},
    };
    ExpectDisplays(cases);
}

// A full display takes no further digit and no "-" in front, which would push its last digit
// out and change the number; a "-" already there always goes.
TEST(NumberEntry, AFullDisplayTakesNoDigitAndNoSignInFront) {
    const std::string oneShort = "1." + std::string(kDisplayLength - 3, '5');
    const std::string full = oneShort + '5';
    const std::pair<std::string, std::string> rows[] = {
        {"type:" + full + " 7", full},
        {"type:" + full + " +-", full},
        {"type:" + oneShort + " 5 +-", full},
        {"type:" + full + " +- +-", full},
        {"type:-" + oneShort + " +-", oneShort},
        {"type:+" + oneShort + " +-", "-" + oneShort},
        {"type:" + oneShort + " +-", "-" + oneShort},
    };
    std::vector<Case> cases;
    for (const auto& [keys, display] : rows) cases.push_back({keys.c_str(), display.c_str(), ""});
    ExpectDisplays(cases);
}

// On a result, after "=" or a function, the sign negates the value shown, even where that equals
// the operand held, and the next digit starts a new number.
TEST(NumberEntry, SignOnAResultNegatesTheResult) {
    const Case cases[] = {
        {"2 + 3 = +-", "-5", ""},
        {"2 + 3 = +- 7", "7", ""},
        {"2 + 3 = +- +-", "5", ""},
        {"2 + 3 = +- =", "-2", ""},
        {"1 / 3 = +- * 3 =", "-1", ""},
        {"pi +-", "-3.14159265358979", ""},
        {"9 sqrt +-", "-3", ""},
        {"9 sqrt +- 1", "1", ""},
        {"2 + 9 sqrt +-", "-3", ""},
        {"2 + 4 sqrt +- =", "0", ""},
        {"2 + pi +- =", "-1.14159265358979", ""},
    };
    ExpectDisplays(cases);
}

TEST(NumberEntry, SignRightAfterAnOperatorStartsTheRightOperand) {
    const Case cases[] = {
        {"7 + +-", "-0", ""},
        {"4 + +-", "-0", ""},
        {"7 + +- +-", "0", ""},
        {"10 + 3 - +- 4 =", "17", ""},
        {"2 ^ +- 1 =", "0.5", ""},
        {"7 + mode +- 2 =", "5", ""},
        {"100 lgx +- 2 =", "0", "ERROR"},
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

TEST(NumberEntry, ClearEntryKeepsThePendingOperation) {
    const Case cases[] = {{"5 + 3 CE 4 =", "9", ""}, {"5 + 3 = CE =", "3", ""}};
    ExpectDisplays(cases);
    const RegisterCase registers[] = {
        {"7 + CE", control::Taken, kOff},
        {"7 + CE", control::Maththingy, CodeOf(Operation::Add)},
    };
    ExpectRegisters(registers);
}

TEST(NumberEntry, ClearResetsOnlyDisplayStoreRepeatOperationAndError) {
    const RegisterCase cases[] = {
        {"5 / 0 = C", control::Calc, "0"},
        {"5 / 0 = C", control::errorbox, ""},
        {"5 / 0 = C", control::store, kOff},
        {"5 / 0 = C", control::Repeat, kOff},
        {"5 / 0 = C", control::Maththingy, CodeOf(Operation::None)},
        // What "C" leaves alone.
        {"2 + 3 = C", control::Hidd1, "2"},
        {"2 + 3 = C", control::Crunch, "3"},
        {"mode C", control::Mode, kRadians},
    };
    ExpectRegisters(cases);
}

TEST(NumberEntry, ClearAndClearEntryStartAFreshEntry) {
    const RegisterCase registers[] = {
        {"2 + 3 = CE", control::Acted, kOff},
        {"2 + 3 = C", control::Acted, kOff},
        {"pi CE", control::Acted, kOff},
    };
    ExpectRegisters(registers);
}

// "C" and "CE" start a fresh entry, the sign after an operator belongs to the right operand, lgx
// chains like the other operators, and a pasted number reads as people write it.
TEST(NumberEntry, EntriesStartCleanLgxChainsAndPastedNumbersRead) {
    ExpectDisplays(testing::kEntryAnswers);
}

TEST(NumberEntry, AnEditedDisplayIsAnEntryReadAsPeopleWriteNumbers) {
    const Case cases[] = {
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

}  // namespace
}  // namespace calculator
