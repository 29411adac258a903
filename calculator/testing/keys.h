// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/vocabulary.h"

namespace calculator::testing {

// One key press, text put over the display, or (in a real window) keyboard keys.
struct Press {
    std::string control{};
    std::optional<std::string> typed{};     // the display's new text, as a paste over it
    std::optional<std::string> keyboard{};  // characters typed where the keyboard focus is
    std::optional<std::string> key{};       // a named key: End, Home, Left, Backspace, Ctrl+A
};

inline constexpr std::string_view kNamedKeys[] = {"End", "Home", "Left", "Backspace", "Ctrl+A"};

// Keys separated by spaces: digits and points may run together ("10", "1.5", ".."),
// "+ - * / ^ lgx =" are the operators, "+-" the sign change, "CE", "C", "pi", "e",
// "x2 1/x sqrt sin cos tan log ln mode" the functions, and "type:TEXT" replaces the
// display's text with TEXT as if typed or pasted over it ("type:" empties it). In a real
// window "keys:TEXT" types TEXT on the keyboard where the focus is, and "End", "Home", "Left",
// "Backspace" and "Ctrl+A" press those keys there.
std::vector<Press> ParseKeys(std::string_view keys);

}  // namespace calculator::testing
