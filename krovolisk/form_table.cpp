// SPDX-License-Identifier: MIT
#include "krovolisk/form_table.h"

#include <string>
#include <string_view>
#include <tuple>

#include "krovolisk/vocabulary.h"
#include "krovolisk/words.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

using platform::Align;
using platform::Color;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

// The window's background colour, given again to each ship's option button so that the button
// matches the window behind it.
constexpr Color kFormColor = 0x0081'8C97;
constexpr const char* kFormFont = "@Arial Unicode MS";

// Every font made here uses kFormFont; only size and weight vary. For example, 8.25-point bold is
// used for grid labels and 15.75-point bold for the shot counter.
FontStyle Font(double points, bool bold) {
    return FontStyle{kFormFont, points, bold};
}

// A framed label in the grid and fleet panel look.
ControlRow Box(std::string_view name, int index, int left, int top, std::string caption,
               bool bold = false) {
    // This builds a 255-square framed, centred label. Callers pass -1 for single labels, and a
    // 0-based position for cells and ship counters, which the game looks up by name and index.
    // Headers and fleet labels are widened after the call.
    return {.kind = Kind::Label,
            .name = std::string(name),
            .index = index,
            .left = left,
            .top = top,
            .width = 255,
            .height = 255,
            .caption = std::move(caption),
            .font = bold ? std::optional(Font(8.25, true)) : std::nullopt,
            .foreColor = colors::WindowText,
            .backColor = colors::ActiveBorder,
            .framed = true,
            .align = Align::Center};
}

// White text straight on the window background.
ControlRow Notice(std::string_view name, int left, int top, int width, int height,
                  std::string caption, FontStyle font) {
    // With no index and no frame, only the caption and font show over the window picture.
    return {.kind = Kind::Label,
            .name = std::string(name),
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = std::move(caption),
            .font = std::move(font),
            .foreColor = colors::White,
            .transparent = true,
            .align = Align::Center};
}

// A non-bold button has no font of its own, so it keeps the form's 8.25-point regular font.
ControlRow Button(std::string_view name, int left, int top, int width, int height,
                  std::string caption, bool bold, bool enabled) {
    return {.kind = Kind::CommandButton,
            .name = std::string(name),
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = std::move(caption),
            .font = bold ? std::optional(Font(8.25, true)) : std::nullopt,
            .enabled = enabled};
}

}  // namespace

// Controls are appended in the order below, each with its position and size. Cells, pickers and
// option buttons start disabled until Game::ResetReset enables them.
platform::FormTable Form1Table() {
    platform::FormTable form{
        .caption = N_("Krovolisk! - Epic Soviet Guessing Game!"),
        .messageTitle = "krovolisk",
        .width = 4965,
        .height = 5700,
        .backColor = kFormColor,
        .picture = ":/krovolisk/background.png",
        .icon = kIdentity.id,
        .font = Font(8.25, false),
    };
    auto& c = form.controls;

    // What each click did, spoken to a player who cannot see it.
    c.push_back(Notice(control::NotificationBox1, 240, 960, 4575, 255,
                       N_("In Soviet Russia, Battleship sink you!"), Font(9.75, false)));
    c.back().statusLine = true;
    c.push_back(Notice(control::NotificationBox2, 240, 1200, 4575, 255,
                       N_("Prepare for epic guessing action!"), Font(9.75, false)));
    c.back().statusLine = true;
    // The banner is only a picture, so its accessible name gives a screen reader the text it
    // shows.
    c.push_back({.kind = Kind::PictureBox,
                 .name = std::string(control::Picture1),
                 .left = 1560,
                 .top = 480,
                 .width = 1935,
                 .height = 375,
                 .accessibleName = "KROVOLISK",
                 .picture = ":/krovolisk/banner.png"});

    // Each header starts as a bold Box and is then widened to 1695. It gets the window-background
    // colour, so it stands apart from the grey grid look.
    for (auto [name, left, caption] : {std::tuple{control::Label38, 720, N_("YOUR FIELD")},
                                       std::tuple{control::Label39, 3120, N_("YOUR FLEET")}}) {
        auto header = Box(name, -1, left, 1680, caption, true);
        header.width = 1695;
        header.backColor = colors::WindowBackground;
        c.push_back(std::move(header));
    }

    // This is the empty corner where the row of column numbers meets the column of row letters, at
    // 240 by 2040.
    c.push_back(Box(control::Label42, -1, 240, 2040, ""));
    // Columns step 240 apart but each box is 255 wide, so neighbouring frames overlap by 15.
    // Column 1 sits at left 480 and column 10 at 480 + 2160 = 2640.
    for (int n = 1; n <= 10; ++n)
        c.push_back(Box(control::ColumnNumbers[size_t(n - 1)], -1, 480 + 240 * (n - 1), 2040,
                        platform::IntegerToText(n), true));
    // Row letters run from A at top 2280 down to J at 2280 + 9·240 = 4440, in line with the cell
    // rows below.
    for (int r = 0; r < 10; ++r)
        c.push_back(Box(control::RowLetters[size_t(r)], -1, 240, 2280 + 240 * r,
                        std::string(1, char('A' + r)), true));

    // Cell i sits at column i % 10 and row i / 10. For example, cell 37 is row D, column 8, at
    // left 480 + 7·240 = 2160 and top 2280 + 3·240 = 3000.
    for (int i = 0; i < kCells; ++i) {
        auto cell = Box(control::Abox, i, 480 + 240 * (i % 10), 2280 + 240 * (i / 10), "", true);
        cell.foreColor = colors::ActiveBorder;  // the letter of a hidden ship stays invisible
        // Cells cannot be clicked before "Start!". Later, the game treats a disabled cell as one
        // holding a placed ship or already shot.
        cell.enabled = false;
        cell.accessibleName = words::Coordinate(i);
        cell.board = std::string(kField);
        c.push_back(std::move(cell));
    }

    // Each ship gets one panel row at top 2040 + 240·i. Its counter starts at the ship's length,
    // and the game counts it down on each hit.
    for (int i = 0; i < int(kShips.size()); ++i) {
        const Ship& ship = kShips[size_t(i)];
        c.push_back(
            Box(control::P1Counter, i, 3120, 2040 + 240 * i, platform::IntegerToText(ship.length)));
        auto fleet = Box(ship.fleetLabel, -1, 3600, 2040 + 240 * i, std::string(ship.fleetCaption));
        // The label is as wide as the ship's cells on the grid. A ship of 5 gets 240·5 + 15 =
        // 1215, which is five 240 steps plus the last frame's overlap.
        fleet.width = 240 * ship.length + 15;
        fleet.align = Align::Left;
        fleet.accessibleName = std::string(ship.name);  // "Dstr" is the Destroyer
        c.push_back(std::move(fleet));
    }

    // "Make With War" starts disabled; MakeWar enables it once no ship option button is left
    // enabled.
    c.push_back(Button(control::Reset, 3120, 3840, 1695, 375, N_("Start!"), true, true));
    c.push_back(
        Button(control::WarButton, 3120, 4320, 1695, 375, N_("Make With War"), true, false));
    c.push_back(
        Notice(control::Label1, 3120, 4800, 1695, 255, N_("Shot Counter"), Font(9.75, false)));
    // The shot counter starts at "0", the same text ResetReset writes back.
    c.push_back(Notice(control::Turncounter, 3120, 5040, 1695, 375, "0", Font(15.75, true)));
    // The orientation chosen for the next ship is selected (its value 1) where a screen reader
    // reads it.
    for (auto [name, left, caption] :
         {std::tuple{control::VerticalPick, 480, N_("Vertical")},
          std::tuple{control::HorizontalPick, 1920,
                     // TRANSLATORS: an option button with no room to spare (57 pixels at 96 dpi):
                     // no longer than the English.
                     N_("Horizontal")}}) {
        // Both pickers start disabled. Marking them as a choice lets PickClick show the chosen
        // orientation through setValue 1 and 0.
        c.push_back(Button(name, left, 4800, 975, 255, caption, false, false));
        c.back().choice = true;
    }

    for (int k = 0; k < int(kShips.size()); ++k) {
        const Ship& ship = kShips[size_t(k)];
        // Option buttons stand 360 apart from left 480, each with its ship's code as a label
        // directly beneath at top 5400.
        c.push_back({.kind = Kind::OptionButton,
                     .name = std::string(ship.optionButton),
                     .left = 480 + 360 * k,
                     .top = 5160,
                     .width = 255,
                     .height = 255,
                     .backColor = kFormColor,
                     .enabled = false,
                     .accessibleName = std::string(ship.name)});
        c.push_back({.kind = Kind::Label,
                     .name = std::string(control::OptionLetters[size_t(k)]),
                     .left = 480 + 360 * k,
                     .top = 5400,
                     .width = 255,
                     .height = 255,
                     .caption = std::string(ship.code),
                     .transparent = true,
                     .align = Align::Center});
    }

    auto help = Button(control::HelpButton, 4680, 5400, 255, 255, "?", false, true);
    // The caption is only "?", so the accessible name says what the button is.
    help.accessibleName = N_("Help");
    c.push_back(std::move(help));

    form.reading = words::Reading;
    // The counters say their number in their name, where a screen reader reads it.
    form.name = [](const platform::Control& c) -> std::string {
        // Only the two counters get a name built from their number; every other control returns
        // empty text.
        if (c.name() == control::P1Counter || c.name() == control::Turncounter)
            return words::CounterName(c);
        return {};
    };
    form.announce = words::Announcement;
    // Each review name is paired with the key that triggers it; Game::Game attaches what each
    // review says.
    form.reviewKeys = {
        {std::string(review::Row), std::string(words::kRowKey)},
        {std::string(review::Column), std::string(words::kColumnKey)},
        {std::string(review::Fleet), std::string(words::kFleetKey)},
        {std::string(review::Shots), std::string(words::kShotsKey)},
    };
    return form;
}

}  // namespace krovolisk
