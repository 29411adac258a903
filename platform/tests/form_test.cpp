// SPDX-License-Identifier: MIT
#include "platform/model/form.h"

#include <gtest/gtest.h>

#include "platform/model/displayed_text.h"
#include "platform/testing/recording_messages.h"

namespace platform {
namespace {

// Tests of the in-memory form model, all built on the table SmallForm returns: a Cell label array
// indexed 0 to 2, a Go button, two option buttons of which OptB starts selected, a check box, a
// hidden text box, an Entry text box holding "1", and a label with a font of its own. The person's
// input goes through the form (click, edit), which decides whether it is taken and then runs
// handlers, the click watcher and the after-input callback. The logic's writes go straight to a
// control and show up only in takeChanges. The tests fix the rules the constructor enforces on
// names and arrays, the length limit of text boxes, and what DisplayedText lets a person see.
FormTable SmallForm() {
    FormTable table;
    table.caption = "Test";
    table.messageTitle = "tester";
    table.width = 3000;
    table.height = 2000;
    table.font = {"Arial", 9.75};
    for (int i = 0; i < 3; ++i)
        table.controls.push_back({.kind = Kind::Label, .name = "Cell", .index = i});
    table.controls.push_back({.kind = Kind::CommandButton, .name = "Go", .caption = "Go!"});
    table.controls.push_back({.kind = Kind::OptionButton, .name = "OptA"});
    table.controls.push_back({.kind = Kind::OptionButton, .name = "OptB", .value = 1});
    table.controls.push_back({.kind = Kind::CheckBox, .name = "Box"});
    table.controls.push_back({.kind = Kind::TextBox, .name = "Hidden", .visible = false});
    table.controls.push_back({.kind = Kind::TextBox, .name = "Entry", .caption = "1"});
    table.controls.push_back(
        {.kind = Kind::Label, .name = "Styled", .font = FontStyle{"Tahoma", 36, true}});
    return table;
}

// Lookup keeps arrays and single controls apart. An array element is found only with an index from
// 0 to count minus 1, so Cell with index 3 is past the end. A single control is found only without
// an index. find answers null where operator() throws out_of_range.
TEST(Form, FindsControlsAndArrayElementsByNameAndIndex) {
    Form form(SmallForm());
    EXPECT_EQ(form.count("Cell"), 3);
    EXPECT_EQ(form.count("Go"), 1);
    EXPECT_EQ(form.count("Nope"), 0);
    EXPECT_EQ(form("Cell", 2).index(), 2);
    EXPECT_EQ(form("Go").caption(), "Go!");
    EXPECT_EQ(form.find("Cell"), nullptr) << "an array element needs its Index";
    EXPECT_EQ(form.find("Go", 0), nullptr) << "a single control has no Index";
    EXPECT_EQ(form.find("Cell", 3), nullptr);
    EXPECT_THROW(form("Nope"), std::out_of_range);
}

// Only a control whose table entry leaves the font unset takes the form's Arial 9.75. Styled keeps
// the family, size and bold of its own entry.
TEST(Form, ControlsWithoutAFontTakeTheFormsFont) {
    Form form(SmallForm());
    EXPECT_EQ(form("Go").font().family, "Arial");
    EXPECT_EQ(form("Go").font().points, 9.75);
    EXPECT_EQ(form("Styled").font().family, "Tahoma");
    EXPECT_TRUE(form("Styled").font().bold);
}

// The constructor rejects the table as a whole with invalid_argument. Go is used twice, once as a
// button and once as a label. Row has element 1 but no element 0.
TEST(Form, RejectsDuplicateNamesAndArraysWithGaps) {
    auto duplicate = SmallForm();
    duplicate.controls.push_back({.kind = Kind::Label, .name = "Go"});
    EXPECT_THROW(Form{duplicate}, std::invalid_argument);
    auto gap = SmallForm();
    gap.controls.push_back({.kind = Kind::Label, .name = "Row", .index = 1});
    EXPECT_THROW(Form{gap}, std::invalid_argument);
}

// edit stores the text before the handler runs, so the handler reads "12". A single control gets
// the index -1. Only a visible, enabled text box accepts an edit. Any other returns false and
// keeps its text or caption.
TEST(Form, TypingIntoATextBoxSetsItsTextThenRunsItsEditHandler) {
    Form form(SmallForm());
    std::vector<std::string> seen;
    form.onEdit("Entry", [&](int index) {
        EXPECT_EQ(index, -1);
        seen.push_back(form("Entry").text());
    });
    EXPECT_TRUE(form.edit("Entry", "12"));
    EXPECT_EQ(seen, std::vector<std::string>{"12"});
    form("Entry").setText("3");  // the logic's own writes are no edits
    EXPECT_EQ(seen.size(), 1u);

    // Entry now holds "3" from the logic's write. Each refused edit below must leave that text and
    // Go's caption as they were.
    form("Entry").setEnabled(false);
    EXPECT_FALSE(form.edit("Entry", "4"));
    EXPECT_FALSE(form.edit("Hidden", "4"));
    EXPECT_FALSE(form.edit("Go", "4"));
    EXPECT_EQ(form("Entry").text(), "3");
    EXPECT_EQ(form("Go").caption(), "Go!");
    // onEdit on a control that is not a text box throws out_of_range.
    EXPECT_THROW(form.onEdit("Go", [](int) {}), std::out_of_range);
}

// Whether a text box's next entry starts anew is the logic's to say, asked afresh each time;
// a text box without a rule always holds an entry being typed.
TEST(Form, ATextBoxStartsANewEntryWhereItsRuleSays) {
    // Without a rule, startsNewEntry is false. With the rule, the same text box answers according
    // to its current text each time it is asked.
    Form form(SmallForm());
    EXPECT_FALSE(form.startsNewEntry(form("Entry")));
    form.onNewEntry("Entry", [&](int index) {
        EXPECT_EQ(index, -1);
        return form("Entry").text() == "0";
    });
    form("Entry").setText("0");
    EXPECT_TRUE(form.startsNewEntry(form("Entry")));
    // After the edit the rule sees "05" rather than "0", so the answer turns false with no flag
    // stored anywhere. Hidden has no rule of its own.
    EXPECT_TRUE(form.edit("Entry", "05"));
    EXPECT_FALSE(form.startsNewEntry(form("Entry")));
    EXPECT_FALSE(form.startsNewEntry(form("Hidden")));
    EXPECT_THROW(form.onNewEntry("Go", [](int) { return true; }), std::out_of_range);
    EXPECT_THROW(form.onNewEntry("Nothing", [](int) { return true; }), std::out_of_range);
}

// A text box holds at most its maxLength characters, counted as Qt counts them (UTF-16 code
// units), whether typed or written by the logic: the first part stays, no character is cut.
TEST(Form, ATextBoxKeepsTheFirstPartOfTextBeyondItsLength) {
    auto table = SmallForm();
    table.controls.push_back({.kind = Kind::TextBox, .name = "Short", .maxLength = 5});
    table.controls.push_back({.kind = Kind::Label, .name = "Caption", .maxLength = 5});
    Form form(std::move(table));
    struct Case {
        const char* text;
        const char* kept;
    };
    // The limit counts UTF-16 units. Each é is one unit, so six become five. Each emoji is two
    // units, so three emoji (six units) keep two (four units), because a third would need units 5
    // and 6. "1234" plus an emoji keeps only "1234" rather than half a pair.
    const Case cases[] = {
        {"12345", "12345"},
        {"1234567", "12345"},
        {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9", "\u00E9\u00E9\u00E9\u00E9\u00E9"},
        {"\U0001F600\U0001F600\U0001F600", "\U0001F600\U0001F600"},  // two units each
        {"1234\U0001F600", "1234"},
    };
    // Each case goes through both paths: the logic's setText and the person's edit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        form("Short").setText(c.text);
        EXPECT_EQ(form("Short").text(), c.kept);
        // The text is emptied between the two paths, so the edit's result cannot be what the
        // setText above left behind.
        form("Short").setText("");
        EXPECT_TRUE(form.edit("Short", c.text));
        EXPECT_EQ(form("Short").text(), c.kept);
    }
    form("Caption").setCaption("1234567");
    EXPECT_EQ(form("Caption").caption(), "1234567") << "a label has no such limit";
    // Only text boxes are cut. A text box whose table entry sets no maxLength reports 32767.
    EXPECT_EQ(form("Entry").properties().maxLength, 32767) << "Qt's limit unless set";
}

// click returns true only when the click was delivered. A disabled element, a hidden control or an
// unknown name gives false and runs no handler.
TEST(Form, ClicksReachOnlyEnabledVisibleControlsWithTheirIndex) {
    Form form(SmallForm());
    std::vector<int> clicked;
    form.onClick("Cell", [&](int index) { clicked.push_back(index); });
    EXPECT_TRUE(form.click("Cell", 1));
    form("Cell", 2).setEnabled(false);
    EXPECT_FALSE(form.click("Cell", 2));
    EXPECT_FALSE(form.click("Hidden"));
    EXPECT_FALSE(form.click("Nope"));
    EXPECT_TRUE(form.click("Go")) << "delivered even without a handler";
    EXPECT_EQ(clicked, std::vector<int>{1});
    // answersClick tells whether a handler is registered, unlike click, which also delivers to Go
    // without one.
    EXPECT_TRUE(form.answersClick("Cell"));
    EXPECT_FALSE(form.answersClick("Go"));
}

// The form changes the value before the handler runs, so the handler sees the new state: 1 after
// the first click on Box and 0 after the second.
TEST(Form, OptionButtonsSelectOneAndCheckBoxesToggleBeforeTheHandler) {
    Form form(SmallForm());
    int seenValue = -1;
    form.onClick("Box", [&](int) { seenValue = form("Box").value(); });
    // OptB started at 1. Selecting OptA sets it to 1 and clears OptB to 0.
    form.click("OptA");
    EXPECT_EQ(form("OptA").value(), 1);
    EXPECT_EQ(form("OptB").value(), 0);
    form.click("Box");
    EXPECT_EQ(seenValue, 1);
    form.click("Box");
    EXPECT_EQ(seenValue, 0);
}

// The watcher sees the form as it was before the handler and as the handler left it, and only
// for clicks that were delivered.
TEST(Form, AClickWatcherSeesEachDeliveredClickBeforeAndAfterItsHandler) {
    // Each record holds Go's caption at that moment, which shows whether the handler has run yet.
    struct Watcher : ClickWatcher {
        std::vector<std::string> seen;
        void beforeClick(const Control& c) override {
            seen.push_back("before " + c.name() + " " + c.form()("Go").caption());
        }
        void afterClick(const Control& c) override {
            seen.push_back("after " + c.name() + " " + c.form()("Go").caption());
        }
    } watcher;
    Form form(SmallForm());
    form.onClick("Go", [&](int) { form("Go").setCaption("Gone"); });
    form.setClickWatcher(&watcher);
    // Trace: "before Go Go!", then the handler renames Go to "Gone", then "after Go Gone". The
    // refused click on Cell 0 adds nothing. Cell 1 adds both records. After the watcher is
    // removed, the last click on Go adds nothing.
    EXPECT_TRUE(form.click("Go"));
    form("Cell", 0).setEnabled(false);
    EXPECT_FALSE(form.click("Cell", 0));
    EXPECT_TRUE(form.click("Cell", 1));
    form.setClickWatcher(nullptr);
    EXPECT_TRUE(form.click("Go"));
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"before Go Go!", "after Go Gone",
                                                      "before Cell Gone", "after Cell Gone"}));
}

// A slot of one subscriber refuses a second one rather than silently dropping the first; emptied,
// it takes a new one.
TEST(Form, ASecondClickWatcherOrObserverAfterInputIsAnError) {
    // Setting a second watcher while one is set throws logic_error. Setting null first clears the
    // slot.
    struct Watcher : ClickWatcher {
        int clicks = 0;
        void beforeClick(const Control&) override {}
        void afterClick(const Control&) override { ++clicks; }
    } first, second;
    Form form(SmallForm());
    form.setClickWatcher(&first);
    EXPECT_THROW(form.setClickWatcher(&second), std::logic_error);
    EXPECT_TRUE(form.click("Go"));
    EXPECT_EQ(first.clicks, 1) << "the first watcher stays";
    form.setClickWatcher(nullptr);
    form.setClickWatcher(&second);
    EXPECT_TRUE(form.click("Go"));
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(first.clicks, 1);

    // The after-input slot follows the same rule. An empty function clears it.
    int firstAfter = 0, secondAfter = 0;
    form.setAfterInput([&] { ++firstAfter; });
    EXPECT_THROW(form.setAfterInput([&] { ++secondAfter; }), std::logic_error);
    EXPECT_TRUE(form.click("Go"));
    form.setAfterInput({});
    form.setAfterInput([&] { ++secondAfter; });
    EXPECT_TRUE(form.click("Go"));
    EXPECT_EQ(firstAfter, 1);
    EXPECT_EQ(secondAfter, 1);
}

// takeChanges returns the ids of the controls changed since the last call, each once, and then
// starts empty. Writing a value the control already holds is no change.
TEST(Form, ReportsEachChangedControlOnceAndOnlyRealChanges) {
    Form form(SmallForm());
    form("Cell", 0).setCaption("");  // already ""
    EXPECT_TRUE(form.takeChanges().empty());
    form("Cell", 1).setCaption("X");
    form("Go").setEnabled(false);
    form("Cell", 1).setForeColor(colors::Red);
    // Cell 1 changed twice (caption and fore colour) but is listed once.
    EXPECT_EQ(form.takeChanges(), (std::vector<int>{form("Cell", 1).id(), form("Go").id()}));
    EXPECT_TRUE(form.takeChanges().empty());
}

// A status line differs from other controls: every caption write is reported, even one that
// repeats the current text.
TEST(Form, AStatusLineReportsEveryMessageWrittenToItEvenARepeatedOne) {
    auto table = SmallForm();
    table.controls.push_back({.kind = Kind::Label, .name = "Status", .statusLine = true});
    Form form(table);
    form("Status").setCaption("A Miss!");
    // Cell 0's caption is already "", so it is not reported beside Status.
    form("Cell", 0).setCaption("");
    EXPECT_EQ(form.takeChanges(), std::vector<int>{form("Status").id()});
    form("Status").setCaption("A Miss!");
    EXPECT_EQ(form.takeChanges(), std::vector<int>{form("Status").id()});
    EXPECT_TRUE(form.takeChanges().empty());
}

// Without a sink the message is dropped silently. With a sink, the message title comes from the
// table's messageTitle.
TEST(Form, ShowMessageGoesToTheSinkWithTheProgramsTitle) {
    Form form(SmallForm());
    form.ShowMessage("dropped without a sink");
    RecordingMessages messages;
    form.setMessageSink(&messages);
    form.ShowMessage("Hello.");
    EXPECT_EQ(messages.shown, (std::vector<ShownMessage>{{"tester", "Hello."}}));
}

// DisplayedText gives what a person can see, not what the caption holds.
TEST(DisplayedText, ShowsPictogramsAndHidesWhatThePersonCannotSee) {
    Form form(SmallForm());
    auto& cell = form("Cell", 0);
    cell.setBackColor(colors::ActiveBorder);
    cell.setForeColor(colors::ActiveBorder);
    cell.setCaption("S");
    EXPECT_EQ(DisplayedText(cell), "") << "text in the background colour is invisible";
    cell.setEnabled(false);
    EXPECT_EQ(DisplayedText(cell), "S") << "a disabled label shows its caption greyed";
    // Symbol fonts map the caption to Unicode characters. Marlett shows nothing at all.
    cell.setFontName("Marlett");
    EXPECT_EQ(DisplayedText(cell), "");
    cell.setFontName("Wingdings");
    cell.setCaption("N");
    EXPECT_EQ(DisplayedText(cell), "\u2620");
    cell.setCaption("\u00FB");
    EXPECT_EQ(DisplayedText(cell), "\u2716");
    cell.setFontName("Symbol");
    cell.setCaption("p ");
    EXPECT_EQ(DisplayedText(cell), "\u03C0 ");
    cell.setCaption("\u00D6   ");
    EXPECT_EQ(DisplayedText(cell), "\u221A   ");
    cell.setFontName("Arial Narrow");
    cell.setCaption("x\u00B7\u00B9 ");
    EXPECT_EQ(DisplayedText(cell), "x\u00B7\u00B9 ") << "text fonts show text as it is";

    // The table's textGlyphs swap text in text fonts for the characters given.
    auto table = SmallForm();
    table.textGlyphs = {{"\u00B7\u00B9", "\u207B\u00B9"}};
    Form withGlyphs(std::move(table));
    withGlyphs("Go").setCaption("x\u00B7\u00B9 ");
    EXPECT_EQ(DisplayedText(withGlyphs("Go")), "x\u207B\u00B9 ") << "unless the form says so";
    // The predicate is asked about the text that would be shown. It rejects any text holding the
    // superscript minus, so the swap is not made and the caption shows as written.
    const auto noSuperscriptMinus = [](std::string_view text) {
        return text.find("\u207B") == std::string_view::npos;
    };
    EXPECT_EQ(DisplayedText(withGlyphs("Go"), noSuperscriptMinus), "x\u00B7\u00B9 ")
        << "and the fonts can draw it";
}

}  // namespace
}  // namespace platform
