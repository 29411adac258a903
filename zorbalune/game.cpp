// SPDX-License-Identifier: MIT
#include "zorbalune/game.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "platform/services/numbers.h"
#include "zorbalune/form_table.h"
#include "zorbalune/words.h"

namespace zorbalune {
namespace {

// The colour of the line drawn through a win. It is separate from the palette painted onto the
// cells.
constexpr platform::Color kXLineColor = platform::colors::Red;
constexpr platform::Color kOLineColor = platform::colors::Blue;

// The lines by the win tests that test them: WinOne tests kWinLines[One], and so on.
enum Line { One, Two, Three, Four, Five, Six, Seven, Eight, NoLine };
// Line enumerators index kWinLines. Because NoLine equals their count, it serves both as the end
// marker in kCellWinTests and as the size of CellAction's table.
static_assert(NoLine == kWinLines.size());

// Each cell's win tests, in the order its action runs them. Which lines pass through a
// cell is for kWinLines to say; the compiler holds this table to it.
using Tests = std::array<Line, 4>;
// One row per cell index; NoLine pads the rows. The centre, Btwo, is the only cell with four lines
// through it.
constexpr Tests kCellWinTests[] = {
    {One, Seven, Four, NoLine},     // Aone
    {Two, Four, NoLine, NoLine},    // Bone
    {Three, Eight, Four, NoLine},   // Cone
    {One, Five, NoLine, NoLine},    // Atwo
    {Two, Seven, Five, Eight},      // Btwo
    {Three, Five, NoLine, NoLine},  // Ctwo
    {One, Six, Eight, NoLine},      // Athree
    {Two, Six, NoLine, NoLine},     // Bthree
    {Three, Six, Seven, NoLine},    // Cthree
};
static_assert(std::size(kCellWinTests) == kCells.size());
// Checked while compiling: for each cell, each line appears in its row exactly once if it passes
// through the cell and not at all otherwise, and all the lines come before any NoLine. Because of
// this, CellAction's stop at the first NoLine misses no line.
static_assert([] {
    for (const Cell& through : kCells) {
        const Tests& tests = kCellWinTests[through.index];
        int linesThrough = 0;
        for (int line = One; line < NoLine; ++line) {
            const bool passes = std::ranges::any_of(
                kWinLines[size_t(line)].cells, [&](Cell c) { return c.index == through.index; });
            linesThrough += passes;
            if (std::ranges::count(tests, line) != passes)
                return false;
        }
        // Exactly those tests, then nothing.
        if (std::ranges::find(tests, NoLine) - tests.begin() != linesThrough ||
            std::ranges::count(tests, NoLine) != std::ssize(tests) - linesThrough)
            return false;
    }
    return true;
}());

}  // namespace

Game::Game() : Game(platform::ClockSeed()) {}

// The handlers capture `this`, which is one reason a Game cannot be copied. Each cell's action is
// looked up once here rather than on every click.
Game::Game(std::uint64_t seed) : form_(Form1Table()), choices_(seed) {
    form_.onClick(Thebutton, [this](int) { ThebuttonClick(); });
    for (const Cell& cell : kCells)
        form_.onClick(cell, [this, action = ActionOf(cell)](int) { CellClick(action); });
    form_.onClick(CPU, [this](int) { CPUClick(); });
    form_.onReview(review::Board,
                   [this](const platform::Control*) { return words::BoardInWords(form_); });
    form_.onReview(review::Turn,
                   [this](const platform::Control*) { return words::TurnInWords(form_); });
}

// Resets the form for a new game, painting the cells with Defaultbox before clearing their
// captions. Clearing `undo_` keeps a take-back from reaching into the previous game. When O is set
// to move first, the turn is handed to O, and with CPU ticked the computer plays its opening at
// once.
void Game::ThebuttonClick() {
    form_(CPU).setEnabled(true);
    form_(Turns).setText("0");
    for (const Cell& cell : kCells) form_(cell).setEnabled(true);
    for (const WinLine& line : kWinLines) form_(line.line).setVisible(false);
    Paint(Defaultbox);
    for (const Cell& cell : kCells) form_(cell).setCaption("");
    form_(Display).setCaption(N_("X's Turn!"));
    form_(Counter).setCaption(kMarkX);
    form_(Thebutton).setCaption(N_("Start Over"));

    started_ = true;
    undo_.clear();
    winner_.reset();
    ended_.reset();
    if (firstMark_ == 'O') {
        form_(Counter).setCaption(kMarkO);
        form_(Display).setCaption(N_("O's Turn!"));
        if (form_(CPU).value() == 1)
            ComputerOpening();
    }
}

// The undo entry is pushed before the move. That way `Mark` records both the player's mark and the
// computer's answer in it, and one `Undo` takes back both. `CheckEnd` runs last, so a win by
// either side is reported.
void Game::CellClick(Action action) {
    undo_.push_back({form_.state(), {}});
    form_(CPU).setEnabled(false);
    (this->*action)();
    if (form_(CPU).value() == 1)
        ComputerMove();
    CheckEnd();
}

void Game::CPUClick() {
    // O to move first on an empty board: the computer, now playing O, opens.
    if (form_(CPU).value() == 1 && firstMark_ == 'O' && Fresh())
        ComputerOpening();
}

// After a win `Turns` reads "0" again but the cells are disabled, so an ended game does not count
// as fresh.
bool Game::Fresh() const {
    if (!started_ || form_(Turns).text() != "0")
        return false;
    for (const Cell& cell : kCells)
        if (!form_(cell).enabled() || !form_(cell).caption().empty())
            return false;
    return true;
}

bool Game::CanChooseOpponent() const {
    return form_(CPU).enabled();
}

// The news is cleared even when the choice is refused, so no earlier opening is reported. Ticking
// the box goes through CPUClick, so a fresh game where O moves first gets its opening move.
void Game::ChooseOpponent(Opponent opponent) {
    opening_.clear();
    if (!CanChooseOpponent())
        return;
    opponent_ = opponent;
    if (form_(CPU).value() != 1) {
        form_(CPU).setValue(1);
        CPUClick();
    }
}

// Any mark other than 'O' means X.
void Game::ChooseFirstMark(char mark) {
    opening_.clear();
    firstMark_ = mark == 'O' ? 'O' : 'X';
    if (!Fresh())
        return;
    form_(Counter).setCaption(firstMark_ == 'O' ? kMarkO : kMarkX);
    form_(Display).setCaption(firstMark_ == 'O' ? N_("O's Turn!") : N_("X's Turn!"));
    if (firstMark_ == 'O' && form_(CPU).value() == 1)
        ComputerOpening();
}

// A caption that is neither mark, such as a start letter or an empty caption, counts as a free
// cell.
Grid Game::CurrentBoard() const {
    Grid board;
    for (const Cell& cell : kCells) {
        const std::string& caption = form_(cell).caption();
        board[size_t(cell.index)] = caption == kMarkX ? 'X' : caption == kMarkO ? 'O' : ' ';
    }
    return board;
}

// `choices_` picks the index into `choices`, so the opponents' draws do not use `random_`, which
// is kept for the described CPU. An empty list leaves the board as it is.
void Game::PlayOneOf(const std::vector<int>& choices) {
    if (choices.empty())
        return;
    const int chosen = choices[size_t(choices_.Below(int(choices.size())))];
    (this->*ActionOf(kCells[size_t(chosen)]))();
}

// For the Stupid opponent this is the described random draw. The other opponents take the mark to
// play from `Counter`.
void Game::ComputerMove() {
    if (opponent_ == Opponent::Stupid) {
        CPUAction();
        return;
    }
    const int n = platform::TextToInteger(form_(Turns).text()).value_or(0);
    // `Bluewins` and `Redwins` set `Turns` back to "0", so a move that has just won gets no
    // answer.
    if (n == 0 || n >= 9)
        return;  // the game was just won or drawn
    const char mark = form_(Counter).caption() == kMarkX ? 'X' : 'O';
    PlayOneOf(opponent_ == Opponent::Careful ? CarefulChoices(CurrentBoard(), mark)
                                             : PerfectChoices(CurrentBoard(), mark));
}

// The CPU box is locked, as it is for a clicked move. `opening_` is set from the O-marked cell; on
// a fresh board there is only one.
void Game::ComputerOpening() {
    form_(CPU).setEnabled(false);
    switch (opponent_) {
        case Opponent::Stupid:
            B2Action();  // the centre, as ever first
            break;
        case Opponent::Careful:
            PlayOneOf(CarefulChoices(CurrentBoard(), 'O'));
            break;
        case Opponent::Perfect:
            PlayOneOf(PerfectChoices(CurrentBoard(), 'O'));
            break;
    }
    for (const Cell& cell : kCells)
        if (form_(cell).caption() == kMarkO)
            opening_ = words::Takes('O', cell);
}

// `ended_` keeps a game from being reported twice. It is cleared only by `Undo` and by a new
// Start.
void Game::CheckEnd() {
    if (ended_)
        return;
    Result result;
    if (winner_)
        result = *winner_ == 'X' ? Result::XWon : Result::OWon;
    else if (form_(Turns).text() == "9")
        result = Result::Drawn;
    else
        return;
    // The opponent is recorded only while CPU is ticked; otherwise the game was between two
    // players.
    ended_ = Outcome{result, form_(CPU).value() == 1 ? std::optional(opponent_) : std::nullopt};
    if (gameEnded_)
        gameEnded_(*ended_);
}

// Restores the whole form to how it was before the last click, so the computer's answer goes too.
// An opening played by the computer comes before any undo entry, so it cannot be taken back. An
// ended game is reported as reopened before the form is restored.
std::string Game::Undo() {
    if (undo_.empty())
        return {};
    Undoable last = std::move(undo_.back());
    undo_.pop_back();
    if (ended_) {
        const Outcome reopened = *ended_;
        ended_.reset();
        if (gameReopened_)
            gameReopened_(reopened);
    }
    winner_.reset();
    form_.restore(last.before);
    return words::TakenBack(last.marks);
}

// The table is indexed by cell index, and the assert inside checks that its order matches.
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

// Any `Counter` caption other than X's mark means O moves. The colours come from the mover's
// palette label, and the cell is disabled so it cannot be taken again.
void Game::Mark(Cell cell) {
    auto& c = form_(cell);
    auto& counter = form_(Counter);
    const char* palette;
    if (counter.caption() != kMarkX) {
        c.setCaption(kMarkO);
        palette = Redbox;
        counter.setCaption(kMarkX);
        form_(Display).setCaption(N_("X's Turn!"));
    } else {
        c.setCaption(kMarkX);
        palette = Bluebox;
        counter.setCaption(kMarkO);
        form_(Display).setCaption(N_("O's Turn!"));
    }
    c.setForeColor(form_(palette).foreColor());
    c.setBackColor(form_(palette).backColor());
    c.setEnabled(false);
    // The mark is recorded only when there is an undo entry to hold it. Marks made by an opening
    // move come right after Start clears `undo_`, so they are not recorded.
    if (!undo_.empty())
        undo_.back().marks.emplace_back(cell, c.caption()[0]);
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

// The move is marked, and `Turns` counted, before any win test runs, so a win test's reset of
// `Turns` to "0" is the last word.
void Game::CellAction(Cell cell) {
    // WinOne ... WinEight, by the line each tests.
    static constexpr Action kLineTests[] = {&Game::WinOne,   &Game::WinTwo,  &Game::WinThree,
                                            &Game::WinFour,  &Game::WinFive, &Game::WinSix,
                                            &Game::WinSeven, &Game::WinEight};
    static_assert(std::size(kLineTests) == NoLine);

    Mark(cell);
    for (Line line : kCellWinTests[cell.index]) {
        if (line == NoLine)
            break;
        // Through a variable: GCC 12's bounds check misreads the index in `this->*table[i]`.
        const Action winTest = kLineTests[line];
        (this->*winTest)();
    }
}

// Example: with "8" in `Turns` this makes 9; the display shows "CAT!" and the cells get the
// Defaultbox colours.
void Game::TurnTurnTurn() {
    const int n = platform::TextToInteger(form_(Turns).text()).value_or(0) + 1;
    if (n == 9) {
        // A ninth move that also wins is repainted by the win test that follows.
        form_(Display).setCaption(N_("CAT!"));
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

// This is called only for lines through the cell just marked, so three equal captions cannot all
// be empty: they are all X or all O.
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

// Setting `Turns` back to "0" marks the game as over for ComputerMove and ComputerDraw.
void Game::Bluewins() {
    winner_ = 'X';
    Paint(Bluebox);
    for (const Cell& cell : kCells) form_(cell).setEnabled(false);
    form_(Display).setCaption(N_("X Wins!"));
    form_(Thebutton).setCaption(N_("New Game"));
    form_(Turns).setText("0");
}

void Game::Redwins() {
    winner_ = 'O';
    Paint(Redbox);
    for (const Cell& cell : kCells) form_(cell).setEnabled(false);
    form_(Display).setCaption(N_("O Wins!"));
    form_(Thebutton).setCaption(N_("New Game"));
    form_(Turns).setText("0");
}

// `true` means stop drawing: a move was made, or there is none to make. `false` means the draw hit
// a taken cell or no cell at all.
bool Game::ComputerDraw() {
    const int n = platform::TextToInteger(form_(Turns).text()).value_or(0);
    if (n == 0 || n >= 9)
        return true;  // the game was just won or drawn
    // The number is drawn before the centre is checked, so each call uses up one value of
    // `random_`.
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

// A single call can make the move; otherwise CPUTryAgain draws again.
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
