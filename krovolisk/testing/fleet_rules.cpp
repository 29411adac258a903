// SPDX-License-Identifier: MIT
#include "krovolisk/testing/fleet_rules.h"

#include <algorithm>

#include "krovolisk/game.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"

namespace krovolisk::testing {

// Reads the whole field in one pass over the 100 cells. Ship cells are sorted by font. A ship cell
// in the hiding font counts towards hidden, and one in neither guessing font is listed in placed.
// One in the shot font lands in neither, so its hit shows only through the skull tally. For
// example, a Supercarrier laid along cells 0 to 4 in the placement font leaves placed[0] = {0, 1,
// 2, 3, 4}.
Field::Field(const platform::Form& form) {
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = form(control::Abox, i);
        // The displayed text is kept, not the caption. A hidden ship cell still holds its code in
        // the caption but displays nothing, and the rules judge what a person sees.
        const std::string& shown = this->shown[size_t(i)] = platform::DisplayedText(cell);
        enabled += cell.enabled() ? 1 : 0;
        skulls += shown == kSkull ? 1 : 0;
        crosses += shown == kCross ? 1 : 0;
        // Latches: one cell in the hiding or shot font is enough to put the whole field in the
        // guessing phase.
        guessing = guessing || InGuessingFont(cell);
        const int ship = ShipOfCode(cell.caption());
        // Captions that are no ship's code, such as an empty cell or a shot mark, stop here.
        if (ship < 0)
            continue;
        if (cell.fontName() == kHidingFont)
            ++hidden[size_t(ship)];
        else if (!InGuessingFont(cell))
            placed[size_t(ship)].push_back(i);
    }
}

int Field::placedCells() const {
    int n = 0;
    for (const auto& cells : placed) n += int(cells.size());
    return n;
}

// Ship cells still afloat while guessing, summed over all seven ships.
int Field::hiddenCells() const {
    int n = 0;
    for (int h : hidden) n += h;
    return n;
}

// Takes the cells by value, so sorting leaves the caller's list alone. The gap between the first
// two sorted cells sets the direction: 1 along a row or 10 down a column. Every later gap must
// equal it. Along a row, each cell must also share the first cell's row, cell / 10. For example,
// {8, 9, 10} has gaps of 1, but 10 / 10 is 1 against 0, so it counts as bent.
bool Straight(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    // None or one cell is a straight run, and the step below needs two cells.
    if (cells.size() < 2)
        return true;
    const int step = cells[1] - cells[0];
    if (step != 1 && step != 10)
        return false;
    for (size_t k = 1; k < cells.size(); ++k) {
        if (cells[k] - cells[k - 1] != step)
            return false;
        if (step == 1 && cells[k] / 10 != cells[0] / 10)
            return false;
    }
    return true;
}

std::vector<std::string> BrokenRules(const platform::Form& form) {
    std::vector<std::string> broken;
    // Records the message only when the rule fails, though the message is built either way.
    auto rule = [&broken](bool holds, std::string_view what) {
        if (!holds)
            broken.emplace_back(what);
    };
    const Field field(form);

    // An open cell shows nothing: not a ship letter, not a shot mark.
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = form(control::Abox, i);
        if (!cell.enabled())
            continue;
        const std::string& shown = field.shown[size_t(i)];
        if (!shown.empty())
            broken.push_back("cell " + platform::IntegerToText(i) + " is open and shows \"" +
                             shown + "\"");
        if (const std::string read = form.reading(cell); read != "empty")
            broken.push_back("cell " + platform::IntegerToText(i) + " is open and reads as \"" +
                             read + "\"");
    }

    // An unreadable counter is stored as -1. No ship length from 1 to 5 and no hidden count equals
    // -1, so every later comparison fails for it.
    std::array<int, 7> counters{};
    for (int s = 0; s < int(kShips.size()); ++s) {
        const auto n = platform::TextToInteger(form(control::P1Counter, s).caption());
        counters[size_t(s)] = n.value_or(-1);
        rule(n && *n >= 0 && *n <= kShips[size_t(s)].length,
             "counter " + platform::IntegerToText(s) + " reads \"" +
                 form(control::P1Counter, s).caption() + "\"");
    }
    const auto shots = platform::TextToInteger(form(control::Turncounter).caption());
    // Every shot leaves exactly one skull or cross, so the counter must equal their sum. An
    // unreadable counter breaks the rule too.
    rule(shots && *shots == field.skulls + field.crosses,
         "shot counter \"" + form(control::Turncounter).caption() + "\" but " +
             platform::IntegerToText(field.skulls + field.crosses) + " shot marks");
    // The fleet's lengths add up to 5 + 4 + 3 + 2 + 2 + 1 + 1 = 18, so laid, hidden and hit ship
    // cells together can never exceed that.
    rule(field.placedCells() + field.hiddenCells() + field.skulls <= 18,
         "more than 18 ship cells on the field");

    int selected = 0;
    // An option button's value of 1 marks it as chosen.
    for (const auto& ship : kShips) selected += form(ship.optionButton).value() == 1 ? 1 : 0;
    rule(selected <= 1, "more than one ship selected");
    const bool picks = form(control::VerticalPick).enabled();
    rule(picks == form(control::HorizontalPick).enabled(), "only one orientation button works");
    const bool war = form(control::WarButton).enabled();
    int openOptions = 0;
    for (const auto& ship : kShips) openOptions += form(ship.optionButton).enabled() ? 1 : 0;

    const bool over = form(control::NotificationBox1).caption() == "Game over!";
    // The rule holds both ways: the notice must read "Game over!" exactly when all 18 ship cells
    // show a skull.
    rule(over == (field.skulls == 18),
         "\"Game over!\" with " + platform::IntegerToText(field.skulls) + " of 18 ship cells hit");

    // The phase is read off the field. With no guessing font, the form is before the first start
    // or in placement. Otherwise it is guessing, which splits into over and not over.
    if (!field.guessing) {
        // With no cell open and no ship laid, no game has started. The placement rules would fail
        // here, so this returns early.
        const bool idle = field.enabled == 0 && field.placedCells() == 0;
        if (idle) {
            rule(!war && !picks && openOptions == 0, "buttons work before the first start");
            return broken;
        }
        rule(picks, "orientation buttons locked during placement");
        // In placement, each locked cell holds a laid ship. After the Supercarrier alone, 5 cells
        // are locked, 95 are open and placedCells() is 5.
        rule(kCells - field.enabled == field.placedCells(),
             "a locked cell without a ship letter during placement");
        bool fleetComplete = true;
        for (int s = 0; s < int(kShips.size()); ++s) {
            const Ship& ship = kShips[size_t(s)];
            const auto& cells = field.placed[size_t(s)];
            const int n = int(cells.size());
            const std::string name(ship.name);
            // A ship is laid whole or not at all. A part-laid count is reported, and only a whole
            // ship is checked for straightness.
            rule(n == 0 || n == ship.length,
                 name + " has " + platform::IntegerToText(n) + " cells on the field");
            if (n == ship.length)
                rule(Straight(cells), name + " is bent");
            // A ship's option button stays open exactly until that ship is on the field.
            rule(form(ship.optionButton).enabled() == (n == 0),
                 name + "'s option button does not match the field");
            rule(counters[size_t(s)] == ship.length, name + "'s counter is not full in placement");
            fleetComplete = fleetComplete && n == ship.length;
        }
        // The war button must be open exactly when all seven ships are laid, and the message says
        // which way the rule fails.
        rule(war == fleetComplete, war ? "\"Make With War\" open with ships missing"
                                       : "\"Make With War\" locked with the fleet complete");
        return broken;
    }

    rule(!war && !picks && openOptions == 0, "placement buttons work while guessing");
    // After the game ends, every cell is locked and no ship letter hides. The counters are back at
    // the ships' lengths, and the second line shows the rating for the shot count.
    if (over) {
        rule(field.enabled == 0, "a cell is open after the game is over");
        rule(field.hiddenCells() == 0, "a ship letter is left after the game is over");
        for (int s = 0; s < int(kShips.size()); ++s)
            rule(counters[size_t(s)] == kShips[size_t(s)].length,
                 "counters not restored after the game");
        rule(shots && form(control::NotificationBox2).caption() == Rating(*shots),
             "rating \"" + form(control::NotificationBox2).caption() + "\" after " +
                 form(control::Turncounter).caption() + " shots");
        return broken;
    }
    // Mid-game, the ship cells not yet shot plus the hit ones make up the whole fleet of 18.
    rule(field.hiddenCells() + field.skulls == 18, "the fleet does not have 18 cells");
    // A cell is locked mid-game only by being shot, so the locked cells must equal the marks.
    rule(kCells - field.enabled == field.skulls + field.crosses,
         "a locked cell that was not shot while guessing");
    // Each counter shows how many of its ship's cells are still unhit.
    for (int s = 0; s < int(kShips.size()); ++s)
        rule(counters[size_t(s)] == field.hidden[size_t(s)],
             std::string(kShips[size_t(s)].name) + "'s counter differs from its unhit cells");
    return broken;
}

// Linear search of the ship table by option button name.
int OptionShip(std::string_view name) {
    for (int s = 0; s < int(kShips.size()); ++s)
        if (kShips[size_t(s)].optionButton == name)
            return s;
    return -1;
}

// The weights are given per control: a cell 1, an option or orientation button 6, the war button
// 30, Start 0.3 and anything else 0.5. The 100 cells together carry 100 against the war button's
// 30. The leading 0.2 is the share of clicks that the header gives to any control.
soak::ClickWeights SoakWeights() {
    return {0.2, [](const platform::Control& c) {
                const std::string& name = c.name();
                return name == control::Abox                                              ? 1
                       : OptionShip(name) >= 0                                            ? 6
                       : name == control::VerticalPick || name == control::HorizontalPick ? 6
                       : name == control::WarButton                                       ? 30
                       : name == control::Reset                                           ? 0.3
                                                                                          : 0.5;
            }};
}

}  // namespace krovolisk::testing
