// SPDX-License-Identifier: MIT
#include "calculator/testing/register_rules.h"

#include <initializer_list>
#include <optional>

#include "calculator/real.h"
#include "platform/services/numbers.h"

namespace calculator::rules {
namespace {

bool Readable(const std::string& text) {
    return Real::FromText(text).has_value();
}

// A number as the display writes it: read back and written again, it is the same text, and it
// fits the display.
bool Written(const std::string& text) {
    const auto value = Real::FromText(text);
    return value && value->Text() == text && text.size() <= kLongestNumber;
}

// The exact text of a value, as the hidden registers keep it.
bool ExactText(const std::string& text) {
    const auto value = Real::FromText(text);
    return value && value->ExactText() == text;
}

// Text in the display that reads as a number, as people type and paste numbers.
std::optional<Real> TypedValue(const std::string& text) {
    const auto number = platform::TypedNumberText(text);
    return number ? Real::FromText(*number) : std::nullopt;
}

// What the keys read as the display: the exact value behind a result, or the text.
std::optional<Real> Value(const Registers& r) {
    return r[Exact].empty() ? TypedValue(r[Calc]) : Real::FromText(r[Exact]);
}

// The sign change of a number being typed: only the sign in front of it changes, as the
// calculator reads it. A full display takes no "-" in front and stays as it is.
std::string SignToggled(const std::string& text) {
    const std::string number = platform::TypedNumberText(text).value_or(text);
    if (number.starts_with('-'))
        return number.substr(1);
    const std::string negative = '-' + (number.starts_with('+') ? number.substr(1) : number);
    return negative.size() > size_t(kDisplayLength) ? text : negative;
}

bool OneOf(const std::string& text, std::initializer_list<std::string_view> allowed) {
    for (auto a : allowed)
        if (text == a)
            return true;
    return false;
}

// The rules every state keeps.
void CheckState(const Registers& r, std::vector<std::string>& broken) {
    auto rule = [&broken](bool holds, std::string what) {
        if (!holds)
            broken.push_back(std::move(what));
    };
    rule(OneOf(r[Errorbox], {"", kError}), "errorbox holds \"" + r[Errorbox] + "\"");
    rule(OneOf(r[Store], {kOff, kOn}), "store holds \"" + r[Store] + "\"");
    rule(OneOf(r[Acted], {kOff, kOn}), "Acted holds \"" + r[Acted] + "\"");
    rule(OneOf(r[Repeat], {kOff, kOn}), "Repeat holds \"" + r[Repeat] + "\"");
    rule(OneOf(r[Taken], {kOff, kOn}), "Taken holds \"" + r[Taken] + "\"");
    rule(r[Taken] == kOff || (r[Acted] == kOn && r[Repeat] == kOff && r[Store] == kOn),
         "Taken without an operand held");
    rule(OperationOf(r[Maththingy]).has_value(), "Maththingy holds \"" + r[Maththingy] + "\"");
    rule(OneOf(r[Mode], {kDegrees, kRadians}), "Mode holds \"" + r[Mode] + "\"");
    rule(ExactText(r[Hidd1]), "Hidd1 holds \"" + r[Hidd1] + "\", not the exact text of a number");
    rule(Readable(r[Crunch]), "Crunch holds \"" + r[Crunch] + "\"");
    // The value behind the display rounds to the text shown.
    if (!r[Exact].empty()) {
        const auto exact = Real::FromText(r[Exact]);
        rule(ExactText(r[Exact]) && exact->Text() == r[Calc],
             "CalcExact holds \"" + r[Exact] + "\" behind \"" + r[Calc] + "\"");
    }
}

// The length of UTF-8 text in UTF-16 code units, as a text box counts it.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) != 0x80;  // a character begins
        units += byte >= 0xF0;           // beyond the basic plane: a surrogate pair
    }
    return units;
}

// The first `units` UTF-16 code units of UTF-8 text, whole characters only: what a text box
// keeps of a longer text.
std::string FirstUnits(std::string_view text, int units) {
    size_t end = 0;
    while (end < text.size()) {
        size_t next = end + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        units -= Utf16Length(text.substr(end, next - end));
        if (units < 0)
            break;
        end = next;
    }
    return std::string(text.substr(0, end));
}

}  // namespace

Registers Read(const platform::Form& form) {
    Registers r;
    for (size_t i = 0; i < kRegisters.size(); ++i) r[i] = form(kRegisters[i]).text();
    return r;
}

const Key* FindKey(std::string_view name) {
    for (const auto& key : kKeys)
        if (key.name == name)
            return &key;
    return nullptr;
}

std::vector<std::string> BrokenRules(const Registers& before, const Registers& after,
                                     std::string_view keyName, const std::string& typed) {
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
        rule(after[Calc] == FirstUnits(typed, kDisplayLength),
             "the display does not hold the typed text (as much as fits)");
        // An edit makes the display an entry, whatever it showed; keystrokes that change
        // nothing (a space the display leaves out) are no edit.
        rule(after == before ||
                 (after[Exact].empty() && after[Acted] == kOff && after[Taken] == kOff),
             "typed text is no entry: Acted \"" + after[Acted] + "\", CalcExact \"" + after[Exact] +
                 "\"");
        unchangedBut("CXAT");
        return broken;
    }
    const Key* key = FindKey(keyName);
    if (key == nullptr) {
        unchangedBut("");  // labels and hidden registers answer no click
        return broken;
    }
    unchangedBut(key->writes);
    if (before[Errorbox] == kError && name != control::Restart)
        rule(after[Errorbox] == kError, "\"ERROR\" went away without \"C\"");
    // Only an operator leaves the moment right after it; the angle mode keeps it.
    if (key->kind != KeyKind::Operator && name != control::ModeButn)
        rule(after[Taken] == kOff, name + " left Taken on");

    if (key->readsDisplay && !Value(before)) {
        // Text that is no number: "ERROR", display "0", nothing else.
        rule(after[Errorbox] == kError && after[Calc] == "0",
             name + " on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\" without ERROR");
        unchangedBut("CEXT");
        return broken;
    }
    if (name == control::PlusOrMinus) {
        if (before[Taken] == kOn)
            rule(after[Calc] == "-0" && after[Acted] == kOff && after[Exact].empty(),
                 "+- right after an operator gave \"" + after[Calc] + "\"");
        else if (before[Acted] == kOn)
            rule(Written(after[Calc]) && Real::FromText(after[Exact]) == -*Value(before),
                 "+- on the result \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        else
            rule(after[Calc] == SignToggled(before[Calc]) && after[Exact].empty(),
                 "+- on the typed \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        return broken;
    }
    if (key->readsDisplay) {
        const bool failed = after[Errorbox] == kError && after[Calc] == "0";
        const std::string& shown = after[Calc];
        if (name == control::Root && shown.ends_with('i')) {
            const std::string root = shown.substr(0, shown.size() - 1);
            rule(Written(root) && Real::FromText(root) > Real(),
                 "an imaginary root reads \"" + shown + "\"");
        } else {
            // A key that read the display leaves a number there: the one it showed, or the one
            // it kept (an operand taken, the rejected number of "log").
            rule(Written(shown) || (shown == before[Calc] && TypedValue(shown)),
                 name + " left \"" + shown + "\" on the display");
        }
        if (key->kind == KeyKind::Function && !failed) {
            rule(after[Acted] == kOn && after[Repeat] == kOff,
                 name + " did not start a new number");
            if (before[Repeat] == kOn)
                rule(after[Maththingy] == CodeOf(Operation::None),
                     name + " after \"=\" kept the operation");
            else
                rule(after[Maththingy] == before[Maththingy], name + " changed the operation");
        }
        if (name == control::Calculate && !failed)
            rule(after[Repeat] == kOn && after[Acted] == kOn, "\"=\" cannot be repeated");
        if (name == control::Calculate && !failed && before[Maththingy] == CodeOf(Operation::None))
            rule(Real::FromText(after[Exact]) == Value(before),
                 "\"=\" without an operation did not show the entry");
        if (key->kind == KeyKind::Operator && !failed)
            rule(after[Repeat] == kOff && after[Store] == kOn && after[Acted] == kOn &&
                     after[Taken] == kOn,
                 name + " did not hold its operand");
        return broken;
    }

    if (key->kind == KeyKind::Entry)
        rule(after[Exact].empty(), name + " kept an exact value behind the typed number");
    const std::string base = before[Acted] == kOn ? "0" : before[Calc];
    // What a key adds to a full display is not added.
    const auto onDisplay = [&base](std::string entry) {
        return Utf16Length(entry) > kDisplayLength ? base : entry;
    };
    if (name == control::Decimal) {
        rule(after[Calc] ==
                 onDisplay(base.find_first_of(".,") == std::string::npos ? base + "." : base),
             "\".\" on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == kOff, "\".\" left Acted");
    } else if (key->kind == KeyKind::Entry) {
        const std::string digit(1, char('0' + (key - kKeys)));
        const std::string entry = base == "0" ? digit : base == "-0" ? "-" + digit : base + digit;
        rule(after[Calc] == onDisplay(entry),
             "digit " + digit + " on \"" + before[Calc] + "\" gave \"" + after[Calc] + "\"");
        rule(after[Acted] == kOff, "a digit left Acted");
    } else if (name == control::Restart) {
        rule(after[Calc] == "0" && after[Store] == kOff && after[Repeat] == kOff &&
                 after[Maththingy] == CodeOf(Operation::None) && after[Errorbox].empty() &&
                 after[Acted] == kOff,
             "\"C\" did not clear");
    } else if (name == control::ClearEntry) {
        rule(after[Calc] == "0" && after[Acted] == kOff, "\"CE\" did not clear the entry");
    } else if (key->kind == KeyKind::Constant) {
        rule(after[Calc] == (name == control::Pi ? "3.14159265358979" : "2.71828182845905") &&
                 after[Acted] == kOn && after[Repeat] == kOff,
             name + " shows \"" + after[Calc] + "\"");
        rule(after[Maththingy] ==
                 (before[Repeat] == kOn ? CodeOf(Operation::None) : before[Maththingy]),
             name + " left the operation \"" + after[Maththingy] + "\"");
    } else if (name == control::ModeButn) {
        rule(after[Mode] != before[Mode], "the angle mode did not change");
    }
    return broken;
}

soak::ClickWeights SoakWeights() {
    return {0.15, [](const platform::Control& c) {
                const Key* key = FindKey(c.name());
                return key == nullptr                 ? 0
                       : c.name() == control::Restart ? 0.3
                       : key->kind == KeyKind::Entry  ? 0.6
                                                      : 1;
            }};
}

}  // namespace calculator::rules
