// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board.h"
#include "services/numbers.h"
#include "services/random.h"
#include "zorbalune/game.h"

namespace zorbalune {
namespace {

using namespace zorbalune::testing;

// A game against the computer, X to move.
struct AgainstCpu {
    AgainstCpu() {
        form.click("CPU");
        form.click("Thebutton");
    }
    Game game;
    platform::Form& form = game.form();
};

std::vector<int> FreeCells(const platform::Form& form) {
    std::vector<int> free;
    for (int i = 0; i < 9; ++i) {
        if (form(kCells[i]).enabled())
            free.push_back(i);
    }
    return free;
}

int Count(const std::string& board, char mark) {
    return int(std::ranges::count(board, mark));
}

bool GameOver(const platform::Form& form) {
    return CountCells(form, true) == 0;
}

// The human's choice: complete an X line where one move does it, otherwise a free cell picked
// by a rule that varies from game to game.
int HumanChoice(const platform::Form& form, int game, int move) {
    static constexpr int kLineCells[8][3] = {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2},
                                             {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}};
    const auto board = Board(form);
    auto mark = [&](int cell) {
        return board[size_t(cell + cell / 3)];
    };
    for (const auto& line : kLineCells) {
        int xs = 0, free = -1;
        for (int cell : line) {
            if (mark(cell) == 'X')
                ++xs;
            if (mark(cell) == '.')
                free = cell;
        }
        if (xs == 2 && free >= 0)
            return free;
    }
    const auto free = FreeCells(form);
    return free[size_t(game * 7 + move * 3) % free.size()];
}

bool Click(Game& game, int cell) {
    return game.form().click(kCells[cell]);
}

TEST(Computer, AnswersAFirstMoveOutsideTheCentreInTheCentre) {
    for (int first = 0; first < 9; ++first) {
        if (first == 4)
            continue;
        AgainstCpu g;
        ASSERT_TRUE(Click(g.game, first));
        auto board = Board(g.form);
        EXPECT_EQ(board[5], 'O') << "after X in cell " << first + 1 << ": " << board;
        EXPECT_EQ(Count(board, 'O'), 1);
        EXPECT_EQ(g.form("Display").caption(), "X's Turn!");
        EXPECT_EQ(g.form("Turns").text(), "2");
    }
}

TEST(Computer, DoesNotPlayWithoutTheBoxTicked) {
    Game game;
    game.form().click("Thebutton");
    ASSERT_TRUE(Play(game, "1"));
    EXPECT_EQ(Board(game.form()), "X../.../...");
}

// Draws 2 to 9 name these cells (reading order); 10 names none.
constexpr int kDrawCell[] = {0, 2, 8, 6, 3, 5, 1, 7};

TEST(Computer, SpendsOneDrawPerChoiceAndTheFirstOnTheCentre) {
    AgainstCpu g;
    platform::RandomSequence draws;  // unseeded, like the game's own
    for (int game = 0; game < 40; ++game) {
        for (int move = 0; !GameOver(g.form); ++move) {
            const auto before = Board(g.form);
            const int human = HumanChoice(g.form, game, move);
            ASSERT_TRUE(Click(g.game, human));
            const auto after = Board(g.form);
            if (Count(after, 'O') == Count(before, 'O'))
                break;  // no answer: the game is over

            auto free = FreeCells(g.form);
            int expected = -1;
            if (before[5] == '.' && human != 4) {
                draws.NextRandom();
                expected = 4;
            } else {
                auto isFreeBefore = [&](int cell) {
                    return cell != human && before[size_t(cell + cell / 3)] == '.';
                };
                while (expected < 0) {
                    const double d = platform::RoundHalfEven(8.0 * draws.NextRandom() + 2);
                    if (d <= 9 && isFreeBefore(kDrawCell[int(d) - 2]))
                        expected = kDrawCell[int(d) - 2];
                }
            }
            ASSERT_EQ(after[size_t(expected + expected / 3)], 'O')
                << "game " << game << ": " << before << " -> " << after;
        }
        g.form.click("Thebutton");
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
                    EXPECT_EQ(before[i], '.') << before << " -> " << after;
                }
            }
            const bool humanEnded =
                g.form("Display").caption() == "X Wins!" || g.form("Display").caption() == "CAT!";
            EXPECT_EQ(changed, humanEnded ? 1 : 2) << before << " -> " << after;
        }
        g.form.click("Thebutton");
    }
}

TEST(Computer, MakesNoMoveAfterAHumanWinOrACat) {
    AgainstCpu g;
    bool sawWin = false, sawCat = false;
    for (int game = 0; game < 300 && !(sawWin && sawCat); ++game) {
        for (int move = 0; !GameOver(g.form); ++move)
            ASSERT_TRUE(Click(g.game, HumanChoice(g.form, game, move)));
        const auto board = Board(g.form);
        const auto& display = g.form("Display").caption();
        if (display == "X Wins!") {
            sawWin = true;
            EXPECT_EQ(g.form("Turns").text(), "0");
            EXPECT_EQ(Count(board, 'O'), Count(board, 'X') - 1) << board;
        } else if (display == "CAT!") {
            sawCat = true;
            EXPECT_EQ(g.form("Turns").text(), "9");
            EXPECT_EQ(Count(board, 'X'), 5) << board;
            EXPECT_EQ(Count(board, 'O'), 4) << board;
        } else {
            EXPECT_EQ(display, "O Wins!");
            EXPECT_EQ(Count(board, 'O'), Count(board, 'X')) << board;
        }
        g.form.click("Thebutton");
    }
    EXPECT_TRUE(sawWin);
    EXPECT_TRUE(sawCat);
}

struct Ended {
    const char* moves;
    const char* turns;
};

TEST(Computer, CalledAfterAWinOrACatLeavesEverythingAsItWas) {
    for (const Ended& c : {Ended{"14253", "0"}, Ended{"213467", "0"}, Ended{"123547698", "9"}}) {
        Game game;
        game.form().click("Thebutton");
        ASSERT_TRUE(Play(game, c.moves));
        ASSERT_EQ(game.form()("Turns").text(), c.turns);
        game.form().takeChanges();
        game.CPUAction();
        game.CPUTryAgain();
        EXPECT_TRUE(game.form().takeChanges().empty()) << c.moves;
    }
}

TEST(Computer, AnswersTheSameMovesTheSameWayOnEveryLaunch) {
    AgainstCpu first, second;
    for (int game = 0; game < 20; ++game) {
        for (int move = 0; !GameOver(first.form); ++move) {
            const int human = HumanChoice(first.form, game, move);
            ASSERT_TRUE(Click(first.game, human));
            ASSERT_TRUE(Click(second.game, human));
            ASSERT_EQ(Board(first.form), Board(second.form)) << "game " << game;
        }
        EXPECT_EQ(first.form("Display").caption(), second.form("Display").caption());
        first.form.click("Thebutton");
        second.form.click("Thebutton");
    }
}

TEST(Computer, WinsLikeAPlayer) {
    AgainstCpu g;
    for (int game = 0; game < 300; ++game) {
        for (int move = 0; !GameOver(g.form); ++move)
            ASSERT_TRUE(Click(g.game, HumanChoice(g.form, game, move)));
        if (g.form("Display").caption() == "O Wins!") {
            EXPECT_EQ(g.form("Turns").text(), "0");
            EXPECT_TRUE(CellsIn(g.form, "Redbox"));
            EXPECT_EQ(g.form("Thebutton").caption(), "New Game");
            ASSERT_FALSE(ShownLines(g.form).empty());
            EXPECT_EQ(g.form(ShownLines(g.form)).borderColor(), platform::colors::Blue);
            return;
        }
        g.form.click("Thebutton");
    }
    FAIL() << "the computer never won";
}

}  // namespace
}  // namespace zorbalune
