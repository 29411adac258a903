// SPDX-License-Identifier: MIT
#include "krovolisk/game.h"

#include <array>

#include "krovolisk/form_table.h"
#include "krovolisk/vocabulary.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

struct About {
    std::string_view control;
    std::string_view message;
};

constexpr std::array<About, 4> kAbout{{
    {control::Label39, "These are the great naval vessels represented in this crappy game."},
    {control::Label38, "There may or may not be ships placed in this field."},
    {control::Picture1, "You forgot Poland!"},
    {control::Turncounter, "You'd click anything wouldn't you?"},
}};

void Show(platform::Control& cell, const Mark& mark) {
    cell.setFontName(std::string(mark.font));
    cell.setCaption(std::string(mark.caption));
}

}  // namespace

std::string_view Rating(int shots) {
    if (shots < 18)
        return "You cheated!";
    if (shots < 30)
        return "You did well.";
    if (shots < 60)
        return "You did ok.";
    return "You sucked!";
}

Game::Game() : form_(Form1Table()) {
    form_.onClick(control::Reset, [this](int) { ResetReset(); });
    for (int i = 0; i < int(kShips.size()); ++i)
        form_.onClick(kShips[size_t(i)].optionButton, [this, i](int) { OptionClick(i); });
    form_.onClick(control::VerticalPick, [this](int) { PickClick(false); });
    form_.onClick(control::HorizontalPick, [this](int) { PickClick(true); });
    form_.onClick(control::Abox, [this](int index) { CellClick(index); });
    form_.onClick(control::WarButton, [this](int) { WarButtonClick(); });
    form_.onClick(control::HelpButton, [this](int) { HelpButtonClick(); });
    for (const auto& ship : kShips) {
        form_.onClick(ship.fleetLabel,
                      [this, &ship](int) { form_.ShowMessage(std::string(ship.about)); });
    }
    for (const auto& about : kAbout) {
        form_.onClick(about.control,
                      [this, &about](int) { form_.ShowMessage(std::string(about.message)); });
    }
    // The review keys speak of the focused cell's row and column (A1's before any cell had the
    // focus), the fleet and the shots.
    form_.onReview(review::Row, [this](const platform::Control* cell) {
        return RowInWords(form_, cell ? cell->index() / 10 : 0);
    });
    form_.onReview(review::Column, [this](const platform::Control* cell) {
        return ColumnInWords(form_, cell ? cell->index() % 10 : 0);
    });
    form_.onReview(review::Fleet, [this](const platform::Control*) {
        return FleetInWords(form_, state_.GuessMode == kGuessing);
    });
    form_.onReview(review::Shots, [this](const platform::Control*) {
        return ShotsInWords(form_, state_.GuessMode == kGuessing ? state_.StartCell : -1,
                            state_.ShotCount);
    });
}

void Game::Notify(std::string_view first, std::string_view second) {
    form_(control::NotificationBox1).setCaption(std::string(first));
    form_(control::NotificationBox2).setCaption(std::string(second));
}

int Game::Step() const {
    return state_.HorizontalFlag == kVertical ? 10 : 1;
}

void Game::RestoreCounters() {
    for (int i = 0; i < int(kShips.size()); ++i)
        form_(control::P1Counter, i).setCaption(platform::IntegerToText(kShips[size_t(i)].length));
}

void Game::ResetReset() {
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        cell.setEnabled(true);
        Show(cell, kEmptyCell);
    }
    state_.PlaceArmed = 0;
    for (const auto& ship : kShips) form_(ship.optionButton).setEnabled(true);
    Notify("Prepare for krovolisk battle!", "Select ships to place.");
    form_(control::WarButton).setEnabled(false);
    form_(control::VerticalPick).setEnabled(true);
    form_(control::HorizontalPick).setEnabled(true);
    state_.ShotCount = 0;
    form_(control::Turncounter).setCaption("0");
    state_.GuessMode = kPlacing;
    // An abandoned game must not leave its low counters to the next one.
    RestoreCounters();
}

void Game::OptionClick(int ship) {
    const Ship& chosen = kShips[size_t(ship)];
    state_.ShipSpan = std::int16_t(chosen.span());
    state_.ShipLetter = std::string(chosen.code);
    Notify(chosen.selected, "Choose angle and place.");
}

void Game::PickClick(bool horizontal) {
    // Only a ship still waiting to be laid can be armed, so each ship is laid exactly once.
    const int ship = ShipOfCode(state_.ShipLetter);
    if (ship < 0 || !form_(kShips[size_t(ship)].optionButton).enabled())
        return;
    state_.PlaceArmed = 1;
    state_.HorizontalFlag = horizontal ? kHorizontal : kVertical;
    // The orientation chosen shows as the selected one of the two buttons.
    form_(control::VerticalPick).setValue(horizontal ? 0 : 1);
    form_(control::HorizontalPick).setValue(horizontal ? 1 : 0);
}

void Game::CellClick(int index) {
    state_.StartCell = std::int16_t(index);
    if (state_.GuessMode == kGuessing) {
        Player2Turn();
        return;
    }
    state_.EndCell = std::int16_t(state_.StartCell + Step() * state_.ShipSpan);
    if (state_.PlaceArmed != 0)
        StepOne();
}

void Game::StepOne() {
    const bool offField = state_.EndCell >= kCells;
    const bool bent = Step() == 1 && state_.EndCell / 10 != state_.StartCell / 10;
    if (offField || bent) {
        ResetReset();
        form_.ShowMessage("Good job douche. The game will restart now.");
        return;
    }
    CheckSpace();
}

void Game::CheckSpace() {
    state_.FitResult = kPass;
    for (int i = state_.StartCell; i <= state_.EndCell; i += Step()) {
        if (!form_(control::Abox, i).enabled())
            state_.FitResult = kFail;
    }
    if (state_.FitResult != kPass) {
        ResetReset();
        form_.ShowMessage("Good one, maestro. The game will reset now.");
        return;
    }
    PlantShip();
}

void Game::PlantShip() {
    for (int i = state_.StartCell; i <= state_.EndCell; i += Step()) {
        auto& cell = form_(control::Abox, i);
        cell.setCaption(state_.ShipLetter);
        cell.setEnabled(false);
    }
    if (const int ship = ShipOfCode(state_.ShipLetter); ship >= 0)
        form_(kShips[size_t(ship)].optionButton).setEnabled(false);
    state_.PlaceArmed = 0;
    MakeWar();
}

void Game::MakeWar() {
    for (const auto& ship : kShips) {
        if (form_(ship.optionButton).enabled())
            return;
    }
    form_(control::WarButton).setEnabled(true);
    Notify("All ships placed.", "Prepare for guessing action!");
}

void Game::WarButtonClick() {
    form_(control::VerticalPick).setEnabled(false);
    form_(control::HorizontalPick).setEnabled(false);
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        cell.setFontName(std::string(kHidingFont));
        cell.setEnabled(true);
        if (cell.caption().empty())
            cell.setCaption(std::string(kWater.caption));
    }
    Notify("Go get someone else to guess.", "Or something...");
    state_.GuessMode = kGuessing;
    form_(control::WarButton).setEnabled(false);
}

void Game::Player2Turn() {
    ++state_.ShotCount;
    form_(control::Turncounter).setCaption(platform::IntegerToText(state_.ShotCount));
    auto& cell = form_(control::Abox, state_.StartCell);
    if (cell.caption() != kWater.caption) {
        state_.HitLetter = cell.caption();
        Show(cell, kHit);
        cell.setEnabled(false);
        Notify("A Hit!", "Way to hit something.");
        CheckDeath();
    } else {
        Show(cell, kMiss);
        cell.setEnabled(false);
        Notify("A Miss!", "lol");
    }
}

void Game::CheckDeath() {
    // Only the ship this shot hit can have gone down with it.
    for (int i = 0; i < int(kShips.size()); ++i) {
        const Ship& ship = kShips[size_t(i)];
        if (state_.HitLetter != ship.code)
            continue;
        auto& counter = form_(control::P1Counter, i);
        const int left = platform::TextToInteger(counter.caption()).value_or(0) - 1;
        counter.setCaption(platform::IntegerToText(left));
        if (counter.caption() == "0") {
            Notify(ship.sunk, ship.sunkQuip);
            EndGameCheck();
        }
    }
}

void Game::EndGameCheck() {
    for (int i = 0; i < int(kShips.size()); ++i) {
        if (form_(control::P1Counter, i).caption() != "0")
            return;
    }
    GameOver();
}

void Game::GameOver() {
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        if (cell.enabled())
            cell.setCaption("");
        cell.setEnabled(false);
    }
    RestoreCounters();
    Notify("Game over!", Rating(state_.ShotCount));
}

void Game::HelpButtonClick() {
    const double draw = 10.0 * double(random_.NextRandom()) + 1.0;
    state_.TipNumber = std::int16_t(platform::RoundHalfEven(draw));
    if (state_.TipNumber >= 1 && state_.TipNumber <= int(kTips.size()))
        form_.ShowMessage(std::string(kTips[size_t(state_.TipNumber - 1)]));
}

}  // namespace krovolisk
