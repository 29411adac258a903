// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"

#include <string>

#include "krovolisk/vocabulary.h"
#include "krovolisk/words.h"

namespace krovolisk {

Program::Program(platform::KeptValues& kept, std::uint64_t seed) : game_(seed), records_(kept) {
    game_.onComputerBeaten(
        [this](int shots) { platform::SayIfUnwritten(form(), records_, records_.add(shots)); });
}

std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        {std::string(words::kGameMenu),
         {{.text = std::string(words::kNewGameForTwo),
           .standardKey = StandardKey::New,
           .tells = std::string(words::kNewGameForTwoTells),
           .action =
               [this] {
                   NewGame(false);
               }},
          {.text = std::string(words::kNewGameAgainstComputer),
           .keys = "Ctrl+Shift+N",
           .tells = std::string(words::kNewGameAgainstComputerTells),
           .action =
               [this] {
                   NewGame(true);
               }},
          platform::Separator(),
          platform::RecordsItem(form(), records_),
          platform::Separator(),
          platform::QuitItem()}},
        platform::HelpMenu(
            std::string(words::kKeysAndRules), std::string(words::kKeysAndRulesTells),
            [this] { return words::KeysAndRules(form(), menus()); }, form(), kIdentity),
    };
}

void Program::Opened() {
    platform::ReadRecords(form(), records_);
}

void Program::NewGame(bool againstComputer) {
    if (game_.AgainstComputer()) {
        game_.GiveUp();
        return;
    }
    if (againstComputer)
        game_.NewGameAgainstComputer();
    else
        form().click(control::Reset);
}

}  // namespace krovolisk
