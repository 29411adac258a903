// SPDX-License-Identifier: MIT
#include "platform/view/program_window.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/view/document_view.h"
#include "platform/view/form_window.h"
#include "platform/view/picture.h"

namespace platform {
namespace {

// Builds the form table for every test: a status label, a Start button and a framed Count label.
// It returns a new table on each call, so a test can build a second form from it and expect it to
// look the same.
FormTable ShellForm() {
    FormTable table;
    table.caption = "Shell test";
    table.messageTitle = "shell";
    table.width = 3000;
    table.height = 2400;
    table.backColor = 0x00818C97;
    table.font = {"Arial", 9.75};
    // The status line label starts as "Ready." and is drawn in white with no background of its
    // own.
    table.controls.push_back({.kind = Kind::Label,
                              .name = "Line",
                              .left = 120,
                              .top = 120,
                              .width = 2400,
                              .height = 255,
                              .caption = "Ready.",
                              .foreColor = colors::White,
                              .transparent = true,
                              .statusLine = true});
    table.controls.push_back({.kind = Kind::CommandButton,
                              .name = "Start",
                              .left = 120,
                              .top = 600,
                              .width = 1200,
                              .height = 375,
                              .caption = "Start!"});
    // Count starts at "0". The Count menu item overwrites this caption with the running count, so
    // after two choices it reads "2".
    table.controls.push_back({.kind = Kind::Label,
                              .name = "Count",
                              .left = 1440,
                              .top = 600,
                              .width = 975,
                              .height = 375,
                              .caption = "0",
                              .framed = true,
                              .align = Align::Center});
    return table;
}

// A program with a menu of each kind of item, counting what it is asked to do.
class ProgramWindowTest : public ::testing::Test {
  protected:
    // A click on Start counts itself and sets locked. The Count item's enabled test reads locked,
    // so a click also disables that item once the window brings its menus up to date. The click
    // handler ignores its int argument.
    ProgramWindowTest() : form(ShellForm()) {
        form.onClick("Start", [this](int) {
            ++starts;
            locked = true;
        });
    }

    // Builds two menus, Game and Help, each time it is called. The lambdas capture this, so the
    // fixture must outlive any window built from the returned menus. New has no action of its own;
    // it presses the Start control.
    std::vector<Menu> Menus() {
        return {
            {"&Game",
             {{.text = "&New", .standardKey = StandardKey::New, .presses = "Start"},
              {.text = "&Count",
               .keys = "Ctrl+T",
               .action =
                   [this] {
                       // Each choice raises count and shows it as the caption: a second choice
                       // takes the label from "1" to "2".
                       ++count;
                       form("Count").setCaption(std::to_string(count));
                   },
               .news = [] { return std::string("counted"); },
               .enabled =
                   [this] {
                       // The window reads this to enable or disable Count. It is false from the
                       // first Start click until a test resets locked.
                       return !locked;
                   }},
              Separator(),
              {.text = "&Opponent",
               .items = {Opponent("&First", 0), Opponent("&Second", 1), Opponent("&Third", 2)}},
              Separator(),
              {.text = "&Quit", .standardKey = StandardKey::Quit, .closesWindow = true}}},
            {"&Help",
             {{.text = "&Read me",
               .standardKey = StandardKey::HelpContents,
               .action =
                   [this] {
                       // The lambda reads the fixture's document when it is chosen, not when the
                       // menu is built. Tests therefore change document before they trigger Read
                       // me, and the dialog shows the changed blocks.
                       form.ShowDocument(document);
                   }}}},
        };
    }

    // Makes one opponent item. All three share the group "opponent", which the window makes one
    // exclusive action group. An item shows as checked when opponent equals its number: choosing
    // Opponent("&Third", 2) sets opponent to 2, so only Third is checked.
    MenuItem Opponent(const char* text, int which) {
        return {.text = text,
                .action = [this, which] { opponent = which; },
                .checked = [this, which] { return opponent == which; },
                .group = "opponent"};
    }

    // Shows the window and waits until it is active, because keyboard shortcuts and focus reach
    // only an active window. The ASSERT inside this void helper returns from the helper only, and
    // the test goes on.
    void Show(ProgramWindow& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Form form;
    // starts counts Start clicks, count counts Count choices, and opponent holds the checked
    // opponent's number (0 to 2).
    int starts = 0, count = 0, opponent = 0;
    bool locked = false;
    // The two paragraphs read as "First line.\nSecond paragraph." in the document view's plain
    // text.
    Document document{.title = "Read me",
                      .blocks = {Paragraph("First line."), Paragraph("Second paragraph.")}};
};

// Reads the text of a widget that must be a QLabel, such as the Count label.
QString Text(QWidget* w) {
    return qobject_cast<QLabel*>(w)->text();
}

TEST_F(ProgramWindowTest, TheMenuBarIsBuiltFromTheMenusWithTheirLettersAndShortcuts) {
    ProgramWindow window(form, Menus());
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Game");
    EXPECT_EQ(menus[1]->text(), "&Help");
    EXPECT_EQ(window.windowTitle(), "Shell test");

    // Actions are found by the path of menu texts without their ampersands. A path that names no
    // item, such as Game then Nothing, gives nullptr.
    EXPECT_EQ(window.action({"Game", "New"})->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(window.action({"Game", "Count"})->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(window.action({"Game", "Quit"})->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(window.action({"Help", "Read me"})->shortcut(),
              QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(window.action({"Game", "Nothing"}), nullptr);

    QMenu* game = menus[0]->menu();
    ASSERT_NE(game, nullptr);
    QStringList texts;
    // Separators are written as "-" so that the whole menu can be compared as a single list of
    // strings.
    for (QAction* a : game->actions()) texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texts, QStringList({"&New", "&Count", "-", "&Opponent", "-", "&Quit"}));

    // A path three deep reaches an item inside the Opponent submenu.
    QAction* first = window.action({"Game", "Opponent", "First"});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isCheckable());
    ASSERT_NE(first->actionGroup(), nullptr);
    EXPECT_TRUE(first->actionGroup()->isExclusive());
    // First and Third share one group, which makes choosing one of them uncheck the other.
    EXPECT_EQ(first->actionGroup(), window.action({"Game", "Opponent", "Third"})->actionGroup());
}

TEST_F(ProgramWindowTest, TheFormBelowTheMenuBarKeepsItsPlaceAndSizeAndLooksAsOnItsOwn) {
    ProgramWindow window(form, Menus());
    Show(window);
    // A second form built from the same table gives a standalone FormWindow to compare the
    // embedded one against.
    Form alone(ShellForm());
    FormWindow standalone(alone);

    FormWindow& inside = window.formWindow();
    EXPECT_EQ(inside.size(), standalone.size());
    // geometry().bottom() is the last pixel row of the menu bar, so the form starts one row below
    // it. A bar covering rows 0 to 22 puts the form at y 23.
    EXPECT_EQ(inside.mapTo(&window, QPoint(0, 0)),
              QPoint(0, window.menuBar()->geometry().bottom() + 1));
    EXPECT_EQ(window.height(), window.menuBar()->height() + standalone.height());
    // The window is as wide as the wider of the form and the menu bar's preferred width.
    EXPECT_EQ(window.width(), std::max(standalone.width(), window.menuBar()->sizeHint().width()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed-size window";
    // Alike but for the focus, which only the shown window has.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    // With focus cleared, the embedded form and the standalone one must paint the same pixels.
    EXPECT_EQ(Picture(inside), Picture(standalone));
}

TEST_F(ProgramWindowTest, ChoosingAnItemRunsItAndTheWindowShowsWhatItChanged) {
    ProgramWindow window(form, Menus());
    // Triggering runs the action directly. Two triggers make count 2, and the label shows "2".
    window.action({"Game", "Count"})->trigger();
    window.action({"Game", "Count"})->trigger();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Text(window.formWindow().widget("Count")), "2");

    // Third is number 2. Its group is exclusive, so First loses its check.
    window.action({"Game", "Opponent", "Third"})->trigger();
    EXPECT_EQ(opponent, 2);
    EXPECT_TRUE(window.action({"Game", "Opponent", "Third"})->isChecked());
    EXPECT_FALSE(window.action({"Game", "Opponent", "First"})->isChecked());
}

TEST_F(ProgramWindowTest, AnItemThatPressesAControlClicksItAndItemsFollowTheProgram) {
    ProgramWindow window(form, Menus());
    EXPECT_TRUE(window.action({"Game", "Count"})->isEnabled());
    // New presses Start, so starts becomes 1 and locked becomes true. The window then rereads
    // enabled, and Count turns off.
    window.action({"Game", "New"})->trigger();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window.action({"Game", "Count"})->isEnabled())
        << "brought up to date after the click";

    // locked is reset first, so the disabled state checked below can only come from the mouse
    // click on the form refreshing the menus.
    locked = false;
    QTest::mouseClick(window.formWindow().widget("Start"), Qt::LeftButton);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(window.action({"Game", "Count"})->isEnabled()) << "and after a click on the form";

    // An item chosen while the program no longer allows it, before the menu caught up, does
    // nothing.
    locked = false;
    // refresh rereads enabled while locked is false and turns Count back on. locked is then set
    // again with no refresh, so the action is still enabled.
    window.refresh();
    locked = true;
    // The trigger must recheck enabled when it runs. Because locked is true, the action does
    // nothing and count stays 0.
    window.action({"Game", "Count"})->trigger();
    EXPECT_EQ(count, 0);
}

TEST_F(ProgramWindowTest, ShortcutsChooseItemsAndTheKeyboardOpensTheMenus) {
    ProgramWindow window(form, Menus());
    Show(window);
    QWidget* start = window.formWindow().widget("Start");
    start->setFocus();
    // Ctrl+T is the Count shortcut, and it works while focus is on a form control.
    QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(count, 1);
    // Ctrl+N reaches New, the standard New key checked in the first test. It presses Start, which
    // locks Count, so the next Ctrl+T does nothing.
    QTest::keyClick(start, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);
    QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(count, 1) << "the item can no longer be chosen";

    QMenu* game = window.menuBar()->actions()[0]->menu();
    // F10 opens the first menu. The first Escape closes that popup, and the second leaves the menu
    // bar, so no popup is left active.
    QTest::keyClick(start, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), game) << "F10 opens the first menu";
    QTest::keyClick(game, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QMenu* help = window.menuBar()->actions()[1]->menu();
    start->setFocus();
    // Alt+H matches the underlined H in "&Help" and opens that menu.
    QTest::keyClick(start, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), help) << "Alt and the underlined letter";
    QTest::keyClick(help, Qt::Key_Escape);
}

// A document opens in a window of its own without a loop inside the menu command: the command
// returns with the window open.
TEST_F(ProgramWindowTest, ADocumentIsReadInItsOwnWindowWhichEscapeCloses) {
    ProgramWindow window(form, Menus());
    Show(window);
    // The Clear button is given a show function. Calling it replaces the shown blocks with one
    // paragraph.
    document.buttons.push_back({"&Clear", [](const Document::Button::Show& show) {
                                    show({Paragraph("Nothing left.")});
                                }});
    window.action({"Help", "Read me"})->trigger();
    // The dialog is already the active modal widget when trigger returns, so the command did not
    // wait for the dialog to close.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "open once the command has returned";
    EXPECT_EQ(dialog->windowTitle(), "Read me");
    auto* text = dynamic_cast<DocumentView*>(dialog->findChild<QTextBrowser*>());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // A cursor width of 0 keeps the read-only view from drawing a caret.
    EXPECT_EQ(text->cursorWidth(), 0) << "no caret drawn";
    EXPECT_EQ(text->toPlainText(), "First line.\nSecond paragraph.");
    EXPECT_EQ(text->accessibleName(), "Read me");
    EXPECT_EQ(dialog->focusWidget(), text);
    QPushButton* clear = nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->text() == "&Clear")
            clear = b;
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(text->toPlainText(), "Nothing left.");
    // Escape on the view closes the dialog. The test polls because the close can finish on a later
    // turn of the event loop.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// A document of headings, paragraphs and a table is read by assistive technology part by part:
// each heading as a heading, each paragraph as one paragraph however it wraps, and the table
// cell by cell under its column headings; the parts are those of the blocks shown now.
TEST_F(ProgramWindowTest, ADocumentIsReadByHeadingParagraphAndTableCell) {
    ProgramWindow window(form, Menus());
    Show(window);
    // 400 letters with no spaces wrap across several lines in the view. The paragraph's accessible
    // text must still hold all 400 characters.
    const std::string longParagraph(400, 'w');
    document.blocks = {Heading("Keys"), Paragraph(longParagraph),
                       KeyTable({.columns = {"Key", "What it does"},
                                 .rows = {{"Ctrl+N", "new game"}, {"F1", "this help"}}}),
                       Heading("Records"),
                       CountTable({.columns = {"Game", "Won"}, .rows = {{"Alone", "12"}}})};
    document.buttons.push_back({"&Clear", [](const Document::Button::Show& show) {
                                    show({Paragraph("Nothing left.")});
                                }});
    window.action({"Help", "Read me"})->trigger();
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<DocumentView*>(dialog->findChild<QTextBrowser*>());
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Document);
    EXPECT_TRUE(read->state().readOnly);
    // There is one accessible part for each of the five blocks, in block order.
    ASSERT_EQ(read->childCount(), 5);
    const QAccessible::Role roles[] = {QAccessible::Heading, QAccessible::Paragraph,
                                       QAccessible::Table, QAccessible::Heading,
                                       QAccessible::Table};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(read->child(i)->role(), roles[i]) << i;
        EXPECT_EQ(read->child(i)->parent(), read);
        EXPECT_EQ(read->indexOfChild(read->child(i)), i);
        EXPECT_FALSE(read->child(i)->rect().isEmpty()) << i;
    }
    EXPECT_EQ(read->child(0)->text(QAccessible::Name), "Keys");
    QAccessibleTextInterface* paragraph = read->child(1)->textInterface();
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->text(0, paragraph->characterCount()),
              QString::fromStdString(longParagraph))
        << "one paragraph, not its wrapped lines";

    QAccessibleInterface* keys = read->child(2);
    // Each table is named by the heading above it. The key table follows the "Keys" heading, and
    // the count table follows "Records".
    EXPECT_EQ(keys->text(QAccessible::Name), "Keys") << "named by its heading";
    QAccessibleTableInterface* table = keys->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->columnDescription(1), "What it does");
    // A row is described by its first column, so row 1 is "F1".
    EXPECT_EQ(table->rowDescription(1), "F1");
    QAccessibleInterface* cell = table->cellAt(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "this help");
    // "this help" is 9 characters long, so text(0, 9) reads the whole cell.
    EXPECT_EQ(cell->textInterface()->text(0, 9), "this help");
    EXPECT_EQ(cell->parent(), keys);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), 1);
    EXPECT_EQ(place->columnIndex(), 1);
    EXPECT_EQ(place->table(), keys);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), "What it does");
    ASSERT_EQ(place->rowHeaderCells().size(), 1);
    EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), "F1");
    // The key table has 2 column headings followed by 2 rows of 2 cells, 6 children in all. Cell
    // (1, 1) is the last of them, child 5.
    EXPECT_EQ(keys->childCount(), 6) << "the headings, then the cells row by row";
    EXPECT_EQ(keys->child(5), cell);
    EXPECT_TRUE(keys->rect().contains(cell->rect().center()));
    // The table has rows 0 and 1 only, so asking for row 2 gives null.
    EXPECT_EQ(table->cellAt(2, 0), nullptr);
    EXPECT_EQ(read->child(4)->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "12");
    EXPECT_EQ(read->child(4)->text(QAccessible::Name), "Records");

    // Shown anew: the old parts are no longer valid, the new ones read what is shown.
    QAccessibleInterface* oldPart = read->child(0);
    // The id is kept so the test can check, after Clear, that the registry no longer gives back
    // the old part.
    const QAccessible::Id old = QAccessible::uniqueId(oldPart);
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->text() == "&Clear")
            b->click();
    EXPECT_FALSE(oldPart->isValid());
    ASSERT_EQ(read->childCount(), 1);
    // Clear leaves one paragraph, so the view has one part. The old heading part is invalid, and
    // its id finds nothing.
    EXPECT_EQ(QAccessible::accessibleInterface(old), nullptr) << "and gone once asked again";
    EXPECT_EQ(read->child(0)->role(), QAccessible::Paragraph);
    EXPECT_EQ(read->child(0)->text(QAccessible::Name), "Nothing left.");
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// Up and Down move the reading place a line at a time (a table cell by cell, as its rows read)
// and scroll the text with it, so that the line read is the top one shown; a screen reader
// follows the place and reads each line.
TEST_F(ProgramWindowTest, UpAndDownReadADocumentLineByLineAndScrollIt) {
    ProgramWindow window(form, Menus());
    Show(window);
    document.blocks = {Paragraph("Before."),
                       KeyTable({.columns = {"Key", "What"}, .rows = {{"A", "first"}}}),
                       Paragraph("After.")};
    // Sixty more paragraphs make the text taller than the view, so moving down has to scroll.
    for (int i = 0; i < 60; ++i) document.blocks.push_back(Paragraph("More."));
    window.action({"Help", "Read me"})->trigger();
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* view = dynamic_cast<DocumentView*>(dialog->findChild<QTextBrowser*>());
    ASSERT_NE(view, nullptr);
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(view)->textInterface();
    ASSERT_NE(read, nullptr);
    // Reads the line at the caret through the accessible text interface, the way a screen reader
    // would. It is trimmed so table cells compare as bare text.
    const auto line = [read] {
        int start = 0, end = 0;
        return read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    EXPECT_EQ(line(), "Before.");
    QStringList heard;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
        heard << line();
    }
    // From "Before.", six Downs reach the two column headings, the row's two cells, "After." and
    // the first "More.".
    EXPECT_EQ(heard, (QStringList{"Key", "What", "A", "first", "After.", "More."}));
    EXPECT_GT(view->verticalScrollBar()->value(), 0) << "scrolled with the reading place";
    // The caret's top must lie within 2 pixels of the document margin, which puts the line being
    // read at the top of the viewport.
    EXPECT_LE(std::abs(view->cursorRect().top() - int(view->document()->documentMargin())), 2)
        << "the line read is the top one shown";
    // From "More.", the first Up gives "After." and the second enters the table at its last cell.
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(line(), "first") << "into the table from below, at its last cell";
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// Ctrl+F opens a find bar: typing finds, Enter and F3 find the next place, Shift+F3 the one
// before, going round the end; a text that is nowhere is said. Escape closes the bar, and only
// then the window.
TEST_F(ProgramWindowTest, ADocumentFindsTextWithCtrlF) {
    ProgramWindow window(form, Menus());
    Show(window);
    // The search ignores case, so the heading "Zebra" is found first. The heading takes 5
    // characters and a block separator, so the paragraph starts at 6: "zebra" is at 6 + 4 = 10 and
    // "zebras" at 6 + 15 = 21. The table's offset is read at run time.
    document.blocks = {Heading("Zebra"), Paragraph("one zebra, two zebras"),
                       KeyTable({.columns = {"Key", "What"}, .rows = {{"Z", "a zebra"}}})};
    window.action({"Help", "Read me"})->trigger();
    auto* dialog = dynamic_cast<DocumentWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* view = dialog->view();
    auto* find = dialog->findChild<QLineEdit*>();
    ASSERT_NE(find, nullptr);
    EXPECT_FALSE(find->isVisibleTo(dialog)) << "closed until asked for";
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Pressed as a person presses them: through the window, where shortcuts are found.
    QWindow* keys = dialog->windowHandle();
    QTest::keyClick(keys, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(find->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), find);
    QTest::keyClicks(find, "zebra");
    const auto found = [view] {
        return std::pair(view->textCursor().selectionStart(), view->textCursor().selectedText());
    };
    // Typing searches from the start, so it selects the heading at offset 0.
    EXPECT_EQ(found(), std::pair(0, QString("Zebra")));
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(found(), std::pair(10, QString("zebra")));
    QTest::keyClick(keys, Qt::Key_F3);
    EXPECT_EQ(found().first, 21);
    QTest::keyClick(keys, Qt::Key_F3);
    EXPECT_EQ(found().second, "zebra") << "in the table";
    const int inTable = found().first;
    // F3 past the table match wraps round to offset 0.
    QTest::keyClick(keys, Qt::Key_F3);
    EXPECT_EQ(found().first, 0) << "round the end";
    // From offset 0, Shift+F3 wraps backwards to the last match, the one in the table.
    QTest::keyClick(keys, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(found().first, inTable) << "round the start, backwards";
    EXPECT_TRUE(QApplication::activeModalWidget() == dialog) << "Enter found, and closed nothing";
    // The text becomes "zebraq", which is nowhere in the document. The result is given both as the
    // field's accessible description and as a visible label.
    QTest::keyClicks(find, "q");
    EXPECT_EQ(find->accessibleDescription(), "Not found.");
    bool shown = false;
    for (QLabel* label : dialog->findChildren<QLabel*>()) shown |= label->text() == "Not found.";
    EXPECT_TRUE(shown);
    // The first Escape only hides the find bar. The dialog closes on the second.
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "the bar closes first";
    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// A second document is not stacked over the first: the command that would open it is refused
// while a window is open.
TEST_F(ProgramWindowTest, ADocumentOpensOnlyWhileNoOtherWindowIsOpen) {
    ProgramWindow window(form, Menus());
    Show(window);
    window.action({"Help", "Read me"})->trigger();
    QWidget* first = QApplication::activeModalWidget();
    ASSERT_NE(first, nullptr);
    // The call comes while a document is open, so it is refused. The first dialog stays active,
    // and exactly one visible dialog is counted.
    form.ShowDocument({.title = "Another"});
    EXPECT_EQ(QApplication::activeModalWidget(), first);
    int documents = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        documents += qobject_cast<QDialog*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(documents, 1);
    QTest::keyClick(first->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    // With the first dialog closed, the same call opens "Another".
    form.ShowDocument({.title = "Another"});
    ASSERT_NE(QApplication::activeModalWidget(), nullptr) << "once the first is closed";
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Another");
    QTest::keyClick(QApplication::activeModalWidget()->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

// A question is asked without a loop of its own: Ask returns with the box open, and the answer
// comes once a button is pressed.
TEST_F(ProgramWindowTest, AQuestionOffersItsTwoAnswersAndEscapeDeclines) {
    ProgramWindow window(form, Menus());
    Show(window);
    Question question{.title = "shell", .text = "Reset?", .yes = "&Reset"};
    // Asks the question, checks that the box is open and still unanswered, lets act answer it, and
    // then waits for the callback. If no answer comes in time, it returns false.
    auto answer = [&](const std::function<void(QMessageBox*)>& act) {
        std::optional<bool> answered;
        form.Ask(question, [&answered](bool yes) { answered = yes; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_NE(box, nullptr);
        EXPECT_FALSE(answered.has_value()) << "asked, not yet answered";
        if (box != nullptr)
            act(box);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered.has_value(); }));
        return answered.value_or(false);
    };
    // Clicking the button labelled with yes's text gives true. The question offers exactly two
    // buttons.
    EXPECT_TRUE(answer([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Reset?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        ASSERT_EQ(box->buttons().size(), 2);
        for (auto* b : box->buttons())
            if (b->text() == "&Reset")
                b->click();
    }));
    // Cancel is the default button, so Enter cannot choose Reset by accident. Escape declines and
    // gives false.
    EXPECT_FALSE(answer([](QMessageBox* box) {
        EXPECT_EQ(box->defaultButton()->text(), "&Cancel") << "Enter does not reset";
        QTest::keyClick(box, Qt::Key_Escape);
    }));
    // A question whose yes loses something wears the desktop's warning icon.
    question.destructive = true;
    EXPECT_FALSE(answer([](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->defaultButton()->text(), "&Cancel");
        QTest::keyClick(box, Qt::Key_Escape);
    }));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST_F(ProgramWindowTest, APanelBesideOrBelowTheFormSizesTheWindowWithIt) {
    ProgramWindow window(form, Menus());
    Show(window);
    const QSize alone = window.size();
    bool shown = true;
    auto* panel = new QWidget;
    panel->setFixedSize(100, 50);
    // The panel is 100 wide and 50 high, shorter than the form, so placing it beside the form
    // widens the window by 100 and leaves the height as it was.
    window.setPanel(panel, ProgramWindow::PanelPlace::Beside, [&] { return shown; });
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.size() == QSize(alone.width() + 100, alone.height());
    })) << window.width()
        << "x" << window.height();
    // The panel's left edge starts where the form ends.
    EXPECT_EQ(panel->mapTo(&window, QPoint(0, 0)).x(), window.formWindow().width());

    shown = false;
    // refresh reads the predicate again. It now says hidden, so the window shrinks back to its
    // size without the panel.
    window.refresh();
    // The window takes its new size once its layout has been asked again, a turn or two later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == alone; }))
        << window.width() << "x" << window.height();

    shown = true;
    // Placed below, the 50-pixel panel adds its height, and the form stays just under the menu
    // bar.
    window.setPanel(panel, ProgramWindow::PanelPlace::Below, [&] { return shown; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.height() == alone.height() + 50; }))
        << window.width() << "x" << window.height();
    EXPECT_EQ(window.formWindow().mapTo(&window, QPoint(0, 0)).y(),
              window.menuBar()->geometry().bottom() + 1);
}

TEST_F(ProgramWindowTest, WorkThatCanWaitRunsOnceAfterTheFirstFrame) {
    ProgramWindow window(form, Menus());
    int ran = 0;
    // The work is registered before the window is shown. Running the event loop at this point must
    // not start it.
    window.whenOpened([&] { ++ran; });
    QApplication::processEvents();
    EXPECT_EQ(ran, 0);
    Show(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }));
    // A repaint after the first frame does not run the work again, so ran stays at 1.
    window.update();
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

// Any program goes into its window the same way: its form below its menus, its title, and what
// it does once the window is up, run after the first frame.
TEST_F(ProgramWindowTest, AProgramIsPutIntoItsWindowAndOpenedAfterTheFirstFrame) {
    static constexpr ProgramIdentity kShell{"shell", "org.krovolisk.shell", N_("A shell.")};
    // A minimal program that counts how often its menus are built and how often it is told it was
    // opened.
    struct Shell final : Program {
        Shell(KeptValues& kept, Form& form, std::function<std::vector<Menu>()> menus)
            : Program(kept), form_(form), menus_(std::move(menus)) {}
        const ProgramIdentity& identity() const override { return kShell; }
        Form& form() override { return form_; }
        std::vector<Menu> menus() override {
            ++menusMade;
            return menus_();
        }
        void Opened() override { ++opened; }
        Form& form_;
        std::function<std::vector<Menu>()> menus_;
        int menusMade = 0, opened = 0;
    };
    MemoryKeptValues kept;
    Shell shell(kept, form, [this] { return Menus(); });
    // Built from a program, the window takes the program's form, its title from the form's
    // caption, and its menus from one call to menus().
    ProgramWindow window(shell);
    EXPECT_EQ(&window.formWindow().form(), &form);
    EXPECT_EQ(window.windowTitle(), "Shell test");
    EXPECT_EQ(window.menuBar()->actions().size(), 2);
    EXPECT_EQ(shell.menusMade, 1);
    QApplication::processEvents();
    // Opened waits for the first frame, so it has not run before the window is shown, however many
    // events are processed.
    EXPECT_EQ(shell.opened, 0);
    Show(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.opened == 1; }));
}

TEST_F(ProgramWindowTest, QuitClosesTheWindow) {
    ProgramWindow window(form, Menus());
    Show(window);
    // Quit is marked closesWindow, so it hides the window without any action of its own.
    window.action({"Game", "Quit"})->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgramWindowTest, TheFormsMessageBoxesAndDialogsAreTheWindowsWhileItLives) {
    {
        ProgramWindow window(form, Menus());
        // While the window exists, the form sends its messages to the embedded form window and its
        // dialogs to the program window.
        EXPECT_EQ(form.messageSink(), &window.formWindow());
        EXPECT_EQ(form.dialogSink(), &window);
    }
    // Destroying the window clears both sinks.
    EXPECT_EQ(form.messageSink(), nullptr);
    EXPECT_EQ(form.dialogSink(), nullptr);
    // The click handler still runs with no window left, so starts counts it.
    form.click("Start");  // nothing left to tell
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace platform
