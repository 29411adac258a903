// SPDX-License-Identifier: MIT
#include "zorbalune/testing/board_rules.h"

#include "platform/services/numbers.h"

namespace zorbalune::testing {

// Each caption is stored at `cell.index`, so the array is in reading order whatever order kCells
// lists the cells in.
std::array<std::string, 9> Marks(const platform::Form& form) {
    std::array<std::string, 9> marks;
    for (const Cell& cell : kCells) marks[size_t(cell.index)] = form(cell).caption();
    return marks;
}

// Only a first cell holding "X" or "O" can make a line. A row of three empty captions, or of the
// opening letters, never counts. For example, X, X, X gives "X", while X, X and "" gives "".
std::string LineMark(const std::array<std::string, 9>& marks, const WinLine& line) {
    const auto& [a, b, c] = line.cells;
    const std::string& m = marks[size_t(a.index)];
    return (m == kMarkX || m == kMarkO) && m == marks[size_t(b.index)] &&
                   m == marks[size_t(c.index)]
               ? m
               : "";
}

bool HasWinner(const std::array<std::string, 9>& marks) {
    for (const WinLine& line : kWinLines)
        if (!LineMark(marks, line).empty())
            return true;
    return false;
}

// Called with "" this counts the free cells, which is how BrokenRules finds the board full.
int Count(const std::array<std::string, 9>& marks, const char* mark) {
    int n = 0;
    for (const auto& m : marks) n += m == mark ? 1 : 0;
    return n;
}

bool Painted(const platform::Control& cell, const platform::Control& palette) {
    return cell.foreColor() == palette.foreColor() && cell.backColor() == palette.backColor();
}

// The rule lambda records the message only when the condition fails, so every check runs and all
// failures are collected. There are three exits: before the first start, after a win, and after a
// full board. Any other state falls through to the in-play checks.
std::vector<std::string> BrokenRules(const platform::Form& form) {
    std::vector<std::string> broken;
    auto rule = [&broken](bool holds, std::string what) {
        if (!holds)
            broken.push_back(std::move(what));
    };
    const auto marks = Marks(form);
    const int x = Count(marks, kMarkX);
    const int o = Count(marks, kMarkO);
    const int free = Count(marks, "");
    const std::string& counter = form(Counter).caption();
    // TextToInteger gives an empty optional for text that is not a number. The range rule then
    // fails, and the later `turns == 0`, `turns == 9` and `turns == x + o` comparisons are false
    // as well.
    const auto turns = platform::TextToInteger(form(Turns).text());
    const std::string& display = form(Display).caption();
    const std::string& button = form(Thebutton).caption();
    const bool cpuOpen = form(CPU).enabled();
    rule(counter == kMarkX || counter == kMarkO, "Counter holds \"" + counter + "\"");
    rule(turns && *turns >= 0 && *turns <= 9, "Turns holds \"" + form(Turns).text() + "\"");
    for (const char* hidden : {Counter, Turns, Bluebox, Redbox, Defaultbox})
        rule(!form(hidden).visible(), std::string(hidden) + " is on show");

    // Before the first start the cells show the letters "ZOR/BAL/UNE", every cell is locked, no
    // line is drawn and the CPU box is still open.
    if (button == "Start") {
        rule(Board(form) == "ZOR/BAL/UNE" && CountCells(form, true) == 0,
             "the board changed before the first start");
        rule(ShownLines(form).empty() && cpuOpen, "before the first start");
        return broken;
    }

    std::string winner;
    // Each line must be visible exactly when its three cells hold one mark. Its border must be Red
    // for X and Blue for O. Two lines of the same mark, as after a fork, pass; lines of different
    // marks break "both players won".
    for (const WinLine& line : kWinLines) {
        const std::string mark = LineMark(marks, line);
        const auto& l = form(line.line);
        rule(l.visible() == !mark.empty(),
             std::string(line.line) + (mark.empty() ? " drawn without three in a row"
                                                    : " not drawn over three in a row"));
        if (mark.empty())
            continue;
        rule(l.borderColor() == (mark == kMarkX ? platform::colors::Red : platform::colors::Blue),
             "line colour");
        rule(winner.empty() || winner == mark, "both players won");
        winner = mark;
    }
    rule(x + o + free == 9, "a cell holds something other than a mark");
    // The rule accepts X equal to O or one ahead. For example, X 3 and O 2 passes, while X 2 and O
    // 3 breaks it.
    rule(x - o == 0 || x - o == 1, "the marks do not alternate: " + Board(form));

    // After a win every cell is locked, Turns reads 0 and the CPU box is locked. X's win paints
    // the cells in the Bluebox colours and O's win in the Redbox colours, even though the line
    // itself is Red for X.
    if (!winner.empty()) {
        rule(CountCells(form, true) == 0, "a cell open after a win");
        rule(display == winner + " Wins!", "a win reads \"" + display + "\"");
        rule(CellsIn(form, winner == kMarkX ? Bluebox : Redbox),
             "board not in the winner's colours");
        rule(turns == 0 && button == "New Game" && !cpuOpen, "after a win");
        return broken;
    }
    // This check comes after the winner check, so a ninth mark that completes a line is judged as
    // a win, not as "CAT!".
    if (free == 0) {
        rule(display == "CAT!" && CellsIn(form, Defaultbox), "a full board without \"CAT!\"");
        rule(turns == 9 && button == "Start Over" && !cpuOpen, "after a draw");
        return broken;
    }
    // Still in play. Turns must equal the marks placed, and Counter is X when the counts are
    // equal, else O. For example, X 2 and O 1 gives counter "O" and the display "O's Turn!".
    rule(button == "Start Over", "button reads \"" + button + "\" during a game");
    rule(turns == x + o, "Turns " + form(Turns).text() + " for the board " + Board(form));
    rule(counter == (x == o ? kMarkX : kMarkO), "Counter names the wrong player");
    rule(display == counter + "'s Turn!", "display reads \"" + display + "\"");
    // The CPU box may be open only while the board is empty. Once any mark is down it must be
    // locked.
    rule(cpuOpen == (x + o == 0), cpuOpen ? "CPU open after a move" : "CPU locked before a move");
    for (const Cell& cell : kCells) {
        const auto& c = form(cell);
        const std::string& m = marks[size_t(cell.index)];
        rule(c.enabled() == m.empty(), std::string(cell.name) + " open while marked");
        // A cell is open exactly when it is empty. Its colours follow its mark: X uses Bluebox, O
        // uses Redbox and a free cell uses Defaultbox.
        rule(Painted(c, form(m == kMarkX   ? Bluebox
                             : m == kMarkO ? Redbox
                                           : Defaultbox)),
             std::string(cell.name) + " in the wrong colours");
    }
    return broken;
}

soak::ClickWeights SoakWeights() {
    // The first number is the share of clicks spread over all controls. The function gives each
    // control's weight otherwise: cells 1, the button 0.3, the CPU box 0.5 and everything else
    // 0.2.
    return {0.2, [](const platform::Control& c) {
                return CellNamed(c.name())     ? 1
                       : c.name() == Thebutton ? 0.3
                       : c.name() == CPU       ? 0.5
                                               : 0.2;
            }};
}

}  // namespace zorbalune::testing
