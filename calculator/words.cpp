// SPDX-License-Identifier: MIT
#include "calculator/words.h"

#include "calculator/form_table.h"
#include "calculator/vocabulary.h"

namespace calculator::words {

using platform::FillIn;

namespace {

constexpr std::string_view kPoint = N_("point");
constexpr std::string_view kDisplay = N_("Display: {display}");
constexpr std::string_view kTipAndDisplay = N_("{tip}. Display: {display}");
// TRANSLATORS: after a tool tip that ends its own sentence ("Get the Answer, jeez.").
constexpr std::string_view kEndedTipAndDisplay = N_("{tip} Display: {display}");
constexpr std::string_view kDegreesMode = N_("Angle mode: degrees");
constexpr std::string_view kRadiansMode = N_("Angle mode: radians");

// A text that ends with a full stop, or with a mark that ends a sentence as one does.
bool EndsSentence(std::string_view text) {
    for (std::string_view end : {".", "!", "?", "\u2026", "\u3002"})
        if (text.ends_with(end))
            return true;
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A key's caption without the spaces some captions end in.
std::string Caption(const platform::ControlRow& row) {
    return row.caption.substr(0, row.caption.find_last_not_of(' ') + 1);
}

}  // namespace

std::string DisplayInWords(const platform::Form& form) {
    const std::string& text = form(control::Calc).text();
    std::string words;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool between =
            i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
        if (text[i] != '.' || between) {
            words += text[i];
            continue;
        }
        if (!words.empty() && words.back() != ' ')
            words += ' ';
        words += platform::Tr(kPoint);
        if (i + 1 < text.size())
            words += ' ';
    }
    return words;
}

std::string ModeName(const platform::Control& mode) {
    return std::string(platform::Tr(mode.caption() == kRadians ? kRadiansMode : kDegreesMode));
}

std::string AngleModeInWords(const platform::Form& form) {
    return ModeName(form(control::Mode));
}

// Every key's tool tip says what it does, and then what the display shows, which a screen
// reader asked where the focus is reads on a key too; the angle mode is said in its name.
std::string Description(const platform::Control& control) {
    if (control.name() == control::Mode)
        return {};
    const std::string& tip = control.properties().toolTip;
    if (control.kind() != platform::Kind::CommandButton)
        return tip;
    const std::string display = DisplayInWords(control.form());
    if (tip.empty())
        return FillIn(kDisplay, {{"display", display}});
    return FillIn(EndsSentence(platform::Tr(tip)) ? kEndedTipAndDisplay : kTipAndDisplay,
                  {{"tip", tip}, {"display", display}});
}

// A screen reader hears the display after every key, typing or paste, however it was made,
// and the new angle mode after the key that switches it.
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int>) {
    if (clicked.name() == control::ModeButn)
        return AngleModeInWords(form);
    return DisplayInWords(form);
}

std::string DisplayReview(const platform::Form& form) {
    return FillIn(kDisplay, {{"display", DisplayInWords(form)}});
}

platform::Document KeysHelp(std::string_view name, std::span<const platform::Menu> menus) {
    constexpr std::string_view kKeyLine = N_("{keys}: {name} ({caption})\n");
    constexpr std::string_view kOr = N_(" or ");
    constexpr std::string_view kText = N_(
        "These keys press the calculator's keys wherever the keyboard focus is in the window, "
        "the tape included:\n\n"
        "0 to 9: the digits\n"
        "{keys}"
        "\nTab and Shift+Tab move through the display, the keys and the tape; Space presses the "
        "key that has the focus. In the display, when the next digit starts a new number (the "
        "display shows 0 or a result, or follows an operator, C, CE or an error), a digit or point "
        "typed there, or a paste, replaces the whole display wherever the caret is; while a "
        "number is being typed, they go where the caret is, as in any text box. Numbers are "
        "pasted as people copy them (\"1,5\", \"12 345\", \"1,234.5\").\n\n"
        "The tape (View, Tape, or Ctrl+T) writes a line for every finished calculation, as it "
        "would be written on paper: \"12.5 \u00D7 3 = 37.5\". In the tape, Up and Down move "
        "from line to line, Page Up and Page Down a page at a time, Home and End to the first "
        "and the last, and Ctrl+C copies the line. Enter, or a double click, puts the result of "
        "the line last chosen (moved to, clicked, or where the tape took the focus) into the "
        "display as a new entry; a failed calculation's line puts nothing there. The other "
        "keys above press the calculator's keys in the tape too, and once one has been "
        "pressed, Enter is \"=\" again until a line is chosen. A line pasted into the display "
        "gives its result, as Enter on it does. The tape's menu (the Menu key, or Shift+F10) "
        "copies the line or every line, clears the tape, or saves it as a text file. View, Keep "
        "the tape between sessions, keeps its newest 1000 lines for the next time.\n\n"
        "The menus' keys:\n"
        "{menu keys}"
        "\nThese keys say what the window holds, for a screen reader, and press nothing:\n"
        "{review keys}");
    const platform::FormTable table = Form1Table();
    std::string keys;
    for (const platform::ControlRow& row : table.controls) {
        if (row.keys.empty() ||
            row.keys.front().find_first_not_of("0123456789") == std::string::npos)
            continue;
        std::string either;
        for (const std::string& key : row.keys) {
            if (!either.empty())
                either += platform::Tr(kOr);
            either += key;
        }
        keys += FillIn(kKeyLine,
                       {{"keys", either}, {"name", row.accessibleName}, {"caption", Caption(row)}});
    }
    std::string reviewKeys;
    for (const platform::ReviewKey& key : table.reviewKeys)
        reviewKeys += FillIn(platform::words::kKeyLine, {{"key", key.key}, {"tells", key.tells}});
    return {.title = FillIn("Keys of {name}", {{"name", name}}),
            .text = FillIn(kText, {{"keys", keys},
                                   {"menu keys", platform::MenuKeyLines(menus)},
                                   {"review keys", reviewKeys}})};
}

}  // namespace calculator::words
