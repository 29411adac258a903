// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/records.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/game_program.h"
#include "platform/model/menus.h"

namespace krovolisk {

// The naval game with what goes around its window: its menus, its help and the records of
// the games played against the computer.
class Program final : public platform::GameProgram<Game, Records, kIdentity> {
  public:
    using GameProgram::GameProgram;

    std::vector<platform::Menu> menus() override;
};

}  // namespace krovolisk
