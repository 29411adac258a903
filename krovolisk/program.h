// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/records.h"
#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program_identity.h"
#include "platform/services/random.h"

namespace krovolisk {

inline constexpr platform::ProgramIdentity kIdentity{
    "krovolisk", "org.krovolisk.krovolisk",
    "A naval guessing game: one player hides a fleet of seven ships, the other fires until\n"
    "every ship is sunk and is rated by the number of shots; or one player alone fires at\n"
    "the fleet the computer hid.",
    "Krovolisk"};

// The naval game with what goes around its window: its menus, its help and the records of
// the games played against the computer.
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
    // A new game of two or against the computer; during a game against the computer, giving
    // it up comes first, and the next new game begins one.
    void NewGame(bool againstComputer);
    void ShowRecords();
    // Says where the records could not be written, and why.
    void Kept(const platform::Written& written);

    Game game_;
    Records records_;
};

// Help → Keys and rules.
platform::Document KeysAndRules(const platform::Form& form);

}  // namespace krovolisk
