// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board.h"
#include "services/numbers.h"

// What must hold after any click of the three-in-a-row game, read off the controls alone.
namespace zorbalune::testing {

// The cells of each win line, in reading order (LineOne ... LineEight).
inline constexpr std::array<std::array<int, 3>, 8> kLineCells{
    {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}}};

// "X", "O" or "" per cell, in reading order.
inline std::array<std::string, 9> Marks(const platform::Form& form) {
    // Reads each caption once by position, so a cell's index here matches its index in kCells and
    // in kLineCells.
    std::array<std::string, 9> marks;
    for (int i = 0; i < 9; ++i) marks[size_t(i)] = form(kCells[size_t(i)]).caption();
    return marks;
}

// The mark of a completed line, or "".
inline std::string LineMark(const std::array<std::string, 9>& marks, int line) {
    // Rows of kLineCells follow kLines by index. LineOne to LineThree are the columns, for example
    // {0, 3, 6}; LineFour to LineSix are the rows; LineSeven and LineEight are the diagonals {0,
    // 4, 8} and {2, 4, 6}.
    const auto& [a, b, c] = kLineCells[size_t(line)];
    const std::string& m = marks[size_t(a)];
    // Requiring "X" or "O" keeps three empty captions, or three equal non-mark captions, from
    // counting as a completed line.
    return (m == "X" || m == "O") && m == marks[size_t(b)] && m == marks[size_t(c)] ? m : "";
}

inline bool HasWinner(const std::array<std::string, 9>& marks) {
    for (int line = 0; line < 8; ++line)
        if (!LineMark(marks, line).empty())
            return true;
    return false;
}

// With "" this counts free cells. x + o + free reaches 9 only when every caption is a mark or
// empty.
inline int Count(const std::array<std::string, 9>& marks, const char* mark) {
    int n = 0;
    for (const auto& m : marks) n += m == mark ? 1 : 0;
    return n;
}

inline bool Painted(const platform::Control& cell, const platform::Control& palette) {
    return cell.foreColor() == palette.foreColor() && cell.backColor() == palette.backColor();
}

// Every rule that the controls break, in words; empty when all hold.
inline std::vector<std::string> BrokenRules(const platform::Form& form) {
    std::vector<std::string> broken;
    // Failures are collected rather than stopping at the first one, so a single broken click
    // reports every rule it breaks.
    auto rule = [&broken](bool holds, std::string what) {
        if (!holds)
            broken.push_back(std::move(what));
    };
    const auto marks = Marks(form);
    const int x = Count(marks, "X");
    const int o = Count(marks, "O");
    const int free = Count(marks, "");
    const std::string& counter = form("Counter").caption();
    // An empty optional here fails the range rule, and it also fails every later comparison of
    // `turns` with a number.
    const auto turns = platform::TextToInteger(form("Turns").text());
    const std::string& display = form("Display").caption();
    const std::string& button = form("Thebutton").caption();
    const bool cpuOpen = form("CPU").enabled();
    rule(counter == "X" || counter == "O", "Counter holds \"" + counter + "\"");
    rule(turns && *turns >= 0 && *turns <= 9, "Turns holds \"" + form("Turns").text() + "\"");
    // These five controls carry state or palette colours only. Any of them on show breaks a rule.
    for (const char* hidden : {"Counter", "Turns", "Bluebox", "Redbox", "Defaultbox"})
        rule(!form(hidden).visible(), std::string(hidden) + " is on show");

    // The untouched board before the first start holds letters, not marks. The mark counts would
    // mislead there, so the function returns before any later check.
    if (button == "Start") {
        rule(Board(form) == "ZOR/BAL/UNE" && CountCells(form, true) == 0,
             "the board changed before the first start");
        rule(ShownLines(form).empty() && cpuOpen, "before the first start");
        return broken;
    }

    std::string winner;
    // Each line's visibility must match a completed line, and its border is Red for X and Blue for
    // O. A repeated mark across lines is allowed, but a second, different mark is reported.
    for (int line = 0; line < 8; ++line) {
        const std::string mark = LineMark(marks, line);
        const auto& l = form(kLines[size_t(line)]);
        rule(l.visible() == !mark.empty(),
             std::string(kLines[size_t(line)]) + (mark.empty() ? " drawn without three in a row"
                                                               : " not drawn over three in a row"));
        if (mark.empty())
            continue;
        rule(l.borderColor() == (mark == "X" ? platform::colors::Red : platform::colors::Blue),
             "line colour");
        rule(winner.empty() || winner == mark, "both players won");
        winner = mark;
    }
    rule(x + o + free == 9, "a cell holds something other than a mark");
    // The rule accepts X equal to O or one ahead. For example, X 4 and O 3 passes, and X 3 and O 3
    // passes.
    rule(x - o == 0 || x - o == 1, "the marks do not alternate: " + Board(form));

    // After a win the button reads "New Game" and Turns reads 0. X's cells are in the Bluebox
    // colours and O's in the Redbox colours.
    if (!winner.empty()) {
        rule(CountCells(form, true) == 0, "a cell open after a win");
        rule(display == winner + " Wins!", "a win reads \"" + display + "\"");
        rule(CellsIn(form, winner == "X" ? "Bluebox" : "Redbox"),
             "board not in the winner's colours");
        rule(turns == 0 && button == "New Game" && !cpuOpen, "after a win");
        return broken;
    }
    // This check is reached only with no winner. A full board then must read "CAT!", keep Turns at
    // 9 and leave the button as "Start Over".
    if (free == 0) {
        rule(display == "CAT!" && CellsIn(form, "Defaultbox"), "a full board without \"CAT!\"");
        rule(turns == 9 && button == "Start Over" && !cpuOpen, "after a draw");
        return broken;
    }
    rule(button == "Start Over", "button reads \"" + button + "\" during a game");
    rule(turns == x + o, "Turns " + form("Turns").text() + " for the board " + Board(form));
    // The counter names X when the counts are equal. For example, X 1 and O 1 gives "X", and X 2
    // and O 1 gives "O".
    rule(counter == (x == o ? "X" : "O"), "Counter names the wrong player");
    rule(display == counter + "'s Turn!", "display reads \"" + display + "\"");
    rule(cpuOpen == (x + o == 0), cpuOpen ? "CPU open after a move" : "CPU locked before a move");
    // For every cell: open exactly when its caption is empty, and painted with the palette that
    // its mark selects.
    for (int i = 0; i < 9; ++i) {
        const auto& cell = form(kCells[size_t(i)]);
        const std::string& m = marks[size_t(i)];
        rule(cell.enabled() == m.empty(), std::string(kCells[size_t(i)]) + " open while marked");
        rule(Painted(cell, form(m == "X"   ? "Bluebox"
                                : m == "O" ? "Redbox"
                                           : "Defaultbox")),
             std::string(kCells[size_t(i)]) + " in the wrong colours");
    }
    return broken;
}

}  // namespace zorbalune::testing
