// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/model/kept_values.h"
#include "platform/model/menus.h"
#include "platform/model/program.h"
#include "platform/model/records.h"
#include "platform/services/random.h"

namespace platform {

// A program named by `Identity` whose form is a game's and which keeps records of the games
// played (`Records`, a platform::Records that follows the game: Records::Follow): what the games
// share around their windows. The game draws from `seed`.
template <class Game, class Records, const ProgramIdentity& Identity>
class GameProgram : public Program {
  public:
    explicit GameProgram(KeptValues& kept, std::uint64_t seed = ClockSeed())
        : Program(kept), game_(seed), records_(Program::kept()) {
        records_.Follow(game_);
    }
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    Game& game() { return game_; }
    Records& records() { return records_; }
    const ProgramIdentity& identity() const override { return Identity; }
    Form& form() override { return game_.form(); }
    // Reads the records, and says so if they could not be read.
    void Opened() override { ReadRecords(form(), records_); }

  protected:
    // The Game menu: a new game, with the desktop's key for New, the game's own `items`, then
    // Records… and Quit.
    Menu GameMenu(std::string_view text, MenuItem newGame, std::vector<MenuItem> items) {
        newGame.standardKey = StandardKey::New;
        items.insert(items.begin(), std::move(newGame));
        items.push_back(Separator());
        items.push_back(RecordsItem(form(), records_));
        items.push_back(Separator());
        items.push_back(QuitItem());
        return {std::string(text), std::move(items)};
    }
    // The Help menu: the keys and rules (`keys`, whose shortcut `tells` of them), and About,
    // which says what the game is in one line and gives its credits.
    Menu Help(std::string_view keys, std::string_view tells, std::function<Document()> rules,
              std::string_view line, std::vector<std::string> credits) {
        return HelpMenu(std::string(keys), std::string(tells), std::move(rules), form(),
                        About(identity(), line, std::move(credits)));
    }

    Game game_;
    Records records_;
};

}  // namespace platform
