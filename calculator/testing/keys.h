// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/vocabulary.h"

namespace calculator::testing {

// One key press, text put over the display, or (in a real window) keyboard keys, a paste or a
// click into the display.
struct Press {
    std::string control{};
    std::optional<std::string> typed{};     // the display's new text, as a paste over it
    std::optional<std::string> keyboard{};  // characters typed where the keyboard focus is
    std::optional<std::string> keypad{};    // the same, on the keypad
    std::optional<std::string> pasted{};    // put on the clipboard and pasted where the focus is
    std::optional<std::string> clicked{};   // a point of the display clicked: kDisplayPoints
    std::optional<std::string> key{};       // a named key: kNamedKeys

    // Whether only a real window takes it.
    bool windowOnly() const { return keyboard || keypad || pasted || clicked || key; }
};

inline constexpr std::string_view kNamedKeys[] = {
    "End", "Home", "Left", "Backspace", "Delete", "Shift+Home", "Ctrl+A", "Ctrl+V", "Shift+Insert"};
// Where a click lands in the display, which shows its text at the right: in the empty part left
// of the text, on its first character, in its middle, on its last character, right of it.
inline constexpr std::string_view kDisplayPoints[] = {"left", "start", "middle", "end", "right"};

// Keys separated by spaces: digits and points may run together ("10", "1.5", ".."),
// "+ - * / ^ lgx =" are the operators, "+-" the sign change, "CE", "C", "pi", "e",
// "x2 1/x sqrt sin cos tan log ln mode" the functions, and "type:TEXT" replaces the
// display's text with TEXT as if typed or pasted over it ("type:" empties it). In a real
// window "keys:TEXT" types TEXT on the keyboard where the focus is, "keypad:TEXT" on the
// keypad, "paste:TEXT" pastes TEXT there with Ctrl+V, "click:POINT" clicks into the display
// (kDisplayPoints), and the kNamedKeys press those keys there.
std::vector<Press> ParseKeys(std::string_view keys);

}  // namespace calculator::testing
