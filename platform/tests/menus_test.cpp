// SPDX-License-Identifier: MIT
#include "platform/model/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/model/form.h"
#include "platform/testing/recording_messages.h"

namespace platform {
namespace {

// Start is enabled and Locked is disabled, so one menu press is taken and one is refused. Line is
// a status line.
FormTable TwoButtons() {
    FormTable table;
    table.controls.push_back({.kind = Kind::CommandButton, .name = "Start", .caption = "Start!"});
    table.controls.push_back(
        {.kind = Kind::CommandButton, .name = "Locked", .caption = "No", .enabled = false});
    table.controls.push_back({.kind = Kind::Label, .name = "Line", .statusLine = true});
    return table;
}

// A single & is dropped, && becomes one &, and a trailing & with no letter after it stays.
TEST(Menus, PlainTextDropsTheMarksOfUnderlinedLetters) {
    EXPECT_EQ(PlainText("&New game"), "New game");
    EXPECT_EQ(PlainText("New game against the &computer"), "New game against the computer");
    EXPECT_EQ(PlainText("Salt && pepper"), "Salt & pepper");
    EXPECT_EQ(PlainText("&Records\u2026"), "Records\u2026");
    EXPECT_EQ(PlainText("Trailing &"), "Trailing &");
}

// The help lists the menus' shortcuts from the menus themselves: a shortcut changed in a menu is
// changed in the help.
TEST(Menus, TheHelpListsEveryShortcutFromTheMenus) {
    // Rows follow menu order and go into submenus. StandardKey::New gives Ctrl+N, and QuitItem
    // adds Ctrl+Q. Items without keys (Careful) and separators give no row. Then come F10 and one
    // Alt row per menu, taken from the letter after its &.
    std::vector<Menu> menus{
        {"&Game",
         {{.text = "&New game", .standardKey = StandardKey::New, .tells = "new game"},
          Separator(),
          {.text = "&Opponent",
           .items = {{.text = "&Stupid", .keys = "Ctrl+1", .tells = "the stupid one"},
                     {.text = "&Careful"}}},
          QuitItem()}},
        {"&View", {{.text = "&Tape", .keys = "Ctrl+T", .tells = "the tape"}}},
    };
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(MenuKeyRows(menus), (Rows{{"Ctrl+N", "new game"},
                                        {"Ctrl+1", "the stupid one"},
                                        {"Ctrl+Q", "quit"},
                                        {"Ctrl+T", "the tape"},
                                        {"F10", "open the menus"},
                                        {"Alt+G", "open the Game menu"},
                                        {"Alt+V", "open the View menu"}}));
    // The rows are computed afresh from the menus. Vie&w gives Alt+W without touching the help
    // text.
    menus[1].items[0].keys = "Ctrl+Shift+T";
    menus[1].text = "Vie&w";
    EXPECT_EQ(MenuKeyRows(menus), (Rows{{"Ctrl+N", "new game"},
                                        {"Ctrl+1", "the stupid one"},
                                        {"Ctrl+Q", "quit"},
                                        {"Ctrl+Shift+T", "the tape"},
                                        {"F10", "open the menus"},
                                        {"Alt+G", "open the Game menu"},
                                        {"Alt+W", "open the View menu"}}));
}

TEST(Menus, ItemsAreFoundByThePlainTextsOfTheirMenusAndThemselves) {
    const std::vector<Menu> menus{
        {"&Game",
         {{.text = "&New game"},
          Separator(),
          {.text = "&Opponent", .items = {{.text = "&Stupid"}, {.text = "&Careful"}}}}},
        {"&Help", {{.text = "&About"}}},
    };
    // A path is the menu's plain text followed by item texts. The separator takes slot 1, which
    // puts Opponent at items[2]. A path naming only a menu, or a name in the wrong menu, gives
    // null.
    EXPECT_EQ(FindItem(menus, {"Game", "New game"}), &menus[0].items[0]);
    EXPECT_EQ(FindItem(menus, {"Game", "Opponent", "Careful"}), &menus[0].items[2].items[1]);
    EXPECT_EQ(FindItem(menus, {"Help", "About"}), &menus[1].items[0]);
    EXPECT_EQ(FindItem(menus, {"Help", "New game"}), nullptr);
    EXPECT_EQ(FindItem(menus, {"Game"}), nullptr) << "a menu is no item";
    EXPECT_EQ(FindItem(menus, {"Game", "Opponent", "Perfect"}), nullptr);
}

TEST(Menus, ChoosingRunsOnlyWhatCanBeChosenAndPressesAsAClickDoes) {
    Form form(TwoButtons());
    std::vector<std::string> done;
    form.onClick("Start", [&](int) { done.push_back("Start clicked"); });
    form.onClick("Locked", [&](int) { done.push_back("Locked clicked"); });
    bool open = false;
    // Choose runs an action. It asks the enabled predicate at the moment of choosing, so closed is
    // refused until open turns true.
    const MenuItem run{.text = "Run", .action = [&] {
                           done.push_back("ran");
                       }};
    const MenuItem closed{.text = "Closed",
                          .action = [&] { done.push_back("closed ran"); },
                          .enabled =
                              [&] {
                                  return open;
                              }};
    // An item with presses clicks that control through the form, just as a mouse click does.
    const MenuItem start{.text = "New", .presses = "Start"};
    const MenuItem locked{.text = "Locked", .presses = "Locked"};

    EXPECT_TRUE(Choose(run, form));
    EXPECT_FALSE(Choose(closed, form));
    open = true;
    EXPECT_TRUE(Choose(closed, form));
    EXPECT_TRUE(Choose(start, form));
    EXPECT_TRUE(Choose(locked, form)) << "chosen; the form refuses the click itself";
    // A separator and an item that opens a submenu run nothing and return false.
    EXPECT_FALSE(Choose(Separator(), form));
    EXPECT_FALSE(Choose(MenuItem{.text = "Sub", .items = {run}}, form));
    EXPECT_EQ(done, (std::vector<std::string>{"ran", "closed ran", "Start clicked"}));
}

// Without a dialog sink, Ask calls back false at once and ShowDocument goes nowhere.
TEST(Menus, DocumentsAndQuestionsGoToTheDialogSinkAndDeclineWithoutOne) {
    Form form(TwoButtons());
    std::vector<bool> answers;
    const auto keep = [&answers](bool yes) {
        answers.push_back(yes);
    };
    form.Ask({.title = "t", .text = "Really?", .yes = "&Yes"}, keep);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "declined at once, with nobody to ask";
    form.ShowDocument({.title = "Nobody reads this"});

    RecordingMessages recorder;
    form.setDialogSink(&recorder);
    form.ShowDocument({.title = "Help", .blocks = {Paragraph("Read me.")}});
    ASSERT_EQ(recorder.documents.size(), 1u);
    // AsText ends a paragraph with a blank line.
    EXPECT_EQ(AsText(recorder.documents[0].blocks), "Read me.\n\n");
    form.ShowAbout({.title = "About it", .name = "It"});
    ASSERT_EQ(recorder.abouts.size(), 1u);
    EXPECT_EQ(recorder.abouts[0].name, "It");
    // The recorder answers yes until its answer is set to false, which gives true and then false.
    form.Ask({.title = "t", .text = "Really?", .yes = "&Yes"}, keep);
    recorder.answer = false;
    form.Ask({.title = "t", .text = "Sure?", .yes = "&Yes"}, keep);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    ASSERT_EQ(recorder.questions.size(), 2u);
    EXPECT_EQ(recorder.questions[1].text, "Sure?");
}

// The after-input callback runs once per click or edit the form takes: the Start click and the
// edit. The click on the disabled Locked does not count.
TEST(Menus, TheFormSaysAfterEveryClickAndEditItTakes) {
    FormTable table = TwoButtons();
    table.controls.push_back({.kind = Kind::TextBox, .name = "Entry"});
    Form form(std::move(table));
    int after = 0;
    form.setAfterInput([&] { ++after; });
    form.click("Start");
    form.click("Locked");
    form.edit("Entry", "12");
    EXPECT_EQ(after, 2) << "a refused click is no input";
}

// restore brings back every control's state, but reports only controls whose state actually
// changes.
TEST(Menus, AFormPutBackToAnEarlierStateReportsWhatDiffersOnly) {
    Form form(TwoButtons());
    form("Line").setCaption("X's Turn!");
    const FormState before = form.state();
    // The earlier caption report is taken here so that only restore's reports remain to be
    // compared.
    form.takeChanges();
    form("Start").setCaption("Start Over");
    form("Locked").setEnabled(true);
    form("Start").setForeColor(colors::Red);
    EXPECT_NE(form.state(), before);
    form.takeChanges();

    form.restore(before);
    EXPECT_EQ(form.state(), before);
    EXPECT_EQ(form("Start").caption(), "Start!");
    EXPECT_FALSE(form("Locked").enabled());
    const std::vector<int> changed = form.takeChanges();
    // Start's caption and colour both changed, yet it is listed once. Line holds the same message
    // as before, so it is not reported even though it is a status line.
    EXPECT_EQ(changed, (std::vector<int>{form("Start").id(), form("Locked").id()}))
        << "the status line kept its message, which is no news";
}

}  // namespace
}  // namespace platform
