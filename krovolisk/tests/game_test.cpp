// SPDX-License-Identifier: MIT
#include "krovolisk/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <set>
#include <string>
#include <vector>

#include "model/displayed_text.h"
#include "services/numbers.h"
#include "services/random.h"

namespace krovolisk {
namespace {

using platform::Control;

// One character per cell, rows A to J:
//   '.' empty, enabled      '#' empty, locked      'S'... placed ship, locked
//   '~' water (guessing)    's'... hidden ship     'X' hit (skull)    'o' miss (cross)
char CellChar(const Control& cell) {
    const std::string& caption = cell.caption();
    const std::string& font = cell.fontName();
    if (font == "Wingdings") {
        if (cell.enabled())
            return '?';
        return caption == "N" ? 'X' : caption == "\u00FB" ? 'o' : '?';
    }
    if (caption.empty())
        return cell.enabled() ? '.' : '#';
    if (caption == " ")
        return cell.enabled() && font == "Marlett" ? '~' : '?';
    if (caption.size() == 1 && caption[0] >= 'A' && caption[0] <= 'Z') {
        if (font == "Marlett")
            return cell.enabled() ? char(caption[0] - 'A' + 'a') : '?';
        return cell.enabled() ? '?' : caption[0];
    }
    return '?';
}

std::string Board(const Game& game) {
    std::string board;
    for (int i = 0; i < 100; ++i) board += CellChar(game.form()("Abox", i));
    return board;
}

// Records each message box with the field as it was while the box was up.
struct Shown {
    std::string title;
    std::string text;
    std::string board;
    int enabledOptions;
};

class FieldAtMessage final : public platform::MessageSink {
  public:
    explicit FieldAtMessage(const Game& game) : game_(game) {}
    void showMessage(const std::string& title, const std::string& text) override {
        int options = 0;
        for (const char* name :
             {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
            options += game_.form()(name).enabled() ? 1 : 0;
        shown.push_back({title, text, Board(game_), options});
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.text);
        return out;
    }
    std::vector<Shown> shown;

  private:
    const Game& game_;
};

struct Placement {
    const char* option;
    const char* pick;
    int cell;
};

// One of each ship, in both orientations.
constexpr Placement kFleet[] = {
    {"Option1", "HorizontalPick", 0},   // Supercarrier A1-A5
    {"Option3", "VerticalPick", 20},    // Krovolisk C1-F1
    {"Option2", "HorizontalPick", 22},  // Cruiser C3-C5
    {"Option4", "VerticalPick", 38},    // Destroyer D9-E9
    {"Option5", "HorizontalPick", 64},  // E-Boat G5-G6
    {"Option6", "VerticalPick", 81},    // U-Boat I2
    {"Option7", "HorizontalPick", 99},  // PT Boat J10
};

constexpr const char* kFleetBoard =
    "SSSSS....."
    ".........."
    "K.CCC....."
    "K.......D."
    "K.......D."
    "K........."
    "....EE...."
    ".........."
    ".U........"
    ".........P";

constexpr const char* kEmpty =
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    ".........."
    "..........";

// Ship cells in the order the ships are listed, and the water cells.
std::vector<int> CellsOf(const std::string& board, std::string_view letters) {
    std::vector<int> cells;
    for (char letter : letters) {
        for (int i = 0; i < 100; ++i) {
            if (board[size_t(i)] == letter)
                cells.push_back(i);
        }
    }
    return cells;
}

const std::vector<int> kShipCells = CellsOf(kFleetBoard, "SKCDEUP");
const std::vector<int> kWater = CellsOf(kFleetBoard, ".");

std::vector<std::string> Counters(const Game& game) {
    std::vector<std::string> out;
    for (int i = 0; i < 7; ++i) out.push_back(game.form()("P1Counter", i).caption());
    return out;
}

// The two notification lines.
std::pair<std::string, std::string> Lines(const char* first, const char* second) {
    return {first, second};
}

const std::vector<std::string> kFullCounters{"5", "4", "3", "2", "2", "1", "1"};

class GameTest : public ::testing::Test {
  protected:
    GameTest() { form.setMessageSink(&messages); }

    void Place(const Placement& p) {
        form.click(p.option);
        form.click(p.pick);
        form.click("Abox", p.cell);
    }
    void PlaceFleet() {
        for (const auto& p : kFleet) Place(p);
    }
    void StartGuessing() {
        form.click("Reset");
        PlaceFleet();
        ASSERT_TRUE(form.click("WarButton"));
    }
    void Shoot(int cell) { ASSERT_TRUE(form.click("Abox", cell)) << "cell " << cell; }
    std::pair<std::string, std::string> Notices() const {
        return {form("NotificationBox1").caption(), form("NotificationBox2").caption()};
    }
    // Whatever a player can see or hear of an enabled cell, it is never a ship's letter.
    void ExpectNoLetterShows() const {
        for (int i = 0; i < 100; ++i) {
            const auto& cell = form("Abox", i);
            if (!cell.enabled())
                continue;
            EXPECT_EQ(platform::DisplayedText(cell), "") << "cell " << i;
            EXPECT_EQ(form.description(cell), "empty") << "cell " << i;
        }
    }

    Game game;
    platform::Form& form = game.form();
    FieldAtMessage messages{game};
};

TEST_F(GameTest, BeforeTheFirstStartOnlyStartHelpAndTheInformationLabelsRespond) {
    std::set<std::string> responding;
    for (const auto& c : form.controls()) {
        if (c.enabled() && c.visible() && form.answersClick(c.name()))
            responding.insert(c.name());
    }
    const std::set<std::string> expected{
        "Reset",   "HelpButton", "YourCarrier", "YourKrovolisk", "YourCruiser",
        "YourD1",  "YourD2",     "YourS1",      "YourS2",        "Label38",
        "Label39", "Picture1",   "Turncounter"};
    EXPECT_EQ(responding, expected);
    EXPECT_EQ(Board(game), std::string(100, '#'));
    EXPECT_FALSE(form.click("VerticalPick"));
    EXPECT_FALSE(form.click("Option1"));
    EXPECT_FALSE(form.click("Abox", 0));
}

TEST_F(GameTest, StartClearsAndOpensTheFieldForPlacement) {
    form.click("Reset");
    EXPECT_EQ(Board(game), kEmpty);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(form("Abox", i).fontName(), "Arial Unicode MS");
    for (const char* name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                             "Option7", "VerticalPick", "HorizontalPick"})
        EXPECT_TRUE(form(name).enabled()) << name;
    EXPECT_FALSE(form("WarButton").enabled());
    EXPECT_EQ(Notices(), Lines("Prepare for krovolisk battle!", "Select ships to place."));
    EXPECT_EQ(form("Turncounter").caption(), "0");
    EXPECT_EQ(Counters(game), kFullCounters);
    EXPECT_TRUE(messages.shown.empty());
}

// Start! in the middle of a game: the field, the shot count and the counters start afresh;
// the selected ship, its orientation and the last cells, check and hit are kept.
TEST_F(GameTest, StartDuringGuessingResetsThePhaseButKeepsTheSelection) {
    StartGuessing();
    for (int cell : {0, 1, 2, 3, 4, 20, 9}) Shoot(cell);  // sinks S, hits K, misses
    form.click("HelpButton");
    const GameState before = game.state();
    ASSERT_EQ(before.ShotCount, 7);
    ASSERT_EQ(before.GuessMode, 1);

    form.click("Reset");
    const GameState& after = game.state();
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(form("Turncounter").caption(), "0");
    EXPECT_EQ(after.ShotCount, 0);
    EXPECT_EQ(after.GuessMode, 0);
    EXPECT_EQ(after.PlaceArmed, 0);
    EXPECT_FALSE(form("WarButton").enabled());
    EXPECT_TRUE(form("VerticalPick").enabled());
    EXPECT_TRUE(form("HorizontalPick").enabled());
    EXPECT_TRUE(form("Option1").enabled());

    EXPECT_EQ(after.ShipSpan, before.ShipSpan);
    EXPECT_EQ(after.ShipLetter, "P");
    EXPECT_EQ(after.HorizontalFlag, "True");
    EXPECT_EQ(after.StartCell, 9);
    EXPECT_EQ(after.EndCell, before.EndCell);
    EXPECT_EQ(after.FitResult, "Pass");
    EXPECT_EQ(after.HitLetter, "K");
    EXPECT_EQ(after.TipNumber, before.TipNumber);
    EXPECT_EQ(form("Option7").value(), 1) << "the last selected ship stays selected";
}

TEST_F(GameTest, AbandonedGameNoLongerLeavesLowCountersForTheNextOne) {
    StartGuessing();
    for (int cell : {0, 1, 2, 3, 4, 20}) Shoot(cell);
    ASSERT_EQ(Counters(game), (std::vector<std::string>{"0", "3", "3", "2", "2", "1", "1"}));
    StartGuessing();
    EXPECT_EQ(Counters(game), kFullCounters);
    for (size_t i = 0; i + 1 < kShipCells.size(); ++i) Shoot(kShipCells[i]);
    EXPECT_NE(Notices().first, "Game over!") << "one ship cell is still afloat";
    Shoot(kShipCells.back());
    EXPECT_EQ(Notices(), Lines("Game over!", "You did well."));
}

TEST_F(GameTest, SelectingAShipSetsItsSpanAndLetterAndSaysSo) {
    struct Case {
        const char* option;
        int span;
        const char* letter;
        const char* notice;
    };
    const Case cases[] = {
        {"Option1", 4, "S", "Supercarrier Selected."}, {"Option3", 3, "K", "Krovolisk Selected."},
        {"Option2", 2, "C", "Cruiser Selected."},      {"Option4", 1, "D", "Destroyer Selected."},
        {"Option5", 1, "E", "E-Boat Selected."},       {"Option6", 0, "U", "U-Boat Selected."},
        {"Option7", 0, "P", "PT Boat Selected."},
    };
    form.click("Reset");
    for (const auto& c : cases) {
        ASSERT_TRUE(form.click(c.option));
        EXPECT_EQ(game.state().ShipSpan, c.span) << c.option;
        EXPECT_EQ(game.state().ShipLetter, c.letter);
        EXPECT_EQ(Notices(), Lines(c.notice, "Choose angle and place."));
        EXPECT_EQ(form(c.option).value(), 1);
    }
}

TEST_F(GameTest, PlacingTheFleetInBothOrientationsOpensTheWar) {
    form.click("Reset");
    for (const auto& p : kFleet) {
        EXPECT_FALSE(form("WarButton").enabled());
        Place(p);
        EXPECT_FALSE(form(p.option).enabled()) << p.option << " is on the field";
        EXPECT_EQ(game.state().PlaceArmed, 0);
    }
    EXPECT_EQ(Board(game), kFleetBoard);
    EXPECT_TRUE(form("WarButton").enabled());
    EXPECT_EQ(Notices(), Lines("All ships placed.", "Prepare for guessing action!"));
    EXPECT_TRUE(messages.shown.empty());
}

// One ship beside an E-Boat at F1-F2: the cells it lands on, or the refusal shown after the
// field was wiped.
struct PlacementCase {
    Placement placement;
    std::vector<int> cells;  // empty when refused
    const char* refusal;
};

constexpr const char* kRestart = "Good job douche. The game will restart now.";

const PlacementCase kPlacements[] = {
    {{"Option1", "VerticalPick", 55}, {55, 65, 75, 85, 95}, nullptr},
    {{"Option1", "VerticalPick", 60}, {}, kRestart},
    {{"Option3", "VerticalPick", 69}, {69, 79, 89, 99}, nullptr},
    {{"Option3", "VerticalPick", 70}, {}, kRestart},
    {{"Option2", "HorizontalPick", 7}, {7, 8, 9}, nullptr},
    {{"Option2", "HorizontalPick", 8}, {}, kRestart},
    {{"Option1", "HorizontalPick", 95}, {95, 96, 97, 98, 99}, nullptr},
    {{"Option1", "HorizontalPick", 96}, {}, kRestart},
    {{"Option4", "HorizontalPick", 19}, {}, kRestart},
    {{"Option6", "VerticalPick", 99}, {99}, nullptr},
    {{"Option7", "HorizontalPick", 0}, {0}, nullptr},
};

TEST_F(GameTest, PlacementLaysTheShipOrRefusesAfterWipingTheField) {
    for (const auto& c : kPlacements) {
        SCOPED_TRACE(std::string(c.placement.option) + " " + c.placement.pick + " " +
                     std::to_string(c.placement.cell));
        form.click("Reset");
        Place({"Option5", "HorizontalPick", 50});  // something for a refusal to wipe
        messages.shown.clear();
        Place(c.placement);
        if (c.refusal == nullptr) {
            std::string expected = kEmpty;
            expected.replace(50, 2, "EE");
            for (int cell : c.cells) expected[size_t(cell)] = game.state().ShipLetter[0];
            EXPECT_EQ(Board(game), expected);
            EXPECT_EQ(game.state().EndCell, c.cells.back());
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].title, "krovolisk");
            EXPECT_EQ(messages.shown[0].text, c.refusal);
            EXPECT_EQ(messages.shown[0].board, kEmpty) << "the field is wiped before the box";
            EXPECT_EQ(messages.shown[0].enabledOptions, 7);
            EXPECT_EQ(Board(game), kEmpty);
        }
    }
}

TEST_F(GameTest, VerticalPlacementStepsTenCellsAndKeepsTheSpan) {
    form.click("Reset");
    Place({"Option1", "VerticalPick", 55});
    EXPECT_EQ(game.state().StartCell, 55);
    EXPECT_EQ(game.state().EndCell, 95);
    EXPECT_EQ(game.state().ShipSpan, 4);
    EXPECT_EQ(game.state().HorizontalFlag, "False");
}

TEST_F(GameTest, CrossingAPlacedShipWipesTheFieldButKeepsTheSelection) {
    form.click("Reset");
    Place({"Option1", "HorizontalPick", 20});
    Place({"Option3", "VerticalPick", 2});  // free start, but 22 is taken
    ASSERT_EQ(messages.texts(),
              std::vector<std::string>{"Good one, maestro. The game will reset now."});
    EXPECT_EQ(messages.shown[0].board, kEmpty);
    EXPECT_EQ(messages.shown[0].enabledOptions, 7);
    EXPECT_EQ(game.state().FitResult, "Fail");
    EXPECT_EQ(game.state().ShipLetter, "K");
    EXPECT_EQ(game.state().ShipSpan, 3);
    EXPECT_EQ(game.state().HorizontalFlag, "False");
    EXPECT_EQ(form("Option3").value(), 1);
    EXPECT_EQ(Notices(), Lines("Prepare for krovolisk battle!", "Select ships to place."));
    // The same ship is laid again after choosing an orientation once more.
    form.click("VerticalPick");
    form.click("Abox", 2);
    EXPECT_EQ(form("Abox", 32).caption(), "K");
}

TEST_F(GameTest, CellClickWithoutAnOrientationLaysNothing) {
    form.click("Reset");
    form.click("Option2");
    EXPECT_TRUE(form.click("Abox", 44));
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(game.state().StartCell, 44);
}

// --- mended placement faults ---

TEST_F(GameTest, OrientationForOneShipThenSelectingAnotherNoLongerSkipsTheFirst) {
    form.click("Reset");
    form.click("Option1");
    form.click("VerticalPick");
    EXPECT_TRUE(form("Option1").enabled()) << "choosing an orientation does not use the ship";
    form.click("Option3");
    form.click("Abox", 20);  // the armed click lays the ship selected now
    EXPECT_EQ(form("Abox", 50).caption(), "K");
    EXPECT_TRUE(form("Option1").enabled());
    EXPECT_FALSE(form("Option3").enabled());
    for (const auto& p : kFleet) {
        if (std::string(p.option) != "Option1" && std::string(p.option) != "Option3")
            Place(p);
    }
    EXPECT_FALSE(form("WarButton").enabled()) << "the Supercarrier is not on the field yet";
    Place(kFleet[0]);
    EXPECT_TRUE(form("WarButton").enabled());
    EXPECT_EQ(Board(game), kFleetBoard);
}

TEST_F(GameTest, OrientationAfterAShipIsPlacedNoLongerLaysASecondCopy) {
    form.click("Reset");
    PlaceFleet();
    for (const char* pick : {"HorizontalPick", "VerticalPick"}) {
        form.click(pick);
        EXPECT_EQ(game.state().PlaceArmed, 0);
        form.click("Abox", 77);
        EXPECT_EQ(Board(game), kFleetBoard);
        EXPECT_EQ(game.state().HorizontalFlag, "True") << "a refused press changes nothing";
    }
    // ...so the game can still end.
    form.click("WarButton");
    for (int cell : kShipCells) Shoot(cell);
    EXPECT_EQ(Notices(), Lines("Game over!", "You did well."));
}

TEST_F(GameTest, OrientationBeforeAnyShipIsChosenNoLongerLocksALetterlessCell) {
    form.click("Reset");
    form.click("VerticalPick");
    form.click("Abox", 5);
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(game.state().PlaceArmed, 0);
    EXPECT_EQ(game.state().HorizontalFlag, "");
}

TEST_F(GameTest, StrayVerticalClickNoLongerLengthensTheNextShip) {
    form.click("Reset");
    Place({"Option1", "VerticalPick", 9});  // leaves vertical mode on
    form.click("Option3");
    form.click("Abox", 60);  // stray click before choosing the orientation
    form.click("Abox", 61);
    EXPECT_EQ(game.state().ShipSpan, 3);
    form.click("VerticalPick");
    form.click("Abox", 20);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(game.state().ShipSpan, 3);
    EXPECT_EQ(game.state().EndCell, 50);
    EXPECT_EQ(Board(game),
              ".........S"
              ".........S"
              "K........S"
              "K........S"
              "K........S"
              "K........."
              ".........."
              ".........."
              ".........."
              "..........");
}

TEST_F(GameTest, HorizontalShipNoLongerBendsIntoTheNextRow) {
    form.click("Reset");
    Place({"Option2", "HorizontalPick", 8});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kRestart});
    EXPECT_EQ(messages.shown[0].board, kEmpty);
    EXPECT_EQ(form("Abox", 10).caption(), "");
}

// --- shooting ---

TEST_F(GameTest, MakeWithWarHidesTheFleetAndOpensTheField) {
    StartGuessing();
    EXPECT_EQ(Board(game),
              "sssss~~~~~"
              "~~~~~~~~~~"
              "k~ccc~~~~~"
              "k~~~~~~~d~"
              "k~~~~~~~d~"
              "k~~~~~~~~~"
              "~~~~ee~~~~"
              "~~~~~~~~~~"
              "~u~~~~~~~~"
              "~~~~~~~~~p");
    EXPECT_EQ(Notices(), Lines("Go get someone else to guess.", "Or something..."));
    EXPECT_EQ(game.state().GuessMode, 1);
    for (const char* name : {"WarButton", "VerticalPick", "HorizontalPick"})
        EXPECT_FALSE(form(name).enabled()) << name;
    ExpectNoLetterShows();
}

TEST_F(GameTest, ShotsAreCountedAndMarkedAsHitOrMiss) {
    StartGuessing();
    Shoot(10);
    EXPECT_EQ(Notices(), Lines("A Miss!", "lol"));
    EXPECT_EQ(form("Turncounter").caption(), "1");
    Shoot(22);
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
    EXPECT_EQ(form("Turncounter").caption(), "2");
    EXPECT_EQ(game.state().HitLetter, "C");
    EXPECT_EQ(game.state().StartCell, 22);
    EXPECT_EQ(Counters(game), (std::vector<std::string>{"5", "4", "2", "2", "2", "1", "1"}));
    EXPECT_EQ(Board(game).substr(10, 20), "o~~~~~~~~~k~Xcc~~~~~");
    EXPECT_FALSE(form.click("Abox", 22)) << "a cell is shot once";
    EXPECT_EQ(game.state().ShotCount, 2);
    EXPECT_EQ(form.description(form("Abox", 10)), "miss");
    EXPECT_EQ(form.description(form("Abox", 22)), "hit");
    EXPECT_EQ(platform::DisplayedText(form("Abox", 10)), "\u2716");
    EXPECT_EQ(platform::DisplayedText(form("Abox", 22)), "\u2620");
    ExpectNoLetterShows();
}

TEST_F(GameTest, SinkingEachShipAnnouncesIt) {
    struct Case {
        char letter;
        int counter;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {'S', 0, "Supercarrier sunk!", "Oops."},
        {'K', 1, "Krovolisk sunk!", "lol, Russian pun"},
        {'C', 2, "Cruiser sunk!", "Oops."},
        {'D', 3, "Destroyer sunk!", "Oops."},
        {'E', 4, "E-Boat sunk!", "Oops."},
        {'U', 5, "U-Boat sunk!", "It was already under water."},
        {'P', 6, "PT Boat sunk!", "I guess."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        StartGuessing();
        const auto cells = CellsOf(kFleetBoard, std::string(1, c.letter));
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            Shoot(cells[i]);
            EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
        }
        Shoot(cells.back());
        EXPECT_EQ(Notices(), Lines(c.first, c.second));
        EXPECT_EQ(form("P1Counter", c.counter).caption(), "0");
        Shoot(kWater[0]);
        EXPECT_EQ(Notices(), Lines("A Miss!", "lol"));
    }
}

TEST_F(GameTest, AlreadySunkShipsNoLongerAnnouncedOnEveryLaterHit) {
    StartGuessing();
    for (int cell : {0, 1, 2, 3, 4, 99}) Shoot(cell);  // Supercarrier and PT Boat down
    EXPECT_EQ(Notices(), Lines("PT Boat sunk!", "I guess."));
    Shoot(22);  // a Cruiser cell; the Cruiser stays afloat
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
    Shoot(20);
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
}

// Whole games: misses first, then every ship cell; the last hit ends the game.
struct RatingCase {
    int misses;
    const char* rating;
};

const RatingCase kRatings[] = {
    {0, "You did well."}, {11, "You did well."}, {12, "You did ok."},
    {41, "You did ok."},  {42, "You sucked!"},   {81, "You sucked!"},
};

TEST_F(GameTest, WholeGamesAreRatedByTheirShots) {
    for (const auto& c : kRatings) {
        SCOPED_TRACE(c.misses + 18);
        StartGuessing();
        for (int i = 0; i < c.misses; ++i) Shoot(kWater[size_t(i)]);
        for (size_t i = 0; i < kShipCells.size(); ++i) {
            EXPECT_NE(Notices().first, "Game over!");
            Shoot(kShipCells[i]);
            ExpectNoLetterShows();
        }
        EXPECT_EQ(form("Turncounter").caption(), platform::IntegerToText(c.misses + 18));
        EXPECT_EQ(Notices(), Lines("Game over!", c.rating));
        EXPECT_EQ(Counters(game), kFullCounters);
        // Shot marks stay, the unshot water goes blank, and nothing more can be clicked.
        std::string expected(100, '#');
        for (int i = 0; i < c.misses; ++i) expected[size_t(kWater[size_t(i)])] = 'o';
        for (int cell : kShipCells) expected[size_t(cell)] = 'X';
        EXPECT_EQ(Board(game), expected);
        EXPECT_FALSE(form.click("Abox", kWater.back()));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(GameTest, GameEndingOnTheHundredthShotIsStillRated) {
    StartGuessing();
    for (int cell : kWater) Shoot(cell);
    for (int cell : kShipCells) Shoot(cell);
    EXPECT_EQ(form("Turncounter").caption(), "100");
    EXPECT_EQ(Notices(), Lines("Game over!", "You sucked!"));
    std::string expected(100, 'o');
    for (int cell : kShipCells) expected[size_t(cell)] = 'X';
    EXPECT_EQ(Board(game), expected);
}

TEST_F(GameTest, GameOverRatesFewerThanEighteenShotsAsCheating) {
    // With every ship laid exactly once no real game ends this early; the procedure still knows
    // the rating.
    StartGuessing();
    for (int cell : {0, 1, 2}) Shoot(cell);
    game.GameOver();
    EXPECT_EQ(Notices(), Lines("Game over!", "You cheated!"));
}

TEST_F(GameTest, StartAfterGameOverBeginsANewGame) {
    StartGuessing();
    for (int cell : kShipCells) Shoot(cell);
    ASSERT_EQ(Notices().first, "Game over!");
    StartGuessing();
    EXPECT_EQ(game.state().ShotCount, 0);
    Shoot(kWater[0]);
    EXPECT_EQ(form("Turncounter").caption(), "1");
}

// --- accessible descriptions ---

TEST_F(GameTest, CellDescriptionsSayWhatASightedPlayerSees) {
    const auto describe = [&](int cell) {
        return form.description(form("Abox", cell));
    };
    EXPECT_EQ(describe(0), "empty");
    form.click("Reset");
    Place(kFleet[0]);
    EXPECT_EQ(describe(0), "S") << "a placed ship shows greyed on its locked cell";
    EXPECT_EQ(describe(5), "empty");
    EXPECT_EQ(form.description(form("Reset")), "");
    PlaceFleet();
    form.click("WarButton");
    EXPECT_EQ(describe(0), "empty") << "never the hidden letter";
    Shoot(0);
    Shoot(5);
    EXPECT_EQ(describe(0), "hit");
    EXPECT_EQ(describe(5), "miss");
    ExpectNoLetterShows();
}

// --- tips and information messages ---

const char* const kTips[] = {
    "Tips: If something messes up, hit reset or repeat the function.",
    "Tips: In Soviet Russia, help needs you.",
    "Tips: It's zhelvonik.  It means Krovolisk and Battleship.",
    "Tips: You won't read anything useful here.",
    "Tips: You forgot Poland.",
    "Tips: Help?  Who needs help?",
    "Tips: lol, no one is ever going to read this but I'm wasting my time on it anyways.",
    "Tips: Battleship isn't a series of tubes.",
    "Tips: [insert stupid inside joke]",
    "Tips: This is the last tip.",
};

// The tips the program's unseeded sequence gives, draw by draw.
std::vector<int> ExpectedDraws(int count) {
    platform::RandomSequence sequence;
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(int(platform::RoundHalfEven(10.0 * double(sequence.NextRandom()) + 1)));
    return draws;
}

TEST_F(GameTest, HelpShowsTheTipOfEachDrawAndNothingForEleven) {
    const auto draws = ExpectedDraws(400);
    ASSERT_NE(std::find(draws.begin(), draws.end(), 11), draws.end());
    for (int tip = 1; tip <= 10; ++tip)
        ASSERT_NE(std::find(draws.begin(), draws.end(), tip), draws.end()) << tip;

    for (int draw : draws) {
        const size_t before = messages.shown.size();
        form.takeChanges();
        form.click("HelpButton");
        EXPECT_EQ(game.state().TipNumber, draw);
        if (draw == 11) {
            EXPECT_EQ(messages.shown.size(), before) << "a draw of 11 shows nothing";
        } else {
            ASSERT_EQ(messages.shown.size(), before + 1);
            EXPECT_EQ(messages.shown.back().title, "krovolisk");
            EXPECT_EQ(messages.shown.back().text, kTips[draw - 1]);
        }
        EXPECT_TRUE(form.takeChanges().empty()) << "tips change nothing on the window";
    }
}

TEST_F(GameTest, EveryLaunchShowsTheSameSeriesOfTips) {
    Game other;
    FieldAtMessage otherMessages(other);
    other.form().setMessageSink(&otherMessages);
    for (int i = 0; i < 60; ++i) {
        form.click("HelpButton");
        other.form().click("HelpButton");
        EXPECT_EQ(game.state().TipNumber, other.state().TipNumber);
    }
    EXPECT_EQ(messages.texts(), otherMessages.texts());
    EXPECT_GT(messages.shown.size(), 40u);
}

TEST_F(GameTest, InformationLabelsShowTheirMessageAndNoOtherLabelReacts) {
    struct Case {
        const char* control;
        const char* message;
    };
    const Case cases[] = {
        {"YourCarrier", "Supercarrier: A huge ship which takes up 5 squares."},
        {"YourKrovolisk", "Krovolisk: Greatest of all Russian naval vessels."},
        {"YourCruiser", "Cruiser: A speedy but medium sized ship."},
        {"YourD1", "Destroyer: A small ship with guns and stuff."},
        {"YourD2", "E-Boat: I needed a name for a small boat."},
        {"YourS1", "U-Boat: Submersibles have been used to great effect by the German navy."},
        {"YourS2", "PT Boat: I have no clue what a PT Boat is, but it's a classic."},
        {"Label39", "These are the great naval vessels represented in this crappy game."},
        {"Label38", "There may or may not be ships placed in this field."},
        {"Picture1", "You forgot Poland!"},
        {"Turncounter", "You'd click anything wouldn't you?"},
    };
    StartGuessing();  // they answer in every phase
    Shoot(0);
    const std::string board = Board(game);
    form.takeChanges();
    std::set<std::string> informative;
    for (const auto& c : cases) {
        informative.insert(c.control);
        messages.shown.clear();
        ASSERT_TRUE(form.click(c.control));
        ASSERT_EQ(messages.shown.size(), 1u) << c.control;
        EXPECT_EQ(messages.shown[0].title, "krovolisk");
        EXPECT_EQ(messages.shown[0].text, c.message);
    }
    messages.shown.clear();
    for (auto& c : form.controls()) {
        if (c.name() == "Abox" || informative.contains(c.name()))
            continue;
        if (c.kind() != platform::Kind::Label && c.kind() != platform::Kind::PictureBox)
            continue;
        form.click(c);
        EXPECT_TRUE(messages.shown.empty()) << c.name();
    }
    EXPECT_TRUE(form.takeChanges().empty());
    EXPECT_EQ(Board(game), board);
    EXPECT_EQ(game.state().ShotCount, 1);
}

}  // namespace
}  // namespace krovolisk

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // reruns under a German locale must read and write the same
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
