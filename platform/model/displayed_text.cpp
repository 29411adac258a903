// SPDX-License-Identifier: MIT
#include "platform/model/displayed_text.h"

#include "platform/model/translation.h"

#include <string_view>

namespace platform {

namespace {

struct Glyph {
    std::string_view from;
    std::string_view to;
};

// What the symbol fonts show for the characters the programs use, and a few neighbours.
constexpr Glyph kWingdings[] = {
    {"J", "\u263A"},      {"K", "\U0001F610"},  {"L", "\u2639"},      {"N", "\u2620"},
    {"\u00FB", "\u2716"}, {"\u00FC", "\u2714"}, {"\u00FD", "\u2612"}, {"\u00FE", "\u2611"},
};

constexpr Glyph kSymbol[] = {
    {"a", "\u03B1"},      {"b", "\u03B2"},      {"c", "\u03C7"},      {"d", "\u03B4"},
    {"e", "\u03B5"},      {"f", "\u03C6"},      {"g", "\u03B3"},      {"h", "\u03B7"},
    {"i", "\u03B9"},      {"j", "\u03D5"},      {"k", "\u03BA"},      {"l", "\u03BB"},
    {"m", "\u03BC"},      {"n", "\u03BD"},      {"o", "\u03BF"},      {"p", "\u03C0"},
    {"q", "\u03B8"},      {"r", "\u03C1"},      {"s", "\u03C3"},      {"t", "\u03C4"},
    {"u", "\u03C5"},      {"v", "\u03D6"},      {"w", "\u03C9"},      {"x", "\u03BE"},
    {"y", "\u03C8"},      {"z", "\u03B6"},      {"\u00B0", "\u00B0"}, {"\u00B1", "\u00B1"},
    {"\u00B4", "\u00D7"}, {"\u00B8", "\u00F7"}, {"\u00D6", "\u221A"},
};

// Replaces every run of characters `from` of the table by its `to`, the first match winning,
// where `shows` allows the replacement.
template <typename GlyphTable>
std::string MapGlyphs(std::string_view text, const GlyphTable& table,
                      const std::function<bool(std::string_view)>& shows = {}) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const auto& [from, to] : table) {
            if (text.substr(i, std::string_view(from).size()) == from && (!shows || shows(to))) {
                out += to;
                i += std::string_view(from).size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += text[i++];
    }
    return out;
}

}  // namespace

std::string DisplayedText(const Control& control,
                          const std::function<bool(std::string_view)>& shows) {
    const auto& family = control.fontName();
    if (family == "Marlett")
        return {};
    const auto& p = control.properties();
    if (control.kind() == Kind::Label && control.enabled() && !p.transparent &&
        p.foreColor == p.backColor)
        return {};
    if (family == "Wingdings")
        return MapGlyphs(control.caption(), kWingdings);
    if (family == "Symbol")
        return MapGlyphs(control.caption(), kSymbol);
    // What the form or its logic wrote is said in the user's language; what a person types into
    // a text box is theirs.
    const std::string_view text = control.kind() == Kind::TextBox
                                      ? std::string_view(control.caption())
                                      : Tr(control.caption());
    return MapGlyphs(text, control.form().textGlyphs(), shows);
}

}  // namespace platform
