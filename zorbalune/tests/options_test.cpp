// SPDX-License-Identifier: MIT
// What three in a row offers besides the described game: who starts, the choice of opponent,
// and undo, which puts every control back as it was before the move it takes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "zorbalune/game.h"
#include "zorbalune/testing/board.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {
namespace {

using testing::Board;
using testing::Play;

// Covers the options beyond the plain game. ChooseFirstMark takes effect at once before any move
// and otherwise from the next Start. ChooseOpponent ticks the CPU box and is refused once the box
// locks. Undo takes back a move, together with the computer's answer to it, and restores the whole
// form state saved before it. Click passes a click on a cell to the form and returns whether the
// cell accepted it, which the loops use to find the first free cell.
bool Click(Game& game, const Cell& cell) {
    return game.form().click(cell);
}

TEST(WhoStarts, OBeginsAGameOfTwo) {
    Game game(1);
    game.ChooseFirstMark('O');
    game.form().click(Thebutton);
    EXPECT_EQ(game.form()(Counter).caption(), "O");
    EXPECT_EQ(game.form()(Display).caption(), "O's Turn!");
    // O opens at the centre and X takes the top centre, so O is to move again.
    ASSERT_TRUE(Play(game, "52"));
    EXPECT_EQ(Board(game.form()), ".X./.O./...");
    EXPECT_EQ(game.form()(Display).caption(), "O's Turn!");
}

TEST(WhoStarts, AgainstTheComputerOMeansTheComputerOpens) {
    struct Case {
        const char* how;
        std::optional<Opponent> opponent;  // chosen from the menu, which ticks "CPU"
        bool tickAfterStart;               // the box ticked by hand on the empty board
        bool chooseOAfterStart;            // O chosen on the empty board
    };
    // Every route makes the computer O and lets it open. In the last route O is chosen only after
    // Start, on the empty board, and the computer still opens at once.
    const Case cases[] = {
        {"stupid, chosen before Start", Opponent::Stupid, false, false},
        {"careful, chosen before Start", Opponent::Careful, false, false},
        {"perfect, chosen before Start", Opponent::Perfect, false, false},
        {"the box ticked after Start", std::nullopt, true, false},
        {"O chosen after Start", Opponent::Stupid, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Game game(2);
        if (c.opponent)
            game.ChooseOpponent(*c.opponent);
        if (!c.chooseOAfterStart)
            game.ChooseFirstMark('O');
        game.form().click(Thebutton);
        if (c.tickAfterStart)
            game.form().click(CPU);
        if (c.chooseOAfterStart)
            game.ChooseFirstMark('O');
        // In every case the computer has made exactly one move by now, so Turns is 1 and X is to
        // move.
        const std::string board = Board(game.form());
        EXPECT_EQ(std::ranges::count(board, 'O'), 1) << board;
        // The perfect opponent may pick any of its best moves, so its opening cell is not pinned.
        // The others open in the centre.
        if (game.opponent() != Opponent::Perfect) {
            EXPECT_EQ(board, ".../.O./...");
        }
        EXPECT_EQ(game.form()(Display).caption(), "X's Turn!");
        EXPECT_EQ(game.form()(Turns).text(), "1");
        EXPECT_FALSE(game.form()(CPU).enabled()) << "the box locks at the game's first move";
        EXPECT_FALSE(game.CanChooseOpponent());
        // X plays, the computer answers.
        for (const Cell& cell : kCells)
            if (Click(game, cell))
                break;
        // X's first accepted click and the computer's answer bring the count from 1 to 3.
        EXPECT_EQ(game.form()(Turns).text(), "3");
        EXPECT_EQ(game.form()(Display).caption(), "X's Turn!");
    }
}

TEST(WhoStarts, AChoiceDuringAGameCountsFromTheNext) {
    Game game(3);
    game.form().click(Thebutton);
    ASSERT_TRUE(Play(game, "1"));
    // The choice leaves the current game alone. Counter already shows "O" here because it is O's
    // turn.
    game.ChooseFirstMark('O');
    EXPECT_EQ(Board(game.form()), "X../.../...");
    EXPECT_EQ(game.form()(Counter).caption(), "O");
    ASSERT_TRUE(Play(game, "2"));
    EXPECT_EQ(Board(game.form()), "XO./.../...");
    game.form().click(Thebutton);
    // After Start the earlier choice applies, so O begins.
    EXPECT_EQ(game.form()(Counter).caption(), "O");
    game.ChooseFirstMark('X');
    // With no move made yet, the new choice shows at once.
    EXPECT_EQ(game.form()(Counter).caption(), "X") << "no move yet: at once";
    EXPECT_EQ(game.form()(Display).caption(), "X's Turn!");
}

TEST(Opponents, OneIsChosenWhileTheBoxIsFreeAndChoosingTicksIt) {
    Game game(4);
    // The default opponent is Stupid, and the CPU box starts unticked.
    EXPECT_EQ(game.opponent(), Opponent::Stupid) << "the described computer";
    EXPECT_EQ(game.form()(CPU).value(), 0);
    EXPECT_TRUE(game.CanChooseOpponent());
    game.ChooseOpponent(Opponent::Perfect);
    EXPECT_EQ(game.form()(CPU).value(), 1);
    EXPECT_EQ(game.opponent(), Opponent::Perfect);
    game.form().click(Thebutton);
    ASSERT_TRUE(Play(game, "1"));
    EXPECT_FALSE(game.CanChooseOpponent());
    // Refused while the box is locked. It is accepted again after Start.
    game.ChooseOpponent(Opponent::Careful);
    EXPECT_EQ(game.opponent(), Opponent::Perfect) << "locked with the box";
    game.form().click(Thebutton);
    game.ChooseOpponent(Opponent::Careful);
    EXPECT_EQ(game.opponent(), Opponent::Careful);
}

// A game set up and played: the human clicks, each turn, the first free cell of `prefer`.
struct UndoCase {
    const char* how;
    std::optional<Opponent> opponent;  // none: two players
    char first;
    const char* prefer;   // cells as digits 1 to 9
    const char* display;  // what the game ends with
};

TEST(Undo, PutsEveryControlBackAsItWasBeforeEachMoveItTakesBack) {
    // An empty display means the ending is not checked. In "123456879", X's ninth move completes
    // the 1-5-9 diagonal.
    const UndoCase cases[] = {
        {"two players, X wins", std::nullopt, 'X', "14253", "X Wins!"},
        {"two players, a draw", std::nullopt, 'X', "159287364", "CAT!"},
        {"two players, a ninth move that wins", std::nullopt, 'X', "123456879", "X Wins!"},
        {"two players, O begins and wins", std::nullopt, 'O', "14253", "O Wins!"},
        {"the stupid computer", Opponent::Stupid, 'X', "123456789", ""},
        {"the careful computer", Opponent::Careful, 'X', "193728465", ""},
        {"the perfect computer", Opponent::Perfect, 'X', "519372846", ""},
        {"the perfect computer opening", Opponent::Perfect, 'O', "123456789", ""},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.how);
        Game game(5);
        if (c.opponent)
            game.ChooseOpponent(*c.opponent);
        game.ChooseFirstMark(c.first);
        game.form().click(Thebutton);
        // FormState is a snapshot of the whole form that can be compared with ==.
        const platform::FormState start = game.form().state();
        std::vector<platform::FormState> before;
        // Each round saves the state, then clicks the first free cell in prefer order. Against a
        // computer, one accepted click includes the computer's answer. The loop stops when no cell
        // accepts a click.
        for (bool moved = true; moved;) {
            moved = false;
            const platform::FormState now = game.form().state();
            for (const char* d = c.prefer; *d != '\0' && !moved; ++d)
                moved = Click(game, kCells[size_t(*d - '1')]);
            if (moved)
                before.push_back(now);
        }
        ASSERT_FALSE(before.empty());
        if (*c.display != '\0') {
            EXPECT_EQ(game.form()(Display).caption(), c.display);
        }
        // Undo runs in reverse order. Each call must return text and restore the state saved just
        // before the matching click.
        while (!before.empty()) {
            ASSERT_TRUE(game.CanUndo());
            EXPECT_NE(game.Undo(), "");
            ASSERT_EQ(game.form().state(), before.back()) << before.size() << " moves left";
            before.pop_back();
        }
        EXPECT_EQ(game.form().state(), start);
        EXPECT_FALSE(game.CanUndo());
        // With nothing left, Undo returns an empty string and leaves the form unchanged.
        EXPECT_EQ(game.Undo(), "");
        EXPECT_EQ(game.form().state(), start);
    }
}

TEST(Undo, AfterAWinTheGameIsOpenAgainAndSaysWhatWasTakenBack) {
    Game game(6);
    game.form().click(Thebutton);
    ASSERT_TRUE(Play(game, "14253"));
    ASSERT_EQ(game.form()(Display).caption(), "X Wins!");
    ASSERT_EQ(game.form()(Thebutton).caption(), "New Game");
    // "14253" ends with X at the top right, so that is the move taken back. The count drops to 4,
    // the line hides, and the other cells keep their mark colours.
    EXPECT_EQ(game.Undo(), "Taken back: X at the top right.");
    EXPECT_EQ(Board(game.form()), "XX./OO./...");
    EXPECT_EQ(game.form()(Display).caption(), "X's Turn!");
    EXPECT_EQ(game.form()(Thebutton).caption(), "Start Over");
    EXPECT_EQ(game.form()(Turns).text(), "4");
    EXPECT_EQ(testing::ShownLines(game.form()), "");
    const platform::Form& form = game.form();
    EXPECT_EQ(form(Aone).backColor(), form(Bluebox).backColor());
    EXPECT_EQ(form(Atwo).backColor(), form(Redbox).backColor());
    EXPECT_EQ(form(Cone).backColor(), form(Defaultbox).backColor());
    EXPECT_TRUE(form(Cone).enabled());
    ASSERT_TRUE(Play(game, "6"));
    EXPECT_EQ(game.form()(Display).caption(), "O's Turn!");

    Game computer(6);
    computer.ChooseOpponent(Opponent::Stupid);
    computer.form().click(Thebutton);
    ASSERT_TRUE(Play(computer, "1"));
    // Against the computer, one Undo takes back X's move and O's answer together, and the CPU box
    // is free again.
    EXPECT_EQ(computer.Undo(), "Taken back: X at the top left, O at the centre.");
    EXPECT_TRUE(computer.form()(CPU).enabled()) << "the box is free again before the first move";
    EXPECT_EQ(computer.form()(CPU).value(), 1);
}

TEST(Undo, StartsAfreshWithEachGame) {
    Game game(7);
    EXPECT_FALSE(game.CanUndo());
    game.form().click(Thebutton);
    ASSERT_TRUE(Play(game, "15"));
    EXPECT_TRUE(game.CanUndo());
    // Start clears the undo history.
    game.form().click(Thebutton);
    EXPECT_FALSE(game.CanUndo());
}

}  // namespace
}  // namespace zorbalune
