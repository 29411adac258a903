// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/model/game_program.h"
#include "platform/model/menus.h"
#include "zorbalune/game.h"
#include "zorbalune/records.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {

// Three in a row with what goes around its window: its menus (opponents, who starts, undo),
// its help and the records of the games played.
class Program final : public platform::GameProgram<Game, Records, kIdentity> {
  public:
    using GameProgram::GameProgram;

    std::vector<platform::Menu> menus() override;

  private:
    std::string undone_;  // what the last undo took back, in words
};

}  // namespace zorbalune
