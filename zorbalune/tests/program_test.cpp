// SPDX-License-Identifier: MIT
// What goes around three in a row's window: its menus, the records of the games played, kept
// between sessions, and its help.
#include "zorbalune/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/model/menus.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"
#include "zorbalune/records.h"
#include "zorbalune/testing/board.h"
#include "zorbalune/vocabulary.h"

namespace zorbalune {
namespace {

using Outcome = Game::Outcome;
using Result = Game::Result;
using Values = std::map<std::string, std::string>;
using Row = std::vector<std::string>;

// The row of the records' table for a kind of game ("Between two players"): won, lost, drawn.
Row RecordsRow(const platform::Document& document, std::string_view game) {
    // Only count tables are searched, and the first row whose first cell is the game's name is
    // returned, so row[0] is that name and the remaining cells are the counts as text. Empty rows
    // are skipped before row[0] is read.
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::CountTable)
            for (const Row& row : block.table.rows)
                if (!row.empty() && row[0] == game)
                    return row;
    // An empty row means no count table holds that game, so comparing it with an expected row
    // fails the check instead of reading out of range.
    return {};
}

// The help's rows of keys: each key with what it does, or says.
std::vector<Row> KeyRows(const platform::Document& document) {
    // Rows from every key table are joined in document order, so help that spreads its keys over
    // several tables is still searched as one list.
    std::vector<Row> rows;
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::KeyTable)
            rows.insert(rows.end(), block.table.rows.begin(), block.table.rows.end());
    return rows;
}

// Each test gets one Program built on in-memory kept values with the number 1. Its form's messages
// and dialogs go to one recorder, which later Programs in the same test share.
class ProgramTest : public ::testing::Test {
  protected:
    // Watch runs in the constructor body, so the recorder only catches what the program shows
    // after it has been built.
    ProgramTest() : program(kept, 1) { Watch(program); }

    // Both messages and dialogs go to the same recorder. A second Program watched here adds its
    // messages and documents to the same lists, so tests read recorder.documents.back() for the
    // latest one.
    void Watch(Program& p) {
        p.form().setMessageSink(&recorder);
        p.form().setDialogSink(&recorder);
    }
    // The menus are fetched again on each call, because checked and enabled states follow the
    // game. Choose returns false both for a missing path and when platform::Choose refuses the
    // item, as it does for the locked opponent item in TheItemsFollowTheGame.
    static bool Choose(Program& p, std::initializer_list<std::string_view> path) {
        const auto menus = p.menus();
        const platform::MenuItem* item = platform::FindItem(menus, path);
        return item != nullptr && platform::Choose(*item, p.form());
    }
    // Unlike Choose, Enabled and Checked dereference the found item without a null check, so they
    // must only be given paths that exist.
    static bool Enabled(Program& p, std::initializer_list<std::string_view> path) {
        const auto menus = p.menus();
        return platform::IsEnabled(*platform::FindItem(menus, path));
    }
    static bool Checked(Program& p, std::initializer_list<std::string_view> path) {
        const auto menus = p.menus();
        return platform::FindItem(menus, path)->checked();
    }

    // kept is declared before program, so it is built first and destroyed last. Restarted and
    // second Programs share it with program, and tests read and set its kept map, saves count and
    // writable flag directly.
    platform::MemoryKeptValues kept;
    platform::RecordingMessages recorder;
    Program program;
};

TEST_F(ProgramTest, TheMenusAreTheGamesWithTheirKeys) {
    const auto menus = program.menus();
    using platform::StandardKey;
    // ASSERT_NE inside the loop stops the test before a missing item would be dereferenced.
    const std::pair<std::vector<std::string_view>, StandardKey> keyed[] = {
        {{"Game", "New game"}, StandardKey::New},
        {{"Game", "Undo"}, StandardKey::Undo},
        {{"Game", "Quit"}, StandardKey::Quit},
        {{"Help", "Keys and rules"}, StandardKey::HelpContents},
    };
    for (const auto& [path, key] : keyed) {
        const platform::MenuItem* item = platform::FindItem(menus, path);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->standardKey, key) << item->text;
    }
    // The "New game" item presses the same control as the window's own button, so both start a
    // game the same way.
    EXPECT_EQ(platform::FindItem(menus, {"Game", "New game"})->presses, Thebutton);
    const std::vector<std::vector<std::string_view>> others = {
        {"Game", "Records\u2026"},
        {"Help", "About"},
        {"Game", "Opponent", "Stupid: the centre, then anywhere"},
        {"Game", "Opponent", "Careful: wins and blocks"},
        {"Game", "Opponent", "Perfect: never loses"},
        {"Game", "Who starts", "X"},
        {"Game", "Who starts", "O"}};
    for (const auto& path : others)
        EXPECT_NE(platform::FindItem(menus, path), nullptr) << path.back();
}

TEST_F(ProgramTest, TheItemsFollowTheGame) {
    EXPECT_TRUE(Checked(program, {"Game", "Opponent", "Stupid: the centre, then anywhere"}));
    EXPECT_TRUE(Checked(program, {"Game", "Who starts", "X"}));
    EXPECT_FALSE(Enabled(program, {"Game", "Undo"}));
    ASSERT_TRUE(Choose(program, {"Game", "Opponent", "Careful: wins and blocks"}));
    EXPECT_TRUE(Checked(program, {"Game", "Opponent", "Careful: wins and blocks"}));
    EXPECT_FALSE(Checked(program, {"Game", "Opponent", "Stupid: the centre, then anywhere"}));
    // Choosing a computer opponent ticks the form's CPU box, which reads 1.
    EXPECT_EQ(program.form()(CPU).value(), 1);

    ASSERT_TRUE(Choose(program, {"Game", "New game"}));
    EXPECT_EQ(program.form()(Display).caption(), "X's Turn!");
    program.form().click(Aone);
    EXPECT_TRUE(Enabled(program, {"Game", "Undo"}));
    // Once a move is on the board, the opponent can no longer be changed: the item is disabled and
    // Choose returns false.
    EXPECT_FALSE(Enabled(program, {"Game", "Opponent", "Perfect: never loses"}));
    EXPECT_FALSE(Choose(program, {"Game", "Opponent", "Perfect: never loses"}));

    // With the careful computer answering, undoing takes the board back to fully empty, and the
    // opponent items unlock again.
    ASSERT_TRUE(Choose(program, {"Game", "Undo"}));
    EXPECT_EQ(testing::Board(program.form()), ".../.../...");
    EXPECT_TRUE(Enabled(program, {"Game", "Opponent", "Perfect: never loses"}));

    // With a computer opponent, choosing O to start makes the computer move at once, into the
    // centre.
    ASSERT_TRUE(Choose(program, {"Game", "Who starts", "O"}));
    EXPECT_TRUE(Checked(program, {"Game", "Who starts", "O"}));
    EXPECT_EQ(testing::Board(program.form()), ".../.O./...") << "the computer opens at once";
}

// Plays a whole game against `opponent` or, without one, of two players, clicking each turn the
// first free cell of `prefer`.
void PlayToTheEnd(Program& p, std::optional<Opponent> opponent, const char* prefer) {
    // Thebutton is clicked first so every game begins on a fresh board. Without an opponent, a
    // ticked CPU box is unticked so that two players take turns.
    p.form().click(Thebutton);
    if (opponent)
        p.game().ChooseOpponent(*opponent);
    else if (p.form()(CPU).value() == 1)
        p.form().click(CPU);
    // Passes over prefer repeat until a whole pass places nothing. Each pass stops at the first
    // click that returns true, so occupied cells and a finished game end the loop. Example with
    // two players and "14253": X takes 1, O 4, X 2, O 5, X 3 and wins, and the next pass finds no
    // click accepted. The digits '1' to '9' index kCells 0 to 8.
    for (bool moved = true; moved;) {
        moved = false;
        for (const char* d = prefer; *d != '\0' && !moved; ++d)
            moved = p.form().click(kCells[size_t(*d - '1')]);
    }
}

TEST_F(ProgramTest, EveryGamePlayedToTheEndCountsAndAnUndoTakesItBack) {
    program.Opened();
    PlayToTheEnd(program, std::nullopt, "14253");      // X wins
    PlayToTheEnd(program, std::nullopt, "159287364");  // a draw
    PlayToTheEnd(program, Opponent::Perfect, "123456789");
    const Records& records = program.records();
    // The tally of two-player games reads won, lost, drawn: one X win from "14253" and one draw
    // from "159287364".
    EXPECT_EQ(records.tally({Result::XWon, std::nullopt}), (Records::Tally{1, 0, 1}));
    // Clicking the cells in order, X never beats the perfect computer, so exactly one of lost and
    // drawn holds the game.
    const Records::Tally perfect = records.tally({Result::XWon, Opponent::Perfect});
    EXPECT_EQ(perfect[0], 0) << "it never loses";
    EXPECT_EQ(perfect[1] + perfect[2], 1);

    // Undo on an ended game reopens it and takes its count back out, both in memory and in the
    // kept values. Which key drops to "0" depends on whether that game was lost or drawn. The
    // two-player counts stay as they were.
    ASSERT_TRUE(Choose(program, {"Game", "Undo"}));
    EXPECT_EQ(records.tally({Result::XWon, Opponent::Perfect}), (Records::Tally{0, 0, 0}))
        << "the game is open again";
    EXPECT_EQ(kept.kept.at(perfect[1] == 1 ? "perfect/lost" : "perfect/drawn"), "0");
    EXPECT_EQ(kept.kept.at("players/x"), "1");
    EXPECT_EQ(kept.kept.at("players/drawn"), "1");
}

TEST_F(ProgramTest, TheRecordsAreThereAfterARestartAndSaySo) {
    PlayToTheEnd(program, Opponent::Stupid, "123456789");
    PlayToTheEnd(program, Opponent::Careful, "1379");
    PlayToTheEnd(program, Opponent::Careful, "2468");

    // A second Program on the same kept values stands for a restart. Opening it must read the same
    // tallies and show no message.
    Program restarted(kept, 2);
    Watch(restarted);
    restarted.Opened();
    EXPECT_TRUE(recorder.shown.empty());
    for (Opponent o : {Opponent::Stupid, Opponent::Careful})
        EXPECT_EQ(restarted.records().tally({Result::XWon, o}),
                  program.records().tally({Result::XWon, o}));
    ASSERT_TRUE(Choose(restarted, {"Game", "Records\u2026"}));
    // Each count in the Records window's row is the tally's integer as IntegerToText gives it,
    // after the game's name.
    const Records::Tally s = program.records().tally({Result::XWon, Opponent::Stupid});
    EXPECT_EQ(recorder.documents.back().title, "Records");
    EXPECT_EQ(RecordsRow(recorder.documents.back(), "Against the stupid computer"),
              (Row{"Against the stupid computer", platform::IntegerToText(s[0]),
                   platform::IntegerToText(s[1]), platform::IntegerToText(s[2])}));
    EXPECT_EQ(RecordsRow(recorder.documents.back(), "Between two players"),
              (Row{"Between two players", "0", "0", "0"}));
}

TEST(ZorbaluneRecords, WhatWasNotWrittenHereStartsEmptyAndIsKeptUntilTheNextGameEnds) {
    platform::MemoryKeptValues kept;
    kept.kept = {{"stupid/won", "1"}};  // eleven counts missing
    Program program(kept, 3);
    platform::RecordingMessages recorder;
    program.form().setMessageSink(&recorder);
    program.form().setDialogSink(&recorder);
    program.Opened();
    // Missing counts make opening show exactly one message, under the program's name, and mark the
    // records damaged. Nothing is written until a game ends (saves stays 0).
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].title, "zorbalune");
    EXPECT_NE(recorder.shown[0].text.find("could not be read"), std::string::npos);
    EXPECT_TRUE(program.records().damaged());
    EXPECT_EQ(kept.saves, 0);

    program.form().click(Thebutton);
    ASSERT_TRUE(testing::Play(program.game(), "14253"));
    // The first game that ends saves once and writes all twelve keys. The stray "stupid/won" value
    // is replaced by 0 rather than kept, because damaged records start from empty.
    EXPECT_EQ(kept.saves, 1);
    EXPECT_EQ(kept.kept.size(), 12u);
    EXPECT_EQ(kept.kept.at("players/x"), "1");
    EXPECT_EQ(kept.kept.at("stupid/won"), "0");
}

TEST(ZorbaluneRecords, CountsThatAreNoCountsAreDamage) {
    // Each of these five texts, written over one key of an otherwise full set, makes load fail and
    // leaves the records empty.
    for (const char* bad : {"-1", "x", "01", "", "1000001"}) {
        platform::MemoryKeptValues kept;
        // The records are written through one object and read back through a new one, so the bad
        // value is only met at load.
        Records written(kept);
        written.add({Result::Drawn, std::nullopt});
        kept.kept["careful/lost"] = bad;
        Records records(kept);
        EXPECT_FALSE(records.load()) << bad;
        EXPECT_TRUE(records.empty());
    }
}

// The records hear of every game that ends or opens again: no second handler takes their place.
TEST_F(ProgramTest, TheRecordsHandlersCannotBeReplacedSilently) {
    // Program has already set both handlers, so setting another throws std::logic_error instead of
    // quietly cutting the records off from game ends and reopenings.
    EXPECT_THROW(program.game().onGameEnded([](const Outcome&) {}), std::logic_error);
    EXPECT_THROW(program.game().onGameReopened([](const Outcome&) {}), std::logic_error);
}

TEST_F(ProgramTest, ResetAsksFirst) {
    PlayToTheEnd(program, std::nullopt, "14253");
    // While the Records document is shown, its single button is pressed. recorder.answer then
    // decides the question that pressing it asks.
    recorder.whileShown = [](platform::Document& d) {
        ASSERT_EQ(d.buttons.size(), 1u);
        d.buttons[0].press([](const platform::Blocks&) {});
    };
    // With the answer no, the records stay.
    recorder.answer = false;
    Choose(program, {"Game", "Records\u2026"});
    EXPECT_FALSE(program.records().empty());
    // Asked as what it is, with what it loses.
    ASSERT_EQ(recorder.questions.size(), 1u);
    EXPECT_TRUE(recorder.questions[0].destructive);
    EXPECT_EQ(recorder.questions[0].text,
              "Reset the records? The wins, losses and draws of every game played to the end, "
              "against each computer and between two players, will be forgotten. This cannot be "
              "undone.");
    // With the answer yes, the records are emptied and written out, so the kept two-player win
    // becomes "0". A question is asked each time.
    recorder.answer = true;
    Choose(program, {"Game", "Records\u2026"});
    EXPECT_TRUE(program.records().empty());
    EXPECT_EQ(recorder.questions.size(), 2u);
    EXPECT_EQ(kept.kept.at("players/x"), "0");
}

TEST_F(ProgramTest, RecordsThatCannotBeWrittenAreSaidCountedAndWrittenWithTheNextGame) {
    // With the kept values unwritable, the end of the game shows one message with this exact text,
    // and the count still lives in memory.
    kept.writable = false;
    program.Opened();
    PlayToTheEnd(program, std::nullopt, "14253");  // X wins
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].title, "zorbalune");
    EXPECT_EQ(recorder.shown[0].text,
              "The records could not be written to memory: No space left on device. That file "
              "stays as it was; this window still counts every game and tries again when the "
              "next one ends.");
    ASSERT_TRUE(Choose(program, {"Game", "Records\u2026"}));
    EXPECT_EQ(RecordsRow(recorder.documents.back(), "Between two players"),
              (Row{"Between two players", "1", "0", "0"}))
        << "the Records window still counts it";

    // Once writing works again, the next game's save carries both the earlier win and the draw,
    // and no second message appears.
    kept.writable = true;
    PlayToTheEnd(program, std::nullopt, "159287364");  // a draw
    EXPECT_EQ(kept.kept.at("players/x"), "1");
    EXPECT_EQ(kept.kept.at("players/drawn"), "1");
    EXPECT_EQ(recorder.shown.size(), 1u);
}

// Two windows on one file: every game ended in either counts, and an undo in one takes back
// only its own game.
TEST_F(ProgramTest, TheGamesOfTwoWindowsAddUp) {
    program.Opened();
    Program other(kept, 2);
    Watch(other);
    other.Opened();
    PlayToTheEnd(other, std::nullopt, "14253");  // X wins
    PlayToTheEnd(other, std::nullopt, "14253");
    PlayToTheEnd(other, std::nullopt, "14253");
    PlayToTheEnd(program, std::nullopt, "14253");
    // Three wins in other and one in program give 4 in the kept values, so each save adds to what
    // is stored rather than writing one window's own count.
    EXPECT_EQ(kept.kept.at("players/x"), "4");
    PlayToTheEnd(program, std::nullopt, "159287364");  // a draw
    // Undo in program takes back only its draw. The other window's Records row shows 4, counts it
    // never played itself.
    ASSERT_TRUE(Choose(program, {"Game", "Undo"}));
    EXPECT_EQ(kept.kept.at("players/drawn"), "0");
    EXPECT_EQ(kept.kept.at("players/x"), "4");
    ASSERT_TRUE(Choose(other, {"Game", "Records\u2026"}));
    EXPECT_EQ(RecordsRow(recorder.documents.back(), "Between two players"),
              (Row{"Between two players", "4", "0", "0"}));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(ProgramTest, HelpGivesTheRulesAndEveryKeyAndAboutTheNameVersionAndLicence) {
    ASSERT_TRUE(Choose(program, {"Help", "Keys and rules"}));
    const platform::Document& document = recorder.documents.back();
    const std::string help = platform::AsText(document.blocks);
    std::vector<std::string> headings;
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::Heading)
            headings.push_back(block.text);
    // The headings must be exactly these, in this order.
    EXPECT_EQ(headings, (std::vector<std::string>{"How to play", "Against the computer",
                                                  "The records", "Keys", "With a screen reader"}));
    for (const char* words :
         {"CAT!", "Who starts", "Stupid", "Careful", "Perfect", "Undo", "records"})
        EXPECT_NE(help.find(words), std::string::npos) << words;
    // Every shortcut as the menus have it, the window's own keys and the review keys, each a row.
    const std::vector<Row> keys = KeyRows(document);
    const auto has = [&keys](const Row& row) {
        return std::find(keys.begin(), keys.end(), row) != keys.end();
    };
    // Every menu shortcut must appear as a row holding its key and what it tells.
    for (const platform::MenuKey& key : platform::MenuKeys(program.WindowMenus()))
        EXPECT_TRUE(has({key.key, key.tells})) << key.key;
    for (const char* key : {"Ctrl+N", "Ctrl+Z", "Ctrl+Q", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1"})
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const Row& r) {
            return r[0] == key;
        })) << key;
    for (const Row& row : std::vector<Row>{{"F10", "open the menus"},
                                           {"Alt+G", "open the Game menu"},
                                           {"Alt+V", "open the View menu"},
                                           {"Alt+H", "open the Help menu"},
                                           {"Arrow keys", "move across the board"},
                                           {"Escape", "close this window or a menu"}})
        EXPECT_TRUE(has(row)) << row[0];
    for (const platform::ReviewKey& key : program.form().reviewKeys())
        EXPECT_TRUE(has({key.key, key.tells})) << key.key;
    // The form offers exactly two review keys, each found above as its own row.
    EXPECT_EQ(program.form().reviewKeys().size(), 2u);

    ASSERT_TRUE(Choose(program, {"Help", "About"}));
    ASSERT_EQ(recorder.abouts.size(), 1u);
    const platform::AboutBox& about = recorder.abouts.back();
    EXPECT_EQ(about.title, "About Zorbalune");
    EXPECT_EQ(about.name, "Zorbalune");
    EXPECT_EQ(about.icon, "org.krovolisk.zorbalune");
    EXPECT_EQ(about.version, "Version " + std::string(platform::ProgramVersion()));
    EXPECT_EQ(about.line, "Three in a row for two players, or for one against the computer.");
    // rfind from position 0 equal to 0 checks that the licence begins with this text.
    EXPECT_EQ(about.licence.rfind("Licence: MIT.", 0), 0u);
    EXPECT_FALSE(about.credits.empty());
}

}  // namespace
}  // namespace zorbalune
