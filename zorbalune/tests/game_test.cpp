// SPDX-License-Identifier: MIT
#include "zorbalune/game.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "zorbalune/testing/board.h"

namespace zorbalune {
namespace {

using namespace zorbalune::testing;
namespace colors = platform::colors;

// Plays whole games through the form's clicks and checks what the window shows after each: the
// board picture, the enabled cells, their palette colours, the shown win lines, the Display,
// Counter and Turns, and the button caption. Moves are digits 1 to 9 read row by row, and Play
// reports false when a click is refused. Started clicks Start in its constructor, so each test
// using it begins on an open, empty board with X to move. The last test covers the CPU box, which
// is free until the first move of a game.
struct Started {
    // The body runs only after game and form are initialised, so the click lands on a built form.
    Started() { game.form().click(Thebutton); }
    Game game;
    // Declared after game, so the reference binds to a form that already exists.
    platform::Form& form = game.form();
};

TEST(Board, BeforeTheFirstStartShowsTheNameOnLockedCells) {
    Game game;
    auto& form = game.form();
    EXPECT_EQ(Board(form), "ZOR/BAL/UNE");
    // Counts cells whose enabled state matches the flag. Zero here means every cell is locked.
    EXPECT_EQ(CountCells(form, true), 0);
    EXPECT_FALSE(Play(game, "5")) << "cells take no clicks before Start";
    EXPECT_EQ(form(Display).caption(), "Push start to begin.");
    EXPECT_EQ(form(Thebutton).caption(), "Start");
    EXPECT_EQ(form(Counter).caption(), "X");
    EXPECT_EQ(form(Turns).text(), "0");
    EXPECT_EQ(ShownLines(form), "");
}

TEST(Board, StartClearsAndOpensTheBoardForX) {
    Started s;
    EXPECT_EQ(Board(s.form), ".../.../...");
    EXPECT_EQ(CountCells(s.form, true), 9);
    // Every cell carries the Defaultbox colours; the next two lines check the same thing directly.
    EXPECT_TRUE(CellsIn(s.form, Defaultbox));
    EXPECT_EQ(s.form(Aone).foreColor(), colors::White);
    EXPECT_EQ(s.form(Aone).backColor(), colors::Black);
    EXPECT_EQ(s.form(Display).caption(), "X's Turn!");
    EXPECT_EQ(s.form(Counter).caption(), "X");
    EXPECT_EQ(s.form(Thebutton).caption(), "Start Over");
}

TEST(Board, PlayersAlternateAndEachMoveIsCountedAndLocked) {
    Started s;
    ASSERT_TRUE(Play(s.game, "5"));
    EXPECT_EQ(Board(s.form), ".../.X./...");
    EXPECT_EQ(s.form(Display).caption(), "O's Turn!");
    EXPECT_EQ(s.form(Counter).caption(), "O");
    EXPECT_EQ(s.form(Turns).text(), "1");
    EXPECT_FALSE(s.form(Btwo).enabled());
    // X's cells take the Bluebox colours and O's the Redbox colours (see the second move below).
    EXPECT_EQ(s.form(Btwo).foreColor(), s.form(Bluebox).foreColor());
    EXPECT_EQ(s.form(Btwo).backColor(), s.form(Bluebox).backColor());
    EXPECT_FALSE(Play(s.game, "5")) << "a played cell takes no more clicks";

    ASSERT_TRUE(Play(s.game, "1"));
    EXPECT_EQ(Board(s.form), "O../.X./...");
    EXPECT_EQ(s.form(Display).caption(), "X's Turn!");
    EXPECT_EQ(s.form(Counter).caption(), "X");
    EXPECT_EQ(s.form(Turns).text(), "2");
    EXPECT_EQ(s.form(Aone).foreColor(), s.form(Redbox).foreColor());
    EXPECT_EQ(s.form(Aone).backColor(), s.form(Redbox).backColor());
    EXPECT_EQ(s.form(Bone).foreColor(), colors::White) << "free cells keep the fresh colours";
}

struct WinCase {
    const char* moves;  // X first; the last move wins
    const char* board;
    const char* line;
};

// Example "12457": X plays 1, 4, 7 and O plays 2, 5, so X fills the left column and LineOne is the
// one shown.
const WinCase kWins[] = {
    // X
    {"12457", "XO./XO./X..", "LineOne"},
    {"21548", "OX./OX./.X.", "LineTwo"},
    {"31649", "O.X/O.X/..X", "LineThree"},
    {"14253", "XXX/OO./...", "LineFour"},
    {"41526", "OO./XXX/...", "LineFive"},
    {"71829", "OO./.../XXX", "LineSix"},
    {"12539", "XOO/.X./..X", "LineSeven"},
    {"31527", "OOX/.X./X..", "LineEight"},
    // O
    {"213467", "OXX/O.X/O..", "LineOne"},
    {"124598", "XO./XO./.OX", "LineTwo"},
    {"132649", "XXO/X.O/..O", "LineThree"},
    {"415273", "OOO/XX./X..", "LineFour"},
    {"142596", "XX./OOO/..X", "LineFive"},
    {"172869", "XX./..X/OOO", "LineSix"},
    {"213549", "OXX/XO./..O", "LineSeven"},
    {"132547", "XXO/XO./O..", "LineEight"},
};

class Wins : public ::testing::TestWithParam<WinCase> {};

TEST_P(Wins, DrawTheLineInTheLineColourAndPaintTheBoardForTheWinner) {
    const auto& c = GetParam();
    Started s;
    ASSERT_TRUE(Play(s.game, c.moves));
    // An odd number of moves means X made the last, winning move.
    const bool x = std::string_view(c.moves).size() % 2 == 1;
    EXPECT_EQ(Board(s.form), c.board);
    EXPECT_EQ(ShownLines(s.form), c.line);
    // The winning line is red for X and blue for O. The board is then repainted in the winner's
    // own mark colours.
    EXPECT_EQ(s.form(c.line).borderColor(), x ? colors::Red : colors::Blue);
    EXPECT_TRUE(CellsIn(s.form, x ? Bluebox : Redbox));
    EXPECT_EQ(CountCells(s.form, true), 0) << "every cell is locked after a win";
    EXPECT_EQ(s.form(Display).caption(), x ? "X Wins!" : "O Wins!");
    EXPECT_EQ(s.form(Thebutton).caption(), "New Game");
    // A win resets the move count to 0, whereas a draw leaves it at 9 (see
    // NineMovesWithoutALineAreACat).
    EXPECT_EQ(s.form(Turns).text(), "0");
}

// Test names combine the line and the winner, for example "LineOneForX".
INSTANTIATE_TEST_SUITE_P(EveryLineForBothPlayers, Wins, ::testing::ValuesIn(kWins),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             const bool x = std::string_view(info.param.moves).size() % 2 == 1;
                             return std::string(info.param.line) + (x ? "ForX" : "ForO");
                         });

TEST(Board, NinthMoveThatWinsEndsAsAWinNotACat) {
    Started s;
    // X 1, 6, 7, 5 and O 2, 3, 4, 8 give XOO/OXX/XO., with only the bottom right free.
    ASSERT_TRUE(Play(s.game, "12637458"));
    EXPECT_EQ(s.form(Turns).text(), "8");
    // The ninth move fills both the board and the 1-5-9 diagonal. The win takes precedence over
    // the draw.
    ASSERT_TRUE(Play(s.game, "9"));
    EXPECT_EQ(Board(s.form), "XOO/OXX/XOX");
    EXPECT_EQ(ShownLines(s.form), "LineSeven");
    EXPECT_EQ(s.form(Display).caption(), "X Wins!");
    EXPECT_TRUE(CellsIn(s.form, Bluebox)) << "the win repaints over the draw's colours";
    EXPECT_EQ(s.form(Turns).text(), "0");
    EXPECT_EQ(s.form(Thebutton).caption(), "New Game");
}

TEST(Board, CentreClosingBothDiagonalsDrawsBothLines) {
    Started s;
    // X holds all four corners and O the four edges, so the centre completes both diagonals at
    // once.
    ASSERT_TRUE(Play(s.game, "12347698"));
    EXPECT_EQ(ShownLines(s.form), "");
    ASSERT_TRUE(Play(s.game, "5"));
    EXPECT_EQ(Board(s.form), "XOX/OXO/XOX");
    EXPECT_EQ(ShownLines(s.form), "LineSeven LineEight");
    EXPECT_EQ(s.form("LineSeven").borderColor(), colors::Red);
    EXPECT_EQ(s.form("LineEight").borderColor(), colors::Red);
    EXPECT_EQ(s.form(Display).caption(), "X Wins!");
    EXPECT_TRUE(CellsIn(s.form, Bluebox));
    EXPECT_EQ(s.form(Turns).text(), "0");
}

TEST(Board, NineMovesWithoutALineAreACat) {
    Started s;
    // X 1, 3, 4, 6, 8 and O 2, 5, 7, 9 fill the board with no line.
    ASSERT_TRUE(Play(s.game, "123547698"));
    EXPECT_EQ(Board(s.form), "XOX/XOX/OXO") << "the marks stay";
    EXPECT_EQ(s.form(Display).caption(), "CAT!");
    EXPECT_EQ(s.form(Turns).text(), "9");
    EXPECT_TRUE(CellsIn(s.form, Defaultbox));
    EXPECT_EQ(s.form(Aone).foreColor(), colors::White);
    EXPECT_EQ(s.form(Aone).backColor(), colors::Black);
    EXPECT_EQ(ShownLines(s.form), "");
    EXPECT_EQ(CountCells(s.form, true), 0);
    // After a draw the button says "Start Over", while after a win it says "New Game".
    EXPECT_EQ(s.form(Thebutton).caption(), "Start Over");
}

TEST(Board, StartInTheMiddleOfAGameAbandonsIt) {
    Started s;
    // X centre, O top left, X top right, leaving O to move when Start is clicked.
    ASSERT_TRUE(Play(s.game, "513"));
    ASSERT_EQ(s.form(Counter).caption(), "O");
    s.form.click(Thebutton);
    EXPECT_EQ(Board(s.form), ".../.../...");
    EXPECT_EQ(CountCells(s.form, true), 9);
    EXPECT_TRUE(CellsIn(s.form, Defaultbox));
    EXPECT_EQ(s.form(Counter).caption(), "X") << "X begins the new game";
    EXPECT_EQ(s.form(Turns).text(), "0");
    EXPECT_EQ(s.form(Display).caption(), "X's Turn!");
    EXPECT_EQ(s.form(Thebutton).caption(), "Start Over");
    ASSERT_TRUE(Play(s.game, "5"));
    EXPECT_EQ(Board(s.form), ".../.X./...");
}

TEST(Board, StartAfterAWinHidesTheLinesAndStartsOverWithX) {
    Started s;
    ASSERT_TRUE(Play(s.game, "213467"));  // O wins; X would move next
    ASSERT_EQ(ShownLines(s.form), "LineOne");
    s.form.click(Thebutton);
    EXPECT_EQ(ShownLines(s.form), "");
    EXPECT_EQ(Board(s.form), ".../.../...");
    EXPECT_EQ(CountCells(s.form, true), 9);
    EXPECT_TRUE(CellsIn(s.form, Defaultbox));
    ASSERT_TRUE(Play(s.game, "1"));
    EXPECT_EQ(Board(s.form), "X../.../...");
}

TEST(Board, StartAfterACatClearsTheCount) {
    Started s;
    ASSERT_TRUE(Play(s.game, "123547698"));
    // Clicking Start after a draw resets the count from 9 to 0, so the next five-move game can end
    // in a win.
    s.form.click(Thebutton);
    EXPECT_EQ(s.form(Turns).text(), "0");
    ASSERT_TRUE(Play(s.game, "14253"));
    EXPECT_EQ(s.form(Display).caption(), "X Wins!");
}

// A click on the CPU box returns whether it was accepted. The box locks at the first move and
// stays locked through the end of the game, until Start frees it again.
TEST(CpuBox, IsFreeBeforeTheFirstMoveAndLockedFromItUntilTheNextStart) {
    Game game;
    auto& form = game.form();
    EXPECT_TRUE(form.click(CPU));
    EXPECT_EQ(form(CPU).value(), 1);
    EXPECT_TRUE(form.click(CPU));
    EXPECT_EQ(form(CPU).value(), 0);

    form.click(Thebutton);
    EXPECT_TRUE(form(CPU).enabled());
    ASSERT_TRUE(Play(game, "1"));
    EXPECT_FALSE(form(CPU).enabled());
    EXPECT_FALSE(form.click(CPU));
    EXPECT_EQ(form(CPU).value(), 0);

    // Continues the game from the top left: O 4, X 2, O 5, X 3 completes the top row. The box is
    // unticked, so both sides are played by hand.
    ASSERT_TRUE(Play(game, "4253"));  // X wins
    EXPECT_FALSE(form(CPU).enabled()) << "still locked after the game ends";
    form.click(Thebutton);
    EXPECT_TRUE(form(CPU).enabled());
    EXPECT_TRUE(form.click(CPU));
    EXPECT_EQ(form(CPU).value(), 1);
}

}  // namespace
}  // namespace zorbalune
