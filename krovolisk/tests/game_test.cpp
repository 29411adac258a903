// SPDX-License-Identifier: MIT
#include "krovolisk/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "krovolisk/testing/placements.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"
#include "platform/services/random.h"

namespace krovolisk {
namespace {

using platform::Control;
using testing::CellsOf;
using testing::Placement;

// One character per cell, rows A to J:
//   '.' empty, enabled      '#' empty, locked      'S'... placed ship, locked
//   '~' water (guessing)    's'... hidden ship     'X' hit (skull)    'o' miss (cross)
char CellChar(const Control& cell) {
    // CellChar turns a cell's caption, font and enabled state into one character. Any combination
    // that matches no known state gives '?', so a cell left in an unexpected state makes the Board
    // comparison fail visibly.
    const std::string& caption = cell.caption();
    const std::string& font = cell.fontName();
    // A shot mark is expected on a locked cell, so an enabled cell in the shot font counts as
    // unknown, and so does a shot-font caption that is neither the hit nor the miss caption.
    if (font == kShotFont) {
        if (cell.enabled())
            return '?';
        return caption == kHit.caption ? 'X' : caption == kMiss.caption ? 'o' : '?';
    }
    if (caption.empty())
        return cell.enabled() ? '.' : '#';
    // The water caption counts as guessing water only when the cell is enabled and also uses the
    // water font.
    if (caption == kWater.caption)
        return cell.enabled() && font == kWater.font ? '~' : '?';
    // A single capital letter is a ship code. In the hiding font the cell must be enabled and is
    // shown in lower case, so 'K' becomes 'k'. In any other font it must be locked and is shown as
    // the capital itself.
    if (caption.size() == 1 && caption[0] >= 'A' && caption[0] <= 'Z') {
        if (font == kHidingFont)
            return cell.enabled() ? char(caption[0] - 'A' + 'a') : '?';
        return cell.enabled() ? '?' : caption[0];
    }
    return '?';
}

// Cells are appended in index order, so index i is row i/10 (A to J) and column i%10+1. For
// example, cell 38 is row D, column 9.
std::string Board(const Game& game) {
    std::string board;
    for (int i = 0; i < 100; ++i) board += CellChar(game.form()(control::Abox, i));
    return board;
}

// Records each message box with the field as it was while the box was up.
struct Shown {
    std::string title;
    std::string text;
    std::string board;
    int enabledOptions;
};

// Message sink that snapshots the board and the number of enabled ship option buttons inside the
// callback. Tests use it to tell whether the field was wiped before a box appeared or after it.
class FieldAtMessage final : public platform::MessageSink {
  public:
    explicit FieldAtMessage(const Game& game) : game_(game) {}
    void showMessage(const std::string& title, const std::string& text) override {
        int options = 0;
        for (const auto& ship : kShips)
            options += game_.form()(ship.optionButton).enabled() ? 1 : 0;
        shown.push_back({title, text, Board(game_), options});
    }
    // Returns the message texts in the order the boxes were shown, without their snapshots.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown) out.push_back(s.text);
        return out;
    }
    std::vector<Shown> shown;

  private:
    // Only a reference is held, so the Game must outlive the sink. In GameTest, game is declared
    // before messages, so it is built first and destroyed last.
    const Game& game_;
};

// One of each ship, in both orientations.
constexpr Placement kFleet[] = {
    {kSupercarrier, control::HorizontalPick, 0},  // Supercarrier A1-A5
    {kKrovolisk, control::VerticalPick, 20},      // Krovolisk C1-F1
    {kCruiser, control::HorizontalPick, 22},      // Cruiser C3-C5
    {kDestroyer, control::VerticalPick, 38},      // Destroyer D9-E9
    {kEBoat, control::HorizontalPick, 64},        // E-Boat G5-G6
    {kUBoat, control::VerticalPick, 81},          // U-Boat I2
    {kPTBoat, control::HorizontalPick, 99},       // PT Boat J10
};

// The board kFleet should produce, one ten-character string per row A to J. It holds 5+4+3+2+2+1+1
// = 18 ship cells.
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

// The placing-phase field after Reset: all 100 cells are blank and enabled.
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
const std::vector<int> kShipCells = CellsOf(kFleetBoard, testing::ShipCodes());
// The 100 - 18 = 82 water cells of kFleetBoard. The rating tests shoot a prefix of them as misses.
const std::vector<int> kWaterCells = CellsOf(kFleetBoard, ".");

// Reads the P1Counter array, one caption per entry of kShips, indexed by ship number.
std::vector<std::string> Counters(const Game& game) {
    std::vector<std::string> out;
    for (int i = 0; i < int(kShips.size()); ++i)
        out.push_back(game.form()(control::P1Counter, i).caption());
    return out;
}

// The two notification lines.
std::pair<std::string, std::string> Lines(const char* first, const char* second) {
    // Builds a pair of strings that can be compared directly with Notices().
    return {first, second};
}

// Each ship's cell count. It is one more than the span the selection test expects, for example
// Supercarrier span 4 gives 5 cells.
const std::vector<std::string> kFullCounters{"5", "4", "3", "2", "2", "1", "1"};

// The fixture owns one Game. form refers to the game's window, and messages records every box
// shown during a test.
class GameTest : public ::testing::Test {
  protected:
    // The sink is registered before any click, so even the first message of a test is captured.
    GameTest() { form.setMessageSink(&messages); }

    // Placement takes three clicks in a fixed order: select the ship, choose an orientation (which
    // arms the placement), then click the start cell. The cell click lays whichever ship is
    // selected at that moment.
    void Place(const Placement& p) {
        form.click(kShips[size_t(p.ship)].optionButton);
        form.click(p.pick);
        form.click(control::Abox, p.cell);
    }
    void PlaceFleet() {
        for (const auto& p : kFleet) Place(p);
    }
    // Reset comes first, so the helper also works mid-game or after game over. A failed ASSERT
    // here returns from this helper only, not from the calling test.
    void StartGuessing() {
        form.click(control::Reset);
        PlaceFleet();
        ASSERT_TRUE(form.click(control::WarButton));
    }
    // The click returns false for a cell that has already been shot, so shooting a cell twice
    // fails here.
    void Shoot(int cell) { ASSERT_TRUE(form.click(control::Abox, cell)) << "cell " << cell; }
    std::pair<std::string, std::string> Notices() const {
        return {form(control::NotificationBox1).caption(),
                form(control::NotificationBox2).caption()};
    }
    // Whatever a player can see or hear of an enabled cell, it is never a ship's letter.
    void ExpectNoLetterShows() const {
        // Both what is drawn and what form.reading reports are checked, so a hidden letter cannot
        // leak through either channel.
        for (int i = 0; i < 100; ++i) {
            const auto& cell = form(control::Abox, i);
            if (!cell.enabled())
                continue;
            EXPECT_EQ(platform::DisplayedText(cell), "") << "cell " << i;
            EXPECT_EQ(form.reading(cell), "empty") << "cell " << i;
        }
    }

    // Declaration order matters: form and messages are both initialised from game, so game must
    // come first.
    Game game;
    platform::Form& form = game.form();
    FieldAtMessage messages{game};
};

// Only enabled, visible controls that answer a click are collected. Before the first Reset these
// are Start, Help and the information labels.
TEST_F(GameTest, BeforeTheFirstStartOnlyStartHelpAndTheInformationLabelsRespond) {
    std::set<std::string_view> responding;
    for (const auto& c : form.controls()) {
        if (c.enabled() && c.visible() && form.answersClick(c.name()))
            responding.insert(c.name());
    }
    std::set<std::string_view> expected{control::Reset,    control::HelpButton,
                                        control::Label38,  control::Label39,
                                        control::Picture1, control::Turncounter};
    for (const auto& ship : kShips) expected.insert(ship.fleetLabel);
    EXPECT_EQ(responding, expected);
    // Before Reset every cell is blank and locked.
    EXPECT_EQ(Board(game), std::string(100, '#'));
    // Placement controls refuse clicks until Start.
    EXPECT_FALSE(form.click(control::VerticalPick));
    EXPECT_FALSE(form.click(kShips[kSupercarrier].optionButton));
    EXPECT_FALSE(form.click(control::Abox, 0));
}

TEST_F(GameTest, StartClearsAndOpensTheFieldForPlacement) {
    form.click(control::Reset);
    EXPECT_EQ(Board(game), kEmpty);
    // Every cell switches to the placing font, not only the blank captions.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(form(control::Abox, i).fontName(), kPlacingFont);
    for (const auto& ship : kShips) EXPECT_TRUE(form(ship.optionButton).enabled()) << ship.name;
    for (std::string_view name : {control::VerticalPick, control::HorizontalPick})
        EXPECT_TRUE(form(name).enabled()) << name;
    EXPECT_FALSE(form(control::WarButton).enabled());
    EXPECT_EQ(Notices(), Lines("Prepare for krovolisk battle!", "Select ships to place."));
    EXPECT_EQ(form(control::Turncounter).caption(), "0");
    EXPECT_EQ(Counters(game), kFullCounters);
    EXPECT_TRUE(messages.shown.empty());
}

// Start! in the middle of a game: the field, the shot count and the counters start afresh;
// the selected ship, its orientation and the last cells, check and hit are kept.
TEST_F(GameTest, StartDuringGuessingResetsThePhaseButKeepsTheSelection) {
    // Cells 0 to 4 are the Supercarrier at A1-A5, cell 20 is the Krovolisk at C1, and cell 9 (A10)
    // is water.
    StartGuessing();
    for (int cell : {0, 1, 2, 3, 4, 20, 9}) Shoot(cell);  // sinks S, hits K, misses
    // Help draws a tip, so TipNumber has a value to compare after Reset.
    form.click(control::HelpButton);
    const GameState before = game.state();
    ASSERT_EQ(before.ShotCount, 7);
    ASSERT_EQ(before.GuessMode, kGuessing);

    form.click(control::Reset);
    // Unlike the copy in before, this is a reference and reads the live state.
    const GameState& after = game.state();
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(form(control::Turncounter).caption(), "0");
    EXPECT_EQ(after.ShotCount, 0);
    EXPECT_EQ(after.GuessMode, kPlacing);
    EXPECT_EQ(after.PlaceArmed, 0);
    EXPECT_FALSE(form(control::WarButton).enabled());
    EXPECT_TRUE(form(control::VerticalPick).enabled());
    EXPECT_TRUE(form(control::HorizontalPick).enabled());
    EXPECT_TRUE(form(kShips[kSupercarrier].optionButton).enabled());

    EXPECT_EQ(after.ShipSpan, before.ShipSpan);
    // PlaceFleet laid the PT Boat last and horizontally, so the letter and the orientation flag
    // still come from it.
    EXPECT_EQ(after.ShipLetter, kShips[kPTBoat].code);
    EXPECT_EQ(after.HorizontalFlag, kHorizontal);
    // Shots also set StartCell, so it holds 9, the last cell shot, not a placement start.
    EXPECT_EQ(after.StartCell, 9);
    EXPECT_EQ(after.EndCell, before.EndCell);
    EXPECT_EQ(after.FitResult, kPass);
    // The miss at 9 leaves HitLetter as it was after the Krovolisk hit at 20.
    EXPECT_EQ(after.HitLetter, kShips[kKrovolisk].code);
    EXPECT_EQ(after.TipNumber, before.TipNumber);
    EXPECT_EQ(form(kShips[kPTBoat].optionButton).value(), 1)
        << "the last selected ship stays selected";
}

TEST_F(GameTest, StartRefillsTheCountersOfAnAbandonedGame) {
    StartGuessing();
    for (int cell : {0, 1, 2, 3, 4, 20}) Shoot(cell);
    // The Supercarrier counter is at zero and the Krovolisk counter has dropped from 4 to 3 after
    // one hit.
    ASSERT_EQ(Counters(game), (std::vector<std::string>{"0", "3", "3", "2", "2", "1", "1"}));
    StartGuessing();
    EXPECT_EQ(Counters(game), kFullCounters);
    // Every ship cell but the last is shot, so the new game must not end early because of counts
    // left over from the abandoned one.
    for (size_t i = 0; i + 1 < kShipCells.size(); ++i) Shoot(kShipCells[i]);
    EXPECT_NE(Notices().first, "Game over!") << "one ship cell is still afloat";
    Shoot(kShipCells.back());
    EXPECT_EQ(Notices(), Lines("Game over!", "You did well."));
}

// Span is the cell count minus one. EndCell is StartCell + span for horizontal ships and StartCell
// + 10 × span for vertical ones.
TEST_F(GameTest, SelectingAShipSetsItsSpanAndLetterAndSaysSo) {
    struct Case {
        int ship;
        int span;
        const char* notice;
    };
    const Case cases[] = {
        {kSupercarrier, 4, "Supercarrier Selected."},
        {kKrovolisk, 3, "Krovolisk Selected."},
        {kCruiser, 2, "Cruiser Selected."},
        {kDestroyer, 1, "Destroyer Selected."},
        {kEBoat, 1, "E-Boat Selected."},
        {kUBoat, 0, "U-Boat Selected."},
        {kPTBoat, 0, "PT Boat Selected."},
    };
    // One Reset is enough: selecting a ship does not lay it, so every option button stays enabled.
    form.click(control::Reset);
    for (const auto& c : cases) {
        const Ship& ship = kShips[size_t(c.ship)];
        ASSERT_TRUE(form.click(ship.optionButton));
        EXPECT_EQ(game.state().ShipSpan, c.span) << ship.name;
        EXPECT_EQ(game.state().ShipLetter, ship.code);
        EXPECT_EQ(Notices(), Lines(c.notice, "Choose angle and place."));
        EXPECT_EQ(form(ship.optionButton).value(), 1);
    }
}

// Each Place is checked on its own: the ship's option is disabled once it is laid, and PlaceArmed
// is back to 0. War opens only after the seventh placement.
TEST_F(GameTest, PlacingTheFleetInBothOrientationsOpensTheWar) {
    form.click(control::Reset);
    for (const auto& p : kFleet) {
        EXPECT_FALSE(form(control::WarButton).enabled());
        Place(p);
        const Ship& ship = kShips[size_t(p.ship)];
        EXPECT_FALSE(form(ship.optionButton).enabled()) << ship.name << " is on the field";
        EXPECT_EQ(game.state().PlaceArmed, 0);
    }
    EXPECT_EQ(Board(game), kFleetBoard);
    EXPECT_TRUE(form(control::WarButton).enabled());
    EXPECT_EQ(Notices(), Lines("All ships placed.", "Prepare for guessing action!"));
    EXPECT_TRUE(messages.shown.empty());
}

// One ship beside an E-Boat at F1-F2: the cells it lands on, or the refusal shown after the
// field was wiped.
struct PlacementCase {
    // The ship, orientation and start cell to try, on a field that already holds an E-Boat at
    // G1-G2.
    Placement placement;
    std::vector<int> cells;  // empty when refused
    const char* refusal;
};

// The refusal text for a ship that runs past the edge of the field.
constexpr const char* kRestart = "Good job douche. The game will restart now.";

// Each fitting start is paired with one a step further that does not fit. A vertical Supercarrier
// from 55 ends at 55+40 = 95, but from 60 it would end at 100, past cell 99. A horizontal Cruiser
// from 7 ends at 9, but from 8 it would spill onto 10, which is row B. The Destroyer from 19 would
// wrap to 20. One-cell ships fit in either corner.
const PlacementCase kPlacements[] = {
    {{kSupercarrier, control::VerticalPick, 55}, {55, 65, 75, 85, 95}, nullptr},
    {{kSupercarrier, control::VerticalPick, 60}, {}, kRestart},
    {{kKrovolisk, control::VerticalPick, 69}, {69, 79, 89, 99}, nullptr},
    {{kKrovolisk, control::VerticalPick, 70}, {}, kRestart},
    {{kCruiser, control::HorizontalPick, 7}, {7, 8, 9}, nullptr},
    {{kCruiser, control::HorizontalPick, 8}, {}, kRestart},
    {{kSupercarrier, control::HorizontalPick, 95}, {95, 96, 97, 98, 99}, nullptr},
    {{kSupercarrier, control::HorizontalPick, 96}, {}, kRestart},
    {{kDestroyer, control::HorizontalPick, 19}, {}, kRestart},
    {{kUBoat, control::VerticalPick, 99}, {99}, nullptr},
    {{kPTBoat, control::HorizontalPick, 0}, {0}, nullptr},
};

// Every case restarts with an E-Boat at 50-51, so a refusal has something to wipe. Messages are
// cleared afterwards, so only the case's own box is counted.
TEST_F(GameTest, PlacementLaysTheShipOrRefusesAfterWipingTheField) {
    for (const auto& c : kPlacements) {
        SCOPED_TRACE(std::string(kShips[size_t(c.placement.ship)].name) + " " +
                     std::string(c.placement.pick) + " " + std::to_string(c.placement.cell));
        form.click(control::Reset);
        Place({kEBoat, control::HorizontalPick, 50});  // something for a refusal to wipe
        messages.shown.clear();
        Place(c.placement);
        if (c.refusal == nullptr) {
            std::string expected = kEmpty;
            expected.replace(50, 2, "EE");
            // ShipLetter is a string, and its first character is the board letter of the ship just
            // laid.
            for (int cell : c.cells) expected[size_t(cell)] = game.state().ShipLetter[0];
            EXPECT_EQ(Board(game), expected);
            EXPECT_EQ(game.state().EndCell, c.cells.back());
            EXPECT_TRUE(messages.shown.empty());
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].title, "krovolisk");
            EXPECT_EQ(messages.shown[0].text, c.refusal);
            // The snapshot was taken while the box was up. kEmpty there, with all 7 option buttons
            // enabled, including the already laid E-Boat's, shows that the wipe happened before
            // the box appeared.
            EXPECT_EQ(messages.shown[0].board, kEmpty) << "the field is wiped before the box";
            EXPECT_EQ(messages.shown[0].enabledOptions, 7);
            EXPECT_EQ(Board(game), kEmpty);
        }
    }
}

TEST_F(GameTest, VerticalPlacementStepsTenCellsAndKeepsTheSpan) {
    form.click(control::Reset);
    Place({kSupercarrier, control::VerticalPick, 55});
    EXPECT_EQ(game.state().StartCell, 55);
    EXPECT_EQ(game.state().EndCell, 95);
    EXPECT_EQ(game.state().ShipSpan, 4);
    EXPECT_EQ(game.state().HorizontalFlag, kVertical);
}

// The Supercarrier covers 20-24. A vertical Krovolisk from 2 would cover 2, 12, 22 and 32, so it
// crosses at 22. This refusal uses a different text from the edge refusal.
TEST_F(GameTest, CrossingAPlacedShipWipesTheFieldButKeepsTheSelection) {
    form.click(control::Reset);
    Place({kSupercarrier, control::HorizontalPick, 20});
    Place({kKrovolisk, control::VerticalPick, 2});  // free start, but 22 is taken
    ASSERT_EQ(messages.texts(),
              std::vector<std::string>{"Good one, maestro. The game will reset now."});
    EXPECT_EQ(messages.shown[0].board, kEmpty);
    EXPECT_EQ(messages.shown[0].enabledOptions, 7);
    // The ship, span, orientation and option selection survive the wipe. Only FitResult records
    // the failure.
    EXPECT_EQ(game.state().FitResult, kFail);
    EXPECT_EQ(game.state().ShipLetter, kShips[kKrovolisk].code);
    EXPECT_EQ(game.state().ShipSpan, 3);
    EXPECT_EQ(game.state().HorizontalFlag, kVertical);
    EXPECT_EQ(form(kShips[kKrovolisk].optionButton).value(), 1);
    EXPECT_EQ(Notices(), Lines("Prepare for krovolisk battle!", "Select ships to place."));
    // The same ship is laid again after choosing an orientation once more.
    form.click(control::VerticalPick);
    // Re-arming with VerticalPick and clicking 2 on the wiped field lays 2, 12, 22 and 32, so the
    // last cell is D3.
    form.click(control::Abox, 2);
    EXPECT_EQ(form(control::Abox, 32).caption(), kShips[kKrovolisk].code);
}

// The cell click is accepted but only records StartCell, because no orientation has armed a
// placement.
TEST_F(GameTest, CellClickWithoutAnOrientationLaysNothing) {
    form.click(control::Reset);
    form.click(kShips[kCruiser].optionButton);
    EXPECT_TRUE(form.click(control::Abox, 44));
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(game.state().StartCell, 44);
}

// --- arming and laying ---

TEST_F(GameTest, AShipCountsAsPlacedOnlyOnceItIsLaid) {
    form.click(control::Reset);
    form.click(kShips[kSupercarrier].optionButton);
    form.click(control::VerticalPick);
    EXPECT_TRUE(form(kShips[kSupercarrier].optionButton).enabled())
        << "choosing an orientation does not use the ship";
    form.click(kShips[kKrovolisk].optionButton);
    form.click(control::Abox, 20);  // the armed click lays the ship selected now
    // Cell 50 is 20 + 3 × 10, the end of a vertical Krovolisk, so the ship selected at the cell
    // click is the one laid.
    EXPECT_EQ(form(control::Abox, 50).caption(), kShips[kKrovolisk].code);
    EXPECT_TRUE(form(kShips[kSupercarrier].optionButton).enabled());
    EXPECT_FALSE(form(kShips[kKrovolisk].optionButton).enabled());
    // The rest of the fleet is laid, leaving only the Supercarrier unplaced.
    for (const auto& p : kFleet) {
        if (p.ship != kSupercarrier && p.ship != kKrovolisk)
            Place(p);
    }
    EXPECT_FALSE(form(control::WarButton).enabled()) << "the Supercarrier is not on the field yet";
    Place(kFleet[0]);
    EXPECT_TRUE(form(control::WarButton).enabled());
    EXPECT_EQ(Board(game), kFleetBoard);
}

// After PlaceFleet the selected option is the PT Boat, which is already laid, so neither
// orientation arms anything. Cell 77 is water in kFleetBoard.
TEST_F(GameTest, OrientationArmsOnlyAShipNotYetLaid) {
    form.click(control::Reset);
    PlaceFleet();
    for (std::string_view pick : {control::HorizontalPick, control::VerticalPick}) {
        form.click(pick);
        EXPECT_EQ(game.state().PlaceArmed, 0);
        form.click(control::Abox, 77);
        EXPECT_EQ(Board(game), kFleetBoard);
        // Even the VerticalPick press leaves the flag at kHorizontal, the value from the PT Boat's
        // placement.
        EXPECT_EQ(game.state().HorizontalFlag, kHorizontal) << "a refused press changes nothing";
    }
    // The fleet is as laid, so the game ends as usual.
    form.click(control::WarButton);
    for (int cell : kShipCells) Shoot(cell);
    EXPECT_EQ(Notices(), Lines("Game over!", "You did well."));
}

// With no ship ever chosen, the orientation flag stays an empty string and the cell click lays
// nothing.
TEST_F(GameTest, OrientationBeforeAnyShipIsChosenArmsNothing) {
    form.click(control::Reset);
    form.click(control::VerticalPick);
    form.click(control::Abox, 5);
    EXPECT_EQ(Board(game), kEmpty);
    EXPECT_EQ(game.state().PlaceArmed, 0);
    EXPECT_EQ(game.state().HorizontalFlag, "");
}

// The Supercarrier at 9 covers 9, 19, 29, 39 and 49. The later clicks at 60 and 61 are not armed,
// so they only move StartCell and must leave the Krovolisk span of 3 untouched.
TEST_F(GameTest, StrayCellClicksKeepTheShipsSpan) {
    form.click(control::Reset);
    Place({kSupercarrier, control::VerticalPick, 9});  // leaves vertical mode on
    form.click(kShips[kKrovolisk].optionButton);
    form.click(control::Abox, 60);  // stray click before choosing the orientation
    form.click(control::Abox, 61);
    EXPECT_EQ(game.state().ShipSpan, 3);
    form.click(control::VerticalPick);
    form.click(control::Abox, 20);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(game.state().ShipSpan, 3);
    // 20 + 3 × 10 = 50, so the Krovolisk takes C1 to F1.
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

TEST_F(GameTest, HorizontalShipRunningPastTheEndOfItsRowIsRefused) {
    form.click(control::Reset);
    // A Cruiser from 8 would take 8, 9 and 10, and cell 10 starts row B.
    Place({kCruiser, control::HorizontalPick, 8});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kRestart});
    EXPECT_EQ(messages.shown[0].board, kEmpty);
    // Nothing was written at cell 10 before the refusal wiped the field.
    EXPECT_EQ(form(control::Abox, 10).caption(), "");
}

// --- shooting ---

TEST_F(GameTest, MakeWithWarHidesTheFleetAndOpensTheField) {
    StartGuessing();
    // Ship cells become enabled and hidden, so they appear in lower case. All other cells become
    // enabled water.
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
    EXPECT_EQ(game.state().GuessMode, kGuessing);
    // Placement and War controls are locked for the whole guessing phase.
    for (std::string_view name :
         {control::WarButton, control::VerticalPick, control::HorizontalPick})
        EXPECT_FALSE(form(name).enabled()) << name;
    ExpectNoLetterShows();
}

TEST_F(GameTest, ShotsAreCountedAndMarkedAsHitOrMiss) {
    StartGuessing();
    // Cell 10 (B1) is water and cell 22 (C3) is the Cruiser's first cell.
    Shoot(10);
    EXPECT_EQ(Notices(), Lines("A Miss!", "lol"));
    EXPECT_EQ(form(control::Turncounter).caption(), "1");
    Shoot(22);
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
    EXPECT_EQ(form(control::Turncounter).caption(), "2");
    EXPECT_EQ(game.state().HitLetter, kShips[kCruiser].code);
    EXPECT_EQ(game.state().StartCell, 22);
    // Only the Cruiser's counter drops, from 3 to 2.
    EXPECT_EQ(Counters(game), (std::vector<std::string>{"5", "4", "2", "2", "2", "1", "1"}));
    // Characters 10 to 29 cover rows B and C, showing the miss at B1 and the hit at C3.
    EXPECT_EQ(Board(game).substr(10, 20), "o~~~~~~~~~k~Xcc~~~~~");
    // The refused click adds no shot, so the count stays 2.
    EXPECT_FALSE(form.click(control::Abox, 22)) << "a cell is shot once";
    EXPECT_EQ(game.state().ShotCount, 2);
    EXPECT_EQ(form.reading(form(control::Abox, 10)), "miss");
    EXPECT_EQ(form.reading(form(control::Abox, 22)), "hit");
    // What is drawn is a symbol, while form.reading reports the words miss and hit.
    EXPECT_EQ(platform::DisplayedText(form(control::Abox, 10)), "\u2716");
    EXPECT_EQ(platform::DisplayedText(form(control::Abox, 22)), "\u2620");
    ExpectNoLetterShows();
}

// Every case starts a fresh game. All but the last cell of a ship give the plain hit notice, and
// the last gives that ship's sunk notice.
TEST_F(GameTest, SinkingEachShipAnnouncesIt) {
    struct Case {
        int ship;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {kSupercarrier, "Supercarrier sunk!", "Oops."},
        {kKrovolisk, "Krovolisk sunk!", "lol, Russian pun"},
        {kCruiser, "Cruiser sunk!", "Oops."},
        {kDestroyer, "Destroyer sunk!", "Oops."},
        {kEBoat, "E-Boat sunk!", "Oops."},
        {kUBoat, "U-Boat sunk!", "It was already under water."},
        {kPTBoat, "PT Boat sunk!", "I guess."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kShips[size_t(c.ship)].name);
        StartGuessing();
        const auto cells = CellsOf(kFleetBoard, kShips[size_t(c.ship)].code);
        for (size_t i = 0; i + 1 < cells.size(); ++i) {
            Shoot(cells[i]);
            EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
        }
        Shoot(cells.back());
        EXPECT_EQ(Notices(), Lines(c.first, c.second));
        EXPECT_EQ(form(control::P1Counter, c.ship).caption(), "0");
        // A miss afterwards must replace the sunk notice.
        Shoot(kWaterCells[0]);
        EXPECT_EQ(Notices(), Lines("A Miss!", "lol"));
    }
}

TEST_F(GameTest, AHitAnnouncesOnlyTheShipItSinks) {
    StartGuessing();
    // Cells 0 to 4 sink the Supercarrier and 99 sinks the PT Boat, so the notice names only the
    // latest sinking.
    for (int cell : {0, 1, 2, 3, 4, 99}) Shoot(cell);  // Supercarrier and PT Boat down
    EXPECT_EQ(Notices(), Lines("PT Boat sunk!", "I guess."));
    Shoot(22);  // a Cruiser cell; the Cruiser stays afloat
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
    // Cell 20 is a Krovolisk cell. A hit on a new ship still gives only the hit notice.
    Shoot(20);
    EXPECT_EQ(Notices(), Lines("A Hit!", "Way to hit something."));
}

// Whole games: misses first, then every ship cell; the last hit ends the game.
struct RatingCase {
    // The number of water cells shot before the 18 ship cells. The total shot count is misses +
    // 18.
    int misses;
    const char* rating;
};

// The totals are 18, 29, 30, 59, 60 and 99, so the rating changes between 29 and 30 shots and
// again between 59 and 60.
const RatingCase kRatings[] = {
    {0, "You did well."}, {11, "You did well."}, {12, "You did ok."},
    {41, "You did ok."},  {42, "You sucked!"},   {81, "You sucked!"},
};

TEST_F(GameTest, WholeGamesAreRatedByTheirShots) {
    for (const auto& c : kRatings) {
        // The trace shows the total number of shots for the failing case.
        SCOPED_TRACE(c.misses + 18);
        StartGuessing();
        for (int i = 0; i < c.misses; ++i) Shoot(kWaterCells[size_t(i)]);
        for (size_t i = 0; i < kShipCells.size(); ++i) {
            EXPECT_NE(Notices().first, "Game over!");
            Shoot(kShipCells[i]);
            // The check runs after every hit, including the last one that ends the game.
            ExpectNoLetterShows();
        }
        EXPECT_EQ(form(control::Turncounter).caption(), platform::IntegerToText(c.misses + 18));
        EXPECT_EQ(Notices(), Lines("Game over!", c.rating));
        // After the last ship sinks, the counters show their full values again.
        EXPECT_EQ(Counters(game), kFullCounters);
        // Shot marks stay, the unshot water goes blank, and nothing more can be clicked.
        std::string expected(100, '#');
        for (int i = 0; i < c.misses; ++i) expected[size_t(kWaterCells[size_t(i)])] = 'o';
        for (int cell : kShipCells) expected[size_t(cell)] = 'X';
        EXPECT_EQ(Board(game), expected);
        // Once the game is over, even an unshot water cell refuses a click.
        EXPECT_FALSE(form.click(control::Abox, kWaterCells.back()));
        EXPECT_TRUE(messages.shown.empty());
    }
}

// 82 misses plus 18 hits fill all 100 cells, so the count reaches "100".
TEST_F(GameTest, GameEndingOnTheHundredthShotIsRated) {
    StartGuessing();
    for (int cell : kWaterCells) Shoot(cell);
    for (int cell : kShipCells) Shoot(cell);
    EXPECT_EQ(form(control::Turncounter).caption(), "100");
    EXPECT_EQ(Notices(), Lines("Game over!", "You sucked!"));
    std::string expected(100, 'o');
    for (int cell : kShipCells) expected[size_t(cell)] = 'X';
    EXPECT_EQ(Board(game), expected);
}

// Every ship is laid exactly once, so no game ends in fewer than 18 shots; the rating still
// calls it cheating.
TEST(RatingTest, FewerThanEighteenShotsRateAsCheating) {
    // Rating is called directly, because a real game cannot end in fewer than 18 shots.
    for (int shots : {0, 3, 17}) EXPECT_EQ(Rating(shots), "You cheated!") << shots;
}

TEST_F(GameTest, StartAfterGameOverBeginsANewGame) {
    StartGuessing();
    for (int cell : kShipCells) Shoot(cell);
    ASSERT_EQ(Notices().first, "Game over!");
    StartGuessing();
    // Reset after game over brings the shot count back to zero, and the next shot counts as 1.
    EXPECT_EQ(game.state().ShotCount, 0);
    Shoot(kWaterCells[0]);
    EXPECT_EQ(form(control::Turncounter).caption(), "1");
}

// --- what cells read ---

// The review keys tell the field row by row or column by column in runs of cells that read
// alike, the fleet laid and still to lay, then afloat and sunk, and the last shot; the focused
// cell names the row and column, A1 before any.
TEST_F(GameTest, ReviewKeysTellTheFieldTheFleetAndTheShots) {
    // A negative cell means no focused cell, so review receives nullptr.
    const auto review = [&](std::string_view key, int cell = -1) {
        return form.review(key, cell < 0 ? nullptr : &form(control::Abox, cell));
    };
    EXPECT_EQ(review(review::Row), "row A: 1 to 10 empty");
    EXPECT_EQ(review(review::Fleet),
              "No ship laid. To lay: Supercarrier, Krovolisk, Cruiser, Destroyer, E-Boat, "
              "U-Boat, PT Boat.");
    EXPECT_EQ(review(review::Shots), "No shot fired yet.");
    form.click(control::Reset);
    Place(kFleet[0]);
    Place(kFleet[2]);
    // Focused cell 24 lies in row C, and cell 2 gives column 3. Runs of like cells are merged, as
    // in "6 to 10 empty".
    EXPECT_EQ(review(review::Row, 24), "row C: 1 to 2 empty, 3 to 5 C, 6 to 10 empty");
    EXPECT_EQ(review(review::Column, 2), "column 3: A S, B empty, C C, D to J empty");
    EXPECT_EQ(review(review::Fleet),
              "Laid: Supercarrier on A1 to A5, Cruiser on C3 to C5. To lay: Krovolisk, "
              "Destroyer, E-Boat, U-Boat, PT Boat.");
    StartGuessing();
    EXPECT_EQ(review(review::Row), "row A: 1 to 10 empty") << "the fleet is hidden";
    EXPECT_EQ(review(review::Column, 8), "column 9: A to J empty");
    Shoot(1);
    Shoot(11);
    // The U-Boat's single cell is 81 (I2).
    for (int cell : CellsOf(kFleetBoard, "U")) Shoot(cell);
    // Cell 1 (A2) is a Supercarrier hit and cell 11 (B2) is a miss.
    EXPECT_EQ(review(review::Row, 5), "row A: 1 empty, 2 hit, 3 to 10 empty");
    EXPECT_EQ(review(review::Column, 1), "column 2: A hit, B miss, C to H empty, I hit, J empty");
    EXPECT_EQ(review(review::Fleet),
              "Afloat: Supercarrier 5 cells, Krovolisk 4 cells, Cruiser 3 cells, Destroyer 2 "
              "cells, E-Boat 2 cells, PT Boat 1 cell. Sunk: U-Boat 1 cell.");
    EXPECT_EQ(review(review::Shots), "Last shot: I2, hit. Shots fired: 3.");
    // A plain click is used instead of Shoot, because cells 1 and 81 were already shot and refuse
    // the click, which would fail Shoot's assertion.
    for (int cell : kShipCells) form.click(control::Abox, cell);
    ASSERT_EQ(Notices().first, "Game over!");
    EXPECT_EQ(review(review::Fleet), "All ships sunk.");
    form.click(control::Reset);
    EXPECT_EQ(review(review::Shots), "No shot fired yet.");
}

TEST_F(GameTest, CellsReadWhatASightedPlayerSees) {
    // Returns what form.reading reports for a cell.
    const auto describe = [&](int cell) {
        return form.reading(form(control::Abox, cell));
    };
    EXPECT_EQ(describe(0), "empty");
    form.click(control::Reset);
    Place(kFleet[0]);
    EXPECT_EQ(describe(0), kShips[kSupercarrier].code)
        << "a placed ship shows greyed on its locked cell";
    EXPECT_EQ(describe(5), "empty");
    // A control that is not a cell reads as an empty string.
    EXPECT_EQ(form.reading(form(control::Reset)), "");
    // The Supercarrier from kFleet[0] is already laid and the rest of the fleet follows, so the
    // field ends up as kFleetBoard.
    PlaceFleet();
    form.click(control::WarButton);
    EXPECT_EQ(describe(0), "empty") << "never the hidden letter";
    Shoot(0);
    Shoot(5);
    EXPECT_EQ(describe(0), "hit");
    EXPECT_EQ(describe(5), "miss");
    ExpectNoLetterShows();
}

// --- tips and information messages ---

// The tips the program's unseeded sequence gives, draw by draw.
std::vector<int> ExpectedDraws(int count) {
    // Replays the draw with a fresh unseeded sequence: RoundHalfEven(10r + 1). For example, r =
    // 0.25 gives 3.5, which rounds to 4. The asserts below check that every value from 1 to 11
    // occurs among the draws.
    platform::RandomSequence sequence;
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(int(platform::RoundHalfEven(10.0 * double(sequence.NextRandom()) + 1)));
    return draws;
}

TEST_F(GameTest, HelpShowsTheTipOfEachDrawAndNothingForEleven) {
    // 400 draws are used so that all eleven outcomes appear, and the loop exercises every branch.
    const auto draws = ExpectedDraws(400);
    ASSERT_NE(std::find(draws.begin(), draws.end(), 11), draws.end());
    for (int tip = 1; tip <= 10; ++tip)
        ASSERT_NE(std::find(draws.begin(), draws.end(), tip), draws.end()) << tip;

    for (int draw : draws) {
        const size_t before = messages.shown.size();
        // Pending window changes are cleared first, so the check after Help sees only the changes
        // that Help made.
        form.takeChanges();
        form.click(control::HelpButton);
        EXPECT_EQ(game.state().TipNumber, draw);
        if (draw == 11) {
            EXPECT_EQ(messages.shown.size(), before) << "a draw of 11 shows nothing";
        } else {
            ASSERT_EQ(messages.shown.size(), before + 1);
            EXPECT_EQ(messages.shown.back().title, "krovolisk");
            // Tips are numbered from 1, so kTips is indexed by draw - 1.
            EXPECT_EQ(messages.shown.back().text, kTips[draw - 1]);
        }
        EXPECT_TRUE(form.takeChanges().empty()) << "tips change nothing on the window";
    }
}

TEST_F(GameTest, EveryLaunchShowsTheSameSeriesOfTips) {
    // A second Game with its own sink must draw the same TipNumbers press for press.
    Game other;
    FieldAtMessage otherMessages(other);
    other.form().setMessageSink(&otherMessages);
    for (int i = 0; i < 60; ++i) {
        form.click(control::HelpButton);
        other.form().click(control::HelpButton);
        EXPECT_EQ(game.state().TipNumber, other.state().TipNumber);
    }
    EXPECT_EQ(messages.texts(), otherMessages.texts());
    // More than 40 of the 60 presses show a box, so the texts being compared are not trivially
    // empty.
    EXPECT_GT(messages.shown.size(), 40u);
}

TEST_F(GameTest, InformationLabelsShowTheirMessageAndNoOtherLabelReacts) {
    struct Case {
        std::string_view name;
        const char* message;
    };
    const Case cases[] = {
        {kShips[kSupercarrier].fleetLabel, "Supercarrier: A huge ship which takes up 5 squares."},
        {kShips[kKrovolisk].fleetLabel, "Krovolisk: Greatest of all Russian naval vessels."},
        {kShips[kCruiser].fleetLabel, "Cruiser: A speedy but medium sized ship."},
        {kShips[kDestroyer].fleetLabel, "Destroyer: A small ship with guns and stuff."},
        {kShips[kEBoat].fleetLabel, "E-Boat: I needed a name for a small boat."},
        {kShips[kUBoat].fleetLabel,
         "U-Boat: Submersibles have been used to great effect by the German navy."},
        {kShips[kPTBoat].fleetLabel,
         "PT Boat: I have no clue what a PT Boat is, but it's a classic."},
        {control::Label39, "These are the great naval vessels represented in this crappy game."},
        {control::Label38, "There may or may not be ships placed in this field."},
        {control::Picture1, "You forgot Poland!"},
        {control::Turncounter, "You'd click anything wouldn't you?"},
    };
    StartGuessing();  // they answer in every phase
    Shoot(0);
    const std::string board = Board(game);
    // The window's pending changes are cleared, so the final check covers only the label clicks.
    form.takeChanges();
    std::set<std::string_view> informative;
    for (const auto& c : cases) {
        informative.insert(c.name);
        messages.shown.clear();
        ASSERT_TRUE(form.click(c.name));
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].title, "krovolisk");
        EXPECT_EQ(messages.shown[0].text, c.message);
    }
    messages.shown.clear();
    // Every other label or picture box is clicked, except the Abox cells, and none of them may
    // show a box.
    for (auto& c : form.controls()) {
        if (c.name() == control::Abox || informative.contains(c.name()))
            continue;
        if (c.kind() != platform::Kind::Label && c.kind() != platform::Kind::PictureBox)
            continue;
        form.click(c);
        EXPECT_TRUE(messages.shown.empty()) << c.name();
    }
    // The information clicks change nothing on the window, the board or the shot count.
    EXPECT_TRUE(form.takeChanges().empty());
    EXPECT_EQ(Board(game), board);
    EXPECT_EQ(game.state().ShotCount, 1);
}

}  // namespace
}  // namespace krovolisk
