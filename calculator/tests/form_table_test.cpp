// SPDX-License-Identifier: MIT
#include "calculator/form_table.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator.h"
#include "calculator/words.h"
#include "platform/model/displayed_text.h"

namespace calculator {
namespace {

using platform::Kind;

// Form1Table alone gives the caption and outer size, with no Calculator built.
TEST(FormTable, WindowCaptionAndOuterSize) {
    const auto table = Form1Table();
    EXPECT_EQ(table.caption, "Calculator");
    EXPECT_EQ(table.width, 3015);
    EXPECT_EQ(table.height, 4125);
}

TEST(FormTable, KeysHaveTheirCaptionsFontsTipsAndPlaces) {
    // One row holds every property of a button that the form must match.
    struct Row {
        std::string_view name;
        int left, top, width, height;
        const char* caption;
        const char* family;
        double points;
        bool bold, italic;
        const char* toolTip;
    };
    // Key rows sit 480 apart from top 720 to 3120. "C" and "=" are 855 high, so they span the
    // bottom two rows and end at 3975. The wide keys are 495 across, and the rest are 375.
    const Row rows[] = {
        {control::ModeButn, 120, 720, 375, 375, "\u00B0/R", "Arial Narrow", 8.25, false, false,
         "Mode (Degrees/Radians)"},
        {control::sine, 600, 720, 375, 375, "sin ", "Arial Narrow", 6.75, false, true,
         "Sine (A sin)"},
        {control::cosine, 1080, 720, 375, 375, "cos ", "Arial Narrow", 6.75, false, true,
         "Cosine (A cos)"},
        {control::tangent, 1560, 720, 375, 375, "tan ", "Arial Narrow", 6.75, false, true,
         "Tangent (A tan)"},
        {control::Pi, 2040, 720, 375, 375, "p ", "Symbol", 12, false, true, "Pi"},
        {control::ClearEntry, 2520, 720, 375, 375, "CE", "Arial Unicode MS", 6.75, true, false,
         "Clear Entry"},
        {control::Power, 120, 1200, 375, 375, "^", "@Arial Unicode MS", 9.75, true, false,
         "Exponent (A ^ B)"},
        {control::natural, 600, 1200, 375, 375, "ln ", "Arial Narrow", 6.75, false, true,
         "Natural Log (A ln)"},
        {control::logarithm, 1080, 1200, 375, 375, "log ", "Arial Narrow", 6.75, false, true,
         "Base-10 Log (A log)"},
        {control::baselog, 1560, 1200, 375, 375, "lgx", "Arial Narrow", 8.25, true, false,
         "Base-X Log (A lgx B: B = base)"},
        {control::Euler, 2040, 1200, 375, 375, "e", "Arial", 9.75, false, true, "Euler's constant"},
        {control::Divide, 2520, 1200, 375, 375, "\u00F7", "@Arial Unicode MS", 12, true, false,
         "Division (A / B)"},
        {control::Squared, 120, 1680, 495, 375, "x\u00B2 ", "Arial Narrow", 9, false, true,
         "Square (A x2)"},
        {control::Digits[7], 840, 1680, 375, 375, "7", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[8], 1320, 1680, 375, 375, "8", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[9], 1800, 1680, 375, 375, "9", "Arial Narrow", 9.75, false, false, ""},
        {control::Multiply, 2400, 1680, 495, 375, "\u00D7", "Arial Black", 9.75, false, false,
         "Multiply (A x B)"},
        {control::Invert, 120, 2160, 495, 375, "x\u00B7\u00B9 ", "Arial Narrow", 9.75, false, true,
         "Inverse (A x-1)"},
        {control::Digits[4], 840, 2160, 375, 375, "4", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[5], 1320, 2160, 375, 375, "5", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[6], 1800, 2160, 375, 375, "6", "Arial Narrow", 9.75, false, false, ""},
        {control::Subtract, 2400, 2160, 495, 375, "\u2013", "Arial Black", 12, false, false,
         "Subtract (A - B)"},
        {control::Root, 120, 2640, 495, 375, "\u00D6   ", "Symbol", 9.75, false, true,
         "Root (A rt)"},
        {control::Digits[1], 840, 2640, 375, 375, "1", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[2], 1320, 2640, 375, 375, "2", "Arial Narrow", 9.75, false, false, ""},
        {control::Digits[3], 1800, 2640, 375, 375, "3", "Arial Narrow", 9.75, false, false, ""},
        {control::Add, 2400, 2640, 495, 375, "+", "Arial Unicode MS", 9.75, true, false,
         "Addition (A + B)"},
        {control::Restart, 120, 3120, 495, 855, "C", "Arial Unicode MS", 8.25, true, false,
         "Clear/Reset"},
        {control::PlusOrMinus, 840, 3120, 375, 375, "\u00B1", "Arial Narrow", 9, false, false,
         "Sign Change (A +/-)"},
        {control::Digits[0], 1320, 3120, 375, 375, "0", "Arial Narrow", 9.75, false, false, ""},
        {control::Decimal, 1800, 3120, 375, 375, ".", "Arial Narrow", 12, true, false, ""},
        {control::Calculate, 2400, 3120, 495, 855, "=", "Arial Black", 9.75, false, false,
         "Get the Answer, jeez."},
    };
    Calculator calc;
    auto& form = calc.form();
    int keys = 0;
    // Every command button on the form is counted and checked against the number of rows. A button
    // left out of the table therefore fails the test.
    for (const auto& control : form.controls()) keys += control.kind() == Kind::CommandButton;
    EXPECT_EQ(keys, int(std::size(rows)));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& p = form(row.name).properties();
        EXPECT_EQ(p.kind, Kind::CommandButton);
        EXPECT_EQ(p.left, row.left);
        EXPECT_EQ(p.top, row.top);
        EXPECT_EQ(p.width, row.width);
        EXPECT_EQ(p.height, row.height);
        EXPECT_EQ(p.caption, row.caption);
        EXPECT_EQ(p.font->family, row.family);
        EXPECT_EQ(p.font->points, row.points);
        EXPECT_EQ(p.font->bold, row.bold);
        EXPECT_EQ(p.font->italic, row.italic);
        EXPECT_EQ(p.toolTip, row.toolTip);
        EXPECT_TRUE(p.visible && p.enabled);
        // Each key must answer a click and carry a spoken name. This holds even for the digits and
        // the point, whose tool tips are empty.
        EXPECT_TRUE(form.answersClick(row.name));
        EXPECT_FALSE(p.accessibleName.empty());
    }
}

TEST(FormTable, SymbolFontKeysShowPiAndTheRadicalSign) {
    Calculator calc;
    EXPECT_EQ(platform::DisplayedText(calc.form()(control::Pi)), "\u03C0 ");
    EXPECT_EQ(platform::DisplayedText(calc.form()(control::Root)), "\u221A   ");
}

TEST(FormTable, DisplayModeAndErrorLabel) {
    Calculator calc;
    // The display is a right-aligned text box that starts with the caption "0".
    const auto& display = calc.form()(control::Calc).properties();
    EXPECT_EQ(display.kind, Kind::TextBox);
    EXPECT_EQ(display.caption, "0");
    EXPECT_EQ(display.align, platform::Align::Right);
    EXPECT_EQ(display.font->family, "Courier New");
    EXPECT_EQ(display.font->points, 9.75);
    EXPECT_EQ(display.toolTip, "The friggin' display");
    EXPECT_EQ((std::array{display.left, display.top, display.width, display.height}),
              (std::array{120, 120, 2535, 375}));
    EXPECT_TRUE(display.visible);

    const auto& mode = calc.form()(control::Mode).properties();
    EXPECT_EQ(mode.kind, Kind::Label);
    EXPECT_EQ(mode.caption, "\u00B0");
    EXPECT_EQ(mode.font->family, "Arial Narrow");
    EXPECT_EQ(mode.font->points, 12);
    EXPECT_EQ(mode.toolTip, "Mode (Degrees or Radians)");
    EXPECT_EQ((std::array{mode.left, mode.top, mode.width, mode.height}),
              (std::array{2760, 120, 135, 375}));

    // The error label starts empty and only shows text when something fails.
    const auto& error = calc.form()(control::errorbox).properties();
    EXPECT_EQ(error.kind, Kind::Label);
    EXPECT_EQ(error.caption, "");
    EXPECT_EQ(error.foreColor, 0x000000FFu);
    EXPECT_EQ(error.align, platform::Align::Center);
    EXPECT_EQ(error.font->family, "@Arial Unicode MS");
    EXPECT_EQ(error.font->points, 12);
    EXPECT_EQ((std::array{error.left, error.top, error.width, error.height}),
              (std::array{840, 3600, 1335, 375}));
}

TEST(FormTable, RegistersAreHiddenBorderlessTextBoxes) {
    struct Row {
        std::string_view name;
        int left, top;
        std::string_view start;
    };
    // Every register is a hidden, unframed 135 by 180 text box. It starts at "0", except
    // CalcExact, which starts empty, and Maththingy, which starts with the code for no operation.
    const Row rows[] = {
        {control::Hidd1, 2520, 3120, "0"},
        {control::Maththingy, 2760, 3120, CodeOf(Operation::None)},
        {control::store, 2520, 3360, "0"},
        {control::Acted, 2760, 3360, "0"},
        {control::Crunch, 2520, 3600, "0"},
        {control::Repeat, 2760, 3600, "0"},
        // The calculator's own: the exact value behind a result, and "1" right after an
        // operator.
        {control::CalcExact, 2520, 3840, ""},
        {control::Taken, 2760, 3840, "0"},
    };
    Calculator calc;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& p = calc.form()(row.name).properties();
        EXPECT_EQ(p.kind, Kind::TextBox);
        EXPECT_FALSE(p.visible);
        EXPECT_FALSE(p.framed);
        EXPECT_EQ((std::array{p.left, p.top, p.width, p.height}),
                  (std::array{row.left, row.top, 135, 180}));
        EXPECT_EQ(p.caption, row.start);
        EXPECT_EQ(p.font->family, "@Arial Unicode MS");
        EXPECT_EQ(p.font->points, 6.75);
    }
}

TEST(FormTable, ScreenReadersHearWhatEachKeyDoes) {
    struct Row {
        std::string_view name;
        const char* spoken;
    };
    const Row rows[] = {
        {control::Digits[7], "Seven"},
        {control::Digits[0], "Zero"},
        {control::Add, "Add"},
        {control::Subtract, "Subtract"},
        {control::Multiply, "Multiply"},
        {control::Divide, "Divide"},
        {control::Power, "Power"},
        {control::baselog, "Logarithm to a base"},
        {control::Root, "Square root"},
        {control::Pi, "Pi"},
        {control::Euler, "Euler's number"},
        {control::sine, "Sine"},
        {control::Squared, "Square"},
        {control::Invert, "Reciprocal"},
        {control::ClearEntry, "Clear entry"},
        {control::Restart, "Clear"},
        {control::Calculate, "Equals"},
        {control::ModeButn, "Degrees or radians"},
        {control::PlusOrMinus, "Change sign"},
        {control::Decimal, "Decimal point"},
        {control::Calc, "Display"},
    };
    Calculator calc;
    auto& form = calc.form();
    // Spoken names are checked here for a sample of the keys and the display.
    for (const auto& row : rows)
        EXPECT_EQ(form(row.name).properties().accessibleName, row.spoken) << row.name;
    // The tool tip says more, and the display follows, for a screen reader asked where the
    // focus is; the angle mode's name says the mode in words.
    EXPECT_EQ(form.description(form("Root")), "Root (A rt). Display: 0");
    EXPECT_EQ(form.description(form(control::Digits[7])), "Display: 0");
    EXPECT_EQ(form.description(form(control::Calculate)), "Get the Answer, jeez. Display: 0")
        << "a tip that ends its own sentence takes no second full stop";
    // The display's own description is only its tip, with no display reading after it.
    EXPECT_EQ(form.description(form(control::Calc)), "The friggin' display");
    EXPECT_EQ(form.accessibleName(form(control::Mode)), "Angle mode: degrees");
    // The mode key is clicked by its name as a string. After the click, the label's spoken name
    // follows the new mode.
    form.click("ModeButn");
    EXPECT_EQ(form.accessibleName(form(control::Mode)), "Angle mode: radians");
}

// After every key a screen reader hears the display, whatever the key did to it; after the
// mode key, the new angle mode instead.
TEST(FormTable, ScreenReadersHearTheDisplayAfterEveryKey) {
    struct Row {
        std::string_view key;
        const char* heard;
    };
    // The rows play in order on one calculator, so each depends on the ones before. 7 + 2 = gives
    // 9, and the second "=" repeats "+ 2" to give 11. 1/x of 11 gives 0.0909090909090909. After
    // "C", 1/x of 0 is still heard as "0". "12." and "0." are heard with the word "point".
    const Row rows[] = {
        {control::Digits[7], "7"},
        {control::Add, "7"},
        {control::Digits[2], "2"},
        {control::Calculate, "9"},
        {control::Calculate, "11"},
        {control::ModeButn, "Angle mode: radians"},
        {control::Invert, "0.0909090909090909"},
        {control::ModeButn, "Angle mode: degrees"},
        {control::Restart, "0"},
        {control::Invert, "0"},
        {control::Restart, "0"},
        {control::Digits[1], "1"},
        {control::Digits[2], "12"},
        {control::Decimal, "12 point"},
        {control::Digits[5], "12.5"},
        {control::Restart, "0"},
        {control::Decimal, "0 point"},
        {control::Digits[0], "0.0"},
    };
    Calculator calc;
    auto& form = calc.form();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // The check stops at the first click the form rejects, since every later row expects that
        // click to have happened.
        ASSERT_TRUE(form.click(row.key));
        // What is heard comes from the key that was just clicked, not from the display control.
        EXPECT_EQ(form.announcement(form(row.key), {}), row.heard);
    }
}

// A point is named where no digit stands on both sides of it: screen readers read "12." as
// "12", and a lone "." as nothing. Text typed or pasted into the display is said the same way.
TEST(FormTable, ThePointIsNamedWhereItStandsAlone) {
    struct Row {
        const char* display;
        const char* heard;
    };
    // In "1..2" neither point has digits on both sides, so both are named. Text that is no number,
    // such as "abc", is said as it stands.
    const Row rows[] = {
        {"12.", "12 point"},         {".", "point"},       {"1.5", "1.5"},
        {".5", "point 5"},           {"-.5", "- point 5"}, {"3.14.", "3.14 point"},
        {"1..2", "1 point point 2"}, {"abc", "abc"},
    };
    Calculator calc;
    auto& form = calc.form();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        // The same edited text is read three ways: in words, as an announcement, and as the
        // display review with its "Display: " prefix. All three must agree.
        ASSERT_TRUE(form.edit(control::Calc, row.display));
        EXPECT_EQ(words::DisplayInWords(form), row.heard);
        EXPECT_EQ(form.announcement(form(control::Calc), {}), row.heard);
        EXPECT_EQ(form.review(review::Display, nullptr), std::string("Display: ") + row.heard);
    }
    // The angle mode review is checked after the loop, where the display edits have left it in
    // degrees.
    EXPECT_EQ(form.review(review::AngleMode, nullptr), "Angle mode: degrees");
}

}  // namespace
}  // namespace calculator
