// SPDX-License-Identifier: MIT
#include "zorbalune/game.h"

#include <iterator>
#include <utility>

#include "services/numbers.h"
#include "zorbalune/form_table.h"

namespace zorbalune {
namespace {

constexpr std::string_view kCells[] = {"Aone", "Bone",   "Cone",   "Atwo",  "Btwo",
                                       "Ctwo", "Athree", "Bthree", "Cthree"};

constexpr std::string_view kLines[] = {"LineOne",  "LineTwo", "LineThree", "LineFour",
                                       "LineFive", "LineSix", "LineSeven", "LineEight"};

constexpr platform::Color kXLineColor = platform::colors::Red;
constexpr platform::Color kOLineColor = platform::colors::Blue;

}  // namespace

Game::Game() : form_(Form1Table()) {
    form_.onClick("Thebutton", [this](int) { ThebuttonClick(); });
    const std::pair<std::string_view, Action> cells[] = {
        {"Aone", &Game::A1Action}, {"Atwo", &Game::A2Action}, {"Athree", &Game::A3Action},
        {"Bone", &Game::B1Action}, {"Btwo", &Game::B2Action}, {"Bthree", &Game::B3Action},
        {"Cone", &Game::C1Action}, {"Ctwo", &Game::C2Action}, {"Cthree", &Game::C3Action},
    };
    for (const auto& [cell, action] : cells) {
        form_.onClick(cell, [this, action](int) { CellClick(action); });
    }
}

void Game::ThebuttonClick() {
    form_("CPU").setEnabled(true);
    form_("Turns").setText("0");
    for (auto cell : kCells) form_(cell).setEnabled(true);
    for (auto line : kLines) form_(line).setVisible(false);
    Paint("Defaultbox");
    for (auto cell : kCells) form_(cell).setCaption("");
    form_("Display").setCaption("X's Turn!");
    form_("Counter").setCaption("X");
    form_("Thebutton").setCaption("Start Over");
}

void Game::CellClick(Action action) {
    form_("CPU").setEnabled(false);
    (this->*action)();
    if (form_("CPU").value() == 1)
        CPUAction();
}

void Game::Mark(std::string_view cell) {
    auto& c = form_(cell);
    auto& counter = form_("Counter");
    const char* palette;
    if (counter.caption() != "X") {
        c.setCaption("O");
        palette = "Redbox";
        counter.setCaption("X");
        form_("Display").setCaption("X's Turn!");
    } else {
        c.setCaption("X");
        palette = "Bluebox";
        counter.setCaption("O");
        form_("Display").setCaption("O's Turn!");
    }
    c.setForeColor(form_(palette).foreColor());
    c.setBackColor(form_(palette).backColor());
    c.setEnabled(false);
    TurnTurnTurn();
}

void Game::A1Action() {
    Mark("Aone");
    WinOne();
    WinSeven();
    WinFour();
}

void Game::A2Action() {
    Mark("Atwo");
    WinOne();
    WinFive();
}

void Game::A3Action() {
    Mark("Athree");
    WinOne();
    WinSix();
    WinEight();
}

void Game::B1Action() {
    Mark("Bone");
    WinTwo();
    WinFour();
}

void Game::B2Action() {
    Mark("Btwo");
    WinTwo();
    WinSeven();
    WinFive();
    WinEight();
}

void Game::B3Action() {
    Mark("Bthree");
    WinTwo();
    WinSix();
}

void Game::C1Action() {
    Mark("Cone");
    WinThree();
    WinEight();
    WinFour();
}

void Game::C2Action() {
    Mark("Ctwo");
    WinThree();
    WinFive();
}

void Game::C3Action() {
    Mark("Cthree");
    WinThree();
    WinSix();
    WinSeven();
}

void Game::TurnTurnTurn() {
    const int n = platform::TextToInteger(form_("Turns").text()).value_or(0) + 1;
    if (n == 9) {
        // A ninth move that also wins is repainted by the win test that follows.
        form_("Display").setCaption("CAT!");
        Paint("Defaultbox");
    }
    form_("Turns").setText(platform::IntegerToText(n));
}

void Game::WinTest(std::string_view first, std::string_view second, std::string_view third,
                   std::string_view line) {
    const auto& a = form_(first).caption();
    const auto& b = form_(second).caption();
    const auto& c = form_(third).caption();
    if (a != b || b != c)
        return;
    auto& l = form_(line);
    if (a == "X") {
        l.setBorderColor(kXLineColor);
        Bluewins();
    } else {
        l.setBorderColor(kOLineColor);
        Redwins();
    }
    l.setVisible(true);
}

void Game::WinOne() {
    WinTest("Aone", "Atwo", "Athree", "LineOne");
}
void Game::WinTwo() {
    WinTest("Bone", "Btwo", "Bthree", "LineTwo");
}
void Game::WinThree() {
    WinTest("Cone", "Ctwo", "Cthree", "LineThree");
}
void Game::WinFour() {
    WinTest("Aone", "Bone", "Cone", "LineFour");
}
void Game::WinFive() {
    WinTest("Atwo", "Btwo", "Ctwo", "LineFive");
}
void Game::WinSix() {
    WinTest("Athree", "Bthree", "Cthree", "LineSix");
}
void Game::WinSeven() {
    WinTest("Aone", "Btwo", "Cthree", "LineSeven");
}
void Game::WinEight() {
    WinTest("Cone", "Btwo", "Athree", "LineEight");
}

void Game::Paint(std::string_view palette) {
    const auto& p = form_(palette);
    for (auto cell : kCells) {
        form_(cell).setForeColor(p.foreColor());
        form_(cell).setBackColor(p.backColor());
    }
}

void Game::Bluewins() {
    Paint("Bluebox");
    for (auto cell : kCells) form_(cell).setEnabled(false);
    form_("Display").setCaption("X Wins!");
    form_("Thebutton").setCaption("New Game");
    form_("Turns").setText("0");
}

void Game::Redwins() {
    Paint("Redbox");
    for (auto cell : kCells) form_(cell).setEnabled(false);
    form_("Display").setCaption("O Wins!");
    form_("Thebutton").setCaption("New Game");
    form_("Turns").setText("0");
}

bool Game::ComputerDraw() {
    const int n = platform::TextToInteger(form_("Turns").text()).value_or(0);
    if (n == 0 || n >= 9)
        return true;  // the game was just won or drawn
    const double d = platform::RoundHalfEven(8.0 * double(random_.NextRandom()) + 2.0);
    if (form_("Btwo").enabled()) {
        // The draw is spent even though the centre takes precedence.
        B2Action();
        return true;
    }
    struct Choice {
        std::string_view cell;
        Action action;
    };
    // Draws 2 to 9; 10 names no cell.
    static constexpr Choice kChoices[] = {
        {"Aone", &Game::A1Action},   {"Cone", &Game::C1Action},   {"Cthree", &Game::C3Action},
        {"Athree", &Game::A3Action}, {"Atwo", &Game::A2Action},   {"Ctwo", &Game::C2Action},
        {"Bone", &Game::B1Action},   {"Bthree", &Game::B3Action},
    };
    const int k = int(d) - 2;
    if (k < 0 || k >= int(std::size(kChoices)))
        return false;
    const auto& choice = kChoices[k];
    if (!form_(choice.cell).enabled())
        return false;
    (this->*choice.action)();
    return true;
}

void Game::CPUAction() {
    if (!ComputerDraw())
        CPUTryAgain();
}

void Game::CPUTryAgain() {
    // Draws again until a draw names a free cell; one always exists while fewer than nine
    // moves have been made.
    while (!ComputerDraw()) {
    }
}

}  // namespace zorbalune
