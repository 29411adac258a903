// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"

#include <string>

#include "krovolisk/vocabulary.h"
#include "krovolisk/words.h"

namespace krovolisk {

namespace {

// A new game of two or against the computer; during a game against the computer, giving it up
// comes first, and the next new game begins one.
void NewGame(Game& game, bool againstComputer) {
    if (game.AgainstComputer()) {
        game.GiveUp();
        return;
    }
    if (againstComputer)
        game.NewGameAgainstComputer();
    else
        game.form().click(control::Reset);
}

}  // namespace

std::vector<platform::Menu> Program::menus() {
    return {
        GameMenu(words::kGameMenu,
                 {.text = std::string(words::kNewGameForTwo),
                  .tells = std::string(words::kNewGameForTwoTells),
                  .action =
                      [this] {
                          NewGame(game_, false);
                      }},
                 {{.text = std::string(words::kNewGameAgainstComputer),
                   .keys = "Ctrl+Shift+N",
                   .tells = std::string(words::kNewGameAgainstComputerTells),
                   .action = [this] { NewGame(game_, true); },
                   .focuses = std::string(control::Abox),
                   .focusesIndex = 0}}),
        Help(
            words::kKeysAndRules, words::kKeysAndRulesTells,
            [this] { return words::KeysAndRules(form(), WindowMenus()); }, words::kAboutLine,
            words::Credits()),
    };
}

}  // namespace krovolisk
