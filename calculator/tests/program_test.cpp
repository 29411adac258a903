// SPDX-License-Identifier: MIT
// What goes around the calculator's window, windowless: its menus, copying the display, reusing
// a line of the tape, and the tape kept between sessions.
#include "calculator/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calculator/real.h"
#include "calculator/tests/key_checks.h"
#include "platform/model/menus.h"
#include "platform/model/program_identity.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"

namespace calculator {
namespace {

using checks::Press;

// A program as the window runs it, with its messages and documents recorded.
struct Running {
    // The sinks are set in the constructor body, after every member including messages is built,
    // so each message, document and about box the form sends is recorded in messages.
    explicit Running(platform::KeptValues& kept) : program(kept), menus(program.menus()) {
        program.form().setMessageSink(&messages);
        program.form().setDialogSink(&messages);
    }
    // Returns false when the menu has no such item; otherwise returns whatever platform::Choose
    // reports for it.
    bool Choose(std::string_view menu, std::string_view item) {
        const platform::MenuItem* found = platform::FindItem(menus, {menu, item});
        return found != nullptr && platform::Choose(*found, program.form());
    }
    // The lookup is dereferenced directly, so callers name only items that exist.
    const platform::MenuItem& Item(std::string_view menu, std::string_view item) {
        return *platform::FindItem(menus, {menu, item});
    }
    // The tests treat the text of the Calc control as the calculator's display.
    std::string Display() { return program.form()(control::Calc).text(); }

    Program program;
    // This is the program's own vector, filled once from program.menus() at construction; Item and
    // Choose search it.
    std::vector<platform::Menu> menus;
    platform::RecordingMessages messages;
};

// Names are joined as "Menu > Item" in menu order, so an added, removed or reordered item fails
// the first check before the keys are compared.
TEST(CalculatorProgram, TheMenusAreFileEditViewAndHelpWithTheirKeys) {
    platform::MemoryKeptValues kept;
    Running run(kept);
    std::vector<std::string> names;
    for (const auto& menu : run.menus)
        for (const auto& item : menu.items)
            names.push_back(platform::PlainText(menu.text) + " > " +
                            platform::PlainText(item.text));
    EXPECT_EQ(names, (std::vector<std::string>{
                         "File > Quit", "Edit > Copy", "Edit > Paste", "View > Tape",
                         "View > Keep the tape between sessions", "Help > Keys", "Help > About"}));
    EXPECT_EQ(run.Item("Edit", "Copy").standardKey, platform::StandardKey::Copy);
    EXPECT_EQ(run.Item("Edit", "Paste").standardKey, platform::StandardKey::Paste);
    EXPECT_EQ(run.Item("Edit", "Paste").pastes, control::Calc);
    EXPECT_EQ(run.Item("View", "Tape").keys, "Ctrl+T");
    EXPECT_EQ(run.Item("Help", "Keys").standardKey, platform::StandardKey::HelpContents);
    EXPECT_EQ(run.Item("File", "Quit").standardKey, platform::StandardKey::Quit);
    EXPECT_EQ(run.Item("File", "Quit").keys, "Ctrl+Q");
    EXPECT_TRUE(run.Item("File", "Quit").closesWindow);
}

// The display as plain digits with ".", never grouped: a result as shown, a typed or pasted
// number as the calculator reads it.
TEST(CalculatorProgram, CopyTakesTheDisplayAsPlainDigits) {
    struct Case {
        const char* keys;
        const char* copied;
    };
    const Case cases[] = {
        {"1 2 . 5", "12.5"},
        {"1 / 3 =", "0.333333333333333"},
        {"type:1e20 * type:1e20 =", "1E+40"},
        {"type:1\\s234,5", "1234.5"},
        {"type:1,234.5", "1234.5"},
        {"type:\\s-7\\n", "-7"},
        {"4 +- sqrt", "2i"},
        {"type:abc", "abc"},
        {"9 / 0 =", "0"},
    };
    // A fresh program and kept values per case keep entries from carrying over. "1 / 3 =" copies
    // the 15 rounded digits shown, not the accumulator's longer value. "4 +- sqrt" copies the
    // imaginary result with its i, text that reads as no number, such as "abc", is copied as
    // typed, and a failed division copies the 0 shown.
    for (const auto& c : cases) {
        platform::MemoryKeptValues kept;
        Running run(kept);
        Press(run.program.calculator(), c.keys);
        EXPECT_EQ(run.Item("Edit", "Copy").copies(), c.copied) << c.keys;
    }
}

// checked() and news() are read from the same item after each Choose; news counts the tape's
// lines, one after "2 + 3 =".
TEST(CalculatorProgram, ViewTapeShowsAndHidesItAndSaysSo) {
    platform::MemoryKeptValues kept;
    Running run(kept);
    EXPECT_FALSE(run.program.TapeShown()) << "hidden until asked for";
    Press(run.program.calculator(), "2 + 3 =");
    const auto& tape = run.Item("View", "Tape");
    ASSERT_TRUE(run.Choose("View", "Tape"));
    EXPECT_TRUE(run.program.TapeShown());
    EXPECT_TRUE(tape.checked());
    EXPECT_EQ(tape.news(), "Tape shown, 1 line");
    ASSERT_TRUE(run.Choose("View", "Tape"));
    EXPECT_FALSE(tape.checked());
    EXPECT_EQ(tape.news(), "Tape hidden");
}

TEST(CalculatorProgram, ALinesResultGoesIntoTheDisplayAsANewEntry) {
    platform::MemoryKeptValues kept;
    Running run(kept);
    Calculator& calc = run.program.calculator();
    // Three calculations write three tape lines, 37.5, a failed division and the square root of
    // -4, which is imaginary; the C keys add no line.
    Press(calc, "12.5 * 3 = 9 / 0 = C 4 +- sqrt C");
    ASSERT_EQ(run.program.tape().size(), 3u);
    // Reuse takes a line's index and returns whether it put a result in the display.
    EXPECT_TRUE(run.program.Reuse(0));
    EXPECT_EQ(run.Display(), "37.5");
    // An entry like a typed one: the next digit extends it, an operation takes it.
    Press(calc, "1 + 2 =");
    EXPECT_EQ(run.Display(), "39.51");
    // As the right operand of a pending operation, and "=" writes its line with it.
    Press(calc, "C 2 +");
    // With "2 +" pending, the reused 37.5 becomes the right operand, and the line "=" writes shows
    // it in that place.
    EXPECT_TRUE(run.program.Reuse(0));
    Press(calc, "=");
    EXPECT_EQ(run.Display(), "39.5");
    EXPECT_EQ(run.program.tape().back(), "2 + 37.5 = 39.5");
    // A failed calculation and an imaginary root have nothing to put there.
    const size_t lines = run.program.tape().size();
    // Index 1 is the failed division, index 2 the imaginary root, and lines is one past the end;
    // each returns false and leaves the display at 39.5.
    EXPECT_FALSE(run.program.Reuse(1));
    EXPECT_FALSE(run.program.Reuse(2));
    EXPECT_FALSE(run.program.Reuse(lines));
    EXPECT_EQ(run.Display(), "39.5");
    EXPECT_EQ(run.program.tape().size(), lines) << "putting a result there writes no line";
}

// The help's rows of keys: each key with what it does, or says.
std::vector<std::vector<std::string>> KeyRows(const platform::Document& document) {
    // Rows of every KeyTable block are joined in document order, and all other blocks are skipped,
    // so the help may split its keys over several tables.
    std::vector<std::vector<std::string>> rows;
    for (const platform::Block& block : document.blocks)
        if (block.kind == platform::Block::Kind::KeyTable)
            rows.insert(rows.end(), block.table.rows.begin(), block.table.rows.end());
    return rows;
}

TEST(CalculatorProgram, HelpShowsEveryKeyAndAbout) {
    platform::MemoryKeptValues kept;
    Running run(kept);
    ASSERT_TRUE(run.Choose("Help", "Keys"));
    ASSERT_TRUE(run.Choose("Help", "About"));
    // Keys sends one document and About sends an about box, so documents holds only the help.
    ASSERT_EQ(run.messages.documents.size(), 1u);
    const platform::Document& keys = run.messages.documents[0];
    EXPECT_EQ(keys.title, "Keys of Krovolisk Calculator");
    std::vector<std::string> headings;
    for (const platform::Block& block : keys.blocks)
        if (block.kind == platform::Block::Kind::Heading)
            headings.push_back(block.text);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"How it computes", "The keys", "Typing and pasting",
                                        "The tape", "The menus' keys", "With a screen reader"}));
    // Every key of the window, as it shows it, with its name, the keyboard keys that press it and
    // what it does; the digits share a row.
    const std::vector<std::vector<std::string>> rows = KeyRows(keys);
    // A full key row has four cells: the key as shown, its name, the keyboard keys and what it
    // does. Two-cell rows, a key and what it tells, serve the menu shortcuts checked below. The
    // lambda returns the first four-cell row with that name, or null.
    const auto rowNamed = [&rows](const std::string& name) -> const std::vector<std::string>* {
        for (const auto& row : rows)
            if (row.size() == 4 && row[1] == name)
                return &row;
        return nullptr;
    };
    int listed = 0;
    // Every command button except the digits needs a row under its accessible name. Its keys are
    // joined with " or ", and a button with a single key shows it alone.
    for (const platform::Control& control : run.program.form().controls()) {
        if (control.kind() != platform::Kind::CommandButton)
            continue;
        const auto& row = control.properties();
        if (std::find(control::Digits.begin(), control::Digits.end(), row.name) !=
            control::Digits.end())
            continue;
        const std::vector<std::string>* shown = rowNamed(row.accessibleName);
        ASSERT_NE(shown, nullptr) << row.accessibleName;
        std::string typed;
        for (const std::string& key : row.keys) typed += (typed.empty() ? "" : " or ") + key;
        EXPECT_EQ((*shown)[2], typed) << row.accessibleName;
        EXPECT_FALSE((*shown)[3].empty()) << row.accessibleName << " is explained";
        ++listed;
    }
    // 22 is the number of non-digit buttons, each of which must have a row, so adding or removing
    // such a button changes this count.
    EXPECT_EQ(listed, 22);
    // The digit buttons skipped above share this single row.
    ASSERT_NE(rowNamed("Zero to Nine"), nullptr);
    // The keys the old help left unexplained.
    for (const char* name : {"Degrees or radians", "Logarithm to a base", "Reciprocal"}) {
        const auto* row = rowNamed(name);
        ASSERT_NE(row, nullptr) << name;
        // A length above 20 characters asks for an explanation rather than a single word.
        EXPECT_GT((*row)[3].size(), 20u) << name;
    }
    // Every shortcut from the window's menus must appear as a two-cell row whose cells equal its
    // key and what it tells.
    for (const platform::MenuKey& key : platform::MenuKeys(run.program.WindowMenus()))
        EXPECT_NE(std::find(rows.begin(), rows.end(), std::vector<std::string>{key.key, key.tells}),
                  rows.end())
            << key.key;
    // The same holds for each of the form's own keys, of which there must be exactly two.
    for (const platform::ReviewKey& key : run.program.form().reviewKeys())
        EXPECT_NE(std::find(rows.begin(), rows.end(), std::vector<std::string>{key.key, key.tells}),
                  rows.end())
            << key.key;
    EXPECT_EQ(run.program.form().reviewKeys().size(), 2u);
    // AsText flattens every block, so each phrase below may stand in any block of the help.
    const std::string text = platform::AsText(keys.blocks);
    for (const char* words :
         {"Ctrl+C", "Ctrl+V", "Ctrl+T", "Ctrl+Q", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1", "F10",
          "Ctrl+F", "Up and Down", "Page Up and Page Down", "Home and End", "Shift+F10", "Tab",
          // What Enter and a paste do with a line of the tape.
          "put the result of the line last chosen",
          "once one has been pressed, Enter is \"=\" again until a line is chosen",
          "A line pasted into the display gives its result, as Enter on it does."})
        EXPECT_NE(text.find(words), std::string::npos) << words;
    ASSERT_EQ(run.messages.abouts.size(), 1u);
    const platform::AboutBox& about = run.messages.abouts[0];
    EXPECT_EQ(about.title, "About Krovolisk Calculator");
    EXPECT_EQ(about.name, "Krovolisk Calculator");
    EXPECT_EQ(about.version, "Version " + std::string(platform::ProgramVersion()));
    EXPECT_FALSE(about.line.empty());
    // The second credit names the arithmetic library with the version the program reports at run
    // time.
    ASSERT_EQ(about.credits.size(), 2u);
    EXPECT_EQ(about.credits[1],
              "Its arithmetic is done by GNU MPFR " + std::string(MpfrVersion()) + ".");
}

// The tape kept between sessions: a second program on the same kept values is the next session.
TEST(CalculatorProgram, TheTapeIsKeptOnlyWhenAskedAndReadBackNextTime) {
    platform::MemoryKeptValues kept;
    {
        Running run(kept);
        run.program.Opened();
        Press(run.program.calculator(), "2 + 3 =");
        // Keeping starts off, so the first line writes nothing to the kept values.
        EXPECT_EQ(kept.saves, 0) << "nothing is kept by default";
        ASSERT_TRUE(run.Choose("View", "Keep the tape between sessions"));
        EXPECT_EQ(run.Item("View", "Keep the tape between sessions").news(),
                  "The tape is kept between sessions");
        Press(run.program.calculator(), "* 4 =");
    }
    // Both lines are kept, including the one written before keeping was chosen. They are numbered
    // from 0001 with four digits and written with × and − in place of * and -.
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "2 + 3 = 5"},
                                                             {"tape/line0002", "5 × 4 = 20"}}));
    {
        Running next(kept);
        // The kept tape is read only by Opened, so until then the new session's tape is empty.
        EXPECT_TRUE(next.program.tape().empty()) << "read once the window is up";
        // A line written before then comes after the kept ones.
        Press(next.program.calculator(), "7 - 1 =");
        next.program.Opened();
        EXPECT_TRUE(next.messages.shown.empty());
        EXPECT_TRUE(next.program.KeepsTape());
        // The two kept lines come first, then "7 − 1 = 6", which was pressed before Opened.
        ASSERT_EQ(next.program.tape().size(), 3u);
        EXPECT_EQ(next.program.tape()[1], "5 × 4 = 20");
        EXPECT_EQ(next.program.tape()[2], "7 − 1 = 6");
        EXPECT_TRUE(next.program.Reuse(1));
        EXPECT_EQ(next.Display(), "20");
        // Turned off, nothing is kept any more.
        ASSERT_TRUE(next.Choose("View", "Keep the tape between sessions"));
        EXPECT_EQ(next.Item("View", "Keep the tape between sessions").news(),
                  "The tape is no longer kept");
    }
    // Turning keeping off removes every tape key, tape/keep included, so the next session finds
    // keeping off.
    EXPECT_TRUE(kept.kept.empty());
    Running third(kept);
    Press(third.program.calculator(), "2 * 2 =");
    third.program.Opened();
    EXPECT_FALSE(third.program.KeepsTape());
    // "2 * 2 =", pressed before Opened, survives because an empty store takes nothing away from
    // the session's tape.
    ASSERT_EQ(third.program.tape().size(), 1u) << "nothing kept takes nothing away";
}

TEST(CalculatorProgram, TheNewestThousandLinesAreKeptAndAClearedTapeIsKeptEmpty) {
    platform::MemoryKeptValues kept;
    {
        Running run(kept);
        run.program.KeepTape(true);
        Press(run.program.calculator(), "1 +");
        // After "1 +", each click of Calculate repeats "+ 1", so the n-th click writes "n + 1 =
        // n+1", and 1200 lines are made.
        for (int i = 0; i < 1200; ++i) run.program.form().click(control::Calculate);
    }
    // Only the newest kMostKeptLines are kept, plus tape/keep, renumbered from 0001: line0001
    // holds the 201st line and line1000 the 1200th.
    EXPECT_EQ(kept.kept.size(), Tape::kMostKeptLines + 1);
    EXPECT_EQ(kept.kept["tape/line0001"], "201 + 1 = 202");
    EXPECT_EQ(kept.kept["tape/line1000"], "1200 + 1 = 1201");
    Running next(kept);
    next.program.Opened();
    EXPECT_EQ(next.program.tape().size(), Tape::kMostKeptLines);
    // Clearing keeps keeping on, so the file holds only tape/keep.
    next.program.ClearTape();
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"}}));
}

// A damaged file: an empty tape and a message, the file left as it was until the next line,
// which replaces it; keeping goes on, since only keeping writes that file.
TEST(CalculatorProgram, ADamagedKeptTapeStartsEmptyWithAMessageAndIsReplacedByTheNextLine) {
    // Each damaged map is the good one with one key set or removed; both lambdas copy good, so the
    // cases never affect one another.
    const std::map<std::string, std::string> good{{"tape/keep", "true"},
                                                  {"tape/line0001", "1 + 1 = 2"}};
    auto with = [&](std::string key, std::string value) {
        auto values = good;
        values[std::move(key)] = std::move(value);
        return values;
    };
    auto without = [&](const std::string& key) {
        auto values = good;
        values.erase(key);
        return values;
    };
    // The damage covered is a line with no result, a value holding two lines, a gap in the
    // numbering, a number not four digits wide, a keep value other than "true", an unknown tape
    // key, no keep key at all, and one line more than the most kept.
    const std::map<std::string, std::string> damaged[] = {
        with("tape/line0001", "no result"),
        with("tape/line0001", "1 + 1 = 2\n3 + 3 = 6"),
        with("tape/line0003", "3 + 3 = 6"),  // a gap
        with("tape/line1", "3 + 3 = 6"),
        with("tape/keep", "yes"),
        with("tape/other", "3"),
        without("tape/keep"),
        [] {
            std::map<std::string, std::string> many{{"tape/keep", "true"}};
            for (int i = 1; i <= 1001; ++i) {
                const std::string n = platform::IntegerToText(i);
                // The pad fills to four digits, so 7 becomes 0007; 1001 already has four digits
                // and is used as it is, giving tape/line1001.
                many["tape/line" + std::string(4 - std::min<size_t>(n.size(), 4), '0') + n] =
                    "1 + 1 = 2";
            }
            return many;
        }(),
    };
    for (const auto& values : damaged) {
        SCOPED_TRACE(::testing::PrintToString(values));
        platform::MemoryKeptValues kept;
        kept.kept = values;
        Running run(kept);
        run.program.Opened();
        EXPECT_TRUE(run.program.tape().empty());
        ASSERT_EQ(run.messages.shown.size(), 1u);
        EXPECT_NE(run.messages.shown[0].text.find("The tape kept in memory"), std::string::npos);
        // Keeping is on after any of this damage, even when tape/keep is missing or is not "true".
        EXPECT_TRUE(run.program.KeepsTape());
        EXPECT_EQ(kept.kept, values) << "left as it was";
        // The next line replaces the whole file with tape/keep and that single line, dropping
        // every damaged key.
        Press(run.program.calculator(), "2 * 3 =");
        EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                                 {"tape/line0001", "2 × 3 = 6"}}));
    }
    // A file that cannot be read at all.
    platform::MemoryKeptValues unreadable;
    // When the file is unreadable, the message names the file as left alone, and no save happens
    // until a calculation writes a line.
    unreadable.readable = false;
    unreadable.kept = good;
    Running run(unreadable);
    run.program.Opened();
    EXPECT_TRUE(run.program.tape().empty());
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(run.messages.shown[0].text,
              "The tape kept in memory could not be read. The tape starts empty, and that file "
              "stays as it is until the next calculation.");
    EXPECT_EQ(unreadable.saves, 0);
    Press(run.program.calculator(), "2 * 3 =");
    EXPECT_EQ(unreadable.saves, 1);
    // Other keys of the same file are not the tape's.
    platform::MemoryKeptValues shared;
    // A key outside the tape/ names is ignored: no message is shown and the good line is read.
    shared.kept = with("window/size", "large");
    Running other(shared);
    other.program.Opened();
    EXPECT_TRUE(other.messages.shown.empty());
    EXPECT_EQ(other.program.tape().size(), 1u);
}

TEST(CalculatorProgram, ATapeThatCannotBeWrittenIsSaidOnceAndStaysInTheSession) {
    platform::MemoryKeptValues full;
    full.writable = false;
    Running run(full);
    run.program.Opened();
    run.program.KeepTape(true);
    // Three lines each fail to be written, yet only one message is shown, and the session keeps
    // all three.
    Press(run.program.calculator(), "2 + 3 = = =");
    ASSERT_EQ(run.messages.shown.size(), 1u);
    EXPECT_EQ(run.messages.shown[0].text,
              "The tape could not be kept in memory: No space left on device. It is still here, "
              "and will be kept once that file can be written.");
    EXPECT_EQ(run.program.tape().size(), 3u);
    full.writable = true;
    Press(run.program.calculator(), "=");
    // Once the file is writable, the next line writes every session line: tape/keep plus four
    // lines makes 5.
    EXPECT_EQ(full.kept.size(), 5u);
    full.writable = false;
    Press(run.program.calculator(), "=");
    // A failure that follows a write that worked is reported again.
    EXPECT_EQ(run.messages.shown.size(), 2u) << "said again after it had worked";
}

// Two calculators keeping one tape: each adds its new lines to what the file holds when it
// writes, so that every line is kept, in the order they were written.
TEST(CalculatorProgram, TwoWindowsKeepEachOthersLines) {
    platform::MemoryKeptValues kept;
    Running first(kept), second(kept);
    first.program.Opened();
    first.program.KeepTape(true);
    second.program.Opened();
    EXPECT_TRUE(second.program.KeepsTape()) << "read from the file";
    // Writes alternate between the two windows, and each appends its line after what the file then
    // holds, so numbering follows the order of writes across both, 0001 to 0004; the C at the end
    // writes nothing.
    Press(first.program.calculator(), "1 + 1 =");
    Press(second.program.calculator(), "2 + 2 =");
    Press(first.program.calculator(), "3 + 3 =");
    Press(second.program.calculator(), "4 + 4 = C");
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "1 + 1 = 2"},
                                                             {"tape/line0002", "2 + 2 = 4"},
                                                             {"tape/line0003", "3 + 3 = 6"},
                                                             {"tape/line0004", "4 + 4 = 8"}}));
    // Lines from the other window go into the file but are not read back into this window's tape.
    EXPECT_EQ(first.program.tape().size(), 2u) << "each window's tape stays its own";
    EXPECT_TRUE(first.messages.shown.empty());
    EXPECT_TRUE(second.messages.shown.empty());
}

// Keeping the tape or not is the last choice made in any window; a window learns of it at its
// next line.
TEST(CalculatorProgram, KeepingTheTapeIsTheLastChoiceInAnyWindow) {
    platform::MemoryKeptValues kept;
    Running first(kept), second(kept);
    first.program.Opened();
    second.program.Opened();
    Press(first.program.calculator(), "1 + 1 =");
    second.program.KeepTape(true);
    // first learns of keeping at its next line and then writes its whole tape, including "1 + 1 =
    // 2" from before keeping was chosen.
    Press(first.program.calculator(), "2 + 2 =");
    EXPECT_TRUE(first.program.KeepsTape()) << "chosen in the other window";
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "1 + 1 = 2"},
                                                             {"tape/line0002", "2 + 2 = 4"}}));
    first.program.KeepTape(false);
    Press(second.program.calculator(), "3 + 3 =");
    // After first turns keeping off, second's next line finds it off and writes nothing, so the
    // file stays empty.
    EXPECT_FALSE(second.program.KeepsTape());
    EXPECT_TRUE(kept.kept.empty());
    second.program.KeepTape(true);
    // Turning keeping on writes the window's tape at once, with no further line; second's tape
    // holds only "3 + 3 = 6".
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "3 + 3 = 6"}}));
}

// Lines that could not be written wait for the next write, which adds them to what the file
// holds then; a clearing that could not be written still takes the older lines away.
TEST(CalculatorProgram, WhatCouldNotBeKeptIsKeptWithTheNextWrite) {
    platform::MemoryKeptValues kept;
    Running other(kept), run(kept);
    other.program.KeepTape(true);
    Press(other.program.calculator(), "1 + 1 =");
    // run opens after other has written, so run's tape starts with the file's one line.
    run.program.Opened();
    kept.writable = false;
    Press(run.program.calculator(), "2 + 2 =");
    kept.writable = true;
    // The line that failed waits in run and is written with "3 + 3", each after what the file held
    // at that moment.
    Press(run.program.calculator(), "3 + 3 =");
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "1 + 1 = 2"},
                                                             {"tape/line0002", "2 + 2 = 4"},
                                                             {"tape/line0003", "3 + 3 = 6"}}));
    kept.writable = false;
    run.program.ClearTape();
    Press(other.program.calculator(), "4 + 4 =");
    kept.writable = true;
    // other's "4 + 4" fails as well while writing is off; run's next write replaces the file with
    // its cleared tape and "5 + 5 = 10".
    Press(run.program.calculator(), "5 + 5 =");
    EXPECT_EQ(kept.kept, (std::map<std::string, std::string>{{"tape/keep", "true"},
                                                             {"tape/line0001", "5 + 5 = 10"}}));
    // run failed twice, each time after a write that worked: at "2 + 2" and at the clearing.
    // other's failure is recorded in its own messages.
    EXPECT_EQ(run.messages.shown.size(), 2u) << "said at each failure after a write that worked";
}

}  // namespace
}  // namespace calculator
