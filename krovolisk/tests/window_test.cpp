// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "krovolisk/game.h"
#include "testing/recording_messages.h"
#include "view/form_window.h"

namespace krovolisk {
namespace {

struct Placement {
    const char* option;
    const char* pick;
    int cell;
};

constexpr Placement kFleet[] = {
    {"Option1", "VerticalPick", 5},     // Supercarrier A6-E6
    {"Option3", "HorizontalPick", 90},  // Krovolisk J1-J4
    {"Option2", "VerticalPick", 29},    // Cruiser C10-E10
    {"Option4", "HorizontalPick", 62},  // Destroyer G3-G4
    {"Option5", "VerticalPick", 77},    // E-Boat H8-I8
    {"Option6", "HorizontalPick", 11},  // U-Boat B2
    {"Option7", "VerticalPick", 0},     // PT Boat A1
};

constexpr int kShipCells[] = {5, 15, 25, 35, 45, 90, 91, 92, 93, 29, 39, 49, 62, 63, 77, 87, 11, 0};

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() : window(std::make_unique<platform::FormWindow>(game.form())) {
        game.form().setMessageSink(window.get());
    }

    void Click(const char* name, int index = -1) {
        QWidget* w = window->widget(name, index);
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(w->isEnabled()) << name << " " << index;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QLabel* Label(const char* name, int index = -1) const {
        return qobject_cast<QLabel*>(window->widget(name, index));
    }
    QString Shown(const char* name) const { return Label(name)->text(); }
    void ExpectNoLetterOnAnEnabledCell() const {
        for (int i = 0; i < 100; ++i) {
            const QLabel* cell = Label("Abox", i);
            if (!cell->isEnabled())
                continue;
            EXPECT_EQ(cell->text(), "") << i;
            EXPECT_EQ(cell->accessibleDescription(), "empty") << i;
        }
    }

    Game game;
    std::unique_ptr<platform::FormWindow> window;
    platform::RecordingMessages messages;
};

TEST_F(WindowTest, PicturesAreCompiledIn) {
    EXPECT_TRUE(QFile::exists(":/krovolisk/background.png"));
    EXPECT_EQ(QPixmap(":/krovolisk/background.png").size(), QSize(158, 153));
    EXPECT_EQ(QPixmap(":/krovolisk/banner.png").size(), QSize(129, 25));
    EXPECT_EQ(window->windowTitle(), "Krovolisk! - Epic Soviet Guessing Game!");
    EXPECT_EQ(window->widget("Abox", 99)->accessibleName(), "J10");
    EXPECT_EQ(window->widget("Option3")->accessibleName(), "Krovolisk");
    EXPECT_EQ(window->widget("HelpButton")->accessibleName(), "Help");
}

// A whole game by clicks on the real widgets: lay the fleet, go to war, miss a dozen times,
// then sink everything.
TEST_F(WindowTest, WholeGameByClicksOnTheRealWindow) {
    game.form().setMessageSink(&messages);
    EXPECT_FALSE(window->widget("Abox", 0)->isEnabled());
    Click("Reset");
    EXPECT_TRUE(window->widget("Abox", 0)->isEnabled());
    EXPECT_EQ(Shown("NotificationBox1"), "Prepare for krovolisk battle!");

    for (const auto& p : kFleet) {
        Click(p.option);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(window->widget(p.option))->isChecked());
        Click(p.pick);
        Click("Abox", p.cell);
        EXPECT_FALSE(window->widget(p.option)->isEnabled());
    }
    EXPECT_EQ(Label("Abox", 45)->text(), "S") << "a placed ship shows on its locked cell";
    EXPECT_EQ(Label("Abox", 93)->text(), "K");
    EXPECT_EQ(Label("Abox", 45)->accessibleDescription(), "S");
    EXPECT_EQ(Shown("NotificationBox1"), "All ships placed.");
    EXPECT_TRUE(messages.shown.empty());

    Click("WarButton");
    EXPECT_FALSE(window->widget("WarButton")->isEnabled());
    EXPECT_FALSE(window->widget("VerticalPick")->isEnabled());
    ExpectNoLetterOnAnEnabledCell();

    const int misses[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14};
    for (int cell : misses) Click("Abox", cell);
    EXPECT_EQ(Shown("NotificationBox1"), "A Miss!");
    EXPECT_EQ(Label("Abox", 1)->text(), QString::fromUtf8("\u2716"));
    EXPECT_EQ(Label("Abox", 1)->accessibleDescription(), "miss");

    for (int cell : kShipCells) {
        EXPECT_NE(Shown("NotificationBox1"), "Game over!");
        Click("Abox", cell);
        ExpectNoLetterOnAnEnabledCell();
        if (cell == 45) {
            EXPECT_EQ(Shown("NotificationBox1"), "Supercarrier sunk!");
            EXPECT_EQ(Label("P1Counter", 0)->text(), "0");
        }
    }
    EXPECT_EQ(Label("Abox", 45)->text(), QString::fromUtf8("\u2620"));
    EXPECT_EQ(Label("Abox", 45)->accessibleDescription(), "hit");
    EXPECT_EQ(Shown("Turncounter"), "30");
    EXPECT_EQ(Shown("NotificationBox1"), "Game over!");
    EXPECT_EQ(Shown("NotificationBox2"), "You did ok.");
    EXPECT_EQ(Label("P1Counter", 0)->text(), "5");
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(window->widget("Abox", i)->isEnabled()) << i;
    EXPECT_EQ(Label("Abox", 50)->text(), "") << "unshot water stays blank";
    EXPECT_TRUE(messages.shown.empty());

    Click("Picture1");
    Click("Turncounter");
    Click("Label1");  // says nothing
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], (platform::ShownMessage{"krovolisk", "You forgot Poland!"}));
    EXPECT_EQ(messages.shown[1],
              (platform::ShownMessage{"krovolisk", "You'd click anything wouldn't you?"}));
}

// The refusal's message box comes up over a field that is already wiped.
TEST_F(WindowTest, RefusalBoxShowsOverTheWipedField) {
    Click("Reset");
    Click("Option1");
    Click("HorizontalPick");
    Click("Abox", 0);
    ASSERT_EQ(Label("Abox", 4)->text(), "S");

    QString title, text, cellWhileShown;
    bool cellEnabledWhileShown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        cellWhileShown = Label("Abox", 4)->text();
        cellEnabledWhileShown = Label("Abox", 4)->isEnabled();
        box->accept();
    });
    Click("Option2");
    Click("HorizontalPick");
    Click("Abox", 58);  // C would run on into row G
    EXPECT_EQ(title, "krovolisk");
    EXPECT_EQ(text, "Good job douche. The game will restart now.");
    EXPECT_EQ(cellWhileShown, "");
    EXPECT_TRUE(cellEnabledWhileShown);
    EXPECT_TRUE(window->widget("Option1")->isEnabled());
}

}  // namespace
}  // namespace krovolisk
