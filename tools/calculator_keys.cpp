// SPDX-License-Identifier: MIT
// calculator_keys < SEQUENCES
// Presses each line's keys on a fresh calculator (written as the calculator tests write them:
// "1.5 + 2 =", "45 sin", "type:1,5 x2") and prints the display after the last key, one line
// each.
#include <cstdio>
#include <iostream>
#include <string>

#include "calculator/calculator.h"
#include "calculator/testing/keys.h"

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        calculator::Calculator calc;
        for (const auto& press : calculator::testing::ParseKeys(line)) {
            if (press.typed)
                calc.form().edit(calculator::control::Calc, *press.typed);
            else
                calc.form().click(press.control);
        }
        std::puts(calc.form()(calculator::control::Calc).text().c_str());
    }
    return 0;
}
