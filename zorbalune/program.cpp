// SPDX-License-Identifier: MIT
#include "zorbalune/program.h"

#include <string>

#include "platform/model/fill_in.h"

namespace zorbalune {

Program::Program(platform::KeptValues& kept, std::uint64_t seed) : game_(seed), records_(kept) {
    game_.onGameEnded([this](const Game::Outcome& outcome) { Kept(records_.add(outcome)); });
    game_.onGameReopened([this](const Game::Outcome& outcome) { Kept(records_.remove(outcome)); });
}

void Program::Kept(const platform::Written& written) {
    if (!written)
        form().ShowMessage(platform::FillIn(
            "The records could not be written to {path}: {reason}. That file stays as it was; "
            "this window still counts every game and tries again when the next one ends.",
            {{"path", records_.location()}, {"reason", written.failure}}));
}

platform::MenuItem Program::OpponentItem(const char* text, Opponent opponent) {
    return {.text = text,
            .action = [this, opponent] { game_.ChooseOpponent(opponent); },
            .news = [this] { return game_.OpeningNews(); },
            .enabled = [this] { return game_.CanChooseOpponent(); },
            .unavailable =
                [this] {
                    // The box is locked by the first move of a game, or by the computer's opening.
                    return std::string(game_.CanUndo() ? "A move has been made in this game."
                                                       : "The computer has opened this game.");
                },
            .checked = [this, opponent] { return game_.opponent() == opponent; },
            .group = "opponent"};
}

platform::MenuItem Program::FirstMarkItem(const char* text, char mark) {
    return {.text = text,
            .action = [this, mark] { game_.ChooseFirstMark(mark); },
            .news = [this] { return game_.OpeningNews(); },
            .checked = [this, mark] { return game_.FirstMark() == mark; },
            .group = "first"};
}

std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        {"&Game",
         {{.text = "&New game", .standardKey = StandardKey::New, .presses = Thebutton},
          {.text = "&Undo",
           .standardKey = StandardKey::Undo,
           .action = [this] { undone_ = game_.Undo(); },
           .news = [this] { return undone_; },
           .enabled = [this] { return game_.CanUndo(); },
           .unavailable =
               [] {
                   return std::string("There is no move to take back.");
               }},
          platform::Separator(),
          {.text = "&Opponent",
           .items = {OpponentItem("&Stupid: the centre, then anywhere", Opponent::Stupid),
                     OpponentItem("&Careful: wins and blocks", Opponent::Careful),
                     OpponentItem("&Perfect: never loses", Opponent::Perfect)}},
          {.text = "&Who starts", .items = {FirstMarkItem("&X", 'X'), FirstMarkItem("&O", 'O')}},
          platform::Separator(),
          {.text = "&Records\u2026",
           .action =
               [this] {
                   ShowRecords();
               }},
          platform::Separator(),
          platform::QuitItem()}},
        platform::HelpMenu(
            "&Keys and rules", [this] { return KeysAndRules(form()); }, form(), kIdentity),
    };
}

void Program::Opened() {
    if (!records_.loaded() && !records_.load())
        form().ShowMessage("The records kept in " + records_.location() +
                           " could not be read. They start empty, and that file stays as it is "
                           "until the next game ends.");
}

void Program::ShowRecords() {
    // Read again: another window of the program may have added games since.
    records_.load();
    platform::Document document{.title = "Records", .text = records_.text()};
    if (!records_.empty()) {
        document.buttons.push_back(
            {"&Reset", [this](const platform::Document::Button::Show& show) {
                 form().Ask({.title = "Reset the records",
                             .text = "Reset the records? The wins, losses and draws of every "
                                     "game played to the end, against each computer and between "
                                     "two players, will be forgotten. This cannot be undone.",
                             .yes = "&Reset",
                             .no = "&Cancel",
                             .destructive = true},
                            [this, show](bool yes) {
                                if (yes)
                                    Kept(records_.reset());
                                show(records_.text());
                            });
             }});
    }
    form().ShowDocument(document);
}

platform::Document KeysAndRules(const platform::Form& form) {
    std::string text =
        "How to play\n\n"
        "Two players, X and O, take turns marking the cells of the board. Three marks in a row, "
        "a column or a diagonal win: the line is drawn across the board and the board takes "
        "the winner's colour. A full board without a line is a draw, \"CAT!\". \"Start\" "
        "begins a game; \"Start Over\" abandons one, and after a win the button reads \"New "
        "Game\".\n\n"
        "X begins, unless Game, Who starts, says O; the choice counts from the next game, or at "
        "once while no move has been made.\n\n"
        "With \"CPU\" ticked the computer plays O and answers each move at once; where O "
        "begins, the computer opens the game. Game, Opponent, chooses which computer plays: "
        "Stupid takes the centre while it is free and otherwise plays anywhere at random, as "
        "the note beside the box warns; Careful wins when it can and blocks when it must, and "
        "otherwise plays like the stupid one, so two threats at once beat it; Perfect never "
        "loses. Choosing an opponent ticks the box. The box and the opponent can be changed "
        "until the first move of a game.\n\n"
        "Undo takes back the last move, and the computer's answer with it; after a win or a "
        "draw it opens the game again.\n\n"
        "The records (Game, Records) count the games played to the end: your wins, losses and "
        "draws against each computer, and X's wins, O's wins and the draws between two "
        "players. A game that an undo opens again leaves the records until it ends again.\n\n"
        "Keys\n\n"
        "Ctrl+N: new game, as \"Start\"\n"
        "Ctrl+Z: undo\n"
        "Ctrl+Q: quit\n"
        "Ctrl++: zoom in, a step at a time up to three times the actual size (Ctrl+= too)\n"
        "Ctrl+-: zoom out\n"
        "Ctrl+0: actual size\n"
        "F1: these keys and rules\n"
        "F10: open the menus; Alt+G the Game menu, Alt+V the View menu, Alt+H the Help menu\n"
        "Tab and Shift+Tab: move between the controls\n"
        "Arrow keys: move across the board\n"
        "Space: mark the cell, or press the control, that has the focus\n"
        "Escape: close this window or a menu\n\n"
        "With a screen reader, each cell reads its place (top left to bottom right) and what it "
        "holds: empty, X or O; the computer's answer is said as \"O takes the centre\"."
        "\n\nThese keys say what the window holds, for a screen reader, and press nothing:\n" +
        platform::ReviewKeyLines(form);
    return {.title = "Zorbalune: keys and rules", .text = std::move(text)};
}

}  // namespace zorbalune
