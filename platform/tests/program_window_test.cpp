// SPDX-License-Identifier: MIT
#include "platform/view/program_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/view/form_window.h"
#include "platform/view/picture.h"

namespace platform {
namespace {

FormTable ShellForm() {
    FormTable table;
    table.caption = "Shell test";
    table.messageTitle = "shell";
    table.width = 3000;
    table.height = 2400;
    table.backColor = 0x00818C97;
    table.font = {"Arial", 9.75};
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
    ProgramWindowTest() : form(ShellForm()) {
        form.onClick("Start", [this](int) {
            ++starts;
            locked = true;
        });
    }

    std::vector<Menu> Menus() {
        return {
            {"&Game",
             {{.text = "&New", .standardKey = StandardKey::New, .presses = "Start"},
              {.text = "&Count",
               .keys = "Ctrl+T",
               .action =
                   [this] {
                       ++count;
                       form("Count").setCaption(std::to_string(count));
                   },
               .news = [] { return std::string("counted"); },
               .enabled =
                   [this] {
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
                       form.ShowDocument(document);
                   }}}},
        };
    }

    MenuItem Opponent(const char* text, int which) {
        return {.text = text,
                .action = [this, which] { opponent = which; },
                .checked = [this, which] { return opponent == which; },
                .group = "opponent"};
    }

    void Show(ProgramWindow& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Form form;
    int starts = 0, count = 0, opponent = 0;
    bool locked = false;
    Document document{.title = "Read me",
                      .blocks = {Paragraph("First line."), Paragraph("Second paragraph.")}};
};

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

    EXPECT_EQ(window.action({"Game", "New"})->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(window.action({"Game", "Count"})->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(window.action({"Game", "Quit"})->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(window.action({"Help", "Read me"})->shortcut(),
              QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(window.action({"Game", "Nothing"}), nullptr);

    QMenu* game = menus[0]->menu();
    ASSERT_NE(game, nullptr);
    QStringList texts;
    for (QAction* a : game->actions()) texts << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(texts, QStringList({"&New", "&Count", "-", "&Opponent", "-", "&Quit"}));

    QAction* first = window.action({"Game", "Opponent", "First"});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isCheckable());
    ASSERT_NE(first->actionGroup(), nullptr);
    EXPECT_TRUE(first->actionGroup()->isExclusive());
    EXPECT_EQ(first->actionGroup(), window.action({"Game", "Opponent", "Third"})->actionGroup());
}

TEST_F(ProgramWindowTest, TheFormBelowTheMenuBarKeepsItsPlaceAndSizeAndLooksAsOnItsOwn) {
    ProgramWindow window(form, Menus());
    Show(window);
    Form alone(ShellForm());
    FormWindow standalone(alone);

    FormWindow& inside = window.formWindow();
    EXPECT_EQ(inside.size(), standalone.size());
    EXPECT_EQ(inside.mapTo(&window, QPoint(0, 0)),
              QPoint(0, window.menuBar()->geometry().bottom() + 1));
    EXPECT_EQ(window.height(), window.menuBar()->height() + standalone.height());
    EXPECT_EQ(window.width(), std::max(standalone.width(), window.menuBar()->sizeHint().width()));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed-size window";
    // Alike but for the focus, which only the shown window has.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    EXPECT_EQ(Picture(inside), Picture(standalone));
}

TEST_F(ProgramWindowTest, ChoosingAnItemRunsItAndTheWindowShowsWhatItChanged) {
    ProgramWindow window(form, Menus());
    window.action({"Game", "Count"})->trigger();
    window.action({"Game", "Count"})->trigger();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Text(window.formWindow().widget("Count")), "2");

    window.action({"Game", "Opponent", "Third"})->trigger();
    EXPECT_EQ(opponent, 2);
    EXPECT_TRUE(window.action({"Game", "Opponent", "Third"})->isChecked());
    EXPECT_FALSE(window.action({"Game", "Opponent", "First"})->isChecked());
}

TEST_F(ProgramWindowTest, AnItemThatPressesAControlClicksItAndItemsFollowTheProgram) {
    ProgramWindow window(form, Menus());
    EXPECT_TRUE(window.action({"Game", "Count"})->isEnabled());
    window.action({"Game", "New"})->trigger();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(window.action({"Game", "Count"})->isEnabled())
        << "brought up to date after the click";

    locked = false;
    QTest::mouseClick(window.formWindow().widget("Start"), Qt::LeftButton);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(window.action({"Game", "Count"})->isEnabled()) << "and after a click on the form";

    // An item chosen while the program no longer allows it, before the menu caught up, does
    // nothing.
    locked = false;
    window.refresh();
    locked = true;
    window.action({"Game", "Count"})->trigger();
    EXPECT_EQ(count, 0);
}

TEST_F(ProgramWindowTest, ShortcutsChooseItemsAndTheKeyboardOpensTheMenus) {
    ProgramWindow window(form, Menus());
    Show(window);
    QWidget* start = window.formWindow().widget("Start");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(count, 1);
    QTest::keyClick(start, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);
    QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(count, 1) << "the item can no longer be chosen";

    QMenu* game = window.menuBar()->actions()[0]->menu();
    QTest::keyClick(start, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), game) << "F10 opens the first menu";
    QTest::keyClick(game, Qt::Key_Escape);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QMenu* help = window.menuBar()->actions()[1]->menu();
    start->setFocus();
    QTest::keyClick(start, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), help) << "Alt and the underlined letter";
    QTest::keyClick(help, Qt::Key_Escape);
}

// A document opens in a window of its own without a loop inside the menu command: the command
// returns with the window open.
TEST_F(ProgramWindowTest, ADocumentIsReadInItsOwnWindowWhichEscapeCloses) {
    ProgramWindow window(form, Menus());
    Show(window);
    document.buttons.push_back({"&Clear", [](const Document::Button::Show& show) {
                                    show({Paragraph("Nothing left.")});
                                }});
    window.action({"Help", "Read me"})->trigger();
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "open once the command has returned";
    EXPECT_EQ(dialog->windowTitle(), "Read me");
    auto* text = dialog->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard)
        << "the caret keys move through the text, and a screen reader with them";
    EXPECT_EQ(text->toPlainText(), "First line.\n\nSecond paragraph.\n\n");
    EXPECT_EQ(text->accessibleName(), "Read me");
    EXPECT_EQ(dialog->focusWidget(), text);
    QPushButton* clear = nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
        if (b->text() == "&Clear")
            clear = b;
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_EQ(text->toPlainText(), "Nothing left.\n\n");
    QTest::keyClick(text, Qt::Key_Escape);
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
    form.ShowDocument({.title = "Another"});
    EXPECT_EQ(QApplication::activeModalWidget(), first);
    int documents = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        documents += qobject_cast<QDialog*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(documents, 1);
    QTest::keyClick(first->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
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
    EXPECT_TRUE(answer([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Reset?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        ASSERT_EQ(box->buttons().size(), 2);
        for (auto* b : box->buttons())
            if (b->text() == "&Reset")
                b->click();
    }));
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
    window.setPanel(panel, ProgramWindow::PanelPlace::Beside, [&] { return shown; });
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.size() == QSize(alone.width() + 100, alone.height());
    })) << window.width()
        << "x" << window.height();
    EXPECT_EQ(panel->mapTo(&window, QPoint(0, 0)).x(), window.formWindow().width());

    shown = false;
    window.refresh();
    // The window takes its new size once its layout has been asked again, a turn or two later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == alone; }))
        << window.width() << "x" << window.height();

    shown = true;
    window.setPanel(panel, ProgramWindow::PanelPlace::Below, [&] { return shown; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.height() == alone.height() + 50; }))
        << window.width() << "x" << window.height();
    EXPECT_EQ(window.formWindow().mapTo(&window, QPoint(0, 0)).y(),
              window.menuBar()->geometry().bottom() + 1);
}

TEST_F(ProgramWindowTest, WorkThatCanWaitRunsOnceAfterTheFirstFrame) {
    ProgramWindow window(form, Menus());
    int ran = 0;
    window.whenOpened([&] { ++ran; });
    QApplication::processEvents();
    EXPECT_EQ(ran, 0);
    Show(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran == 1; }));
    window.update();
    QApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

// Any program goes into its window the same way: its form below its menus, its title, and what
// it does once the window is up, run after the first frame.
TEST_F(ProgramWindowTest, AProgramIsPutIntoItsWindowAndOpenedAfterTheFirstFrame) {
    static constexpr ProgramIdentity kShell{"shell", "org.krovolisk.shell", "A shell."};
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
    ProgramWindow window(shell);
    EXPECT_EQ(&window.formWindow().form(), &form);
    EXPECT_EQ(window.windowTitle(), "Shell test");
    EXPECT_EQ(window.menuBar()->actions().size(), 2);
    EXPECT_EQ(shell.menusMade, 1);
    QApplication::processEvents();
    EXPECT_EQ(shell.opened, 0);
    Show(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell.opened == 1; }));
}

TEST_F(ProgramWindowTest, QuitClosesTheWindow) {
    ProgramWindow window(form, Menus());
    Show(window);
    window.action({"Game", "Quit"})->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProgramWindowTest, TheFormsMessageBoxesAndDialogsAreTheWindowsWhileItLives) {
    {
        ProgramWindow window(form, Menus());
        EXPECT_EQ(form.messageSink(), &window.formWindow());
        EXPECT_EQ(form.dialogSink(), &window);
    }
    EXPECT_EQ(form.messageSink(), nullptr);
    EXPECT_EQ(form.dialogSink(), nullptr);
    form.click("Start");  // nothing left to tell
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace platform
