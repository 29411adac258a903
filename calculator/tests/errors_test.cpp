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
            calc.form().edit(control::Calc, text);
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
