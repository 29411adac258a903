// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program.h"
#include "platform/services/random.h"
#include "zorbalune/game.h"
#include "zorbalune/records.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {

// Three in a row with what goes around its window: its menus (opponents, who starts, undo),
// its help and the records of the games played.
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
    platform::MenuItem OpponentItem(Opponent opponent);
    platform::MenuItem FirstMarkItem(std::string_view text, char mark);

    Game game_;
    Records records_;
    std::string undone_;  // what the last undo took back, in words
};

}  // namespace zorbalune
