// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The naval game's words around its window, each a whole sentence with named places for what
// changes (platform/model/words.h). The texts the game's described procedures write into the
// window stay with them (game.cpp, vocabulary.h).
namespace krovolisk::words {

// The records of the games against the computer.
inline constexpr std::string_view kRecordsReplacedWhen = "the next game against the computer ends";
inline constexpr std::string_view kForgetRecords =
    "Forget every game against the computer kept in the records? This cannot be undone.";
// What the Records window says of `games` games, the `fewest` shots and the `average`.
std::string RecordsText(int games, int fewest, const std::string& average);

}  // namespace krovolisk::words
