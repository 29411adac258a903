// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "zorbalune/game.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune::testing {

// Moves are written as digits 1 to 9 in the reading order of the cells:
//   1 2 3
//   4 5 6
//   7 8 9

// The board as rows of marks, "." for a free cell: "XXX/OO./...", from the text `shown`
// gives for each cell.
template <typename Shown>
std::string BoardFrom(Shown shown) {
    std::string board;
    for (const Cell& cell : kCells) {
        if (cell.index == 3 || cell.index == 6)
            board += '/';
        const std::string text = shown(cell);
        board += text.empty() ? '.' : text[0];
    }
    return board;
}

inline std::string Board(const platform::Form& form) {
    return BoardFrom([&form](const Cell& cell) { return form(cell).caption(); });
}

// Clicks the cells named by the digits; false as soon as a click is not delivered.
inline bool Play(Game& game, std::string_view moves) {
    for (char move : moves) {
        if (!game.form().click(kCells[size_t(move - '1')]))
            return false;
    }
    return true;
}

// Names of the win lines on show, separated by spaces.
inline std::string ShownLines(const platform::Form& form) {
    std::string shown;
    for (const WinLine& line : kWinLines) {
        if (!form(line.line).visible())
            continue;
        if (!shown.empty())
            shown += ' ';
        shown += line.line;
    }
    return shown;
}

inline int CountCells(const platform::Form& form, bool enabled) {
    int n = 0;
    for (const Cell& cell : kCells) n += form(cell).enabled() == enabled ? 1 : 0;
    return n;
}

// Whether every cell shows the palette label's text colour and background.
inline bool CellsIn(const platform::Form& form, const char* palette) {
    for (const Cell& cell : kCells) {
        if (form(cell).foreColor() != form(palette).foreColor() ||
            form(cell).backColor() != form(palette).backColor())
            return false;
    }
    return true;
}

}  // namespace zorbalune::testing
