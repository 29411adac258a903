// SPDX-License-Identifier: MIT
// Random clicks on every control of the three-in-a-row game, the locked and hidden ones too,
// with the rules checked after each click. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/soak.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board_rules.h"

namespace zorbalune {
namespace {

using testing::Count;
using testing::HasWinner;
using testing::Marks;

// Counts what the run reached. report returns the names of counters it finds unreached, and each
// one fails the test.
struct Stats {
    long moves = 0, computerMoves = 0, wins = 0, draws = 0, starts = 0, locked = 0;
};

// The clicked cell takes the mover's mark; with the CPU box ticked the computer answers on a
// free cell, in the centre while it is free, unless the move ended the game.
void CheckMove(soak::Step& step, int cell, bool cpu, const std::array<std::string, 9>& before,
               const std::array<std::string, 9>& after, Stats& stats) {
    ++stats.moves;
    // X moves when both marks are equally many, otherwise O, so X always opens.
    const std::string mover = Count(before, kMarkX) == Count(before, kMarkO) ? kMarkX : kMarkO;
    step.rule(before[size_t(cell)].empty(), "an open cell was already marked");
    step.rule(after[size_t(cell)] == mover, "the clicked cell did not take " + mover);
    // played is the board with only the mover's mark added. It decides whether this click itself
    // ended the game, apart from any answer.
    auto played = before;
    played[size_t(cell)] = mover;
    const bool ended = HasWinner(played) || Count(played, "") == 0;
    std::vector<int> answers;
    // Every other cell that was marked must keep its mark. Each empty cell that gained a mark is
    // collected as an answer.
    for (int i = 0; i < 9; ++i) {
        if (i == cell)
            continue;
        if (!before[size_t(i)].empty())
            step.rule(after[size_t(i)] == before[size_t(i)], "a marked cell changed");
        else if (!after[size_t(i)].empty())
            answers.push_back(i);
    }
    // Without the CPU ticked, or after a move that ended the game, no other cell may change.
    if (!cpu || ended) {
        step.rule(answers.empty(), ended ? "the computer moved after the game ended"
                                         : "a second mark without the CPU");
        return;
    }
    step.rule(answers.size() == 1, "the computer did not answer with one move");
    // With a wrong number of answers the rule has already failed, and answers[0] must not be read.
    if (answers.size() != 1)
        return;
    ++stats.computerMoves;
    step.rule(after[size_t(answers[0])] == kMarkO, "the computer did not play O");
    // If the centre was free and the player did not take it, the single answer must be the centre.
    // Example: X takes the top-left cell on an empty board, and O must appear on Btwo.
    if (before[size_t(Btwo.index)].empty() && cell != Btwo.index)
        step.rule(answers[0] == Btwo.index, "the computer left the centre free");
}

TEST(ZorbaluneSoak, RandomClicksKeepEveryRule) {
    const auto clicks = soak::Clicks(50000);
    Game game;
    platform::Form& form = game.form();
    soak::Soak run(form, testing::SoakWeights());
    Stats stats;
    const std::string failure = run.run(clicks, [&](soak::Step& step) {
        const platform::Control& c = *step.control();
        // Marks and the CPU state are read before step.take() performs the click, so the checks
        // compare before with after.
        const auto marksBefore = Marks(form);
        const bool cpu = form(CPU).value() == 1;
        if (cpu)
            step.note(" (CPU ticked)");

        step.take();

        step.broke(testing::BrokenRules(form));
        step.rule(run.messages().empty(), "a message box");
        const auto marks = Marks(form);
        // A click on a locked or hidden control is only counted; the general rules above were
        // still checked.
        if (!step.open()) {
            ++stats.locked;
            return;
        }
        const auto cell = CellNamed(c.name());
        if (c.name() == Thebutton) {
            ++stats.starts;
            // Start must give an empty board with all nine cells counted, the CPU box enabled and
            // X to move.
            step.rule(testing::Board(form) == ".../.../..." &&
                          testing::CountCells(form, true) == 9 && form(CPU).enabled() &&
                          form(Display).caption() == "X's Turn!",
                      "Start did not give a fresh board");
        } else if (c.name() == CPU) {
            step.rule(c.value() == (cpu ? 0 : 1), "the CPU box did not toggle");
            // Toggling the box may change only the box's own entry in the step's before and after
            // lists.
            for (size_t id = 0; id < step.after().size(); ++id)
                step.rule(id == size_t(c.id()) || step.after()[id] == step.before()[id],
                          "the CPU box moved a piece");
        } else if (cell) {
            CheckMove(step, cell->index, cpu, marksBefore, marks, stats);
        } else {
            // Any other open control must change nothing.
            step.rule(!step.changed(), c.name() + " answered a click");
        }
        // Wins and draws are counted only on the click that produced them, so a board that was
        // already finished is not counted again.
        if (HasWinner(marks) && !HasWinner(marksBefore))
            ++stats.wins;
        else if (Count(marks, "") == 0 && Count(marksBefore, "") > 0 && !HasWinner(marks))
            ++stats.draws;
    });
    // A failure ends the test before the report, whose counts would mean nothing then.
    if (!failure.empty())
        FAIL() << failure;
    const Stats& s = stats;
    const auto unreached = run.report(clicks, "clicks",
                                      {{s.moves, "moves"},
                                       {s.computerMoves, "computer moves", soak::kPhase},
                                       {s.wins, "wins", soak::kPhase},
                                       {s.draws, "draws", soak::kPhase},
                                       {s.starts, "starts"},
                                       {s.locked, "locked clicks", soak::kPhase}});
    for (const std::string& phase : unreached) ADD_FAILURE() << "a long run counted 0 " << phase;
}

}  // namespace
}  // namespace zorbalune
