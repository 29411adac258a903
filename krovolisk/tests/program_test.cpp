// SPDX-License-Identifier: MIT
// What goes around the naval game's window: its menus, the records of the games against the
// computer, kept between sessions, and its help.
#include "krovolisk/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "krovolisk/records.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/menus.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"

namespace krovolisk {
namespace {

using Values = std::map<std::string, std::string>;
using Row = std::vector<std::string>;

// The computer's row of the records' table: the games played to the end, the fewest shots and
// the average.
Row ComputerRow(const platform::Blocks& blocks) {
    for (const platform::Block& block : blocks)
        if (block.kind == platform::Block::Kind::CountTable && !block.table.rows.empty())
            return block.table.rows[0];
    return {};
}

std::string TextOf(const platform::Document& document) {
    return platform::AsText(document.blocks);
}

// Three games of 40, 34 and 51 shots give 3 games, 125 shots in all and 34 as the fewest, with an
// average of 125 / 3 = 41.67 shown as "41.7". Before any game, the fewest and average cells are
// empty and the note says no game has ended yet.
TEST(Records, CountTheGamesTheFewestShotsAndTheAverage) {
    platform::MemoryKeptValues kept;
    Records records(kept);
    // An empty store loads as a good, empty record rather than a damaged one.
    EXPECT_TRUE(records.load());
    EXPECT_EQ(platform::AsText(records.contents()),
              "Opponent\tGames played to the end\tFewest shots\tAverage shots\n"
              "The computer\t0\t\t\n\n"
              "No game against the computer has been played to the end yet. A game given up or "
              "abandoned is not counted.\n\n");
    EXPECT_EQ(records.average(), "");
    for (int shots : {40, 34, 51}) EXPECT_TRUE(records.add(shots));
    EXPECT_EQ(records.games(), 3);
    EXPECT_EQ(records.fewest(), 34);
    EXPECT_EQ(records.shots(), 125);
    EXPECT_EQ(records.average(), "41.7");
    EXPECT_EQ(platform::AsText(records.contents()),
              "Opponent\tGames played to the end\tFewest shots\tAverage shots\n"
              "The computer\t3\t34\t41.7\n\n"
              "Games given up or abandoned are not counted.\n\n");
    // Each add writes all three keys, so the store ends holding exactly the totals and nothing
    // more.
    EXPECT_EQ(
        kept.kept,
        (Values{{"computer/fewest", "34"}, {"computer/games", "3"}, {"computer/shots", "125"}}));
}

// Each case holds the shots of its games and the average text expected for them.
TEST(Records, AverageIsRoundedToATenthHalvesUp) {
    struct Case {
        std::vector<int> games;
        const char* average;
    };
    // 61 / 3 = 20.33 gives "20.3" and 62 / 3 = 20.67 gives "20.7". 1999 / 20 = 99.95 rounds up
    // across a whole number to "100.0", and 361 / 20 = 18.05 lies exactly on a half and goes up to
    // "18.1".
    const Case cases[] = {
        {{18}, "18.0"},
        {{18, 19}, "18.5"},
        {{20, 20, 21}, "20.3"},
        {{20, 21, 21}, "20.7"},
        {{99,  100, 100, 100, 100, 100, 100, 100, 100, 100,
          100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
         "100.0"},
        {{18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 19},
         "18.1"},  // 18.05
    };
    // A fresh store for each case keeps one case's games out of the next.
    for (const Case& c : cases) {
        platform::MemoryKeptValues kept;
        Records records(kept);
        for (int shots : c.games) records.add(shots);
        EXPECT_EQ(records.average(), c.average) << c.games.size() << " games";
    }
}

TEST(Records, AreReadBackInTheNextSession) {
    platform::MemoryKeptValues kept;
    {
        // The inner block ends this Records before the next one reads the same store, as a later
        // session would.
        Records records(kept);
        records.load();
        records.add(33);
        records.add(45);
    }
    Records next(kept);
    EXPECT_TRUE(next.load());
    EXPECT_EQ(next.games(), 2);
    EXPECT_EQ(next.fewest(), 33);
    // 33 and 45 make 78 shots over 2 games, an average of "39.0".
    EXPECT_EQ(next.average(), "39.0");
    EXPECT_FALSE(next.damaged());
}

TEST(Records, WhatCannotBeReadOrWasNotWrittenHereStartsEmptyAndIsKeptUntilTheNextGame) {
    // The cases hold, in order: a count that is not a number; a count with no shots or fewest; a
    // negative count; one game of 10 shots, below the 18 a sunk fleet takes; one game whose shots
    // and fewest differ; 250 shots over two games with 20 the fewest, leaving 230 for the other;
    // shots with no games; an extra key beside the three; and a key the records do not use.
    const Values notRecords[] = {
        {{"computer/games", "two"}, {"computer/shots", "40"}, {"computer/fewest", "20"}},
        {{"computer/games", "2"}},
        {{"computer/games", "-1"}, {"computer/shots", "0"}, {"computer/fewest", "0"}},
        {{"computer/games", "1"}, {"computer/shots", "10"}, {"computer/fewest", "10"}},
        {{"computer/games", "1"}, {"computer/shots", "40"}, {"computer/fewest", "30"}},
        {{"computer/games", "2"}, {"computer/shots", "250"}, {"computer/fewest", "20"}},
        {{"computer/games", "0"}, {"computer/shots", "5"}, {"computer/fewest", "0"}},
        {{"computer/games", "1"},
         {"computer/shots", "20"},
         {"computer/fewest", "20"},
         {"computer/wins", "1"}},
        {{"General/%00%UFFFD", "\x02"}},
    };
    for (const Values& values : notRecords) {
        platform::MemoryKeptValues kept;
        kept.kept = values;
        Records records(kept);
        // The streamed key and value only name the failing case in the test output.
        EXPECT_FALSE(records.load()) << values.begin()->first << "=" << values.begin()->second;
        EXPECT_TRUE(records.damaged());
        EXPECT_EQ(records.games(), 0);
        EXPECT_NE(platform::AsText(records.contents()).find("could not be read"),
                  std::string::npos);
        // Loading never saves, so a store that fails to load is left exactly as found.
        EXPECT_EQ(kept.saves, 0);
        EXPECT_EQ(kept.kept, values) << "left as it was";
        // Only an added game replaces the kept values, and it writes just that one 30-shot game;
        // afterwards the records are no longer damaged.
        records.add(30);
        EXPECT_EQ(
            kept.kept,
            (Values{{"computer/fewest", "30"}, {"computer/games", "1"}, {"computer/shots", "30"}}));
        EXPECT_FALSE(records.damaged());
    }

    // A store that cannot be read at all fails to load as well and is not written over.
    platform::MemoryKeptValues unreadable;
    unreadable.readable = false;
    unreadable.kept = {{"computer/games", "5"}};
    Records records(unreadable);
    EXPECT_FALSE(records.load());
    EXPECT_EQ(records.games(), 0);
    EXPECT_EQ(unreadable.saves, 0);
}

// The program with its records in memory, its messages, documents and questions recorded.
class ProgramTest : public ::testing::Test {
  protected:
    // The program reads and writes its records through kept. Watch sends its message boxes and
    // dialogs to the recorder, which the tests then inspect.
    explicit ProgramTest(std::uint64_t seed = 1) : program(kept, seed) { Watch(program); }

    void Watch(Program& p) {
        p.form().setMessageSink(&recorder);
        p.form().setDialogSink(&recorder);
    }

    // Builds the menus anew, finds the item by its path and fires it on the program's form. A path
    // naming no item returns false instead of dereferencing null.
    static bool Choose(Program& p, std::initializer_list<std::string_view> path) {
        const auto menus = p.menus();
        const platform::MenuItem* item = platform::FindItem(menus, path);
        return item != nullptr && platform::Choose(*item, p.form());
    }

    // Fires at every ship cell of the computer's fleet, after `misses` misses.
    static void SinkTheFleet(Program& p, int misses) {
        std::vector<int> ships, water;
        // A cell whose caption reads as a ship code is a ship cell; anything else is water. Misses
        // go to the first water cells in order, so a game ends after the 18 ship cells plus the
        // misses, which is how the tests below count shots. The value of misses must stay below
        // the number of water cells.
        for (int i = 0; i < kCells; ++i)
            (ShipOfCode(p.form()(control::Abox, i).caption()) >= 0 ? ships : water).push_back(i);
        for (int k = 0; k < misses; ++k) p.form().click(control::Abox, water[size_t(k)]);
        for (int cell : ships) p.form().click(control::Abox, cell);
    }

    // Declared before program, so it already exists when the constructor hands it to program;
    // members are built in declaration order.
    platform::MemoryKeptValues kept;
    platform::RecordingMessages recorder;
    Program program;
};

TEST_F(ProgramTest, TheMenusAreTheGamesWithTheirKeys) {
    const auto menus = program.menus();
    struct Entry {
        std::vector<std::string_view> path;
        platform::StandardKey standard;
        const char* keys;
    };
    // Each entry gives a menu path, the standard key the platform may bind to it, and the item's
    // own shortcut text. An empty string means the item sets none of its own.
    const Entry entries[] = {
        {{"Game", "New game for two players"}, platform::StandardKey::New, ""},
        {{"Game", "New game against the computer"}, platform::StandardKey::None, "Ctrl+Shift+N"},
        {{"Game", "Records\u2026"}, platform::StandardKey::None, ""},
        {{"Game", "Quit"}, platform::StandardKey::Quit, "Ctrl+Q"},
        {{"Help", "Keys and rules"}, platform::StandardKey::HelpContents, ""},
        {{"Help", "About"}, platform::StandardKey::None, ""},
    };
    for (const Entry& e : entries) {
        const platform::MenuItem* item = platform::FindItem(menus, e.path);
        ASSERT_NE(item, nullptr) << e.path[1];
        EXPECT_EQ(item->standardKey, e.standard) << item->text;
        EXPECT_EQ(item->keys, e.keys) << item->text;
    }
    // Quit is the only item here checked to close the window.
    EXPECT_TRUE(platform::FindItem(menus, {"Game", "Quit"})->closesWindow);
}

TEST_F(ProgramTest, ANewGameForTwoIsStart) {
    ASSERT_TRUE(Choose(program, {"Game", "New game for two players"}));
    // A fresh Game with Start! pressed gives the form to compare against, control by control.
    Game pressed;
    pressed.form().click(control::Reset);
    for (const auto& control : program.form().controls())
        EXPECT_EQ(control.caption(), pressed.form()(control.name(), control.index()).caption())
            << control.name();
    // kPlacing is the phase in which the fleets are laid before any shot.
    EXPECT_EQ(program.game().state().GuessMode, kPlacing);
}

TEST_F(ProgramTest, AGameAgainstTheComputerPlayedToTheEndIsKeptInTheRecords) {
    ASSERT_TRUE(Choose(program, {"Game", "New game against the computer"}));
    ASSERT_TRUE(program.game().AgainstComputer());
    // 12 misses plus 18 ship cells make 30 shots, so the one game is both the fewest and an
    // average of "30.0". The end of the game saves exactly once.
    SinkTheFleet(program, 12);
    EXPECT_EQ(program.form()(control::NotificationBox1).caption(), "Game over!");
    EXPECT_EQ(program.form()(control::NotificationBox2).caption(), "You did ok.");
    EXPECT_EQ(program.records().games(), 1);
    EXPECT_EQ(program.records().fewest(), 30);
    EXPECT_EQ(kept.saves, 1);

    ASSERT_TRUE(Choose(program, {"Game", "Records\u2026"}));
    ASSERT_EQ(recorder.documents.size(), 1u);
    EXPECT_EQ(recorder.documents[0].title, "Records");
    EXPECT_EQ(ComputerRow(recorder.documents[0].blocks), (Row{"The computer", "1", "30", "30.0"}));
    // Neither the end of the game nor the Records window raises a message box.
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(ProgramTest, TheRecordsAreThereAfterARestart) {
    // Opened loads the kept records, as at start-up. Games of 18 and 38 shots then give 2 games,
    // 18 as the fewest, and 56 / 2 = "28.0".
    program.Opened();
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 0);
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 20);

    // A second program on the same store, with its own seed, stands for the next session. Watch is
    // needed so its Records window reaches the recorder.
    Program restarted(kept, 2);
    Watch(restarted);
    restarted.Opened();
    // A good store loads without any message box.
    EXPECT_TRUE(recorder.shown.empty());
    ASSERT_TRUE(Choose(restarted, {"Game", "Records\u2026"}));
    ASSERT_FALSE(recorder.documents.empty());
    EXPECT_EQ(ComputerRow(recorder.documents.back().blocks),
              (Row{"The computer", "2", "18", "28.0"}));
}

TEST_F(ProgramTest, ANewGameDuringOneAgainstTheComputerGivesItUpAndTheNextBegins) {
    Choose(program, {"Game", "New game against the computer"});
    // This click is a shot, so a game against the computer is under way when a menu item is
    // chosen.
    program.form().click(control::Abox, 0);
    // Either item, chosen during such a game, only gives it up: the game left is not against the
    // computer, and a second choice is needed to begin the next game.
    for (const char* item : {"New game for two players", "New game against the computer"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(Choose(program, {"Game", item}));
        EXPECT_FALSE(program.game().AgainstComputer());
        EXPECT_EQ(program.form()(control::NotificationBox1).caption(),
                  "You gave up. Comrade Computer wins.");
        Choose(program, {"Game", "New game against the computer"});
        EXPECT_TRUE(program.game().AgainstComputer());
    }
    // The first choice gives up the computer game started in the loop, and the second starts
    // laying fleets. No game given up reaches the records or the store.
    Choose(program, {"Game", "New game for two players"});
    ASSERT_TRUE(Choose(program, {"Game", "New game for two players"}));
    EXPECT_EQ(program.game().state().GuessMode, kPlacing);
    EXPECT_EQ(program.records().games(), 0);
    EXPECT_EQ(kept.saves, 0);
}

TEST_F(ProgramTest, ResetAsksFirstAndEmptiesTheRecordsOnlyWhenTold) {
    Choose(program, {"Game", "New game against the computer"});
    // 18 ship cells plus 3 misses make one 21-shot game to reset.
    SinkTheFleet(program, 3);
    Row afterReset;
    // Runs while the Records window is open: it presses the window's one button and keeps the
    // computer's row from the blocks handed back after the press.
    recorder.whileShown = [&afterReset](platform::Document& document) {
        ASSERT_EQ(document.buttons.size(), 1u);
        EXPECT_EQ(document.buttons[0].text, "&Reset");
        document.buttons[0].press(
            [&afterReset](const platform::Blocks& blocks) { afterReset = ComputerRow(blocks); });
    };
    // The recorder answers No to the confirmation.
    recorder.answer = false;
    Choose(program, {"Game", "Records\u2026"});
    ASSERT_EQ(recorder.questions.size(), 1u);
    EXPECT_EQ(recorder.questions[0].yes, "&Reset");
    // Asked as what it is, with what it loses.
    EXPECT_TRUE(recorder.questions[0].destructive);
    // The question names how many games are lost and their figures, taken from the records
    // themselves.
    EXPECT_EQ(recorder.questions[0].text,
              "Reset the records? The one game against the computer played to the end, with the "
              "fewest shots (" +
                  platform::IntegerToText(program.records().fewest()) + ") and the average (" +
                  program.records().average() +
                  " shots), will be forgotten. This cannot be undone.");
    EXPECT_EQ(program.records().games(), 1);
    // When declined, the refreshed row still shows one game.
    EXPECT_EQ(afterReset.at(1), "1") << "declined";

    // When answered Yes, the records empty, the row loses its figures and the store is written
    // with a count of 0.
    recorder.answer = true;
    Choose(program, {"Game", "Records\u2026"});
    EXPECT_EQ(recorder.questions.size(), 2u);
    EXPECT_EQ(program.records().games(), 0);
    EXPECT_EQ(afterReset, (Row{"The computer", "0", "", ""}));
    EXPECT_EQ(kept.kept.at("computer/games"), "0");

    // With no games left, the window offers no Reset.
    recorder.whileShown = [](platform::Document& document) {
        EXPECT_TRUE(document.buttons.empty()) << "nothing to reset";
    };
    Choose(program, {"Game", "Records\u2026"});
}

TEST_F(ProgramTest, ADamagedFileIsSaidAtOnceAndReplacedOnlyWhenAGameEnds) {
    // The store cannot be read, so Opened reports it at once in a single message.
    kept.readable = false;
    kept.kept = {{"computer/games", "lots"}};
    program.Opened();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].title, "krovolisk");
    EXPECT_EQ(recorder.shown[0].text,
              "The records kept in memory could not be read. They start empty, and that file "
              "stays as it is until the next game against the computer ends.");
    // Without a Reset button, the damaged store cannot be overwritten from the Records window.
    recorder.whileShown = [](platform::Document& document) {
        EXPECT_TRUE(document.buttons.empty()) << "no Reset that would write over the file";
    };
    Choose(program, {"Game", "Records\u2026"});
    EXPECT_NE(TextOf(recorder.documents.back()).find("could not be read"), std::string::npos);
    // A game begun and then given up ends nothing, so the store keeps its contents and is never
    // saved.
    Choose(program, {"Game", "New game against the computer"});
    Choose(program, {"Game", "New game for two players"});  // given up: no game ended
    EXPECT_EQ(kept.saves, 0);
    EXPECT_EQ(kept.kept, (Values{{"computer/games", "lots"}}));

    // This choice starts the two-player game that the previous choice only cleared the way for;
    // the next choice then begins a game against the computer.
    Choose(program, {"Game", "New game for two players"});
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 1);
    // The 19-shot game replaces the damaged store with one game.
    EXPECT_EQ(kept.saves, 1);
    EXPECT_EQ(kept.kept.at("computer/games"), "1");
}

// The records hear of every game won against the computer: no second handler takes their place.
TEST_F(ProgramTest, TheRecordsHandlerCannotBeReplacedSilently) {
    // Program has already registered its handler, so a second registration throws rather than
    // replacing it.
    EXPECT_THROW(program.game().onComputerBeaten([](int) {}), std::logic_error);
}

TEST_F(ProgramTest, ARecordThatCannotBeWrittenIsSaidCountedAndWrittenWithTheNextGame) {
    // The store refuses writes. The 18-shot game is still counted in this window, and the message
    // says so.
    kept.writable = false;
    program.Opened();
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 0);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text,
              "The records could not be written to memory: No space left on device. That file "
              "stays as it was; this window still counts every game and tries again when the "
              "next one ends.");
    EXPECT_EQ(program.records().games(), 1) << "this session keeps it";
    // Nothing reached the store.
    EXPECT_TRUE(kept.kept.empty());
    // The Records window reads the file again, and still counts the game it could not write.
    ASSERT_TRUE(Choose(program, {"Game", "Records\u2026"}));
    EXPECT_EQ(ComputerRow(recorder.documents.back().blocks),
              (Row{"The computer", "1", "18", "18.0"}));

    // With writing allowed again, the next 20-shot game is written together with the one kept in
    // memory: 2 games, 38 shots, 18 as the fewest.
    kept.writable = true;
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 2);
    EXPECT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(
        kept.kept,
        (Values{{"computer/fewest", "18"}, {"computer/games", "2"}, {"computer/shots", "38"}}))
        << "both games";
}

// A reset that could not be written still comes before the games after it, though the file
// read again at their end holds the games before it.
TEST_F(ProgramTest, AResetThatCannotBeWrittenIsKeptWithTheNextGame) {
    // Games of 18 and 23 shots are saved as 2.
    for (int misses : {0, 5}) {
        Choose(program, {"Game", "New game against the computer"});
        SinkTheFleet(program, misses);
    }
    ASSERT_EQ(kept.kept.at("computer/games"), "2");
    kept.writable = false;
    // Presses Reset as soon as the Records window shows. The recorder's default answer to the
    // question goes through with the reset, as the count of 0 below shows.
    recorder.whileShown = [](platform::Document& document) {
        document.buttons[0].press([](const platform::Blocks&) {});
    };
    Choose(program, {"Game", "Records\u2026"});
    // Cleared so that the next Records window is only shown and not reset again.
    recorder.whileShown = nullptr;
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_NE(recorder.shown[0].text.find("could not be written"), std::string::npos);
    // The session's records are empty even though the store still holds 2 games.
    EXPECT_EQ(program.records().games(), 0);
    EXPECT_EQ(kept.kept.at("computer/games"), "2") << "the file as it was";
    // Reading the store again must not bring back the two games the reset dropped.
    Choose(program, {"Game", "Records\u2026"});
    EXPECT_EQ(ComputerRow(recorder.documents.back().blocks), (Row{"The computer", "0", "", ""}));

    // The 28-shot game is written with the reset in force, giving one game rather than three.
    kept.writable = true;
    Choose(program, {"Game", "New game against the computer"});
    SinkTheFleet(program, 10);
    EXPECT_EQ(
        kept.kept,
        (Values{{"computer/fewest", "28"}, {"computer/games", "1"}, {"computer/shots", "28"}}));
    // Not watched, so its loading is checked only by the count it reads.
    Program restarted(kept, 4);
    restarted.Opened();
    EXPECT_EQ(restarted.records().games(), 1);
}

// One game against the computer: its shots are the fewest, and read back as possible records.
TEST_F(ProgramTest, TheRecordsOfOneGameAreReadBackAfterARestart) {
    Choose(program, {"Game", "New game against the computer"});
    // 18 ship cells and 7 misses make one game of 25 shots, which is both the total and the
    // fewest. It reads back as a valid store with no message.
    SinkTheFleet(program, 7);
    Program restarted(kept, 2);
    Watch(restarted);
    restarted.Opened();
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_FALSE(restarted.records().damaged());
    EXPECT_EQ(restarted.records().games(), 1);
    EXPECT_EQ(restarted.records().shots(), 25);
    EXPECT_EQ(restarted.records().fewest(), 25);
}

// Two windows of the program on one file: each game is added to what the file holds when it
// ends, whatever the other window wrote since.
TEST_F(ProgramTest, TheGamesOfTwoWindowsAddUp) {
    // Both windows load the same store before any game.
    program.Opened();
    Program other(kept, 2);
    Watch(other);
    other.Opened();
    // Each pair is the window that plays and its misses. At 18 + misses per game, the shots sum to
    // 90 + 15 = 105.
    const std::pair<Program*, int> games[] = {
        {&other, 0}, {&other, 3}, {&program, 9}, {&other, 1}, {&program, 2}};
    int shots = 0;
    for (const auto& [window, misses] : games) {
        Choose(*window, {"Game", "New game against the computer"});
        SinkTheFleet(*window, misses);
        shots += 18 + misses;
    }
    EXPECT_EQ(kept.kept, (Values{{"computer/fewest", "18"},
                                 {"computer/games", "5"},
                                 {"computer/shots", platform::IntegerToText(shots)}}));
    // program played only two of the five games; its count comes from reading the store when its
    // own last game ended.
    EXPECT_EQ(program.records().games(), 5) << "each window reads the other's games at its own";
    Choose(other, {"Game", "Records\u2026"});
    EXPECT_EQ(ComputerRow(recorder.documents.back().blocks).at(1), "5");
    // No message box appeared in either window.
    EXPECT_TRUE(recorder.shown.empty());
}

// The help's rows of keys: each key with what it does, or says.
std::vector<Row> KeyRows(const platform::Document& document) {
    // The rows of every key table, in document order, joined into one list.
    std::vector<Row> rows;
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::KeyTable)
            rows.insert(rows.end(), block.table.rows.begin(), block.table.rows.end());
    return rows;
}

std::vector<std::string> Headings(const platform::Document& document) {
    // The text of each heading block, in document order.
    std::vector<std::string> headings;
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::Heading)
            headings.push_back(block.text);
    return headings;
}

bool Has(const std::vector<Row>& rows, const Row& row) {
    // Matches a whole row exactly.
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST_F(ProgramTest, HelpGivesTheRulesAndEveryKeyAndAboutTheNameVersionAndLicence) {
    // The help is checked against the program's own menus and form, so a shortcut or review key
    // added without a row in the help fails here.
    ASSERT_TRUE(Choose(program, {"Help", "Keys and rules"}));
    ASSERT_EQ(recorder.documents.size(), 1u);
    const platform::Document& document = recorder.documents[0];
    const std::string help = TextOf(document);
    EXPECT_EQ(document.title, "Krovolisk: keys and rules");
    EXPECT_EQ(Headings(document), (std::vector<std::string>{"How to play", "The fleet", "Keys",
                                                            "With a screen reader"}));
    for (const char* words :
         {"Make With War", "against the computer", "give up", "Records", "There is no undo."})
        EXPECT_NE(help.find(words), std::string::npos) << words;
    // What "Start!" does during a game against the computer, which either new game does not.
    EXPECT_NE(help.find("\"Start!\" instead abandons the game without showing them and begins "
                        "laying a fleet for two players."),
              std::string::npos);
    // Every shortcut of the menus as the window has them, the keys that open the menus and the
    // window's own keys, each with what it does.
    const std::vector<Row> keys = KeyRows(document);
    // The keys come from the menus the window actually has, not from a list in this test.
    for (const platform::MenuKey& key : platform::MenuKeys(program.WindowMenus()))
        EXPECT_TRUE(Has(keys, {key.key, key.tells})) << key.key;
    // These only need a row starting with the key; the wording is left to the help.
    for (const char* key : {"Ctrl+N", "Ctrl+Shift+N", "Ctrl+Q", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1"})
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const Row& r) {
            return r[0] == key;
        })) << key;
    for (const Row& row : std::vector<Row>{{"F10", "open the menus"},
                                           {"Alt+G", "open the Game menu"},
                                           {"Alt+V", "open the View menu"},
                                           {"Alt+H", "open the Help menu"},
                                           {"Tab and Shift+Tab", "move between the controls"},
                                           {"Arrow keys", "move across the field"},
                                           {"Escape", "close this window or a menu"}})
        EXPECT_TRUE(Has(keys, row)) << row[0];
    // Ctrl+F belongs to the help's own window, not to the game's menus.
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const Row& r) {
        return r[0] == "Ctrl+F";
    })) << "finding text in the help's own window";
    // Every review key, with what it says, as the form lists them.
    for (const platform::ReviewKey& key : program.form().reviewKeys())
        EXPECT_TRUE(Has(keys, {key.key, key.tells})) << key.key;
    // Pins the count, so a review key dropped from the form is noticed here.
    EXPECT_EQ(program.form().reviewKeys().size(), 4u);
    // The fleet, each ship with its letter and its cells.
    EXPECT_NE(help.find("Supercarrier\tS\t5\n"), std::string::npos);
    EXPECT_NE(help.find("18 cells in all."), std::string::npos);

    ASSERT_TRUE(Choose(program, {"Help", "About"}));
    // The About box arrives through the recorder's abouts, not its documents.
    ASSERT_EQ(recorder.abouts.size(), 1u);
    const platform::AboutBox& about = recorder.abouts[0];
    EXPECT_EQ(about.title, "About Krovolisk");
    EXPECT_EQ(about.name, "Krovolisk");
    EXPECT_EQ(about.icon, "org.krovolisk.krovolisk");
    // The version comes from the platform, so this check follows it without edits.
    EXPECT_EQ(about.version, "Version " + std::string(platform::ProgramVersion()));
    EXPECT_EQ(about.line,
              "A naval guessing game for two players at one screen, or for one against the "
              "computer.");
    EXPECT_EQ(about.copyright, "Copyright 2026 The Krovolisk developers.");
    // rfind from position 0 checks only that the licence text begins with these words.
    EXPECT_EQ(about.licence.rfind("Licence: MIT.", 0), 0u);
    EXPECT_FALSE(about.credits.empty());
}

}  // namespace
}  // namespace krovolisk
