// SPDX-License-Identifier: MIT
#include "calculator/form_table.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/vocabulary.h"
#include "calculator/words.h"

namespace calculator {

using platform::Align;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

namespace {

constexpr const char* kNarrow = "Arial Narrow";

// The flags default to false, so a plain call gives a regular upright face and only the flags
// passed as true change it.
FontStyle Font(std::string family, double points, bool bold = false, bool italic = false) {
    return FontStyle{std::move(family), points, bold, italic};
}

// The default 375 by 375 is the square key; wider keys pass a width of 495, and the C and = keys
// pass a height of 855. `keys` names the keyboard keys that press this key, and callers here pass
// them only for keys that have one.
ControlRow Key(std::string_view name, int left, int top, std::string caption, FontStyle font,
               std::string toolTip, std::string accessibleName, int width = 375, int height = 375,
               std::vector<std::string> keys = {}) {
    // Fields not named here keep ControlRow's defaults, so a key gets no colours, frame or
    // alignment of its own.
    return ControlRow{.kind = Kind::CommandButton,
                      .name = std::string(name),
                      .left = left,
                      .top = top,
                      .width = width,
                      .height = height,
                      .caption = std::move(caption),
                      .font = std::move(font),
                      .toolTip = std::move(toolTip),
                      .accessibleName = std::move(accessibleName),
                      .keys = std::move(keys)};
}

// Keys whose keyboard keys type into the display where its text is selected or its caret is
// before the end, as in any text box: the digits, the point and Delete ("CE").
ControlRow EditingKey(ControlRow row) {
    // This flag is the only thing that sets an editing key apart from a plain one.
    row.keysEditText = true;
    return row;
}

// A digit key, named and spoken as its digit's word, pressed by its digit on the keyboard too.
ControlRow Digit(int digit, int left, int top) {
    // `digit` indexes both name tables directly, so it must be 0 to 9. For 7 the caption is '0' +
    // 7, "7", and the same text is the keyboard key that presses it.
    const std::string_view name = control::Digits[size_t(digit)];
    const std::string caption(1, char('0' + digit));
    // Digit keys have an empty tool tip and are spoken by their word alone.
    return EditingKey(Key(name, left, top, caption, Font(kNarrow, 9.75), "",
                          std::string(words::kDigitNames[size_t(digit)]), 375, 375, {caption}));
}

// The registers are text boxes the user never sees; the logic keeps its state in them.
ControlRow Register(std::string_view name, int left, int top, std::string_view start) {
    // Every register has the same small hidden box, and its caption holds its starting value.
    return ControlRow{.kind = Kind::TextBox,
                      .name = std::string(name),
                      .left = left,
                      .top = top,
                      .width = 135,
                      .height = 180,
                      .caption = std::string(start),
                      .font = Font("@Arial Unicode MS", 6.75),
                      .foreColor = colors::WindowText,
                      .backColor = colors::WindowBackground,
                      .visible = false};
}

}  // namespace

// Builds the window's description anew on each call. The keys stand in six rows whose tops are 480
// apart (720, 1200, 1680, 2160, 2640, 3120), below the display and the mode label at 120.
platform::FormTable Form1Table() {
    platform::FormTable form{.caption = N_("Calculator"),
                             .messageTitle = N_("Calculator"),
                             .width = 3015,
                             .height = 4125,
                             .icon = kIdentity.id};
    // `c` aliases `form.controls`, so each push_back below adds to the table that is returned.
    auto& c = form.controls;

    // The display starts at "0", and kDisplayLength caps how many characters it holds.
    c.push_back({.kind = Kind::TextBox,
                 .name = std::string(control::Calc),
                 .left = 120,
                 .top = 120,
                 .width = 2535,
                 .height = 375,
                 .caption = "0",
                 .font = Font("Courier New", 9.75),
                 .foreColor = colors::WindowText,
                 .backColor = colors::WindowBackground,
                 .framed = true,
                 .align = Align::Right,
                 .toolTip = N_("The friggin' display"),
                 .accessibleName = N_("Display"),
                 // Spaces pasted around a number are read past; typed ones are left out.
                 .ignoredKeys = {" "},
                 .maxLength = kDisplayLength});
    // The mode label starts on kDegrees and sits just right of the display, whose 120 + 2535 ends
    // at 2655.
    c.push_back({.kind = Kind::Label,
                 .name = std::string(control::Mode),
                 .left = 2760,
                 .top = 120,
                 .width = 135,
                 .height = 375,
                 .caption = std::string(kDegrees),
                 .font = Font(kNarrow, 12),
                 .toolTip = N_("Mode (Degrees or Radians)"),
                 .accessibleName = N_("Angle mode")});

    // The top row's six square keys start at 120 and step by 480, so the last, CE at 2520, ends at
    // 2895, the display's right edge with the label.
    c.push_back(Key(control::ModeButn, 120, 720, "\u00B0/R", Font(kNarrow, 8.25),
                    N_("Mode (Degrees/Radians)"), N_("Degrees or radians")));
    c.push_back(Key(control::sine, 600, 720, "sin ", Font(kNarrow, 6.75, false, true),
                    N_("Sine (A sin)"), N_("Sine")));
    c.push_back(Key(control::cosine, 1080, 720, "cos ", Font(kNarrow, 6.75, false, true),
                    N_("Cosine (A cos)"), N_("Cosine")));
    c.push_back(Key(control::tangent, 1560, 720, "tan ", Font(kNarrow, 6.75, false, true),
                    N_("Tangent (A tan)"), N_("Tangent")));
    // The Symbol font draws "p" as pi.
    c.push_back(
        Key(control::Pi, 2040, 720, "p ", Font("Symbol", 12, false, true), N_("Pi"), N_("Pi")));
    // Delete presses CE, and as an editing key it deletes within a selected or mid-text display
    // rather than clearing it.
    c.push_back(
        EditingKey(Key(control::ClearEntry, 2520, 720, "CE", Font("Arial Unicode MS", 6.75, true),
                       N_("Clear Entry"), N_("Clear entry"), 375, 375, {"Delete"})));

    // Each of ^, ÷, × and – takes the ASCII character typed for that operation as its keyboard
    // key.
    c.push_back(Key(control::Power, 120, 1200, "^", Font("@Arial Unicode MS", 9.75, true),
                    N_("Exponent (A ^ B)"), N_("Power"), 375, 375, {"^"}));
    c.push_back(Key(control::natural, 600, 1200, "ln ", Font(kNarrow, 6.75, false, true),
                    N_("Natural Log (A ln)"), N_("Natural logarithm")));
    c.push_back(Key(control::logarithm, 1080, 1200, "log ", Font(kNarrow, 6.75, false, true),
                    N_("Base-10 Log (A log)"), N_("Common logarithm")));
    // lgx has no keyboard key and is reached only by clicking.
    c.push_back(Key(control::baselog, 1560, 1200, "lgx", Font(kNarrow, 8.25, true),
                    N_("Base-X Log (A lgx B: B = base)"), N_("Logarithm to a base")));
    c.push_back(Key(control::Euler, 2040, 1200, "e", Font("Arial", 9.75, false, true),
                    N_("Euler's constant"), N_("Euler's number")));
    c.push_back(Key(control::Divide, 2520, 1200, "\u00F7", Font("@Arial Unicode MS", 12, true),
                    N_("Division (A / B)"), N_("Divide"), 375, 375, {"/"}));

    // The wide left-hand keys (495) push the digit columns to 840, 1320 and 1800, with the
    // operators at 2400.
    c.push_back(Key(control::Squared, 120, 1680, "x\u00B2 ", Font(kNarrow, 9, false, true),
                    N_("Square (A x2)"), N_("Square"), 495));
    c.push_back(Digit(7, 840, 1680));
    c.push_back(Digit(8, 1320, 1680));
    c.push_back(Digit(9, 1800, 1680));
    c.push_back(Key(control::Multiply, 2400, 1680, "\u00D7", Font("Arial Black", 9.75),
                    N_("Multiply (A x B)"), N_("Multiply"), 495, 375, {"*"}));

    c.push_back(Key(control::Invert, 120, 2160, "x\u00B7\u00B9 ", Font(kNarrow, 9.75, false, true),
                    N_("Inverse (A x-1)"), N_("Reciprocal"), 495));
    c.push_back(Digit(4, 840, 2160));
    c.push_back(Digit(5, 1320, 2160));
    c.push_back(Digit(6, 1800, 2160));
    c.push_back(Key(control::Subtract, 2400, 2160, "\u2013", Font("Arial Black", 12),
                    N_("Subtract (A - B)"), N_("Subtract"), 495, 375, {"-"}));

    // Character 0xD6 of the Symbol font is the radical sign.
    c.push_back(Key(control::Root, 120, 2640, "\u00D6   ", Font("Symbol", 9.75, false, true),
                    N_("Root (A rt)"), N_("Square root"), 495));
    c.push_back(Digit(1, 840, 2640));
    c.push_back(Digit(2, 1320, 2640));
    c.push_back(Digit(3, 1800, 2640));
    c.push_back(Key(control::Add, 2400, 2640, "+", Font("Arial Unicode MS", 9.75, true),
                    N_("Addition (A + B)"), N_("Add"), 495, 375, {"+"}));

    // C and = are 855 tall, spanning the last key row and the status row below it: 3120 + 855 =
    // 3975.
    c.push_back(Key(control::Restart, 120, 3120, "C", Font("Arial Unicode MS", 8.25, true),
                    N_("Clear/Reset"), N_("Clear"), 495, 855, {"Escape"}));
    c.push_back(Key(control::PlusOrMinus, 840, 3120, "\u00B1", Font(kNarrow, 9),
                    N_("Sign Change (A +/-)"), N_("Change sign")));
    // Zero sits in the middle column, under 2, with ± and the point on either side.
    c.push_back(Digit(0, 1320, 3120));
    // Keypads of some countries write a comma.
    c.push_back(EditingKey(Key(control::Decimal, 1800, 3120, ".", Font(kNarrow, 12, true), "",
                               N_("Decimal point"), 375, 375, {".", ","})));
    c.push_back(Key(control::Calculate, 2400, 3120, "=", Font("Arial Black", 9.75),
                    N_("Get the Answer, jeez."), N_("Equals"), 495, 855, {"=", "Enter"}));

    // The status label starts empty and shows in red. It lies between C and =, from 840 to 2175.
    c.push_back({.kind = Kind::Label,
                 .name = std::string(control::errorbox),
                 .left = 840,
                 .top = 3600,
                 .width = 1335,
                 .height = 375,
                 .caption = "",
                 .font = Font("@Arial Unicode MS", 12),
                 .foreColor = colors::Red,
                 .align = Align::Center,
                 .statusLine = true});

    // The registers overlap the = key, which does not matter since none of them is visible. They
    // start cleared: the number registers at "0", the operator register at no operation, the flags
    // off.
    c.push_back(Register(control::Hidd1, 2520, 3120, "0"));
    c.push_back(Register(control::Maththingy, 2760, 3120, CodeOf(Operation::None)));
    c.push_back(Register(control::store, 2520, 3360, kOff));
    c.push_back(Register(control::Acted, 2760, 3360, kOff));
    c.push_back(Register(control::Crunch, 2520, 3600, "0"));
    c.push_back(Register(control::Repeat, 2760, 3600, kOff));
    // An empty CalcExact means the display holds no exact result; CopiedText then reads the
    // display as typed text.
    c.push_back(Register(control::CalcExact, 2520, 3840, ""));
    c.push_back(Register(control::Taken, 2760, 3840, kOff));

    // The keys are a keypad beside the display: a click leaves the focus where the typing is.
    form.clicksKeepFocus = true;

    // The reciprocal key's caption, "x·¹ ", reads as x to the minus one.
    form.textGlyphs = {{"\u00B7\u00B9", "\u207B\u00B9"}};

    form.describe = words::Description;
    // Only the mode label gets a name from this hook; every other control gets an empty string.
    form.name = [](const platform::Control& control) -> std::string {
        if (control.name() == control::Mode)
            return words::ModeName(control);
        return {};
    };
    form.announce = words::Announcement;
    // Each review name maps to its key in words.
    form.reviewKeys = {{std::string(review::Display), std::string(words::kDisplayKey)},
                       {std::string(review::AngleMode), std::string(words::kAngleModeKey)}};
    return form;
}

}  // namespace calculator
