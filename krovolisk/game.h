// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/model/form.h"
#include "platform/services/random.h"

namespace krovolisk {

// What the window remembers between clicks besides its controls.
struct GameState {
    std::int16_t StartCell = 0;   // cell last clicked; first cell of a placement
    std::int16_t EndCell = 0;     // last cell of a placement
    std::int16_t ShipSpan = 0;    // length - 1 of the selected ship
    std::string ShipLetter;       // code of the selected ship
    std::string HorizontalFlag;   // kHorizontal or kVertical; only kVertical lays downwards
    std::int16_t PlaceArmed = 0;  // 1 once an orientation was chosen for the next ship
    std::string FitResult;        // kPass or kFail
    std::int16_t GuessMode = 0;   // kPlacing or kGuessing
    std::int16_t ShotCount = 0;
    std::string HitLetter;       // caption of the last cell hit
    std::int16_t TipNumber = 0;  // last tip drawn, 1 to 11
};

// What GameOver writes under "Game over!" for a game of `shots` shots.
std::string_view Rating(int shots);

// The naval guessing game: one player hides a fleet, the other shoots until it is gone. Or one
// player alone shoots at a fleet the computer hid.
class Game {
  public:
    // The computer lays its fleets from its own generator, seeded from the clock or by `seed`.
    Game();
    explicit Game(std::uint64_t computerSeed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Form& form() { return form_; }
    const platform::Form& form() const { return form_; }
    const GameState& state() const { return state_; }

    // A game against the computer: it lays a fleet at random, hidden from the start, and the
    // player shoots at it as the second player does in a game of two.
    void NewGameAgainstComputer();
    // Whether a game against the computer is on: its fleet hidden and not yet sunk.
    bool AgainstComputer() const { return againstComputer_; }
    // Ends a game against the computer lost: its ships not sunk show where they lay.
    void GiveUp();
    // Runs when the player sinks the computer's fleet, with the shots it took. One handler (a
    // second is an error).
    void onComputerBeaten(std::function<void(int shots)> handler) {
        platform::Subscribe(computerBeaten_, std::move(handler), "onComputerBeaten");
    }

  private:
    // The game's procedures, called from the click handlers below and from each other.
    void ResetReset();
    void StepOne();
    void CheckSpace();
    void PlantShip();
    void MakeWar();
    void Player2Turn();
    void CheckDeath();
    void EndGameCheck();
    void GameOver();

    void OptionClick(int ship);
    void PickClick(bool horizontal);
    void CellClick(int index);
    void WarButtonClick();
    void HelpButtonClick();
    void Notify(std::string_view first, std::string_view second);
    int Step() const;
    void RestoreCounters();

    platform::Form form_;
    GameState state_;
    platform::RandomSequence random_;
    platform::SeededRandom computerRandom_;
    bool againstComputer_ = false;
    std::function<void(int shots)> computerBeaten_;
};

}  // namespace krovolisk
