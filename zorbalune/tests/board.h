// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "zorbalune/game.h"

namespace zorbalune::testing {

// Cells in reading order; moves are written as digits 1 to 9 in the same order:
//   1 2 3
//   4 5 6
//   7 8 9
inline constexpr std::string_view kCells[] = {"Aone", "Bone",   "Cone",   "Atwo",  "Btwo",
                                              "Ctwo", "Athree", "Bthree", "Cthree"};

inline constexpr std::string_view kLines[] = {"LineOne",  "LineTwo", "LineThree", "LineFour",
                                              "LineFive", "LineSix", "LineSeven", "LineEight"};

// The board as rows of marks, "." for a free cell: "XXX/OO./...".
inline std::string Board(const platform::Form& form) {
    std::string board;
    for (int i = 0; i < 9; ++i) {
        if (i == 3 || i == 6)
            board += '/';
        const auto& caption = form(kCells[i]).caption();
        board += caption.empty() ? '.' : caption[0];
    }
    return board;
}

// Clicks the cells named by the digits; false as soon as a click is not delivered.
inline bool Play(Game& game, std::string_view moves) {
    for (char move : moves) {
        if (!game.form().click(kCells[move - '1']))
            return false;
    }
    return true;
}

// Names of the win lines on show, separated by spaces.
inline std::string ShownLines(const platform::Form& form) {
    std::string shown;
    for (auto line : kLines) {
        if (!form(line).visible())
            continue;
        if (!shown.empty())
            shown += ' ';
        shown += line;
    }
    return shown;
}

inline int CountCells(const platform::Form& form, bool enabled) {
    int n = 0;
    for (auto cell : kCells) n += form(cell).enabled() == enabled ? 1 : 0;
    return n;
}

// Whether every cell shows the palette label's text colour and background.
inline bool CellsIn(const platform::Form& form, std::string_view palette) {
    for (auto cell : kCells) {
        if (form(cell).foreColor() != form(palette).foreColor() ||
            form(cell).backColor() != form(palette).backColor())
            return false;
    }
    return true;
}

}  // namespace zorbalune::testing
