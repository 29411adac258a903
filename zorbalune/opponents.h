// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <vector>

// The computer opponents' choices, on boards alone: which cells each may take. The game plays
// the chosen cell through that cell's own action, as a click does.
namespace zorbalune {

// Who plays O when "CPU" is ticked.
enum class Opponent {
    Stupid,   // the centre while it is free, otherwise a random cell (the described computer)
    Careful,  // wins when it can, blocks when it must, otherwise as the stupid one
    Perfect,  // never loses
};

// The marks in reading order: 'X', 'O', or ' ' for a free cell.
using Grid = std::array<char, 9>;

// The mark of a completed line, if any.
std::optional<char> Winner(const Grid& board);

// The free cells where `mark` completes a line at once.
std::vector<int> WinningCells(const Grid& board, char mark);

// Where the careful opponent, playing `mark`, may move: a cell that wins; else one that stops
// the other side winning next; else the centre while it is free; else any free cell. The game
// draws among them.
std::vector<int> CarefulChoices(const Grid& board, char mark);

// Where `mark`, to move, does best if both sides play best from there: the cells that force a
// win, else those that keep a draw. Any of them never loses.
std::vector<int> PerfectChoices(const Grid& board, char mark);

}  // namespace zorbalune
