// SPDX-License-Identifier: MIT
#include "zorbalune/opponents.h"

#include <algorithm>

#include "zorbalune/vocabulary.h"

namespace zorbalune {

namespace {

// The Grid character for a cell with no mark.
constexpr char kFree = ' ';

char Other(char mark) {
    return mark == 'X' ? 'O' : 'X';
}

// Free cell indices in ascending order; the list is empty on a full board.
std::vector<int> FreeCells(const Grid& board) {
    std::vector<int> free;
    for (int i = 0; i < int(board.size()); ++i)
        if (board[size_t(i)] == kFree)
            free.push_back(i);
    return free;
}

// +1 when `mark`, to move on `board`, wins with best play by both sides, 0 for a draw, -1 for a
// loss; each position is worked out once (3^9 boards, either side to move).
int Value(Grid& board, char mark) {
    // The value 2 means not yet known, since real values are -1, 0 and 1. There are 19683 = 3^9
    // boards, times two for the side to move.
    static std::array<signed char, 19683 * 2> known = [] {
        std::array<signed char, 19683 * 2> none{};
        none.fill(2);
        return none;
    }();
    // The key is the board read as base-3 digits with cell 0 most significant, then one bit for
    // the side to move. Example: X alone in cell 8 with O to move gives 1 × 2 + 1 = 3.
    int key = 0;
    for (char c : board) key = key * 3 + (c == 'X' ? 1 : c == 'O' ? 2 : 0);
    key = key * 2 + (mark == 'O');
    signed char& value = known[size_t(key)];
    if (value != 2)
        return value;
    if (const auto winner = Winner(board))
        return value = static_cast<signed char>(*winner == mark ? 1 : -1);
    const std::vector<int> free = FreeCells(board);
    if (free.empty())
        return value = 0;
    int best = -1;
    for (int cell : free) {
        // The board is changed and put back in place, so the caller's grid is unchanged on return.
        board[size_t(cell)] = mark;
        best = std::max(best, -Value(board, Other(mark)));
        board[size_t(cell)] = kFree;
    }
    return value = static_cast<signed char>(best);
}

}  // namespace

// When more than one line is complete, the first in kWinLines order decides.
std::optional<char> Winner(const Grid& board) {
    for (const WinLine& line : kWinLines) {
        const char first = board[size_t(line.cells[0].index)];
        if (first != kFree && board[size_t(line.cells[1].index)] == first &&
            board[size_t(line.cells[2].index)] == first)
            return first;
    }
    return std::nullopt;
}

std::vector<int> WinningCells(const Grid& board, char mark) {
    std::vector<int> wins;
    for (int cell : FreeCells(board)) {
        Grid after = board;
        after[size_t(cell)] = mark;
        if (Winner(after) == mark)
            wins.push_back(cell);
    }
    return wins;
}

// Order of preference: a win now, then a block of the other side's win, then the centre, then any
// free cell. Several wins or blocks are all returned.
std::vector<int> CarefulChoices(const Grid& board, char mark) {
    if (std::vector<int> wins = WinningCells(board, mark); !wins.empty())
        return wins;
    if (std::vector<int> blocks = WinningCells(board, Other(mark)); !blocks.empty())
        return blocks;
    if (board[size_t(Btwo.index)] == kFree)
        return {Btwo.index};
    return FreeCells(board);
}

// All cells with the best value are returned, so ties are broken by the caller's draw. A full
// board gives an empty list.
std::vector<int> PerfectChoices(const Grid& board, char mark) {
    // A win at once rather than a longer one.
    if (std::vector<int> wins = WinningCells(board, mark); !wins.empty())
        return wins;
    std::vector<int> best;
    int bestValue = -2;
    Grid after = board;
    for (int cell : FreeCells(board)) {
        after[size_t(cell)] = mark;
        const int value = Winner(after) == mark ? 1 : -Value(after, Other(mark));
        after[size_t(cell)] = kFree;
        if (value > bestValue) {
            bestValue = value;
            best.clear();
        }
        if (value == bestValue)
            best.push_back(cell);
    }
    return best;
}

}  // namespace zorbalune
