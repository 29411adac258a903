// SPDX-License-Identifier: MIT
#include "krovolisk/game.h"

#include <array>

#include "krovolisk/fleet.h"
#include "krovolisk/form_table.h"
#include "krovolisk/vocabulary.h"
#include "krovolisk/words.h"
#include "platform/services/numbers.h"

namespace krovolisk {

namespace {

// This pairs a clickable control with the message box its click shows.
struct About {
    std::string_view control;
    std::string_view message;
};

// Game::Game turns each entry into a click handler, so clicking these labels, the banner or the
// shot counter shows a joke.
constexpr std::array<About, 4> kAbout{{
    {control::Label39, N_("These are the great naval vessels represented in this crappy game.")},
    {control::Label38, N_("There may or may not be ships placed in this field.")},
    {control::Picture1, N_("You forgot Poland!")},
    {control::Turncounter, N_("You'd click anything wouldn't you?")},
}};

// The font decides whether the caption is visible: captions written in kHidingFont stay unseen,
// which hides ship letters.
void Show(platform::Control& cell, const Mark& mark) {
    cell.setFontName(std::string(mark.font));
    cell.setCaption(std::string(mark.caption));
}

}  // namespace

// Thresholds are checked from the lowest up. For example, 17 shots gives "You cheated!", 18 gives
// "You did well.", 45 gives "You did ok." and 60 gives "You sucked!".
std::string_view Rating(int shots) {
    if (shots < 18)
        return N_("You cheated!");
    if (shots < 30)
        return N_("You did well.");
    if (shots < 60)
        return N_("You did ok.");
    return N_("You sucked!");
}

Game::Game() : Game(platform::ClockSeed()) {}

// The handlers capture this. Game deletes copying, so the pointer they hold keeps naming this
// object. Array handlers receive the clicked control's index.
Game::Game(std::uint64_t computerSeed) : form_(Form1Table()), computerRandom_(computerSeed) {
    form_.onClick(control::Reset, [this](int) { ResetReset(); });
    for (int i = 0; i < int(kShips.size()); ++i)
        form_.onClick(kShips[size_t(i)].optionButton, [this, i](int) { OptionClick(i); });
    form_.onClick(control::VerticalPick, [this](int) { PickClick(false); });
    form_.onClick(control::HorizontalPick, [this](int) { PickClick(true); });
    form_.onClick(control::Abox, [this](int index) { CellClick(index); });
    form_.onClick(control::WarButton, [this](int) { WarButtonClick(); });
    form_.onClick(control::HelpButton, [this](int) { HelpButtonClick(); });
    for (const auto& ship : kShips) {
        // The lambdas keep references to entries of kShips and kAbout rather than copies, so these
        // tables must outlive the form's handlers.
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
        // A cell index splits into row index / 10 and column index % 10. For example, cell 37
        // gives row 3 and column 7.
        return words::RowInWords(form_, cell ? cell->index() / 10 : 0);
    });
    form_.onReview(review::Column, [this](const platform::Control* cell) {
        return words::ColumnInWords(form_, cell ? cell->index() % 10 : 0);
    });
    form_.onReview(review::Fleet, [this](const platform::Control*) {
        return words::FleetInWords(form_, state_.GuessMode == kGuessing);
    });
    form_.onReview(review::Shots, [this](const platform::Control*) {
        // Outside guessing, the shot cell passed is -1, since StartCell then holds a placement
        // start.
        return words::ShotsInWords(form_, state_.GuessMode == kGuessing ? state_.StartCell : -1,
                                   state_.ShotCount);
    });
}

void Game::Notify(std::string_view first, std::string_view second) {
    form_(control::NotificationBox1).setCaption(std::string(first));
    form_(control::NotificationBox2).setCaption(std::string(second));
}

// Only kVertical gives 10, one row down. kHorizontal, or the empty flag before any pick, gives 1.
int Game::Step() const {
    return state_.HorizontalFlag == kVertical ? 10 : 1;
}

void Game::RestoreCounters() {
    for (int i = 0; i < int(kShips.size()); ++i)
        form_(control::P1Counter, i).setCaption(platform::IntegerToText(kShips[size_t(i)].length));
}

// Everything returns to placing: all cells are enabled and emptied, and each option button is
// enabled again. PlaceArmed is cleared, so a cell click lays nothing until a picker is chosen
// again.
void Game::ResetReset() {
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        cell.setEnabled(true);
        Show(cell, kEmptyCell);
    }
    state_.PlaceArmed = 0;
    for (const auto& ship : kShips) form_(ship.optionButton).setEnabled(true);
    Notify(N_("Prepare for krovolisk battle!"), N_("Select ships to place."));
    form_(control::WarButton).setEnabled(false);
    form_(control::VerticalPick).setEnabled(true);
    form_(control::HorizontalPick).setEnabled(true);
    state_.ShotCount = 0;
    form_(control::Turncounter).setCaption("0");
    state_.GuessMode = kPlacing;
    // An abandoned game must not leave its low counters to the next one.
    RestoreCounters();
    againstComputer_ = false;
}

// Choosing a ship does not arm placement; PickClick must follow. The span is one less than the
// length, so the end cell is start + step·span.
void Game::OptionClick(int ship) {
    const Ship& chosen = kShips[size_t(ship)];
    state_.ShipSpan = std::int16_t(chosen.span());
    state_.ShipLetter = std::string(chosen.code);
    Notify(chosen.selected, N_("Choose angle and place."));
}

void Game::PickClick(bool horizontal) {
    // Only a ship still waiting to be laid can be armed, so each ship is laid exactly once.
    const int ship = ShipOfCode(state_.ShipLetter);
    // Nothing is armed when ShipLetter names no ship, or names one whose option button PlantShip
    // has already disabled.
    if (ship < 0 || !form_(kShips[size_t(ship)].optionButton).enabled())
        return;
    state_.PlaceArmed = 1;
    state_.HorizontalFlag = horizontal ? kHorizontal : kVertical;
    // The orientation chosen shows as the selected one of the two buttons.
    form_(control::VerticalPick).setValue(horizontal ? 0 : 1);
    form_(control::HorizontalPick).setValue(horizontal ? 1 : 0);
}

// StartCell is stored first because Player2Turn reads the shot cell from it.
void Game::CellClick(int index) {
    state_.StartCell = std::int16_t(index);
    if (state_.GuessMode == kGuessing) {
        Player2Turn();
        return;
    }
    // For example, start 37, vertical, span 3 gives end 37 + 10·3 = 67. EndCell is computed even
    // when placement is not armed.
    state_.EndCell = std::int16_t(state_.StartCell + Step() * state_.ShipSpan);
    if (state_.PlaceArmed != 0)
        StepOne();
}

void Game::StepOne() {
    // A placement off the field restarts the whole game, including ships already laid.
    if (LeavesField(state_.StartCell, state_.EndCell, Step())) {
        ResetReset();
        form_.ShowMessage(N_("Good job douche. The game will restart now."));
        return;
    }
    CheckSpace();
}

// A disabled cell counts as taken, because PlantShip disables each cell it fills. Any overlap
// resets the whole game.
void Game::CheckSpace() {
    state_.FitResult = kPass;
    if (CrossesShip(state_.StartCell, state_.EndCell, Step(),
                    [this](int cell) { return !form_(control::Abox, cell).enabled(); }))
        state_.FitResult = kFail;
    if (state_.FitResult != kPass) {
        ResetReset();
        form_.ShowMessage(N_("Good one, maestro. The game will reset now."));
        return;
    }
    PlantShip();
}

void Game::PlantShip() {
    // Each cell is given the ship's letter and disabled. Disabling lets CheckSpace refuse later
    // overlaps and, during guessing, marks the cell as shot.
    for (int i = state_.StartCell; i <= state_.EndCell; i += Step()) {
        auto& cell = form_(control::Abox, i);
        cell.setCaption(state_.ShipLetter);
        cell.setEnabled(false);
    }
    // Disabling the option button both removes the ship from play and is the signal MakeWar
    // checks.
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
    Notify(N_("All ships placed."), N_("Prepare for guessing action!"));
}

// Empty cells receive the water caption, so Player2Turn can tell water from a ship letter by
// caption alone. The hiding font keeps the letters unseen.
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
    Notify(N_("Go get someone else to guess."), N_("Or something..."));
    state_.GuessMode = kGuessing;
    form_(control::WarButton).setEnabled(false);
}

void Game::Player2Turn() {
    // Every click on a cell counts as a shot; a disabled cell is the game's record of one already
    // taken.
    ++state_.ShotCount;
    form_(control::Turncounter).setCaption(platform::IntegerToText(state_.ShotCount));
    auto& cell = form_(control::Abox, state_.StartCell);
    if (cell.caption() != kWater.caption) {
        // The ship's letter must be saved before Show overwrites the caption with the hit mark.
        state_.HitLetter = cell.caption();
        Show(cell, kHit);
        cell.setEnabled(false);
        Notify(N_("A Hit!"), N_("Way to hit something."));
        CheckDeath();
    } else {
        Show(cell, kMiss);
        cell.setEnabled(false);
        Notify(N_("A Miss!"), N_("lol"));
    }
}

// This decrements the hit ship's counter. An unreadable caption counts as 0 and goes to -1. For
// example, 2 → 1 is silent, and 1 → 0 announces the sinking and checks for the end.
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

// The game ends only when every ship counter reads "0".
void Game::EndGameCheck() {
    for (int i = 0; i < int(kShips.size()); ++i) {
        if (form_(control::P1Counter, i).caption() != "0")
            return;
    }
    GameOver();
}

void Game::GameOver() {
    // Enabled cells are the ones never shot. Their water captions or hidden letters are cleared,
    // then every cell is locked.
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        if (cell.enabled())
            cell.setCaption("");
        cell.setEnabled(false);
    }
    RestoreCounters();
    Notify(N_("Game over!"), Rating(state_.ShotCount));
    if (againstComputer_) {
        // The flag is cleared before the handler runs, so a new game started from it begins with
        // no game against the computer on.
        againstComputer_ = false;
        if (computerBeaten_)
            computerBeaten_(state_.ShotCount);
    }
}

void Game::NewGameAgainstComputer() {
    // ResetReset comes first to clear the previous game and enable every cell for shooting.
    ResetReset();
    // The field as "Make With War" leaves it, the computer's fleet hidden from the start: its
    // letters are only ever written in the font that draws none.
    const std::uint64_t high = computerRandom_.Next();
    // The fleet seed is the first draw shifted 32 bits left, OR'd with the second draw.
    const std::string fleet = ComputerFleet(high << 32u | computerRandom_.Next());
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        const char code = fleet[size_t(i)];
        // The Mark points at the local code character, which is safe here only because Show copies
        // the caption into a std::string at once.
        Show(cell, code == '.' ? kWater : Mark{kHidingFont, std::string_view(&code, 1)});
    }
    for (const auto& ship : kShips) form_(ship.optionButton).setEnabled(false);
    form_(control::VerticalPick).setEnabled(false);
    form_(control::HorizontalPick).setEnabled(false);
    Notify(words::kComputerHidItsFleet[0], words::kComputerHidItsFleet[1]);
    state_.GuessMode = kGuessing;
    againstComputer_ = true;
}

// This applies only during a game against the computer. An enabled cell is unshot: water is
// blanked, and a hidden ship letter is shown by switching to the placing font.
void Game::GiveUp() {
    if (!againstComputer_)
        return;
    againstComputer_ = false;
    // The ships not sunk come out of hiding where they lay, as placed ships show.
    for (int i = 0; i < kCells; ++i) {
        auto& cell = form_(control::Abox, i);
        if (!cell.enabled())
            continue;
        if (cell.caption() == kWater.caption)
            cell.setCaption("");
        else
            cell.setFontName(std::string(kPlacingFont));
        cell.setEnabled(false);
    }
    RestoreCounters();
    Notify(words::kGaveUp[0], words::kGaveUp[1]);
}

void Game::HelpButtonClick() {
    // Half-even rounding picks the tip. For example, a draw of 0.25 gives 3.5 → 4, and 0.55 gives
    // 6.5 → 6. Tips outside 1 to the kTips size show nothing.
    const double draw = 10.0 * double(random_.NextRandom()) + 1.0;
    state_.TipNumber = std::int16_t(platform::RoundHalfEven(draw));
    if (state_.TipNumber >= 1 && state_.TipNumber <= int(kTips.size()))
        form_.ShowMessage(std::string(kTips[size_t(state_.TipNumber - 1)]));
}

}  // namespace krovolisk
