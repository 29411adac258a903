// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"
#include "services/numbers.h"

// What must hold after any key of the calculator or any text typed into its display, read off
// the display and the registers alone. Used by the soak tests and the fuzz target.
namespace calculator::rules {

// The display, the registers and the two labels, in this order.
inline constexpr std::array<std::string_view, 9> kRegisters{
    "Calc", "Hidd1", "store", "Acted", "Maththingy", "Repeat", "Crunch", "errorbox", "Mode"};
enum Register { Calc, Hidd1, Store, Acted, Maththingy, Repeat, Crunch, Errorbox, Mode };

using Registers = std::array<std::string, 9>;

inline Registers Read(const platform::Form& form) {
    Registers r;
    for (size_t i = 0; i < kRegisters.size(); ++i) r[i] = form(kRegisters[i]).text();
    return r;
}

// Which registers a key may write: letters C H S A M R U E D in the order of kRegisters.
struct Key {
    std::string_view name;
    std::string_view writes;
    bool readsDisplay;  // converts the display to a number
};

inline constexpr Key kKeys[] = {
    {"Zero", "CA", false},         {"One", "CA", false},         {"Two", "CA", false},
    {"Three", "CA", false},        {"Four", "CA", false},        {"Five", "CA", false},
    {"Six", "CA", false},          {"Seven", "CA", false},       {"Eight", "CA", false},
    {"Nine", "CA", false},         {"Decimal", "CA", false},     {"PlusOrMinus", "CE", true},
    {"ClearEntry", "C", false},    {"Restart", "CSMRE", false},  {"Pi", "CAR", false},
    {"Euler", "CAR", false},       {"Add", "CHSAMRE", true},     {"Subtract", "CHSAMRE", true},
    {"Multiply", "CHSAMRE", true}, {"Divide", "CHSAMRE", true},  {"Power", "CHSAMRE", true},
    {"baselog", "CHSAMRE", true},  {"Calculate", "CARUE", true}, {"Squared", "CARE", true},
    {"Invert", "CARE", true},      {"Root", "CARE", true},       {"sine", "CARE", true},
    {"cosine", "CARE", true},      {"tangent", "CARE", true},    {"logarithm", "CARE", true},
    {"natural", "CARE", true},     {"ModeButn", "D", false},
};

inline const Key* FindKey(std::string_view name) {
    for (const auto& key : kKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

inline bool Readable(const std::string& text) {
    return platform::TextToNumber(text).has_value();
}

// A number as the display writes it: read back and written again, it is the same text.
inline bool Written(const std::string& text) {
    const auto value = platform::TextToNumber(text);
    return value && platform::NumberToText(*value) == text;
}

inline bool OneOf(const std::string& text, std::initializer_list<std::string_view> allowed) {
    for (auto a : allowed)
        if (text == a)
            return true;
    return false;
}

// The rules every state keeps.
inline void CheckState(const Registers& r, std::vector<std::string>& broken) {
    auto rule = [&broken](bool holds, std::string what) {
        if (!holds)
            broken.push_back(std::move(what));
    };
    rule(OneOf(r[Errorbox], {"", "ERROR"}), "errorbox holds \"" + r[Errorbox] + "\"");
    rule(OneOf(r[Store], {"0", "1"}), "store holds \"" + r[Store] + "\"");
    rule(OneOf(r[Acted], {"0", "1"}), "Acted holds \"" + r[Acted] + "\"");
    rule(OneOf(r[Repeat], {"0", "1"}), "Repeat holds \"" + r[Repeat] + "\"");
    rule(OneOf(r[Maththingy], {"None", "0", "1", "2", "3", "4", "5"}),
         "Maththingy holds \"" + r[Maththingy] + "\"");
    rule(OneOf(r[Mode], {"\u00B0", "R"}), "Mode holds \"" + r[Mode] + "\"");
    const auto held = platform::TextToNumber(r[Hidd1]);
    rule(held && platform::NumberToRoundTripText(*held) == r[Hidd1],
         "Hidd1 holds \"" + r[Hidd1] + "\", not the exact text of a number");
    rule(Readable(r[Crunch]), "Crunch holds \"" + r[Crunch] + "\"");
}

// The rules of one key press (or typed text, key ""), given the registers before and after.
inline std::vector<std::string> BrokenRules(const Registers& before, const Registers& after,
                                            std::string_view keyName,
                                            const std::string& typed = {}) {
    std::vector<std::string> broken;
    CheckState(after, broken);
    auto rule = [&broken](bool holds, std::string what) {
        if (!holds)
            broken.push_back(std::move(what));
    };
    const std::string name(keyName);
    auto unchangedBut = [&](std::string_view writes) {
        for (size_t i = 0; i < kRegisters.size(); ++i)
            if (writes.find("CHSAMRUED"[i]) == std::string_view::npos)
                rule(after[i] == before[i], name + " changed " + std::string(kRegisters[i]) +
                                                " from \"" + before[i] + "\" to \"" + after[i] +
                                                "\"");
    };

    if (keyName.empty()) {
        rule(after[Calc] == typed, "the display does not hold the typed text");
        unchangedBut("C");
        return broken;
    }
    const Key* key = FindKey(keyName);
    if (key == nullptr) {
        unchangedBut("");  // labels and hidden registers answer no click
        return broken;
    }
    unchangedBut(key->writes);
    if (before[Errorbox] == "ERROR" && name != "Restart")
        rule(after[Errorbox] == "ERROR", "\"ERROR\" went away without \"C\"");

    if (key->readsDisplay && !Readable(before[Calc])) {
        // Text that is no number: "ERROR", display "0", nothing else.
        rule(after[Errorbox] == "ERROR" && after[Calc] == "0",
             name + " on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\" without ERROR");
        unchangedBut("CE");
        return broken;
    }
    if (key->readsDisplay) {
        const bool failed = after[Errorbox] == "ERROR" && after[Calc] == "0";
        const std::string& shown = after[Calc];
        if (name == "Root" && shown.ends_with('i')) {
            const std::string root = shown.substr(0, shown.size() - 1);
            rule(Written(root) && platform::TextToNumber(root) > 0,
                 "an imaginary root reads \"" + shown + "\"");
        } else {
            // A key that read the display leaves a number there: the one it showed, or the one
            // it kept (an operand taken, the rejected number of "log").
            rule(Written(shown) || (shown == before[Calc] && Readable(shown)),
                 name + " left \"" + shown + "\" on the display");
        }
        const bool function = key->writes == "CARE";
        if (function && !failed)
            rule(after[Acted] == "1" && after[Repeat] == "0", name + " did not start a new number");
        if (name == "Calculate" && !failed)
            rule(after[Repeat] == "1" && after[Acted] == "1", "\"=\" cannot be repeated");
        if (key->writes == "CHSAMRE" && name != "baselog" && !failed)
            rule(after[Repeat] == "0" && after[Store] == "1" && after[Acted] == "1",
                 name + " did not hold its operand");
        return broken;
    }

    const std::string base = before[Acted] == "1" ? "0" : before[Calc];
    if (name == "Decimal") {
        rule(after[Calc] == (base.find('.') == std::string::npos ? base + "." : base),
             "\".\" on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == "0", "\".\" left Acted");
    } else if (key->writes == "CA") {
        const std::string digit(1, char('0' + (key - kKeys)));
        rule(after[Calc] == (base == "0" ? digit : base + digit),
             "digit " + digit + " on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == "0", "a digit left Acted");
    } else if (name == "Restart") {
        rule(after[Calc] == "0" && after[Store] == "0" && after[Repeat] == "0" &&
                 after[Maththingy] == "None" && after[Errorbox].empty(),
             "\"C\" did not clear");
    } else if (name == "ClearEntry") {
        rule(after[Calc] == "0", "\"CE\" did not clear the display");
    } else if (name == "Pi" || name == "Euler") {
        rule(after[Calc] == (name == "Pi" ? "3.14159265358979" : "2.71828182845905") &&
                 after[Acted] == "1" && after[Repeat] == "0",
             name + " shows \"" + after[Calc] + "\"");
    } else if (name == "ModeButn") {
        rule(after[Mode] != before[Mode], "the angle mode did not change");
    }
    return broken;
}

}  // namespace calculator::rules
