// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/form.h"
#include "platform/model/menus.h"
#include "zorbalune/vocabulary.h"

// Three in a row's words around its window: what a screen reader hears of it, what the review
// keys say, the menus, the help and the records. Each is a whole sentence with named places for
// what changes (platform/model/words.h). The texts the game's described procedures write into
// the window stay with them (game.cpp).
namespace zorbalune::words {

using platform::N_;

// Each cell's place, in reading order, as a screen reader names the cell.
inline constexpr std::string_view kPlaces[] = {
    N_("top left"),     N_("top centre"),  N_("top right"),     N_("middle left"), N_("centre"),
    N_("middle right"), N_("bottom left"), N_("bottom centre"), N_("bottom right")};

// What a cell holds, read after its place (a mark, or "empty"); and what a click did on a cell
// other than the one pressed (the computer's move: "O takes the centre").
std::string Reading(const platform::Control& control);
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int> changed);
// Where `mark` was put: "O takes the centre".
std::string Takes(char mark, const Cell& cell);
// What an undo took back, marks in the order they were made: "Taken back: O at the centre, X at
// the top left."
std::string TakenBack(const std::vector<std::pair<Cell, char>>& marks);

// The review keys: what each tells, and what each says: the board row by row, then whose turn
// it is; and whose turn it is (what the window's status line says).
inline constexpr std::string_view kBoardKey = N_("the board row by row, then whose turn it is");
inline constexpr std::string_view kTurnKey = N_("whose turn it is");
std::string BoardInWords(const platform::Form& form);
std::string TurnInWords(const platform::Form& form);

// The menus, and what their shortcuts do.
inline constexpr std::string_view kGameMenu = N_("&Game");
inline constexpr std::string_view kNewGame = N_("&New game");
inline constexpr std::string_view kNewGameTells = N_("new game, as \"Start\"");
inline constexpr std::string_view kUndo = N_("&Undo");
inline constexpr std::string_view kUndoTells = N_("undo");
// Why Undo cannot be chosen now, and why the opponents cannot.
inline constexpr std::string_view kNothingToUndo = N_("There is no move to take back.");
inline constexpr std::string_view kAMoveWasMade = N_("A move has been made in this game.");
inline constexpr std::string_view kTheComputerOpened = N_("The computer has opened this game.");
inline constexpr std::string_view kOpponent = N_("&Opponent");
// In the order of the opponents.
inline constexpr std::string_view kOpponents[] = {N_("&Stupid: the centre, then anywhere"),
                                                  N_("&Careful: wins and blocks"),
                                                  N_("&Perfect: never loses")};
inline constexpr std::string_view kWhoStarts = N_("&Who starts");
inline constexpr std::string_view kFirstX = N_("&X");
inline constexpr std::string_view kFirstO = N_("&O");
inline constexpr std::string_view kKeysAndRules = N_("&Keys and rules");
inline constexpr std::string_view kKeysAndRulesTells = N_("these keys and rules");

// Help → Keys and rules: how to play, the computer opponents, the records, every key (the menus'
// shortcuts from the menus, the form's review keys from its table), and what a screen reader
// hears.
platform::Document KeysAndRules(const platform::Form& form, std::span<const platform::Menu> menus);

// Help → About: what the game is, in one line, and its credits.
inline constexpr std::string_view kAboutLine =
    N_("Three in a row for two players, or for one against the computer.");
std::vector<std::string> Credits();

// The records of the games played: when damaged records are replaced, the question before a
// reset, and what the Records window shows of the games won, lost and drawn: against each
// computer, in the order of the opponents, then between two players (X's wins, O's wins, draws).
inline constexpr std::string_view kRecordsReplacedWhen = N_("the next game ends");
inline constexpr std::string_view kResetQuestion = N_(
    "Reset the records? The wins, losses and draws of every game played to the end, against each "
    "computer and between two players, will be forgotten. This cannot be undone.");
platform::Blocks RecordsContents(const std::array<std::array<int, 3>, 4>& tallies);

}  // namespace zorbalune::words
