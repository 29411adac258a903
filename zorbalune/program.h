// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program_identity.h"
#include "platform/services/random.h"
#include "zorbalune/game.h"
#include "zorbalune/records.h"

namespace zorbalune {

inline constexpr platform::ProgramIdentity kIdentity{
    "zorbalune", "org.krovolisk.zorbalune",
    "Three in a row on a three by three board, for two players or one against the computer.",
    "Zorbalune"};

// Three in a row with what goes around its window: its menus (opponents, who starts, undo),
// its help and the records of the games played.
class Program {
  public:
    explicit Program(platform::KeptValues& kept, std::uint64_t seed = platform::ClockSeed());
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Game& game() { return game_; }
    platform::Form& form() { return game_.form(); }
    Records& records() { return records_; }
    std::vector<platform::Menu> menus();

    // Once the window is up: reads the records, and says so if they could not be read.
    void Opened();

  private:
    void ShowRecords();
    // Says where the records could not be written, and why.
    void Kept(const platform::Written& written);
    platform::MenuItem OpponentItem(const char* text, Opponent opponent);
    platform::MenuItem FirstMarkItem(const char* text, char mark);

    Game game_;
    Records records_;
    std::string undone_;  // what the last undo took back, in words
};

// Help → Keys and rules.
platform::Document KeysAndRules(const platform::Form& form);

}  // namespace zorbalune
