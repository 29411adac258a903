// SPDX-License-Identifier: MIT
// The computer opponents beyond the described one: the careful one wins when it can and blocks
// when it must, and loses to two threats at once; the perfect one never loses, whatever the
// other side plays and whichever of its best moves it picks. Both play through the cells'
// actions, as a click does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zorbalune/game.h"
#include "zorbalune/opponents.h"
#include "zorbalune/testing/board.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {
namespace {

using testing::Board;

// What a cell holds on a board written as rows ("X../.O./...").
char At(const std::string& board, int cell) {
    return board[size_t(cell + cell / 3)];
}

// The cells where `mark` would complete a line, worked out here on the board's picture.
std::vector<int> Threats(const std::string& board, char mark) {
    auto at = [&board](const Cell& c) {
        return At(board, c.index);
    };
    std::vector<int> threats;
    for (const WinLine& line : kWinLines) {
        int marks = 0, free = -1;
        for (const Cell& c : line.cells) {
            marks += at(c) == mark;
            if (at(c) == '.')
                free = c.index;
        }
        if (marks == 2 && free >= 0)
            threats.push_back(free);
    }
    return threats;
}

// Every game the perfect opponent can play as `computer`: each move of the other side, and
// each best move it may choose.
void EveryPerfectGame(Grid& board, char toMove, char computer, int& games) {
    if (const auto winner = Winner(board)) {
        EXPECT_EQ(*winner, computer) << std::string(board.begin(), board.end());
        ++games;
        return;
    }
    std::vector<int> moves;
    for (int i = 0; i < 9; ++i)
        if (board[size_t(i)] == ' ')
            moves.push_back(i);
    if (moves.empty()) {
        ++games;  // a draw
        return;
    }
    if (toMove == computer) {
        moves = PerfectChoices(board, computer);
        ASSERT_FALSE(moves.empty());
    }
    for (int cell : moves) {
        board[size_t(cell)] = toMove;
        EveryPerfectGame(board, toMove == 'X' ? 'O' : 'X', computer, games);
        board[size_t(cell)] = ' ';
    }
}

TEST(PerfectOpponent, NeverLosesWhateverTheOtherSidePlaysAndWhoeverBegins) {
    for (char first : {'X', 'O'}) {
        Grid board;
        board.fill(' ');
        int games = 0;
        EveryPerfectGame(board, first, 'O', games);
        EXPECT_GT(games, 100) << first << " first";
    }
}

TEST(PerfectOpponent, TakesAWinAtOnce) {
    const Grid board{'O', 'O', ' ', 'X', 'X', ' ', 'X', ' ', ' '};
    EXPECT_EQ(PerfectChoices(board, 'O'), std::vector<int>{2});
}

// A game in which the computer plays O with `opponent`, X's moves to come.
struct Match {
    Match(Opponent opponent, std::uint64_t seed, char first = 'X') : game(seed) {
        game.ChooseOpponent(opponent);
        game.ChooseFirstMark(first);
        game.onGameEnded([this](const Game::Outcome& o) { outcome = o; });
        game.form().click(Thebutton);
    }
    bool Play(int cell) { return game.form().click(kCells[size_t(cell)]); }
    std::vector<int> Free() const {
        std::vector<int> free;
        for (const Cell& c : kCells)
            if (game.form()(c).enabled())
                free.push_back(c.index);
        return free;
    }
    Game game;
    std::optional<Game::Outcome> outcome;
};

// Every sequence of X's moves against the computer in the real game, replayed from the start
// for each, with `check` after every move of X and the answer to it.
void EveryLineOfX(Opponent opponent, std::uint64_t seed, char first,
                  const std::function<void(const std::string& before, Match&)>& check,
                  std::vector<int> moves, int& games) {
    Match match(opponent, seed, first);
    for (size_t k = 0; k < moves.size(); ++k) {
        const std::string before = Board(match.game.form());
        ASSERT_TRUE(match.Play(moves[k]));
        if (k + 1 == moves.size())
            check(before, match);
    }
    if (match.outcome) {
        EXPECT_EQ(match.outcome->against, opponent);
        ++games;
        return;
    }
    for (int cell : match.Free()) {
        moves.push_back(cell);
        EveryLineOfX(opponent, seed, first, check, moves, games);
        moves.pop_back();
    }
}

TEST(PerfectOpponent, NeverLosesInTheGameItselfAgainstEveryLineOfX) {
    for (std::uint64_t seed : {1u, 2u})
        for (char first : {'X', 'O'}) {
            int games = 0, draws = 0;
            EveryLineOfX(
                Opponent::Perfect, seed, first,
                [&draws](const std::string&, Match& m) {
                    if (m.outcome) {
                        EXPECT_NE(m.outcome->result, Game::Result::XWon) << Board(m.game.form());
                        draws += m.outcome->result == Game::Result::Drawn;
                    }
                },
                {}, games);
            EXPECT_GT(games, 50) << first << " first";
            EXPECT_GT(draws, 0);
        }
}

TEST(CarefulOpponent, WinsWhenItCanAndBlocksWhenItMust) {
    for (std::uint64_t seed : {3u, 4u})
        for (char first : {'X', 'O'}) {
            int games = 0, wins = 0, blocks = 0;
            EveryLineOfX(
                Opponent::Careful, seed, first,
                [&](const std::string& before, Match& m) {
                    const std::string after = Board(m.game.form());
                    if (std::ranges::count(after, 'O') == std::ranges::count(before, 'O'))
                        return;  // X's move ended the game: no answer
                    // The board the computer answered: X's move on the one before.
                    std::string asked = before;
                    for (size_t i = 0; i < asked.size(); ++i)
                        if (after[i] == 'X')
                            asked[i] = 'X';
                    if (!Threats(asked, 'O').empty()) {
                        EXPECT_TRUE(m.outcome && m.outcome->result == Game::Result::OWon)
                            << asked << " -> " << after;
                        ++wins;
                    } else if (const std::vector<int> threats = Threats(asked, 'X');
                               !threats.empty()) {
                        bool blocked = false;
                        for (int cell : threats) blocked = blocked || At(after, cell) == 'O';
                        EXPECT_TRUE(blocked) << asked << " -> " << after;
                        ++blocks;
                    }
                },
                {}, games);
            EXPECT_GT(wins, 0);
            EXPECT_GT(blocks, 0);
        }
}

// X in a corner, the centre taken; X in the opposite corner; if the computer then takes a
// corner too, X blocks it in the last corner and holds two lines at once.
TEST(CarefulOpponent, LosesToTwoThreatsAtOnce) {
    int lost = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Match m(Opponent::Careful, seed);
        ASSERT_TRUE(m.Play(Aone.index));
        ASSERT_EQ(Board(m.game.form()), "X../.O./...") << "the centre";
        ASSERT_TRUE(m.Play(Cthree.index));
        const std::string answer = Board(m.game.form());
        if (At(answer, Cone.index) != 'O' && At(answer, Athree.index) != 'O')
            continue;
        ASSERT_TRUE(m.Play(At(answer, Cone.index) == 'O' ? Athree.index : Cone.index));
        ASSERT_FALSE(m.outcome);
        const std::vector<int> threats = Threats(Board(m.game.form()), 'X');
        ASSERT_EQ(threats.size(), 1u)
            << "the computer blocked one of two: " << Board(m.game.form());
        ASSERT_TRUE(m.Play(threats.front()));
        ASSERT_TRUE(m.outcome.has_value());
        EXPECT_EQ(m.outcome->result, Game::Result::XWon) << Board(m.game.form());
        ++lost;
    }
    EXPECT_GT(lost, 0) << "the computer never took a corner";
}

TEST(CarefulOpponent, TakesTheCentreWhileItIsFreeAndOpensThere) {
    Match after(Opponent::Careful, 5);
    ASSERT_TRUE(after.Play(Bthree.index));
    EXPECT_EQ(Board(after.game.form()), ".../.O./.X.");
    Match opening(Opponent::Careful, 5, 'O');
    EXPECT_EQ(Board(opening.game.form()), ".../.O./...");
}

}  // namespace
}  // namespace zorbalune
