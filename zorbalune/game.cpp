// SPDX-License-Identifier: MIT
#include "zorbalune/game.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>

#include "platform/services/numbers.h"
#include "zorbalune/form_table.h"

namespace zorbalune {
namespace {

constexpr platform::Color kXLineColor = platform::colors::Red;
constexpr platform::Color kOLineColor = platform::colors::Blue;

}  // namespace

Game::Game() : form_(Form1Table()) {
    form_.onClick(Thebutton, [this](int) { ThebuttonClick(); });
    for (const Cell& cell : kCells)
        form_.onClick(cell, [this, action = ActionOf(cell)](int) { CellClick(action); });
}

void Game::ThebuttonClick() {
    form_(CPU).setEnabled(true);
    form_(Turns).setText("0");
    for (const Cell& cell : kCells) form_(cell).setEnabled(true);
    for (const WinLine& line : kWinLines) form_(line.line).setVisible(false);
    Paint(Defaultbox);
    for (const Cell& cell : kCells) form_(cell).setCaption("");
    form_(Display).setCaption("X's Turn!");
    form_(Counter).setCaption(kMarkX);
    form_(Thebutton).setCaption("Start Over");
}

void Game::CellClick(Action action) {
    form_(CPU).setEnabled(false);
    (this->*action)();
    if (form_(CPU).value() == 1)
        CPUAction();
}

Game::Action Game::ActionOf(Cell cell) {
    static constexpr std::pair<Cell, Action> kActions[] = {
        {Aone, &Game::A1Action},   {Bone, &Game::B1Action},   {Cone, &Game::C1Action},
        {Atwo, &Game::A2Action},   {Btwo, &Game::B2Action},   {Ctwo, &Game::C2Action},
        {Athree, &Game::A3Action}, {Bthree, &Game::B3Action}, {Cthree, &Game::C3Action},
    };
    static_assert([] {
        for (int i = 0; i < int(std::size(kActions)); ++i)
            if (kActions[i].first.index != i)
                return false;
        return true;
    }());
    return kActions[cell.index].second;
}

std::span<const Game::Action> Game::WinTestsOf(Cell cell) {
    // In the order each action runs them. Which lines pass through a cell is for kWinLines to
    // say; the compiler holds this table to it.
    using Tests = std::array<Action, 4>;
    static constexpr Tests kCellWinTests[] = {
        {&Game::WinOne, &Game::WinSeven, &Game::WinFour},                   // Aone
        {&Game::WinTwo, &Game::WinFour},                                    // Bone
        {&Game::WinThree, &Game::WinEight, &Game::WinFour},                 // Cone
        {&Game::WinOne, &Game::WinFive},                                    // Atwo
        {&Game::WinTwo, &Game::WinSeven, &Game::WinFive, &Game::WinEight},  // Btwo
        {&Game::WinThree, &Game::WinFive},                                  // Ctwo
        {&Game::WinOne, &Game::WinSix, &Game::WinEight},                    // Athree
        {&Game::WinTwo, &Game::WinSix},                                     // Bthree
        {&Game::WinThree, &Game::WinSix, &Game::WinSeven},                  // Cthree
    };
    // WinOne ... WinEight test kWinLines in its order.
    static constexpr Action kLineTests[] = {&Game::WinOne,   &Game::WinTwo,  &Game::WinThree,
                                            &Game::WinFour,  &Game::WinFive, &Game::WinSix,
                                            &Game::WinSeven, &Game::WinEight};
    static_assert(std::size(kLineTests) == kWinLines.size());
    static_assert(std::size(kCellWinTests) == kCells.size());
    static_assert([] {
        for (const Cell& cell : kCells) {
            const Tests& tests = kCellWinTests[cell.index];
            int linesThrough = 0;
            for (size_t line = 0; line < kWinLines.size(); ++line) {
                const bool through = std::ranges::any_of(
                    kWinLines[line].cells, [&](Cell c) { return c.index == cell.index; });
                linesThrough += through;
                if (std::ranges::count(tests, kLineTests[line]) != through)
                    return false;
            }
            // Exactly those tests, then nothing.
            if (std::ranges::count(tests, nullptr) != std::ssize(tests) - linesThrough ||
                std::ranges::find(tests, nullptr) - tests.begin() != linesThrough)
                return false;
        }
        return true;
    }());
    const Tests& tests = kCellWinTests[cell.index];
    return {tests.begin(), std::ranges::find(tests, nullptr)};
}

void Game::Mark(Cell cell) {
    auto& c = form_(cell);
    auto& counter = form_(Counter);
    const char* palette;
    if (counter.caption() != kMarkX) {
        c.setCaption(kMarkO);
        palette = Redbox;
        counter.setCaption(kMarkX);
        form_(Display).setCaption("X's Turn!");
    } else {
        c.setCaption(kMarkX);
        palette = Bluebox;
        counter.setCaption(kMarkO);
        form_(Display).setCaption("O's Turn!");
    }
    c.setForeColor(form_(palette).foreColor());
    c.setBackColor(form_(palette).backColor());
    c.setEnabled(false);
    TurnTurnTurn();
}

void Game::A1Action() {
    CellAction(Aone);
}
void Game::A2Action() {
    CellAction(Atwo);
}
void Game::A3Action() {
    CellAction(Athree);
}
void Game::B1Action() {
    CellAction(Bone);
}
void Game::B2Action() {
    CellAction(Btwo);
}
void Game::B3Action() {
    CellAction(Bthree);
}
void Game::C1Action() {
    CellAction(Cone);
}
void Game::C2Action() {
    CellAction(Ctwo);
}
void Game::C3Action() {
    CellAction(Cthree);
}

void Game::CellAction(Cell cell) {
    Mark(cell);
    for (Action winTest : WinTestsOf(cell)) (this->*winTest)();
}

void Game::TurnTurnTurn() {
    const int n = platform::TextToInteger(form_(Turns).text()).value_or(0) + 1;
    if (n == 9) {
        // A ninth move that also wins is repainted by the win test that follows.
        form_(Display).setCaption("CAT!");
        Paint(Defaultbox);
    }
    form_(Turns).setText(platform::IntegerToText(n));
}

void Game::WinOne() {
    WinTest(kWinLines[0]);
}
void Game::WinTwo() {
    WinTest(kWinLines[1]);
}
void Game::WinThree() {
    WinTest(kWinLines[2]);
}
void Game::WinFour() {
    WinTest(kWinLines[3]);
}
void Game::WinFive() {
    WinTest(kWinLines[4]);
}
void Game::WinSix() {
    WinTest(kWinLines[5]);
}
void Game::WinSeven() {
    WinTest(kWinLines[6]);
}
void Game::WinEight() {
    WinTest(kWinLines[7]);
}

void Game::WinTest(const WinLine& line) {
    const auto& [first, second, third] = line.cells;
    const auto& a = form_(first).caption();
    const auto& b = form_(second).caption();
    const auto& c = form_(third).caption();
    if (a != b || b != c)
        return;
    auto& l = form_(line.line);
    if (a == kMarkX) {
        l.setBorderColor(kXLineColor);
        Bluewins();
    } else {
        l.setBorderColor(kOLineColor);
        Redwins();
    }
    l.setVisible(true);
}

void Game::Paint(const char* palette) {
    const auto& p = form_(palette);
    for (const Cell& cell : kCells) {
        form_(cell).setForeColor(p.foreColor());
        form_(cell).setBackColor(p.backColor());
    }
}

void Game::Bluewins() {
    Paint(Bluebox);
    for (const Cell& cell : kCells) form_(cell).setEnabled(false);
    form_(Display).setCaption("X Wins!");
    form_(Thebutton).setCaption("New Game");
    form_(Turns).setText("0");
}

void Game::Redwins() {
    Paint(Redbox);
    for (const Cell& cell : kCells) form_(cell).setEnabled(false);
    form_(Display).setCaption("O Wins!");
    form_(Thebutton).setCaption("New Game");
    form_(Turns).setText("0");
}

bool Game::ComputerDraw() {
    const int n = platform::TextToInteger(form_(Turns).text()).value_or(0);
    if (n == 0 || n >= 9)
        return true;  // the game was just won or drawn
    const double d = platform::RoundHalfEven(8.0 * double(random_.NextRandom()) + 2.0);
    if (form_(Btwo).enabled()) {
        // The draw is spent even though the centre takes precedence.
        B2Action();
        return true;
    }
    const auto cell = DrawnCell(int(d));
    if (!cell || !form_(*cell).enabled())
        return false;
    (this->*ActionOf(*cell))();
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
