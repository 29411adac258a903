// SPDX-License-Identifier: MIT
#include "krovolisk/form_table.h"

#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

using platform::Align;
using platform::Color;
using platform::ControlRow;
using platform::FontStyle;
using platform::Kind;
namespace colors = platform::colors;

constexpr Color kFormColor = 0x0081'8C97;
constexpr const char* kFormFont = "@Arial Unicode MS";

FontStyle Font(double points, bool bold) {
    return FontStyle{kFormFont, points, bold};
}

// A framed label in the grid and fleet panel look.
ControlRow Box(std::string_view name, int index, int left, int top, std::string caption,
               bool bold = false) {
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

std::string RowLetter(int row) {
    return std::string(1, char('A' + row));
}

std::string ColumnNumber(int column) {
    return platform::IntegerToText(column + 1);
}

// The row's letter, then the column's number appended: GCC 12 at -O3 misreads the copies of
// one string added to another (-Wrestrict).
std::string Coordinate(int cell) {
    std::string coordinate = RowLetter(cell / 10);
    coordinate += ColumnNumber(cell % 10);
    return coordinate;
}

// What a sighted player sees on a cell, spelled out. An enabled cell hides its letter.
std::string ReadCell(const platform::Control& cell) {
    const std::string shown = platform::DisplayedText(cell);
    if (cell.fontName() == kShotFont) {
        if (cell.caption() == kHit.caption)
            return "hit";
        if (cell.caption() == kMiss.caption)
            return "miss";
    }
    if (shown.empty() || shown == " ")
        return "empty";
    return shown;
}

// "Supercarrier: 3 cells afloat", "Shots fired: 12": what the counters show, with what they
// count.
std::string CounterName(const platform::Control& c) {
    if (c.name() == control::Turncounter)
        return "Shots fired: " + c.caption();
    const Ship& ship = kShips[size_t(c.index())];
    return std::string(ship.name) + ": " + c.caption() +
           (c.caption() == "1" ? " cell afloat" : " cells afloat");
}

// A ship laid: its cells show its letter. "Supercarrier laid on A6, B6, C6, D6, E6".
std::string Announce(const platform::Form& form, const platform::Control&,
                     std::span<const int> changed) {
    std::string ship, cells;
    for (int id : changed) {
        const platform::Control& cell = form.controls()[size_t(id)];
        const int laid = ShipOfCode(cell.caption());
        if (cell.name() != control::Abox || cell.enabled() || laid < 0 ||
            cell.fontName() != kPlacingFont)
            continue;
        ship = kShips[size_t(laid)].name;
        cells += (cells.empty() ? "" : ", ") + Coordinate(cell.index());
    }
    return ship.empty() ? std::string() : ship + " laid on " + cells;
}

}  // namespace

platform::FormTable Form1Table() {
    platform::FormTable form{
        .caption = "Krovolisk! - Epic Soviet Guessing Game!",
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
                       "In Soviet Russia, Battleship sink you!", Font(9.75, false)));
    c.back().statusLine = true;
    c.push_back(Notice(control::NotificationBox2, 240, 1200, 4575, 255,
                       "Prepare for epic guessing action!", Font(9.75, false)));
    c.back().statusLine = true;
    c.push_back({.kind = Kind::PictureBox,
                 .name = std::string(control::Picture1),
                 .left = 1560,
                 .top = 480,
                 .width = 1935,
                 .height = 375,
                 .accessibleName = "KROVOLISK",
                 .picture = ":/krovolisk/banner.png"});

    for (auto [name, left, caption] : {std::tuple{control::Label38, 720, "YOUR FIELD"},
                                       std::tuple{control::Label39, 3120, "YOUR FLEET"}}) {
        auto header = Box(name, -1, left, 1680, caption, true);
        header.width = 1695;
        header.backColor = colors::WindowBackground;
        c.push_back(std::move(header));
    }

    c.push_back(Box(control::Label42, -1, 240, 2040, ""));
    for (int n = 1; n <= 10; ++n)
        c.push_back(Box(control::ColumnNumbers[size_t(n - 1)], -1, 480 + 240 * (n - 1), 2040,
                        platform::IntegerToText(n), true));
    for (int r = 0; r < 10; ++r)
        c.push_back(Box(control::RowLetters[size_t(r)], -1, 240, 2280 + 240 * r,
                        std::string(1, char('A' + r)), true));

    for (int i = 0; i < kCells; ++i) {
        auto cell = Box(control::Abox, i, 480 + 240 * (i % 10), 2280 + 240 * (i / 10), "", true);
        cell.foreColor = colors::ActiveBorder;  // the letter of a hidden ship stays invisible
        cell.enabled = false;
        cell.accessibleName = Coordinate(i);
        cell.board = std::string(kField);
        c.push_back(std::move(cell));
    }

    for (int i = 0; i < int(kShips.size()); ++i) {
        const Ship& ship = kShips[size_t(i)];
        c.push_back(
            Box(control::P1Counter, i, 3120, 2040 + 240 * i, platform::IntegerToText(ship.length)));
        auto fleet = Box(ship.fleetLabel, -1, 3600, 2040 + 240 * i, std::string(ship.fleetCaption));
        fleet.width = 240 * ship.length + 15;
        fleet.align = Align::Left;
        fleet.accessibleName = std::string(ship.name);  // "Dstr" is the Destroyer
        c.push_back(std::move(fleet));
    }

    c.push_back(Button(control::Reset, 3120, 3840, 1695, 375, "Start!", true, true));
    c.push_back(Button(control::WarButton, 3120, 4320, 1695, 375, "Make With War", true, false));
    c.push_back(Notice(control::Label1, 3120, 4800, 1695, 255, "Shot Counter", Font(9.75, false)));
    c.push_back(Notice(control::Turncounter, 3120, 5040, 1695, 375, "0", Font(15.75, true)));
    // The orientation chosen for the next ship is selected (its value 1) where a screen reader
    // reads it.
    for (auto [name, left, caption] : {std::tuple{control::VerticalPick, 480, "Vertical"},
                                       std::tuple{control::HorizontalPick, 1920, "Horizontal"}}) {
        c.push_back(Button(name, left, 4800, 975, 255, caption, false, false));
        c.back().choice = true;
    }

    for (int k = 0; k < int(kShips.size()); ++k) {
        const Ship& ship = kShips[size_t(k)];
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
    help.accessibleName = "Help";
    c.push_back(std::move(help));

    form.reading = [](const platform::Control& c) -> std::string {
        if (c.name() == control::Abox)
            return ReadCell(c);
        return {};
    };
    // The counters say their number in their name, where a screen reader reads it.
    form.name = [](const platform::Control& c) -> std::string {
        if (c.name() == control::P1Counter || c.name() == control::Turncounter)
            return CounterName(c);
        return {};
    };
    form.announce = Announce;
    form.reviewKeys = {
        {std::string(review::Row), "the row of the focused cell"},
        {std::string(review::Column), "the column of the focused cell"},
        {std::string(review::Fleet), "the fleet: ships laid, or ships afloat and sunk"},
        {std::string(review::Shots), "the last shot and the shots fired"},
    };
    return form;
}

namespace {

// Cells that read alike, told together: "1 to 4 empty", "5 hit". `name(i)` names the i-th cell
// of the line.
template <typename Name>
std::string Runs(const platform::Form& form, int first, int step, Name name) {
    std::string words;
    int start = 0;
    for (int i = 1; i <= 10; ++i) {
        const std::string reading = form.reading(form(control::Abox, first + step * start));
        if (i < 10 && form.reading(form(control::Abox, first + step * i)) == reading)
            continue;
        words += words.empty() ? "" : ", ";
        words += start == i - 1 ? name(start) : name(start) + " to " + name(i - 1);
        words += " " + reading;
        start = i;
    }
    return words;
}

}  // namespace

std::string RowInWords(const platform::Form& form, int row) {
    return "row " + RowLetter(row) + ": " + Runs(form, 10 * row, 1, ColumnNumber);
}

std::string ColumnInWords(const platform::Form& form, int column) {
    return "column " + ColumnNumber(column) + ": " + Runs(form, column, 10, RowLetter);
}

std::string FleetInWords(const platform::Form& form, bool guessing) {
    std::string first, second;
    const auto add = [](std::string& list, const std::string& item) {
        list += (list.empty() ? "" : ", ") + item;
    };
    if (guessing) {
        // The game is over once no cell takes a shot; the counters are full again by then.
        bool shooting = false;
        for (int i = 0; i < kCells; ++i) shooting = shooting || form(control::Abox, i).enabled();
        if (!shooting)
            return "All ships sunk.";
        for (int s = 0; s < int(kShips.size()); ++s) {
            const Ship& ship = kShips[size_t(s)];
            add(form(control::P1Counter, s).caption() == "0" ? second : first,
                std::string(ship.name) + " " + platform::IntegerToText(ship.length) +
                    (ship.length == 1 ? " cell" : " cells"));
        }
        return "Afloat: " + (first.empty() ? "none" : first) +
               ". Sunk: " + (second.empty() ? "none" : second) + ".";
    }
    for (int s = 0; s < int(kShips.size()); ++s) {
        const Ship& ship = kShips[size_t(s)];
        std::vector<int> cells;
        for (int i = 0; i < kCells; ++i) {
            const platform::Control& cell = form(control::Abox, i);
            if (!cell.enabled() && cell.caption() == ship.code && cell.fontName() == kPlacingFont)
                cells.push_back(i);
        }
        if (cells.empty())
            add(second, std::string(ship.name));
        else
            add(first, std::string(ship.name) + " on " + Coordinate(cells.front()) +
                           (cells.size() > 1 ? " to " + Coordinate(cells.back()) : ""));
    }
    std::string words = first.empty() ? "No ship laid." : "Laid: " + first + ".";
    return second.empty() ? words : words + " To lay: " + second + ".";
}

std::string ShotsInWords(const platform::Form& form, int lastShot, int shots) {
    if (lastShot < 0 || shots == 0)
        return "No shot fired yet.";
    return "Last shot: " + Coordinate(lastShot) + ", " +
           form.reading(form(control::Abox, lastShot)) +
           ". Shots fired: " + platform::IntegerToText(shots) + ".";
}

}  // namespace krovolisk
