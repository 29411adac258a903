// SPDX-License-Identifier: MIT
// The naval game against the computer: its fleet, hidden from the first moment, and the
// player's shots, which it answers exactly as a fleet hidden by a second player.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "krovolisk/fleet.h"
#include "krovolisk/game.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/testing/placements.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"
#include "platform/services/random.h"
#include "platform/testing/recording_messages.h"

namespace krovolisk {
namespace {

using testing::CellsOf;

// Where a ship of `length` can lie from `start`, as a player lays it: a run of cells along a row
// or down a column that stays on the field. A one-cell ship lies the same either way.
bool Fits(int start, int length, bool down) {
    // Row and column come from the index, ten to a row. Start 95 is row 9, column 5, so a length-5
    // ship fits along (5 + 5 = 10) but not down (9 + 5 = 14).
    const int row = start / 10, column = start % 10;
    return down ? row + length <= 10 : column + length <= 10;
}

// Draws 100,000 fleets and asserts each is legal: every ship has exactly its length of cells in a
// straight run, and the other 82 cells are water. Each ship's first cell and direction are marked
// in seen. Afterwards the marks must equal exactly the positions a player could lay, so the
// computer neither skips such a position nor uses one a player could not.
TEST(ComputerFleet, IsLegalForEverySeedAndEveryShipComesToLieInEveryPlaceAPlayerCanLayIt) {
    // seen[ship][start][down]
    std::array<std::array<std::array<bool, 2>, kCells>, 7> seen{};
    for (std::uint64_t seed = 0; seed < 100'000; ++seed) {
        const std::string fleet = ComputerFleet(seed);
        ASSERT_EQ(fleet.size(), size_t(kCells)) << seed;
        int shipCells = 0;
        for (int s = 0; s < int(kShips.size()); ++s) {
            const Ship& ship = kShips[size_t(s)];
            const std::vector<int> cells = CellsOf(fleet, ship.code);
            ASSERT_EQ(int(cells.size()), ship.length) << ship.name << ", seed " << seed;
            ASSERT_TRUE(testing::Straight(cells)) << ship.name << ", seed " << seed;
            // This is the same reading as PlacementsOf: down only when the first two cells lie a
            // row apart, so a one-cell ship always counts as along.
            const bool down = cells.size() > 1 && cells[1] - cells[0] == 10;
            seen[size_t(s)][size_t(cells.front())][down] = true;
            shipCells += ship.length;
        }
        // Each ship's cells are counted exactly and dots fill the rest, so no other character can
        // be in the string.
        ASSERT_EQ(int(CellsOf(fleet, ".").size()), kCells - shipCells) << seed;
    }
    for (int s = 0; s < int(kShips.size()); ++s) {
        const Ship& ship = kShips[size_t(s)];
        for (int start = 0; start < kCells; ++start)
            for (bool down : {false, true}) {
                // A one-cell ship is never recorded as down, so its down entries must stay false
                // even where it would fit.
                const bool layable = Fits(start, ship.length, down) && !(ship.length == 1 && down);
                EXPECT_EQ(seen[size_t(s)][size_t(start)][down], layable)
                    << ship.name << " from " << start << (down ? " down" : " along");
            }
    }
}

TEST(ComputerFleet, TheSameSeedLaysTheSameFleetAndOthersLayOthers) {
    // The fleet depends on the seed alone, and neighbouring seeds give different fleets.
    EXPECT_EQ(ComputerFleet(12345), ComputerFleet(12345));
    EXPECT_NE(ComputerFleet(12345), ComputerFleet(12346));
}

TEST(PlacementRules, AShipMayNotLeaveTheFieldNorBendRoundARowNorCrossAnother) {
    // Down a column from 55, an end at 95 stays on the field, while an end at 100 lies past the
    // last cell, 99. Along a row, 8 to 10 runs off row A into row B, and 98 to 100 runs off the
    // field.
    EXPECT_FALSE(LeavesField(55, 95, 10));
    EXPECT_TRUE(LeavesField(60, 100, 10));
    EXPECT_FALSE(LeavesField(6, 9, 1));
    EXPECT_TRUE(LeavesField(8, 10, 1)) << "round the end of row A";
    EXPECT_TRUE(LeavesField(98, 100, 1));
    // Only cell 25 is taken. A run down column 5 from 5 to 45 crosses it, 20 to 24 stops short of
    // it, and a one-cell run on 25 itself crosses it.
    const auto taken = [](int cell) {
        return cell == 25;
    };
    EXPECT_TRUE(CrossesShip(5, 45, 10, taken));
    EXPECT_FALSE(CrossesShip(20, 24, 1, taken));
    EXPECT_TRUE(CrossesShip(25, 25, 1, taken));
}

// The fleet the computer hid, read off its cells' captions: what no person sees.
std::string HiddenFleet(const Game& game) {
    // Reads captions, which hold the ship codes even under the hiding font, into a board string
    // with '.' for water. This is the form that CellsOf and PlacementsOf read.
    std::string fleet;
    for (int i = 0; i < kCells; ++i) {
        const std::string& caption = game.form()(control::Abox, i).caption();
        fleet += ShipOfCode(caption) >= 0 ? caption[0] : '.';
    }
    return fleet;
}

TEST(AgainstTheComputer, ItsFleetIsHiddenFromTheFirstMomentAndTheFieldOpenForShots) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Game game(seed);
        game.form().click(control::Reset);
        game.form().takeChanges();
        game.NewGameAgainstComputer();
        const platform::Form& form = game.form();
        EXPECT_TRUE(game.AgainstComputer());
        EXPECT_EQ(game.state().GuessMode, kGuessing);
        // Every cell is open for a shot, yet it displays and describes nothing and stays in the
        // hiding font.
        for (int i = 0; i < kCells; ++i) {
            const auto& cell = form(control::Abox, i);
            EXPECT_TRUE(cell.enabled()) << i;
            EXPECT_EQ(cell.fontName(), kHidingFont) << i;
            EXPECT_EQ(platform::DisplayedText(cell), "") << i;
            EXPECT_EQ(form.description(cell), "empty") << i;
        }
        // The field is in the guessing font and not over, so the mid-game rules apply: 18 unhit
        // ship cells and no shot marks.
        EXPECT_TRUE(testing::BrokenRules(form).empty());
        // No ship letter was ever written where it shows: every cell the reset and the fleet
        // changed ends in the font that draws none.
        for (int id : game.form().takeChanges()) {
            const auto& control = form.controls()[size_t(id)];
            if (control.name() == control::Abox) {
                EXPECT_EQ(control.fontName(), kHidingFont);
            }
        }
        for (const auto& ship : kShips) EXPECT_FALSE(form(ship.optionButton).enabled());
        EXPECT_FALSE(form(control::VerticalPick).enabled());
        EXPECT_FALSE(form(control::HorizontalPick).enabled());
        EXPECT_FALSE(form(control::WarButton).enabled());
        EXPECT_EQ(form(control::NotificationBox1).caption(),
                  "Comrade Computer has hidden its fleet.");
        EXPECT_EQ(form(control::NotificationBox2).caption(), "No one else needed. Start guessing!");
        EXPECT_EQ(form(control::Turncounter).caption(), "0");
    }
}

// What a shot shows: every cell, the counters and the two lines.
std::vector<std::string> Shown(const platform::Form& form) {
    // Caption, font and enabled state are taken together, so two forms compare equal only if their
    // hidden captions match as well as what shows.
    std::vector<std::string> shown;
    for (const auto& control : form.controls()) {
        if (control.name() == control::Abox || control.name() == control::P1Counter ||
            control.name() == control::Turncounter || control.name() == control::NotificationBox1 ||
            control.name() == control::NotificationBox2)
            shown.push_back(control.name() + ":" + control.caption() + ":" + control.fontName() +
                            (control.enabled() ? ":open" : ":locked"));
    }
    return shown;
}

TEST(AgainstTheComputer, ThePlayerShootsAsTheSecondPlayerDoesToTheSameEndAndRating) {
    for (std::uint64_t seed : {4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        Game computer(seed);
        computer.NewGameAgainstComputer();
        const std::string fleet = HiddenFleet(computer);

        // The same fleet laid by a first player.
        Game two;
        two.form().click(control::Reset);
        for (const auto& p : testing::PlacementsOf(fleet)) {
            two.form().click(kShips[size_t(p.ship)].optionButton);
            two.form().click(p.pick);
            two.form().click(control::Abox, p.cell);
        }
        // Starting the war hands the laid fleet to the guessing phase, and the assertion confirms
        // both games hide the same board.
        two.form().click(control::WarButton);
        ASSERT_EQ(HiddenFleet(two), fleet);

        platform::SeededRandom order(seed);
        // -1 marks no win yet; a win reports its shot count, which is at least 18.
        int beaten = -1;
        computer.onComputerBeaten([&beaten](int shots) { beaten = shots; });
        std::vector<int> cells;
        for (int i = 0; i < kCells; ++i) cells.push_back(i);
        // A partial shuffle seeded like the game. Each step swaps a randomly drawn cell from the
        // first n into place n - 1 and shoots it, so no cell is shot twice. The loop stops at the
        // win or after all 100 cells.
        for (int n = kCells; n > 0 && beaten < 0; --n) {
            std::swap(cells[size_t(n - 1)], cells[size_t(order.Below(n))]);
            const int cell = cells[size_t(n - 1)];
            ASSERT_TRUE(computer.form().click(control::Abox, cell));
            ASSERT_TRUE(two.form().click(control::Abox, cell));
            // The two games must look identical after every shot, not only at the end.
            ASSERT_EQ(Shown(computer.form()), Shown(two.form())) << "after a shot at " << cell;
        }
        EXPECT_EQ(computer.form()(control::NotificationBox1).caption(), "Game over!");
        // The win reports the shot count the game kept, and the rating shown is the one for that
        // count. Afterwards the game is no longer against the computer.
        EXPECT_EQ(beaten, computer.state().ShotCount);
        EXPECT_EQ(computer.form()(control::NotificationBox2).caption(), Rating(beaten));
        EXPECT_FALSE(computer.AgainstComputer());
    }
}

TEST(AgainstTheComputer, GivingUpShowsTheShipsLeftWhereTheyLay) {
    Game game(8);
    game.NewGameAgainstComputer();
    const std::string fleet = HiddenFleet(game);
    // The first ship cell in code order, S first, gives a sure hit, and the first water cell in
    // index order gives a sure miss.
    const std::vector<int> ships = CellsOf(fleet, testing::ShipCodes());
    const int hit = ships.front();
    int miss = 0;
    while (fleet[size_t(miss)] != '.') ++miss;
    game.form().click(control::Abox, hit);
    game.form().click(control::Abox, miss);
    int beaten = 0;
    // Set after the two shots and before giving up, so any win reported by the give-up is counted.
    game.onComputerBeaten([&beaten](int) { ++beaten; });

    game.GiveUp();
    const platform::Form& form = game.form();
    EXPECT_FALSE(game.AgainstComputer());
    // After giving up, every cell is locked. The hit and the miss keep their marks, and the rest
    // show the ship codes where they lay, with water showing nothing.
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = form(control::Abox, i);
        EXPECT_FALSE(cell.enabled()) << i;
        const std::string shown = platform::DisplayedText(cell);
        if (i == hit)
            EXPECT_EQ(shown, testing::kSkull);
        else if (i == miss)
            EXPECT_EQ(shown, testing::kCross);
        else
            EXPECT_EQ(shown, fleet[size_t(i)] == '.' ? "" : std::string(1, fleet[size_t(i)])) << i;
    }
    EXPECT_EQ(form(control::NotificationBox1).caption(), "You gave up. Comrade Computer wins.");
    EXPECT_EQ(form(control::NotificationBox2).caption(), "Here is where its fleet was hiding.");
    for (int s = 0; s < int(kShips.size()); ++s)
        EXPECT_EQ(form(control::P1Counter, s).caption(),
                  platform::IntegerToText(kShips[size_t(s)].length));
    EXPECT_EQ(beaten, 0) << "a game given up is no win";

    // The cell after the miss is locked now, so the counter stays at the two shots taken.
    game.form().click(control::Abox, miss + 1);
    EXPECT_EQ(form(control::Turncounter).caption(), "2") << "no shot after giving up";
}

// Start during a game against the computer leaves exactly what Start gives a fresh game: placement
// mode with the Supercarrier's option button open.
TEST(AgainstTheComputer, StartAbandonsItForTheDescribedGameOfTwo) {
    Game game(9);
    game.NewGameAgainstComputer();
    game.form().click(control::Reset);
    EXPECT_FALSE(game.AgainstComputer());
    Game fresh;
    fresh.form().click(control::Reset);
    EXPECT_EQ(Shown(game.form()), Shown(fresh.form()));
    EXPECT_EQ(game.state().GuessMode, kPlacing);
    EXPECT_TRUE(game.form()(kShips[kSupercarrier].optionButton).enabled());
}

TEST(AgainstTheComputer, EachGameHasAFleetOfItsOwnAndTheTipsKeepTheirSeries) {
    Game game(10);
    game.NewGameAgainstComputer();
    const std::string first = HiddenFleet(game);
    game.form().click(control::Reset);
    game.NewGameAgainstComputer();
    // A second game against the computer lays a fresh fleet, not the first one again.
    EXPECT_NE(HiddenFleet(game), first);

    // The tips draw from the described sequence, which the computer's fleets leave alone.
    platform::RecordingMessages tips, fresh;
    game.form().setMessageSink(&tips);
    Game other;
    other.form().setMessageSink(&fresh);
    // Thirty help clicks on the game that laid two fleets must show the same tips as a game that
    // laid none.
    for (int i = 0; i < 30; ++i) {
        game.form().click(control::HelpButton);
        other.form().click(control::HelpButton);
    }
    EXPECT_EQ(tips.shown, fresh.shown);
    EXPECT_FALSE(tips.shown.empty());
}

}  // namespace
}  // namespace krovolisk
