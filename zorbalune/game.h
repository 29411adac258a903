// SPDX-License-Identifier: MIT
#pragma once

#include "platform/model/form.h"
#include "platform/services/random.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {

// Three in a row for two players, or one player against a computer O. All game state lives in
// the form's controls: the cells' captions, `Counter` (who moves next), `Turns` (moves made) and
// the hidden palette labels whose colours are copied onto the cells.
class Game {
  public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Form& form() { return form_; }
    const platform::Form& form() const { return form_; }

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

    platform::Form form_;
    platform::RandomSequence random_;
};

}  // namespace zorbalune
