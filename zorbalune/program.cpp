// SPDX-License-Identifier: MIT
#include "zorbalune/program.h"

#include <string>

#include "zorbalune/words.h"

namespace zorbalune {

namespace {

// Game → Opponent: the computer that plays O; choosing one ticks "CPU".
platform::MenuItem OpponentItem(Game& game, Opponent opponent) {
    // The item's text is looked up by the enum's position, so words::kOpponents must list its
    // names in the order Stupid, Careful, Perfect. Every lambda holds `game` by reference, so the
    // Game must outlive the menu built from these items.
    return {.text = std::string(words::kOpponents[size_t(opponent)]),
            .action = [&game, opponent] { game.ChooseOpponent(opponent); },
            .news = [&game] { return game.OpeningNews(); },
            .enabled = [&game] { return game.CanChooseOpponent(); },
            // The box is locked by the first move of a game, or by the computer's opening.
            .unavailable =
                [&game] {
                    // The reason for the lock is chosen by CanUndo. When there is something to
                    // undo, the lock is put down to a move of this game; otherwise it is put down
                    // to the computer's opening.
                    return std::string(game.CanUndo() ? words::kAMoveWasMade
                                                      : words::kTheComputerOpened);
                },
            .checked = [&game, opponent] { return game.opponent() == opponent; },
            .group = "opponent"};
}

// Game → Who starts.
platform::MenuItem FirstMarkItem(Game& game, std::string_view text, char mark) {
    // Both items share the group "first", and each is checked when FirstMark equals its own mark.
    // So exactly one of 'X' and 'O' shows as ticked.
    return {.text = std::string(text),
            .action = [&game, mark] { game.ChooseFirstMark(mark); },
            .news = [&game] { return game.OpeningNews(); },
            .checked = [&game, mark] { return game.FirstMark() == mark; },
            .group = "first"};
}

}  // namespace

// Every lambda captures `this` or `game_`. The menus therefore stay valid only as long as this
// Program does, and the deleted copy operations keep those addresses fixed.
std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        GameMenu(words::kGameMenu,
                 {.text = std::string(words::kNewGame),
                  .tells = std::string(words::kNewGameTells),
                  .presses = Thebutton},
                 {
                     {.text = std::string(words::kUndo),
                      .standardKey = StandardKey::Undo,
                      .tells = std::string(words::kUndoTells),
                      .action = [this] { undone_ = game_.Undo(); },
                      .news = [this] { return undone_; },
                      .enabled = [this] { return game_.CanUndo(); },
                      .unavailable =
                          [] {
                              return std::string(words::kNothingToUndo);
                          }},
                     platform::Separator(),
                     {.text = std::string(words::kOpponent),
                      .items = {OpponentItem(game_, Opponent::Stupid),
                                OpponentItem(game_, Opponent::Careful),
                                OpponentItem(game_, Opponent::Perfect)}},
                     {.text = std::string(words::kWhoStarts),
                      .items = {FirstMarkItem(game_, words::kFirstX, 'X'),
                                FirstMarkItem(game_, words::kFirstO, 'O')}},
                 }),
        Help(
            words::kKeysAndRules, words::kKeysAndRulesTells,
            [this] { return words::KeysAndRules(form(), WindowMenus()); }, words::kAboutLine,
            words::Credits()),
    };
}

}  // namespace zorbalune
