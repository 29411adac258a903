// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "krovolisk/vocabulary.h"
#include "platform/model/form.h"
#include "platform/testing/soak.h"

// What must hold after any click of the naval game, read off the controls alone: what the cells
// show, the counters, the buttons and the notification lines.
namespace krovolisk::testing {

inline constexpr std::string_view kSkull = "\u2620";
inline constexpr std::string_view kCross = "\u2716";

inline bool InGuessingFont(const platform::Control& cell) {
    return cell.fontName() == kHidingFont || cell.fontName() == kShotFont;
}

// The field as a person and the rules see it.
struct Field {
    explicit Field(const platform::Form& form);
    int placedCells() const;
    int hiddenCells() const;

    std::array<std::string, kCells> shown{};  // what each cell shows
    int enabled = 0;
    int skulls = 0;
    int crosses = 0;
    bool guessing = false;                     // a cell is in the water or shot font
    std::array<int, 7> hidden{};               // ship cells not yet shot, while guessing
    std::array<std::vector<int>, 7> placed{};  // cells showing each ship during placement
};

// One straight run of neighbouring cells: along a row without leaving it, or down a column.
bool Straight(std::vector<int> cells);

// Every rule that the controls break, in words; empty when all hold.
std::vector<std::string> BrokenRules(const platform::Form& form);

// The ship whose option button this is, or -1.
int OptionShip(std::string_view name);

// How the soaks click: mostly controls that take the click, weighted towards the ones that move
// a game on; a fifth of the clicks on any control, locked and hidden ones too.
soak::ClickWeights SoakWeights();

}  // namespace krovolisk::testing
