// SPDX-License-Identifier: MIT
#pragma once

// Keys pressed on a fresh calculator and what it shows after them: the display and the error
// label, a register, or the display after each key. Keys are written as ParseKeys reads them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "calculator/calculator.h"
#include "calculator/testing/answers.h"
#include "calculator/testing/keys.h"

namespace calculator::checks {

inline void PressOne(Calculator& calc, const testing::Press& press) {
    ASSERT_FALSE(press.windowOnly()) << "the model has no keyboard, clipboard or mouse";
    if (press.typed)
        ASSERT_TRUE(calc.form().edit(control::Calc, *press.typed));
    else
        ASSERT_TRUE(calc.form().click(press.control)) << press.control;
}

inline void Press(Calculator& calc, std::string_view keys) {
    SCOPED_TRACE(keys);
    for (const auto& press : testing::ParseKeys(keys)) {
        PressOne(calc, press);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

inline std::string Shown(const Calculator& calc, std::string_view name) {
    return calc.form()(name).text();
}

// Keys, then the display and the error label they leave.
using Case = testing::Answer;

inline void ExpectDisplays(std::span<const Case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Calculator calc;
        Press(calc, c.keys);
        EXPECT_EQ(Shown(calc, control::Calc), c.display);
        EXPECT_EQ(Shown(calc, control::errorbox), c.error);
    }
}

struct RegisterCase {
    const char* keys;
    std::string_view name;
    std::string_view text;
};

inline void ExpectRegisters(std::span<const RegisterCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " -> " + std::string(c.name));
        Calculator calc;
        Press(calc, c.keys);
        EXPECT_EQ(Shown(calc, c.name), c.text);
    }
}

// Registers that hold a value no short decimal reaches: their text begins with the value's first
// 60 significant digits, as bc -l gives them at 90 decimal places, and carries more.
inline void ExpectRegistersBeginWith(std::span<const RegisterCase> cases) {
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
inline std::string DisplaysAfterEachKey(std::string_view keys) {
    Calculator calc;
    std::string shown;
    for (const auto& press : testing::ParseKeys(keys)) {
        PressOne(calc, press);
        if (!shown.empty())
            shown += ' ';
        shown += Shown(calc, control::Calc);
    }
    return shown;
}

struct Worked {
    const char* keys;
    const char* displays;  // after each key, separated by spaces
};

inline void ExpectDisplaysKeyByKey(std::span<const Worked> cases) {
    for (const auto& c : cases) EXPECT_EQ(DisplaysAfterEachKey(c.keys), c.displays) << c.keys;
}

}  // namespace calculator::checks
