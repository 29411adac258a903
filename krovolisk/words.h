// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/dialogs.h"
#include "platform/model/form.h"
#include "platform/model/menus.h"
#include "platform/model/words.h"

// The naval game's words around its window: what a screen reader hears of it, what the review
// keys say, the menus, the help, the records and the games against the computer. Each is a whole
// sentence with named places for what changes (platform/model/words.h). The texts the game's
// described procedures write into the window stay with them (game.cpp, vocabulary.h).
namespace krovolisk::words {

using platform::N_;

// A cell's name, its row's letter and its column's number: "A1" to "J10".
std::string Coordinate(int cell);

// What a control holds, read after its name (a cell: "hit", "miss", "empty", a ship's letter);
// what the counters are called, with what they count; and what a click did that a screen
// reader would not hear otherwise (a ship laid).
std::string Reading(const platform::Control& control);
std::string CounterName(const platform::Control& counter);
std::string Announcement(const platform::Form& form, const platform::Control& clicked,
                         std::span<const int> changed);

// The review keys: what each tells, and what each says: a row (0 for A) or a column (0 for 1)
// of the field as runs of cells that read alike ("row C: 1 to 4 empty, 5 hit, 6 miss, 7 to 10
// empty"); the fleet, laid and to lay while `guessing` is false, afloat and sunk while it is
// true; and the last shot (-1 for none) with the number of shots fired.
inline constexpr std::string_view kRowKey = N_("the row of the focused cell");
inline constexpr std::string_view kColumnKey = N_("the column of the focused cell");
inline constexpr std::string_view kFleetKey = N_("the fleet: ships laid, or ships afloat and sunk");
inline constexpr std::string_view kShotsKey = N_("the last shot and the shots fired");
std::string RowInWords(const platform::Form& form, int row);
std::string ColumnInWords(const platform::Form& form, int column);
std::string FleetInWords(const platform::Form& form, bool guessing);
std::string ShotsInWords(const platform::Form& form, int lastShot, int shots);

// A game against the computer: the two status lines when it has hidden its fleet, and when the
// player gives up.
inline constexpr std::string_view kComputerHidItsFleet[] = {
    N_("Comrade Computer has hidden its fleet."), N_("No one else needed. Start guessing!")};
inline constexpr std::string_view kGaveUp[] = {N_("You gave up. Comrade Computer wins."),
                                               N_("Here is where its fleet was hiding.")};

// The menus, and what their shortcuts do.
inline constexpr std::string_view kGameMenu = N_("&Game");
inline constexpr std::string_view kNewGameForTwo = N_("&New game for two players");
inline constexpr std::string_view kNewGameForTwoTells =
    N_("new game for two players, as \"Start!\"; during a game against the computer, gives it up "
       "first and shows the computer's fleet");
inline constexpr std::string_view kNewGameAgainstComputer = N_("New game against the &computer");
inline constexpr std::string_view kNewGameAgainstComputerTells =
    N_("new game against the computer; during one, gives it up first");
inline constexpr std::string_view kKeysAndRules = N_("&Keys and rules");
inline constexpr std::string_view kKeysAndRulesTells = N_("these keys and rules");

// Help → Keys and rules: how to play, the fleet, every key (the menus' shortcuts from the menus,
// the form's review keys from its table), and what a screen reader hears.
platform::Document KeysAndRules(const platform::Form& form, std::span<const platform::Menu> menus);

// Help → About: what the game is, in one line, and its credits.
inline constexpr std::string_view kAboutLine =
    N_("A naval guessing game for two players at one screen, or for one against the computer.");
std::vector<std::string> Credits();

// The records of the games against the computer: when damaged records are replaced, the question
// before a reset, and what the Records window shows of `games` games, the `fewest` shots and the
// `average`.
inline constexpr std::string_view kRecordsReplacedWhen =
    N_("the next game against the computer ends");
// What a reset of the records loses, in the question that asks for it.
std::string ResetQuestion(int games, int fewest, const std::string& average);
platform::Blocks RecordsContents(int games, int fewest, const std::string& average);

}  // namespace krovolisk::words
