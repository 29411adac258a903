// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/records.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program.h"
#include "platform/services/random.h"

namespace krovolisk {

// The naval game with what goes around its window: its menus, its help and the records of
// the games played against the computer.
class Program final : public platform::Program {
  public:
    explicit Program(platform::KeptValues& kept, std::uint64_t seed = platform::ClockSeed());
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Game& game() { return game_; }
    Records& records() { return records_; }

    const platform::ProgramIdentity& identity() const override { return kIdentity; }
    platform::Form& form() override { return game_.form(); }
    std::vector<platform::Menu> menus() override;
    // Reads the records, and says so if they could not be read.
    void Opened() override;

  private:
    // A new game of two or against the computer; during a game against the computer, giving
    // it up comes first, and the next new game begins one.
    void NewGame(bool againstComputer);

    Game game_;
    Records records_;
};

}  // namespace krovolisk
