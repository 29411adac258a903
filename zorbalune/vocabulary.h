// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/model/program_identity.h"

// The three-in-a-row game's names and codes: its controls, its marks and the tables its rules
// are written in. The form table, the logic, the tests and the benchmark floor take them from
// here, so that a misspelt name does not compile.
namespace zorbalune {

using platform::N_;

// Who the program is: its command (which names the file of what it keeps), the id of its desktop
// entry, metainfo and icon, and its name and summary. The one place that names the program.
inline constexpr platform::ProgramIdentity kIdentity{
    "zorbalune", "org.krovolisk.zorbalune",
    N_("Three in a row on a three by three board, for two players or one against the computer."),
    "Zorbalune"};

// A cell of the board, named by column (A left, B, C right) and row (one top, two, three
// bottom). It stands for its control's name wherever a name is wanted.
struct Cell {
    int index;  // reading order, 0 to 8
    const char* name;
    constexpr operator std::string_view() const { return name; }
};

inline constexpr Cell Aone{0, "Aone"}, Bone{1, "Bone"}, Cone{2, "Cone"};
inline constexpr Cell Atwo{3, "Atwo"}, Btwo{4, "Btwo"}, Ctwo{5, "Ctwo"};
inline constexpr Cell Athree{6, "Athree"}, Bthree{7, "Bthree"}, Cthree{8, "Cthree"};

// Reading order; tests write moves as the digits 1 to 9 in this order.
inline constexpr std::array<Cell, 9> kCells{Aone, Bone,   Cone,   Atwo,  Btwo,
                                            Ctwo, Athree, Bthree, Cthree};
static_assert([] {
    for (int i = 0; i < int(kCells.size()); ++i)
        if (kCells[size_t(i)].index != i)
            return false;
    return true;
}());

// The cell of that name, if it is one.
constexpr std::optional<Cell> CellNamed(std::string_view name) {
    for (const Cell& cell : kCells)
        if (name == cell.name)
            return cell;
    return std::nullopt;
}

// The other controls.
inline constexpr const char* Counter = "Counter";  // the player to move
inline constexpr const char* Turns = "Turns";      // moves made in this game
inline constexpr const char* Display = "Display";
inline constexpr const char* Thebutton = "Thebutton";
inline constexpr const char* CPU = "CPU";  // ticked: the computer plays O
inline constexpr const char* Label1 = "Label1";
inline constexpr const char* Label2 = "Label2";
inline constexpr const char* Label3 = "Label3";

// Palette labels, never shown: the text colour and background copied onto the cells.
inline constexpr const char* Bluebox = "Bluebox";        // X's cells and X's win
inline constexpr const char* Redbox = "Redbox";          // O's cells and O's win
inline constexpr const char* Defaultbox = "Defaultbox";  // a fresh board and a draw

// The board the cells make, among which the arrow keys move.
inline constexpr const char* kBoard = "board";

// The keys that tell a screen-reader user about the game, pressing nothing.
namespace review {
inline constexpr const char* Board = "B";
inline constexpr const char* Turn = "T";
}  // namespace review

// The marks, in the cells' captions and in `Counter`.
inline constexpr const char* kMarkX = "X";
inline constexpr const char* kMarkO = "O";

// A win line: its `Line` control and its cells. The first cell's mark is the winner's.
struct WinLine {
    const char* line;
    std::array<Cell, 3> cells;
};

// In the order of the procedures that test them, WinOne ... WinEight.
inline constexpr std::array<WinLine, 8> kWinLines{{
    {"LineOne", {Aone, Atwo, Athree}},
    {"LineTwo", {Bone, Btwo, Bthree}},
    {"LineThree", {Cone, Ctwo, Cthree}},
    {"LineFour", {Aone, Bone, Cone}},
    {"LineFive", {Atwo, Btwo, Ctwo}},
    {"LineSix", {Athree, Bthree, Cthree}},
    {"LineSeven", {Aone, Btwo, Cthree}},
    {"LineEight", {Cone, Btwo, Athree}},
}};

// The computer's draws run from 2 to 10: 2 to 9 name these cells, 10 names none.
inline constexpr std::array<Cell, 8> kDrawnCells{Aone, Cone, Cthree, Athree,
                                                 Atwo, Ctwo, Bone,   Bthree};

constexpr std::optional<Cell> DrawnCell(int draw) {
    if (draw < 2 || draw - 2 >= int(kDrawnCells.size()))
        return std::nullopt;
    return kDrawnCells[size_t(draw - 2)];
}

}  // namespace zorbalune
