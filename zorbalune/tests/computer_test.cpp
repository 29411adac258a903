// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/numbers.h"
#include "platform/services/random.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board.h"

namespace zorbalune {
namespace {

using namespace zorbalune::testing;

// A game against the computer, X to move.
struct AgainstCpu {
    // The CPU box is clicked before the button, so the computer is already on when the game starts
    // and the first click on a cell is X's. This body runs after `game` and `form` are built,
    // because `form` refers to `game` and is declared after it.
    AgainstCpu() {
        form.click(CPU);
        form.click(Thebutton);
    }
    Game game;
    platform::Form& form = game.form();
};

// Open cells stand for the free ones. This holds during play, where a marked cell is locked.
std::vector<int> FreeCells(const platform::Form& form) {
    std::vector<int> free;
    for (const Cell& cell : kCells) {
        if (form(cell).enabled())
            free.push_back(cell.index);
    }
    return free;
}

int Count(const std::string& board, char mark) {
    return int(std::ranges::count(board, mark));
}

// After a win or a full board every cell is locked, so no open cell means the game has ended.
bool GameOver(const platform::Form& form) {
    return CountCells(form, true) == 0;
}

// The human's choice: complete an X line where one move does it, otherwise a free cell picked
// by a rule that varies from game to game.
int HumanChoice(const platform::Form& form, int game, int move) {
    // Board has '/' at positions 3 and 7, so cell i sits at i + i / 3. For example, cell 4 is at
    // position 5 and cell 8 at position 10.
    const auto board = Board(form);
    auto mark = [&](const Cell& cell) {
        return board[size_t(cell.index + cell.index / 3)];
    };
    for (const WinLine& line : kWinLines) {
        int xs = 0, free = -1;
        for (const Cell& cell : line.cells) {
            if (mark(cell) == 'X')
                ++xs;
            if (mark(cell) == '.')
                free = cell.index;
        }
        // Two X marks and a free third cell means one click completes the line. A line holding an
        // O never has both.
        if (xs == 2 && free >= 0)
            return free;
    }
    const auto free = FreeCells(form);
    // The fallback varies with game and move. For example, game 2, move 1 with 5 free cells gives
    // (14 + 3) % 5 = 2, the third free cell.
    return free[size_t(game * 7 + move * 3) % free.size()];
}

bool Click(Game& game, int cell) {
    return game.form().click(kCells[size_t(cell)]);
}

TEST(Computer, AnswersAFirstMoveOutsideTheCentreInTheCentre) {
    // Covers all eight first moves that leave the middle free.
    for (int first = 0; first < 9; ++first) {
        if (first == Btwo.index)
            continue;
        AgainstCpu g;
        ASSERT_TRUE(Click(g.game, first));
        auto board = Board(g.form);
        // board[5] is the middle of the second row. One O and Turns at 2 show the computer
        // answered exactly once.
        EXPECT_EQ(board[5], 'O') << "after X in cell " << first + 1 << ": " << board;
        EXPECT_EQ(Count(board, 'O'), 1);
        EXPECT_EQ(g.form(Display).caption(), "X's Turn!");
        EXPECT_EQ(g.form(Turns).text(), "2");
    }
}

TEST(Computer, DoesNotPlayWithoutTheBoxTicked) {
    Game game;
    game.form().click(Thebutton);
    // With the box unticked, X's click gets no answer, so only one mark is on the board.
    ASSERT_TRUE(Play(game, "1"));
    EXPECT_EQ(Board(game.form()), "X../.../...");
}

TEST(Computer, SpendsOneDrawPerChoiceAndTheFirstOnTheCentre) {
    AgainstCpu g;
    // This sequence has to produce the same numbers as the game's own. Every draw the computer
    // spends is repeated here, one for the middle answer and one per attempt otherwise.
    platform::RandomSequence draws;  // unseeded, like the game's own
    for (int game = 0; game < 40; ++game) {
        for (int move = 0; !GameOver(g.form); ++move) {
            const auto before = Board(g.form);
            const int human = HumanChoice(g.form, game, move);
            ASSERT_TRUE(Click(g.game, human));
            const auto after = Board(g.form);
            // An unchanged O count means X's click ended the game, so nothing remains to predict.
            if (Count(after, 'O') == Count(before, 'O'))
                break;  // no answer: the game is over

            auto free = FreeCells(g.form);
            int expected = -1;
            // The middle answer applies only when it was free and X did not just take it.
            if (before[5] == '.' && human != Btwo.index) {
                draws.NextRandom();
                expected = Btwo.index;
            } else {
                auto isFreeBefore = [&](int cell) {
                    // A cell is free for the computer if it was free before the click and is not
                    // the one X just took.
                    return cell != human && before[size_t(cell + cell / 3)] == '.';
                };
                while (expected < 0) {
                    // 8r + 2, rounded half to even, falls from 2 to 10. A draw that DrawnCell maps
                    // to no cell, or to a taken one, is spent and the loop draws again.
                    const double d = platform::RoundHalfEven(8.0 * draws.NextRandom() + 2);
                    const auto drawn = DrawnCell(int(d));
                    if (drawn && isFreeBefore(drawn->index))
                        expected = drawn->index;
                }
            }
            ASSERT_EQ(after[size_t(expected + expected / 3)], 'O')
                << "game " << game << ": " << before << " -> " << after;
        }
        g.form.click(Thebutton);
    }
}

TEST(Computer, NeverMarksAPlayedCellAndAnswersEveryMoveOnce) {
    AgainstCpu g;
    for (int game = 0; game < 60; ++game) {
        for (int move = 0; !GameOver(g.form); ++move) {
            const auto before = Board(g.form);
            const int human = HumanChoice(g.form, game, move);
            ASSERT_TRUE(Click(g.game, human));
            const auto after = Board(g.form);
            int changed = 0;
            for (size_t i = 0; i < before.size(); ++i) {
                if (before[i] != after[i]) {
                    ++changed;
                    // Every changed position must have been free, so neither side overwrites a
                    // mark.
                    EXPECT_EQ(before[i], '.') << before << " -> " << after;
                }
            }
            const bool humanEnded =
                g.form(Display).caption() == "X Wins!" || g.form(Display).caption() == "CAT!";
            // One change when X's click won or filled the board, otherwise two: X's mark and the
            // computer's answer.
            EXPECT_EQ(changed, humanEnded ? 1 : 2) << before << " -> " << after;
        }
        g.form.click(Thebutton);
    }
}

TEST(Computer, MakesNoMoveAfterAHumanWinOrACat) {
    AgainstCpu g;
    bool sawWin = false, sawCat = false;
    // The loop stops early once both an X win and a draw have been seen, and fails below if 300
    // games show neither.
    for (int game = 0; game < 300 && !(sawWin && sawCat); ++game) {
        for (int move = 0; !GameOver(g.form); ++move)
            ASSERT_TRUE(Click(g.game, HumanChoice(g.form, game, move)));
        const auto board = Board(g.form);
        const auto& display = g.form(Display).caption();
        if (display == "X Wins!") {
            sawWin = true;
            EXPECT_EQ(g.form(Turns).text(), "0");
            // X moves first and the computer gets no answer after X's winning click, so O is one
            // behind. A draw holds 5 X and 4 O, and an O win leaves the counts equal.
            EXPECT_EQ(Count(board, 'O'), Count(board, 'X') - 1) << board;
        } else if (display == "CAT!") {
            sawCat = true;
            EXPECT_EQ(g.form(Turns).text(), "9");
            EXPECT_EQ(Count(board, 'X'), 5) << board;
            EXPECT_EQ(Count(board, 'O'), 4) << board;
        } else {
            EXPECT_EQ(display, "O Wins!");
            EXPECT_EQ(Count(board, 'O'), Count(board, 'X')) << board;
        }
        g.form.click(Thebutton);
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawCat);
}

// Controls that differ between two forms of the game, leaving out whether the CPU box is ticked.
std::vector<std::string> Differences(const platform::Form& a, const platform::Form& b) {
    std::vector<std::string> names;
    for (const auto& c : a.controls()) {
        // Controls are matched by id. The CPU box's value is left out because only one of the two
        // games has it ticked.
        const auto& d = b.controls()[size_t(c.id())];
        if (c.caption() != d.caption() || c.enabled() != d.enabled() ||
            c.visible() != d.visible() || c.foreColor() != d.foreColor() ||
            c.backColor() != d.backColor() || c.borderColor() != d.borderColor() ||
            (c.name() != CPU && c.value() != d.value()))
            names.push_back(c.name());
    }
    return names;
}

// With the box ticked the computer's turn follows every click on a cell, the one that ends the
// game too; after a win or a draw it must change nothing. Each game against the computer is
// replayed by two players, the computer's answers clicked by hand: a move that ends the game
// changes the same controls in both, and both end alike.
TEST(Computer, TakesNoTurnOnceTheGameIsWonOrDrawn) {
    AgainstCpu g;
    // This game has no computer. The computer's answers are copied into it by clicking the same
    // cell.
    Game twoPlayers;
    twoPlayers.form().click(Thebutton);
    bool sawXWin = false, sawOWin = false, sawCat = false;
    for (int game = 0; game < 300 && !(sawXWin && sawOWin && sawCat); ++game) {
        for (int move = 0; !GameOver(g.form); ++move) {
            const int human = HumanChoice(g.form, game, move);
            // Clearing both change lists first means each holds only what this click changed.
            g.form.takeChanges();
            twoPlayers.form().takeChanges();
            ASSERT_TRUE(Click(g.game, human));
            ASSERT_TRUE(Click(twoPlayers, human));
            // A click that ends the two-player game must change exactly the same controls in the
            // game against the computer. This shows the computer added nothing after the end.
            if (GameOver(twoPlayers.form())) {
                EXPECT_EQ(g.form.takeChanges(), twoPlayers.form().takeChanges())
                    << "game " << game << ": " << Board(g.form);
                break;
            }
            for (const Cell& cell : kCells) {
                // After X's click, the only caption that differs is the computer's answer, which
                // is then played by hand.
                if (g.form(cell).caption() != twoPlayers.form()(cell).caption()) {
                    ASSERT_TRUE(twoPlayers.form().click(cell));  // the computer's answer
                }
            }
        }
        const auto& display = g.form(Display).caption();
        sawXWin = sawXWin || display == "X Wins!";
        sawOWin = sawOWin || display == "O Wins!";
        sawCat = sawCat || display == "CAT!";
        // Turns is reset to 0 by a win and stays at 9 after a draw.
        EXPECT_EQ(g.form(Turns).text(), display == "CAT!" ? "9" : "0");
        EXPECT_EQ(Differences(g.form, twoPlayers.form()), std::vector<std::string>{})
            << "game " << game << ": " << Board(g.form);
        g.form.click(Thebutton);
        twoPlayers.form().click(Thebutton);
    }
    EXPECT_TRUE(sawXWin);
    EXPECT_TRUE(sawOWin);
    EXPECT_TRUE(sawCat);
}

TEST(Computer, AnswersTheSameMovesTheSameWayOnEveryLaunch) {
    // Two separately built games get the same clicks and must show the same board after every
    // move. So the computer's choices do not differ from one Game to another.
    AgainstCpu first, second;
    for (int game = 0; game < 20; ++game) {
        for (int move = 0; !GameOver(first.form); ++move) {
            const int human = HumanChoice(first.form, game, move);
            ASSERT_TRUE(Click(first.game, human));
            ASSERT_TRUE(Click(second.game, human));
            ASSERT_EQ(Board(first.form), Board(second.form)) << "game " << game;
        }
        EXPECT_EQ(first.form(Display).caption(), second.form(Display).caption());
        first.form.click(Thebutton);
        second.form.click(Thebutton);
    }
}

TEST(Computer, WinsLikeAPlayer) {
    AgainstCpu g;
    for (int game = 0; game < 300; ++game) {
        for (int move = 0; !GameOver(g.form); ++move)
            ASSERT_TRUE(Click(g.game, HumanChoice(g.form, game, move)));
        if (g.form(Display).caption() == "O Wins!") {
            EXPECT_EQ(g.form(Turns).text(), "0");
            EXPECT_TRUE(CellsIn(g.form, Redbox));
            EXPECT_EQ(g.form(Thebutton).caption(), "New Game");
            ASSERT_FALSE(ShownLines(g.form).empty());
            // ShownLines returns one line name when a single line is drawn, and that name is used
            // as the control whose border is checked for Blue.
            EXPECT_EQ(g.form(ShownLines(g.form)).borderColor(), platform::colors::Blue);
            return;
        }
        g.form.click(Thebutton);
    }
    FAIL() << "the computer never won";
}

}  // namespace
}  // namespace zorbalune
