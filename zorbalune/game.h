// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/model/form.h"
#include "platform/services/random.h"
#include "zorbalune/opponents.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {

// Three in a row for two players, or one player against a computer O. The described game keeps
// its state in the form's controls: the cells' captions, `Counter` (who moves next), `Turns`
// (moves made) and the hidden palette labels whose colours are copied onto the cells. What goes
// beyond it lives in this class: the opponent and the first mark chosen, whether a game has
// begun, the moves that can be taken back, and how the last game ended.
class Game {
  public:
    // The opponents other than the described computer draw from a generator of their own,
    // seeded from the clock or by `seed`.
    Game();
    explicit Game(std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Form& form() { return form_; }
    const platform::Form& form() const { return form_; }

    // Which computer plays O while "CPU" is ticked. It can be chosen while the box is free, as
    // the box can (before a game's first move), and choosing one ticks the box.
    Opponent opponent() const { return opponent_; }
    bool CanChooseOpponent() const;
    void ChooseOpponent(Opponent opponent);

    // Who moves first from the next Start: X, as ever, or O. With "CPU" ticked the computer
    // plays O, so then it opens the game. Chosen before the first move of a game, it applies
    // to that game at once.
    char FirstMark() const { return firstMark_; }
    void ChooseFirstMark(char mark);
    // Where the computer opened, in words ("O takes the centre"), when choosing who starts or
    // the opponent has just made it open the game; else "".
    const std::string& OpeningNews() const { return opening_; }

    // Takes back the last move, and the computer's answer with it; after a win or a draw the
    // game is open again. Returns what was taken back, in words ("" for nothing).
    bool CanUndo() const { return !undo_.empty(); }
    std::string Undo();

    // How a game ended, and against whom: a computer, or (none) two players.
    enum class Result { XWon, OWon, Drawn };
    struct Outcome {
        Result result;
        std::optional<Opponent> against;
        bool operator==(const Outcome&) const = default;
    };
    // Runs when a game ends, and when an undo opens an ended game again.
    void onGameEnded(std::function<void(const Outcome&)> handler) {
        gameEnded_ = std::move(handler);
    }
    void onGameReopened(std::function<void(const Outcome&)> handler) {
        gameReopened_ = std::move(handler);
    }

  private:
    using Action = void (Game::*)();

    // Click of `Thebutton`: starts a game, abandoning any game in progress.
    void ThebuttonClick();
    // Click of a cell: locks `CPU`, runs the cell's action and, with `CPU` ticked, the
    // computer's answer.
    void CellClick(Action action);

    // Each cell's action marks it and runs the win tests of the lines through it.
    void A1Action();
    void A2Action();
    void A3Action();
    void B1Action();
    void B2Action();
    void B3Action();
    void C1Action();
    void C2Action();
    void C3Action();
    static Action ActionOf(Cell cell);
    void CellAction(Cell cell);

    // Marks the cell for the player to move, passes the turn and counts the move.
    void Mark(Cell cell);
    void TurnTurnTurn();

    void WinOne();
    void WinTwo();
    void WinThree();
    void WinFour();
    void WinFive();
    void WinSix();
    void WinSeven();
    void WinEight();
    void WinTest(const WinLine& line);
    void Bluewins();
    void Redwins();
    void Paint(const char* palette);

    // The computer's answer as O: the centre while it is free, otherwise a random free cell.
    void CPUAction();
    void CPUTryAgain();
    // One draw of the computer's choice; false when the draw named no free cell.
    bool ComputerDraw();

    // The chosen opponent's answer, and its first move where it opens the game.
    void ComputerMove();
    void ComputerOpening();
    // One of `choices` for the mark to move, drawn from the opponents' own generator.
    void PlayOneOf(const std::vector<int>& choices);
    Grid CurrentBoard() const;
    // A game has been started and no move made in it.
    bool Fresh() const;
    void CPUClick();
    // Tells of the game's end once it has ended.
    void CheckEnd();

    platform::Form form_;
    platform::RandomSequence random_;
    platform::SeededRandom choices_;
    Opponent opponent_ = Opponent::Stupid;
    char firstMark_ = 'X';
    bool started_ = false;
    std::string opening_;
    // Each move that can be taken back: the form before it, and the marks made since.
    struct Undoable {
        platform::FormState before;
        std::vector<std::pair<Cell, char>> marks;
    };
    std::vector<Undoable> undo_;
    std::optional<char> winner_;
    std::optional<Outcome> ended_;
    std::function<void(const Outcome&)> gameEnded_;
    std::function<void(const Outcome&)> gameReopened_;
};

}  // namespace zorbalune
