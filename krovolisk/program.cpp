// SPDX-License-Identifier: MIT
#include "krovolisk/program.h"

#include <string>

#include "krovolisk/vocabulary.h"
#include "platform/model/fill_in.h"
#include "platform/services/numbers.h"

namespace krovolisk {

Program::Program(platform::KeptValues& kept, std::uint64_t seed) : game_(seed), records_(kept) {
    game_.onComputerBeaten([this](int shots) { Kept(records_.add(shots)); });
}

void Program::Kept(const platform::Written& written) {
    if (!written)
        form().ShowMessage(platform::FillIn(
            "The records could not be written to {path}: {reason}. That file stays as it was; "
            "this window still counts every game and tries again when the next one ends.",
            {{"path", records_.location()}, {"reason", written.failure}}));
}

std::vector<platform::Menu> Program::menus() {
    using platform::StandardKey;
    return {
        {"&Game",
         {{.text = "&New game for two players",
           .standardKey = StandardKey::New,
           .action =
               [this] {
                   NewGame(false);
               }},
          {.text = "New game against the &computer",
           .keys = "Ctrl+Shift+N",
           .action = [this] { NewGame(true); },
           .focuses = std::string(control::Abox),
           .focusesIndex = 0},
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
                           "until the next game against the computer ends.");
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

namespace {

// What a reset of the records loses, in the question that asks for it.
std::string ResetQuestion(const Records& records) {
    const std::string fewest = platform::IntegerToText(records.fewest());
    const std::string average = records.average();
    if (records.games() == 1)
        return platform::FillIn(
            "Reset the records? The one game against the computer played to the end, with the "
            "fewest shots ({fewest}) and the average ({average} shots), will be forgotten. This "
            "cannot be undone.",
            {{"fewest", fewest}, {"average", average}});
    const std::string games = platform::IntegerToText(records.games());
    return platform::FillIn(
        "Reset the records? The {games} games against the computer played to the end, with the "
        "fewest shots ({fewest}) and the average ({average} shots), will be forgotten. This "
        "cannot be undone.",
        {{"games", games}, {"fewest", fewest}, {"average", average}});
}

}  // namespace

void Program::ShowRecords() {
    // Read again: another window of the program may have added games since.
    records_.load();
    platform::Document document{.title = "Records", .text = records_.text()};
    if (records_.games() > 0) {
        document.buttons.push_back({"&Reset", [this](const platform::Document::Button::Show& show) {
                                        form().Ask({.title = "Reset the records",
                                                    .text = ResetQuestion(records_),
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
        "Krovolisk is a naval guessing game for two people at one screen, or for one player "
        "against the computer.\n\n"
        "In a game of two, the first player hides the fleet while the second looks away. Press "
        "\"Start!\" (or choose Game, New game for two players). For each of the seven ships, "
        "choose it with its round button at the bottom (S, K, C, D, E, U, P), then \"Vertical\" "
        "or \"Horizontal\", then the cell where it begins: it runs from there downwards or to "
        "the right. A ship that would leave the field or cross another wipes the field, and "
        "laying starts again. Once all seven are laid, \"Make With War\" hides them.\n\n"
        "The second player then fires at the field, one cell at a time. A hit shows a skull, a "
        "miss a cross. Beside the fleet, each ship's counter shows how many of its cells are "
        "still afloat, and the shot counter shows the shots fired. When every ship is sunk the "
        "game is over and the shots are rated: 18 to 29 \"You did well.\", 30 to 59 \"You did "
        "ok.\", 60 or more \"You sucked!\".\n\n"
        "Against the computer (Game, New game against the computer), the computer hides its "
        "fleet at random and you fire at once, as the second player does. To give up, choose "
        "either new game from the Game menu: the ships you did not sink are shown where they "
        "lay, and the next new game begins. \"Start!\" instead abandons the game without "
        "showing them and begins laying a fleet for two players. Your games against the "
        "computer played to the end are kept in the records (Game, Records): the fewest shots, "
        "the average and the number of games; a game given up or abandoned is not counted. "
        "There is no undo.\n\n"
        "The fleet: Supercarrier 5 cells, Krovolisk 4, Cruiser 3, Destroyer 2, E-Boat 2, U-Boat "
        "1, PT Boat 1; 18 cells in all. The \"?\" button gives tips, of a kind.\n\n"
        "Keys\n\n"
        "Ctrl+N: new game for two players, as \"Start!\"; during a game against the computer, "
        "gives it up first and shows the computer's fleet\n"
        "Ctrl+Shift+N: new game against the computer; during one, gives it up first\n"
        "Ctrl+Q: quit\n"
        "Ctrl++: zoom in, a step at a time up to three times the actual size (Ctrl+= too)\n"
        "Ctrl+-: zoom out\n"
        "Ctrl+0: actual size\n"
        "F1: these keys and rules\n"
        "F10: open the menus; Alt+G the Game menu, Alt+V the View menu, Alt+H the Help menu\n"
        "Tab and Shift+Tab: move between the controls\n"
        "Arrow keys: move across the field\n"
        "Space: fire at the cell, or press the control, that has the focus\n"
        "Escape: close this window or a menu\n\n"
        "With a screen reader, each cell reads its name (A1 to J10) and what it holds: empty, "
        "hit, miss, or a ship's letter while the fleet is laid. The counters read "
        "\"Supercarrier: 3 cells afloat\" and \"Shots fired: 12\"."
        "\n\nThese keys say what the window holds, for a screen reader, and press nothing:\n" +
        platform::ReviewKeyLines(form);
    return {.title = "Krovolisk: keys and rules", .text = std::move(text)};
}

}  // namespace krovolisk
