// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/form.h"
#include "services/numbers.h"

// What must hold after any key of the calculator or any text typed into its display, read off
// the display and the registers alone. Used by the soak tests and the fuzz target.
namespace calculator::rules {

// The display, the registers and the two labels, in this order.
inline constexpr std::array<std::string_view, 10> kRegisters{
    "Calc",   "Hidd1",  "store",    "Acted", "Maththingy",
    "Repeat", "Crunch", "errorbox", "Mode",  "CalcExact"};
enum Register { Calc, Hidd1, Store, Acted, Maththingy, Repeat, Crunch, Errorbox, Mode, Exact };
inline constexpr std::string_view kLetters = "CHSAMRUEDX";

using Registers = std::array<std::string, kRegisters.size()>;

// The longest text the display writes for a number.
inline constexpr size_t kLongestNumber = 21;

inline Registers Read(const platform::Form& form) {
    Registers r;
    for (size_t i = 0; i < kRegisters.size(); ++i) r[i] = form(kRegisters[i]).text();
    return r;
}

// Which registers a key may write: letters of kLetters, in the order of kRegisters.
enum class KeyKind { Entry, Constant, Operator, Equals, Function, Other };
struct Key {
    std::string_view name;
    std::string_view writes;
    bool readsDisplay;  // converts the display to a number
    KeyKind kind;
};

inline constexpr Key kKeys[] = {
    {"Zero", "CAX", false, KeyKind::Entry},
    {"One", "CAX", false, KeyKind::Entry},
    {"Two", "CAX", false, KeyKind::Entry},
    {"Three", "CAX", false, KeyKind::Entry},
    {"Four", "CAX", false, KeyKind::Entry},
    {"Five", "CAX", false, KeyKind::Entry},
    {"Six", "CAX", false, KeyKind::Entry},
    {"Seven", "CAX", false, KeyKind::Entry},
    {"Eight", "CAX", false, KeyKind::Entry},
    {"Nine", "CAX", false, KeyKind::Entry},
    {"Decimal", "CAX", false, KeyKind::Entry},
    {"PlusOrMinus", "CEX", true, KeyKind::Other},
    {"ClearEntry", "CX", false, KeyKind::Other},
    {"Restart", "CSMREX", false, KeyKind::Other},
    {"Pi", "CAMRX", false, KeyKind::Constant},
    {"Euler", "CAMRX", false, KeyKind::Constant},
    {"Add", "CHSAMREX", true, KeyKind::Operator},
    {"Subtract", "CHSAMREX", true, KeyKind::Operator},
    {"Multiply", "CHSAMREX", true, KeyKind::Operator},
    {"Divide", "CHSAMREX", true, KeyKind::Operator},
    {"Power", "CHSAMREX", true, KeyKind::Operator},
    {"baselog", "CHSAMREX", true, KeyKind::Operator},
    {"Calculate", "CARUEX", true, KeyKind::Equals},
    {"Squared", "CAMREX", true, KeyKind::Function},
    {"Invert", "CAMREX", true, KeyKind::Function},
    {"Root", "CAMREX", true, KeyKind::Function},
    {"sine", "CAMREX", true, KeyKind::Function},
    {"cosine", "CAMREX", true, KeyKind::Function},
    {"tangent", "CAMREX", true, KeyKind::Function},
    {"logarithm", "CAMREX", true, KeyKind::Function},
    {"natural", "CAMREX", true, KeyKind::Function},
    {"ModeButn", "D", false, KeyKind::Other},
};

inline const Key* FindKey(std::string_view name) {
    for (const auto& key : kKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

inline bool Readable(const std::string& text) {
    return platform::TextToExtended(text).has_value();
}

// A number as the display writes it: read back and written again, it is the same text, and it
// fits the display.
inline bool Written(const std::string& text) {
    const auto value = platform::TextToExtended(text);
    return value && platform::NumberToText(*value) == text && text.size() <= kLongestNumber;
}

// The exact text of a value, as the hidden registers keep it.
inline bool ExactText(const std::string& text) {
    const auto value = platform::TextToExtended(text);
    return value && platform::NumberToRoundTripText(*value) == text;
}

// What the keys read as the display: the exact value behind a result, or the text.
inline std::optional<long double> Value(const Registers& r) {
    return platform::TextToExtended(r[Exact].empty() ? r[Calc] : r[Exact]);
}

// The sign change of a number being typed: only the sign in front changes.
inline std::string SignToggled(const std::string& text) {
    if (text.starts_with('-'))
        return text.substr(1);
    return '-' + (text.starts_with('+') ? text.substr(1) : text);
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
    rule(ExactText(r[Hidd1]), "Hidd1 holds \"" + r[Hidd1] + "\", not the exact text of a number");
    rule(Readable(r[Crunch]), "Crunch holds \"" + r[Crunch] + "\"");
    // The value behind the display rounds to the text shown.
    if (!r[Exact].empty()) {
        const auto exact = platform::TextToExtended(r[Exact]);
        rule(ExactText(r[Exact]) && platform::NumberToText(*exact) == r[Calc],
             "CalcExact holds \"" + r[Exact] + "\" behind \"" + r[Calc] + "\"");
    }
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
            if (writes.find(kLetters[i]) == std::string_view::npos)
                rule(after[i] == before[i], name + " changed " + std::string(kRegisters[i]) +
                                                " from \"" + before[i] + "\" to \"" + after[i] +
                                                "\"");
    };

    if (keyName.empty()) {
        rule(after[Calc] == typed, "the display does not hold the typed text");
        // Keystrokes that leave the text as it was are no edit.
        rule(after[Exact].empty() || (after[Calc] == before[Calc] && after[Exact] == before[Exact]),
             "typed text kept an exact value behind it");
        unchangedBut("CX");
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
        unchangedBut("CEX");
        return broken;
    }
    if (name == "PlusOrMinus") {
        if (before[Acted] == "1")
            rule(Written(after[Calc]) && platform::TextToExtended(after[Exact]) == -*Value(before),
                 "+- on the result \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        else
            rule(after[Calc] == SignToggled(before[Calc]) && after[Exact].empty(),
                 "+- on the typed \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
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
        if (key->kind == KeyKind::Function && !failed) {
            rule(after[Acted] == "1" && after[Repeat] == "0", name + " did not start a new number");
            if (before[Repeat] == "1")
                rule(after[Maththingy] == "None", name + " after \"=\" kept the operation");
            else
                rule(after[Maththingy] == before[Maththingy], name + " changed the operation");
        }
        if (name == "Calculate" && !failed)
            rule(after[Repeat] == "1" && after[Acted] == "1", "\"=\" cannot be repeated");
        if (name == "Calculate" && !failed && before[Maththingy] == "None")
            rule(platform::TextToExtended(after[Exact]) == Value(before),
                 "\"=\" without an operation did not show the entry");
        if (key->kind == KeyKind::Operator && name != "baselog" && !failed)
            rule(after[Repeat] == "0" && after[Store] == "1" && after[Acted] == "1",
                 name + " did not hold its operand");
        return broken;
    }

    if (key->kind == KeyKind::Entry)
        rule(after[Exact].empty(), name + " kept an exact value behind the typed number");
    const std::string base = before[Acted] == "1" ? "0" : before[Calc];
    if (name == "Decimal") {
        rule(after[Calc] == (base.find('.') == std::string::npos ? base + "." : base),
             "\".\" on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == "0", "\".\" left Acted");
    } else if (key->kind == KeyKind::Entry) {
        const std::string digit(1, char('0' + (key - kKeys)));
        const std::string entry = base == "0" ? digit : base == "-0" ? "-" + digit : base + digit;
        rule(after[Calc] == entry,
             "digit " + digit + " on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == "0", "a digit left Acted");
    } else if (name == "Restart") {
        rule(after[Calc] == "0" && after[Store] == "0" && after[Repeat] == "0" &&
                 after[Maththingy] == "None" && after[Errorbox].empty(),
             "\"C\" did not clear");
    } else if (name == "ClearEntry") {
        rule(after[Calc] == "0", "\"CE\" did not clear the display");
    } else if (key->kind == KeyKind::Constant) {
        rule(after[Calc] == (name == "Pi" ? "3.14159265358979" : "2.71828182845905") &&
                 after[Acted] == "1" && after[Repeat] == "0",
             name + " shows \"" + after[Calc] + "\"");
        rule(after[Maththingy] == (before[Repeat] == "1" ? "None" : before[Maththingy]),
             name + " left the operation \"" + after[Maththingy] + "\"");
    } else if (name == "ModeButn") {
        rule(after[Mode] != before[Mode], "the angle mode did not change");
    }
    return broken;
}

}  // namespace calculator::rules
