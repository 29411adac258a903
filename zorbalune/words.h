// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// Three in a row's words around its window, each a whole sentence with named places for what
// changes (platform/model/words.h). The texts the game's described procedures write into the
// window stay with them (game.cpp).
namespace zorbalune::words {

// The records of the games played.
inline constexpr std::string_view kRecordsReplacedWhen = "the next game ends";
inline constexpr std::string_view kForgetRecords =
    "Forget every game kept in the records? This cannot be undone.";
// What the Records window says of the games won, lost and drawn: against each computer, in the
// order of the opponents, then between two players (X's wins, O's wins, draws).
std::string RecordsText(const std::array<std::array<int, 3>, 4>& tallies);

}  // namespace zorbalune::words
