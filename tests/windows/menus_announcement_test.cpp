// SPDX-License-Identifier: MIT
// What a screen reader hears in the programs' own windows: the greeting as before, the news of
// what a menu item did, and never a letter of the fleet the computer hides, at any moment.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>

// Qt tells assistive technology of changes only once a screen reader has asked for them;
// offscreen none asks, so the test switches it on as one would, through Qt's platform layer.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/view/program_window.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

// Whether a text a screen reader reads of a cell gives away a ship: its letter, alone or after
// the cell's place ("S", "A6 S").
bool GivesAwayAShip(const QString& text) {
    for (const krovolisk::Ship& ship : krovolisk::kShips) {
        const QString code = QString::fromUtf8(ship.code.data(), 1);
        if (text == code || text.endsWith(" " + code))
            return true;
    }
    return text.contains("laid on");
}

struct Heard {
    const QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name, description, value;
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

class MenuAnnouncements : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            Heard heard{event->object(), event->type(), QAccessible::NoRole, {}, {}, {}};
            if (event->type() != QAccessible::ObjectDestroyed &&
                event->type() != QAccessible::ObjectHide)
                if (QAccessibleInterface* iface = event->accessibleInterface()) {
                    heard.role = iface->role();
                    heard.name = iface->text(QAccessible::Name);
                    heard.description = iface->text(QAccessible::Description);
                    heard.value = iface->text(QAccessible::Value);
                }
            Events().push_back(heard);
        });
    }
    static void TearDownTestSuite() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    void SetUp() override { Events().clear(); }
};

// What a screen reader says from notifications that show themselves, in order.
std::vector<std::string> Spoken() {
    std::vector<std::string> said;
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            said.push_back(heard.name.toStdString());
    return said;
}

std::unique_ptr<AnyRunning> Open(std::string_view program) {
    auto running = Start(program, render::Frame::WithMenus);
    platform::ProgramWindow& window = *running->programWindow();
    window.show();
    Events().clear();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::qWait(20);
    return running;
}

TEST_F(MenuAnnouncements, TheProgramWindowIsGreetedAsTheFormWas) {
    auto running = Open("krovolisk");
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"In Soviet Russia, Battleship sink you!",
                                                  "Prepare for epic guessing action!"}));
    EXPECT_EQ(running->programWindow()->windowTitle(), "Krovolisk! - Epic Soviet Guessing Game!");
}

TEST_F(MenuAnnouncements, ANewGameAgainstTheComputerIsHeardAndItsFleetNever) {
    using namespace krovolisk;
    auto running = Open("krovolisk");
    platform::ProgramWindow& window = *running->programWindow();
    for (int game = 0; game < 3; ++game) {
        Events().clear();
        window.action({"Game", "New game against the computer"})->trigger();
        // Long enough for any speech held back.
        QTest::qWait(1500);
        EXPECT_EQ(Spoken(), (std::vector<std::string>{"Comrade Computer has hidden its fleet.",
                                                      "No one else needed. Start guessing!"}));
        int cellsTold = 0;
        for (const Heard& heard : Events()) {
            for (const QString& text : {heard.name, heard.description, heard.value})
                EXPECT_FALSE(GivesAwayAShip(text)) << text.toStdString();
            cellsTold += heard.type == QAccessible::NameChanged && heard.name.endsWith(" empty");
        }
        // The cells read in the game before, whose fleet came out, are told of the open field.
        if (game > 0) {
            EXPECT_GT(cellsTold, 0);
        }
        // Not a word of the hidden fleet, on any cell, however a screen reader asks.
        for (int i = 0; i < kCells; ++i) {
            QAccessibleInterface* cell =
                QAccessible::queryAccessibleInterface(running->window().widget(control::Abox, i));
            for (auto text : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                EXPECT_FALSE(GivesAwayAShip(cell->text(text))) << i;
        }
        // A shot, then giving up: the fleet comes out, as it should now.
        running->window().press(control::Abox, 0);
        window.action({"Game", "New game for two players"})->trigger();
    }
}

TEST_F(MenuAnnouncements, AnUndoSaysWhatItTookBackAndTheComputersOpeningIsHeard) {
    auto running = Open("zorbalune");
    platform::ProgramWindow& window = *running->programWindow();
    Events().clear();
    running->window().press(zorbalune::CPU);
    EXPECT_EQ(Spoken(), std::vector<std::string>()) << "the greyed letters are no move";
    running->window().press(zorbalune::CPU);
    window.action({"Game", "New game"})->trigger();
    window.action({"Game", "Opponent", "Stupid: the centre, then anywhere"})->trigger();
    Events().clear();
    running->window().press(zorbalune::Aone.name);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"X", "O takes the centre", "X's Turn!"}))
        << "a move pressed on its cell, as before";
    Events().clear();
    window.action({"Game", "Undo"})->trigger();
    EXPECT_EQ(Spoken(),
              (std::vector<std::string>{"Taken back: X at the top left, O at the centre."}));

    // O to begin on the empty board: the computer opens at once.
    Events().clear();
    window.action({"Game", "Who starts", "O"})->trigger();
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"O takes the centre", "X's Turn!"}));
    // And at every new game from then on.
    running->window().press(zorbalune::Cthree.name);
    Events().clear();
    window.action({"Game", "New game"})->trigger();
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"O takes the centre", "X's Turn!"}));
}

}  // namespace
}  // namespace windows
