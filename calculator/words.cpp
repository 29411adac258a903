// SPDX-License-Identifier: MIT
#include "calculator/words.h"

#include <algorithm>
#include <utility>

#include "calculator/form_table.h"
#include "calculator/vocabulary.h"
#include "platform/model/displayed_text.h"

namespace calculator::words {

using platform::FillIn;

namespace {

// The word that takes the place of a lone point in DisplayInWords; like the other marked texts
// here, it is passed through platform::Tr where it is used.
constexpr std::string_view kPoint = N_("point");
// Shared by Description, for a key without a tip, and by DisplayReview, so the display is said in
// the same words from a key and from the review key.
constexpr std::string_view kDisplay = N_("Display: {display}");
// For a tip that does not end its own sentence: the pattern supplies the full stop before
// "Display".
constexpr std::string_view kTipAndDisplay = N_("{tip}. Display: {display}");
// TRANSLATORS: after a tool tip that ends its own sentence ("Get the Answer, jeez.").
constexpr std::string_view kEndedTipAndDisplay = N_("{tip} Display: {display}");
// ModeName chooses this text for any caption other than kRadians.
constexpr std::string_view kDegreesMode = N_("Angle mode: degrees");
constexpr std::string_view kRadiansMode = N_("Angle mode: radians");

// A text that ends with a full stop, or with a mark that ends a sentence as one does.
bool EndsSentence(std::string_view text) {
    // Each mark is compared as a whole byte sequence at the end of the text, so a mark longer than
    // one byte matches only when all of its bytes are there.
    for (std::string_view end : {".", "!", "?", "\u2026", "\u3002"})
        if (text.ends_with(end))
            return true;
    // An empty text ends no sentence.
    return false;
}

// A plain comparison of the char's value, so the answer does not depend on the locale.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Walks the display text once and copies each character, except a point that lacks a digit on
// either side, which becomes the word with spaces around it. For "3.14" the point sits between
// digits and is kept. For "12." nothing follows it, so the result is "12 point". For ".5" nothing
// leads, and "point" is followed by a space, so the result is "point 5".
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
        // No space at the start, and none after a space already copied: "1 ." gives "1 point" with
        // a single space.
        if (!words.empty() && words.back() != ' ')
            words += ' ';
        words += platform::Tr(kPoint);
        // A point that ends the text gets no trailing space.
        if (i + 1 < text.size())
            words += ' ';
    }
    return words;
}

// Any caption that is not exactly kRadians, including an empty one, is said as degrees.
std::string ModeName(const platform::Control& mode) {
    return std::string(platform::Tr(mode.caption() == kRadians ? kRadiansMode : kDegreesMode));
}

// The angle mode is read from the caption of the Mode control.
std::string AngleModeInWords(const platform::Form& form) {
    return ModeName(form(control::Mode));
}

// Every key's tool tip says what it does, and then what the display shows, which a screen
// reader asked where the focus is reads on a key too; the angle mode is said in its name.
std::string Description(const platform::Control& control) {
    // The Mode control gets an empty description; only the other controls fall through to the
    // checks below.
    if (control.name() == control::Mode)
        return {};
    const std::string& tip = control.properties().toolTip;
    // Controls other than command buttons get their tool tip alone, with no display added.
    if (control.kind() != platform::Kind::CommandButton)
        return tip;
    const std::string display = DisplayInWords(control.form());
    // A button without a tip says only the display, in kDisplay's words.
    if (tip.empty())
        return FillIn(kDisplay, {{"display", display}});
    // The sentence test runs on the translated tip, because that is the text heard. A tip that
    // ends in "." therefore takes kEndedTipAndDisplay, and the full stop is not doubled before
    // "Display".
    return FillIn(EndsSentence(platform::Tr(tip)) ? kEndedTipAndDisplay : kTipAndDisplay,
                  {{"tip", tip}, {"display", display}});
}

// A screen reader hears the display after every key, typing or paste, however it was made,
// and the new angle mode after the key that switches it.
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int>) {
    // Only the key that switches the mode is announced as the mode. Every other click, even one
    // that changed nothing, announces the display.
    if (clicked.name() == control::ModeButn)
        return AngleModeInWords(form);
    return DisplayInWords(form);
}

// Wraps the display in the same "Display: …" sentence that a key without a tip uses.
std::string DisplayReview(const platform::Form& form) {
    return FillIn(kDisplay, {{"display", DisplayInWords(form)}});
}

namespace {

// What each key of the window does, by the key's control name; the digits share one row.
constexpr std::pair<std::string_view, std::string_view> kKeyTells[] = {
    {control::ModeButn,
     N_("switch sin, cos and tan between degrees and radians; the sign beside the display shows "
        "\u00B0 for degrees and R for radians")},
    {control::sine, N_("the sine of the number shown, an angle")},
    {control::cosine, N_("the cosine of the number shown, an angle")},
    {control::tangent, N_("the tangent of the number shown, an angle (a right angle has none)")},
    {control::Pi, N_("put \u03C0 in the display")},
    {control::ClearEntry, N_("clear the number being entered; the calculation goes on")},
    {control::Power, N_("raise to a power: 2 ^ 10 = gives 1024")},
    {control::natural, N_("the natural logarithm (to the base e) of the number shown")},
    {control::logarithm, N_("the common logarithm (to the base 10) of the number shown")},
    {control::baselog,
     N_("the logarithm to any base: the number, lgx, the base, then =; 8 lgx 2 = gives 3")},
    {control::Euler, N_("put Euler's number e in the display")},
    {control::Divide, N_("divide")},
    {control::Squared, N_("the square of the number shown")},
    {control::Multiply, N_("multiply")},
    {control::Invert, N_("the reciprocal of the number shown, 1 divided by it: 4 gives 0.25")},
    {control::Subtract, N_("subtract")},
    {control::Root,
     N_("the square root of the number shown; of a negative number, its imaginary root (\"2i\"), "
        "which no key takes further")},
    {control::Add, N_("add")},
    {control::Restart, N_("clear everything: the display, the calculation going on and \"ERROR\"")},
    {control::PlusOrMinus,
     N_("change the sign of the number shown; right after an operation, begin the next number "
        "negative")},
    {control::Decimal, N_("the decimal point")},
    {control::Calculate, N_("finish the calculation; pressed again, repeat its last operation")},
};

// The one row that stands for all ten digit keys in the help's key table, one text for each of its
// four columns: key, name, typed and what it does.
constexpr std::string_view kDigitsKey = N_("0 to 9");
constexpr std::string_view kDigitsName = N_("Zero to Nine");
constexpr std::string_view kDigitsTyped = N_("0 to 9");
constexpr std::string_view kDigitsTells = N_("a digit of the number being entered");
// Two keyboard keys that press the same key: "= or Enter".
constexpr std::string_view kEitherKey = N_("{keys} or {key}");

// A linear search of kKeyTells. A name with no entry gives an empty view, and the help row for
// that key then has an empty last cell.
std::string_view TellsOf(std::string_view name) {
    for (const auto& [key, tells] : kKeyTells)
        if (key == name)
            return tells;
    return {};
}

// What a key shows, without the spaces some captions end in.
std::string Shown(const platform::Control& key) {
    // find_last_not_of gives npos for a caption that is empty or all spaces, and npos + 1 wraps to
    // 0, so the result is empty; for "sin  " it is "sin".
    std::string shown = platform::DisplayedText(key);
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

}  // namespace

// Builds the key table from a form made from Form1Table, so the rows follow that form's command
// buttons in their order rather than a separate list. The tape's rows, the menu rows and the prose
// around them are added from fixed texts and from the menus passed in.
platform::Document KeysHelp(std::string_view name, std::span<const platform::Menu> menus) {
    using platform::Heading;
    using platform::Paragraph;
    namespace common = platform::words;
    constexpr std::string_view kTitle = N_("Keys of {name}");
    constexpr std::string_view kHowItComputes = N_("How it computes");
    constexpr std::string_view kOrder =
        N_("Type a number, press an operation, type the next number and press \"=\". Operations "
           "are done in the order they come, with no precedence: 2 + 3 \u00D7 4 = gives 20. "
           "Pressing \"=\" again repeats the last operation on the result: 2 + 3 = = gives 8.");
    constexpr std::string_view kFunctions =
        N_("The keys x\u00B2, x\u207B\u00B9, \u221A, sin, cos, tan, ln and log work at once on the "
           "number shown. ^ and lgx take a second number, as + \u2013 \u00D7 \u00F7 do.");
    constexpr std::string_view kAngles = N_(
        "sin, cos and tan read the number shown as an angle in degrees or in radians, as the sign "
        "beside the display says: \u00B0 for degrees, R for radians. \u00B0/R switches between "
        "them.");
    constexpr std::string_view kPrecision =
        N_("The calculator computes with 256-bit binary numbers and shows results rounded to 15 "
           "digits. A calculation that has no value (a division by zero, the logarithm of zero or "
           "of a negative number, the tangent of a right angle, a result too large to show) shows "
           "\"ERROR\" below the keys until \"C\" is pressed.");
    constexpr std::string_view kTheKeys = N_("The keys");
    constexpr std::string_view kTyped = N_(
        "The keys in the Typed column press the calculator's keys wherever the keyboard focus is "
        "in the window, the tape included.");
    constexpr std::string_view kNameColumn = N_("Name");
    constexpr std::string_view kTypedColumn = N_("Typed");
    constexpr std::string_view kTypingAndPasting = N_("Typing and pasting");
    constexpr std::string_view kDisplay =
        N_("Tab and Shift+Tab move through the display, the keys and the tape; Space presses the "
           "key that has the focus. In the display, when the next digit starts a new number (the "
           "display shows 0 or a result, or follows an operator, C, CE or an error), a digit or "
           "point typed there, or a paste, replaces the whole display wherever the caret is; while "
           "a number is being typed, they go where the caret is, as in any text box. Numbers are "
           "pasted as people copy them (\"1,5\", \"12 345\", \"1,234.5\").");
    constexpr std::string_view kTheTape = N_("The tape");
    constexpr std::string_view kTapeLines =
        N_("The tape (View, Tape, or Ctrl+T) writes a line for every finished calculation, as it "
           "would be written on paper: \"12.5 \u00D7 3 = 37.5\". In the tape:");
    constexpr std::string_view kTapeKeys[][2] = {
        {N_("Up and Down"), N_("move from line to line")},
        {N_("Page Up and Page Down"), N_("move a page at a time")},
        {N_("Home and End"), N_("move to the first line and to the last")},
        {"Ctrl+C", N_("copy the line")},
        {N_("Enter, or a double click"),
         N_("put the result of the line last chosen (moved to, clicked, or where the tape took the "
            "focus) into the display as a new entry; a failed calculation's line puts nothing "
            "there")},
        {N_("The Menu key, or Shift+F10"),
         N_("open the tape's menu: copy the line or every line, clear the tape, or save it as a "
            "text file")}};
    constexpr std::string_view kTapeTyping =
        N_("The other keys of the calculator press its keys in the tape too, and once one has been "
           "pressed, Enter is \"=\" again until a line is chosen. A line pasted into the display "
           "gives its result, as Enter on it does. View, Keep the tape between sessions, keeps its "
           "newest 1000 lines for the next time.");
    constexpr std::string_view kTheMenusKeys = N_("The menus' keys");
    constexpr std::string_view kReviewKeys =
        N_("These keys say what the window holds, for a screen reader, and press nothing:");

    // A form of its own, read for its controls and, at the end, for its review-key rows.
    const platform::Form form(Form1Table());
    platform::Table keys{.columns = {std::string(common::kKeyColumn), std::string(kNameColumn),
                                     std::string(kTypedColumn),
                                     std::string(common::kWhatItDoesColumn)}};
    // Set by the first digit key met, so the shared digits row appears once, where the first digit
    // stands among the keys.
    bool digits = false;
    for (const platform::Control& key : form.controls()) {
        if (key.kind() != platform::Kind::CommandButton)
            continue;
        const auto& row = key.properties();
        if (std::find(control::Digits.begin(), control::Digits.end(), row.name) !=
            control::Digits.end()) {
            // std::exchange returns the old value, so only the first digit adds the row; every
            // digit then skips the per-key row below.
            if (!std::exchange(digits, true))
                keys.rows.push_back({std::string(kDigitsKey), std::string(kDigitsName),
                                     std::string(kDigitsTyped), std::string(kDigitsTells)});
            continue;
        }
        std::string typed;
        // Joins every keyboard key of the control in order. Keys "=" and "Enter" give "= or
        // Enter", a third key nests as "a or b or c", and a control with no keys leaves the cell
        // empty.
        for (const std::string& k : row.keys)
            typed = typed.empty() ? k : FillIn(kEitherKey, {{"keys", typed}, {"key", k}});
        // The columns hold the caption trimmed of trailing spaces, the accessible name, the typed
        // keys and the text from kKeyTells.
        keys.rows.push_back(
            {Shown(key), row.accessibleName, typed, std::string(TellsOf(row.name))});
    }
    platform::Table tape{
        .columns = {std::string(common::kKeyColumn), std::string(common::kWhatItDoesColumn)}};
    // The rows keep the order of kTapeKeys, which is the order the help shows.
    for (const auto& [key, tells] : kTapeKeys)
        tape.rows.push_back({std::string(key), std::string(tells)});
    platform::Table menuKeys{
        .columns = {std::string(common::kKeyColumn), std::string(common::kWhatItDoesColumn)},
        .rows = platform::MenuKeyRows(menus)};
    // The find key is appended after every shortcut that MenuKeyRows gives for the menus.
    menuKeys.rows.push_back({std::string(common::kFindKey), std::string(common::kFindKeyTells)});
    // The blocks are read in this order: computing rules, the key table, typing into the display,
    // the tape with its keys, the menus' keys, then the review keys with what each says.
    return {.title = FillIn(kTitle, {{"name", name}}),
            .blocks = {Heading(std::string(kHowItComputes)), Paragraph(std::string(kOrder)),
                       Paragraph(std::string(kFunctions)), Paragraph(std::string(kAngles)),
                       Paragraph(std::string(kPrecision)), Heading(std::string(kTheKeys)),
                       Paragraph(std::string(kTyped)), platform::KeyTable(std::move(keys)),
                       Heading(std::string(kTypingAndPasting)), Paragraph(std::string(kDisplay)),
                       Heading(std::string(kTheTape)), Paragraph(std::string(kTapeLines)),
                       platform::KeyTable(std::move(tape)), Paragraph(std::string(kTapeTyping)),
                       Heading(std::string(kTheMenusKeys)), platform::KeyTable(std::move(menuKeys)),
                       Heading(std::string(common::kWithAScreenReader)),
                       Paragraph(std::string(kReviewKeys)),
                       platform::KeyTable({.columns = {std::string(common::kKeyColumn),
                                                       std::string(common::kWhatItSaysColumn)},
                                           .rows = platform::ReviewKeyRows(form)})}};
}

// Gives two lines for the About box: a fixed credit, then the arithmetic line with `mpfr` filled
// in unchanged.
std::vector<std::string> Credits(std::string_view mpfr) {
    constexpr std::string_view kCalculator =
        N_("Calculator, tape and jokes: the Krovolisk developers.");
    constexpr std::string_view kArithmetic = N_("Its arithmetic is done by GNU MPFR {version}.");
    return {std::string(kCalculator), FillIn(kArithmetic, {{"version", mpfr}})};
}

}  // namespace calculator::words
