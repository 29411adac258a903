// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "krovolisk/vocabulary.h"

// Fleets drawn as boards, one character per cell from A1 to J10 with a ship's code on each of
// its cells, and the clicks that lay them.
namespace krovolisk::testing {

// One ship laid by clicks: its option button, an orientation, then its first cell.
struct Placement {
    int ship;               // index into kShips
    std::string_view pick;  // control::VerticalPick or control::HorizontalPick
    int cell;
};

// The cells that hold any of `letters` on a board, letter after letter, each in index order.
inline std::vector<int> CellsOf(std::string_view board, std::string_view letters) {
    std::vector<int> cells;
    for (char letter : letters) {
        for (int i = 0; i < kCells; ++i) {
            if (board[size_t(i)] == letter)
                cells.push_back(i);
        }
    }
    return cells;
}

// The codes of the whole fleet, in ship-table order.
inline std::string ShipCodes() {
    std::string codes;
    for (const auto& ship : kShips) codes += ship.code;
    return codes;
}

// How to lay the fleet of a board, ship after ship in table order: from its first cell, downwards
// when its cells lie a row apart, otherwise (one-cell ships too) rightwards.
inline std::vector<Placement> PlacementsOf(std::string_view board) {
    std::vector<Placement> placements;
    for (int s = 0; s < int(kShips.size()); ++s) {
        const std::vector<int> cells = CellsOf(board, kShips[size_t(s)].code);
        const bool down = cells.size() > 1 && cells[1] - cells[0] == 10;
        placements.push_back(
            {s, down ? control::VerticalPick : control::HorizontalPick, cells.front()});
    }
    return placements;
}

}  // namespace krovolisk::testing
