// SPDX-License-Identifier: MIT
#include "calculator/testing/keys.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace calculator::testing {
namespace {

// Text after "type:", "keys:", "keypad:" or "paste:": "\s" is a space, "\n" a line end, "\t" a tab.
std::string Unescaped(std::string_view text) {
    // Each backslash takes the character after it: "\s" becomes a space, "\n" a line end, "\t" a
    // tab, and any other escaped character stands as itself, so "a\\sb" becomes "a b".
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that is the last character has nothing to escape and is kept as typed.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

}  // namespace

// Each token is tried against the text prefixes, then "click:", then the named keys, then runs of
// digits and points, then the key table. Anything else throws std::invalid_argument.
std::vector<Press> ParseKeys(std::string_view keys) {
    using namespace control;
    struct Token {
        std::string_view text;
        std::string_view control;
    };
    // Tokens must match a name exactly, so "C" never swallows "CE" and "+" never swallows "+-".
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
        // Runs of spaces are skipped here, so "2  +  3" gives the same presses as "2 + 3".
        if (keys[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = keys.find(' ', at);
        if (end == std::string_view::npos)
            end = keys.size();
        const std::string_view token = keys.substr(at, end - at);
        at = end;
        // Text after a prefix: the display's new text, keys typed, or a paste.
        static constexpr std::pair<std::string_view, std::optional<std::string> Press::*> kTexts[] =
            {{"type:", &Press::typed},
             {"keys:", &Press::keyboard},
             {"keypad:", &Press::keypad},
             {"paste:", &Press::pasted}};
        const auto text = std::ranges::find_if(
            kTexts, [token](const auto& prefix) { return token.starts_with(prefix.first); });
        if (text != std::end(kTexts)) {
            // Appends a default Press, with an empty control, and sets only the member the prefix
            // names. "type:" alone sets typed to the empty text.
            presses.emplace_back().*(text->second) = Unescaped(token.substr(text->first.size()));
            continue;
        }
        if (token.starts_with("click:")) {
            // Skips the six characters of "click:" and keeps the point's name.
            const std::string_view point = token.substr(6);
            if (std::ranges::find(kDisplayPoints, point) == std::end(kDisplayPoints))
                throw std::invalid_argument("no point " + std::string(point) + " of the display");
            presses.push_back({.clicked = std::string(point)});
            continue;
        }
        if (std::ranges::find(kNamedKeys, token) != std::end(kNamedKeys)) {
            presses.push_back({.key = std::string(token)});
            continue;
        }
        // A token of only digits and points becomes one press per character, so "12.5" gives 1, 2,
        // Decimal, 5.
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
