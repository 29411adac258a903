// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/vocabulary.h"

namespace calculator::testing {

// One key press, or text typed over the display.
struct Press {
    std::string control{};
    std::optional<std::string> typed{};
};

// Keys separated by spaces: digits and points may run together ("10", "1.5", ".."),
// "+ - * / ^ lgx =" are the operators, "+-" the sign change, "CE", "C", "pi", "e",
// "x2 1/x sqrt sin cos tan log ln mode" the functions, and "type:TEXT" replaces the
// display's text with TEXT as if typed ("type:" empties it).
inline std::vector<Press> ParseKeys(std::string_view keys) {
    using namespace control;
    struct Token {
        std::string_view text;
        std::string_view control;
    };
    static constexpr Token kKeys[] = {
        {"+", Add},         {"-", Subtract},  {"*", Multiply},    {"/", Divide},
        {"^", Power},       {"lgx", baselog}, {"=", Calculate},   {"+-", PlusOrMinus},
        {"CE", ClearEntry}, {"C", Restart},   {"pi", Pi},         {"e", Euler},
        {"x2", Squared},    {"1/x", Invert},  {"sqrt", Root},     {"sin", sine},
        {"cos", cosine},    {"tan", tangent}, {"log", logarithm}, {"ln", natural},
        {"mode", ModeButn},
    };
    std::vector<Press> presses;
    size_t at = 0;
    while (at < keys.size()) {
        if (keys[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = keys.find(' ', at);
        if (end == std::string_view::npos)
            end = keys.size();
        const std::string_view token = keys.substr(at, end - at);
        at = end;
        if (token.starts_with("type:")) {
            presses.push_back({"", std::string(token.substr(5))});
            continue;
        }
        if (token.find_first_not_of("0123456789.") == std::string_view::npos) {
            for (char c : token)
                presses.push_back({std::string(c == '.' ? Decimal : Digits[size_t(c - '0')])});
            continue;
        }
        bool known = false;
        for (const auto& key : kKeys) {
            if (key.text == token) {
                presses.push_back({std::string(key.control)});
                known = true;
                break;
            }
        }
        if (!known)
            throw std::invalid_argument("unknown key " + std::string(token));
    }
    return presses;
}

}  // namespace calculator::testing
