// SPDX-License-Identifier: MIT
#include "zorbalune/program.h"

#include <string>

#include "zorbalune/words.h"

namespace zorbalune {

Program::Program(platform::KeptValues& kept, std::uint64_t seed) : game_(seed), records_(kept) {
    game_.onGameEnded([this](const Game::Outcome& outcome) {
        platform::SayIfUnwritten(form(), records_, records_.add(outcome));
    });
    game_.onGameReopened([this](const Game::Outcome& outcome) {
        platform::SayIfUnwritten(form(), records_, records_.remove(outcome));
    });
}

platform::MenuItem Program::OpponentItem(Opponent opponent) {
    return {.text = std::string(words::kOpponents[size_t(opponent)]),
            .action = [this, opponent] { game_.ChooseOpponent(opponent); },
            .news = [this] { return game_.OpeningNews(); },
            .enabled = [this] { return game_.CanChooseOpponent(); },
            .checked = [this, opponent] { return game_.opponent() == opponent; },
            .group = "opponent"};
}

platform::MenuItem Program::FirstMarkItem(std::string_view text, char mark) {
    return {.text = std::string(text),
            .action = [this, mark] { game_.ChooseFirstMark(mark); },
            .news = [this] { return game_.OpeningNews(); },
            .checked = [this, mark] { return game_.FirstMark() == mark; },
            .group = "first"};
}

std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        {std::string(words::kGameMenu),
         {{.text = std::string(words::kNewGame),
           .standardKey = StandardKey::New,
           .tells = std::string(words::kNewGameTells),
           .presses = Thebutton},
          {.text = std::string(words::kUndo),
           .standardKey = StandardKey::Undo,
           .tells = std::string(words::kUndoTells),
           .action = [this] { undone_ = game_.Undo(); },
           .news = [this] { return undone_; },
           .enabled =
               [this] {
                   return game_.CanUndo();
               }},
          platform::Separator(),
          {.text = std::string(words::kOpponent),
           .items = {OpponentItem(Opponent::Stupid), OpponentItem(Opponent::Careful),
                     OpponentItem(Opponent::Perfect)}},
          {.text = std::string(words::kWhoStarts),
           .items = {FirstMarkItem(words::kFirstX, 'X'), FirstMarkItem(words::kFirstO, 'O')}},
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

}  // namespace zorbalune
