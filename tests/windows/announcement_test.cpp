// SPDX-License-Identifier: MIT
// What a screen reader hears, as Qt reports it to assistive technology: every message of the
// status lines, what each press changed, the review keys' answers, in order and each once; and
// what it is told so that it keeps no stale copy of what it read.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

// Qt tells assistive technology, and an update handler, of changes only once a screen reader has
// asked for them. Offscreen none asks; the test switches it on as one would, through Qt's
// platform layer.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/testing/soak.h"
#include "tests/windows/windows.h"

namespace windows {
namespace {

// An event as a screen reader receives it; like a screen reader, the test reads the name of
// what an event is about (and so holds a copy of it), unless told not to.
struct Heard {
    const QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool checked = false;  // of a state change
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

bool& ReadsNames() {
    static bool reads = true;
    return reads;
}

class Announcements : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            // What the desktop's bridge passes on: it drops the events of an object whose
            // interface is not valid (Qt 6.4 kept those from a handler too; Qt 6.8 does not).
            if (event->accessibleInterface() == nullptr)
                return;
            Heard heard{event->object(), event->type(), QAccessible::NoRole, {}};
            // Objects being destroyed or hidden are not asked about.
            if (event->type() == QAccessible::NameChanged ||
                event->type() == QAccessible::DescriptionChanged ||
                event->type() == QAccessible::Focus || event->type() == QAccessible::ObjectShow ||
                event->type() == QAccessible::StateChanged) {
                if (QAccessibleInterface* iface = event->accessibleInterface()) {
                    heard.role = iface->role();
                    if (ReadsNames())
                        heard.name = iface->text(QAccessible::Name);
                    heard.checked = iface->state().checked;
                }
            }
            Events().push_back(heard);
        });
    }
    static void TearDownTestSuite() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    void SetUp() override {
        Events().clear();
        ReadsNames() = true;
    }
};

// What a screen reader says from notifications that show themselves, in order: their text
// when they show.
std::vector<std::string> Spoken() {
    std::vector<std::string> said;
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            said.push_back(heard.name.toStdString());
    return said;
}

bool Said(const std::string& text) {
    const std::vector<std::string> said = Spoken();
    return std::find(said.begin(), said.end(), text) != said.end();
}

// Shows the window and lets it greet, which it does once it is first active.
void Show(AnyRunning& running) {
    running.window().show();
    running.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&running.window()));
    QTest::qWait(1);
}

bool HeardFocus() {
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::Focus)
            return true;
    return false;
}

// Presses a control the way a keyboard player does: the focus on it, then Space.
void PressWithSpace(AnyRunning& running, std::string_view control, int index = -1) {
    QWidget* w = running.window().widget(control, index);
    ASSERT_NE(w, nullptr) << control;
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus()) << control;
    QTest::keyClick(w, Qt::Key_Space);
}

// Reads every control's name, as a review of the whole window does: a screen reader then
// holds a copy of each.
void ReadEverything(AnyRunning& running) {
    for (const auto& control : running.form().controls())
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
                running.window().widget(control.name(), control.index())))
            (void)iface->text(QAccessible::Name);
}

TEST_F(Announcements, AShotAndTheEndOfTheNavalGameAreAnnounced) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    PlaySteps(*running, kFleetAndWar);
    running->window().widget(control::Reset)->setFocus();
    Events().clear();

    auto press = [&](int cell) {
        QAccessible::queryAccessibleInterface(running->window().widget(control::Abox, cell))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();  // the press waits for the event loop
    };
    press(1);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"miss", "A Miss!", "lol"}));
    Events().clear();
    press(2);
    EXPECT_TRUE(Said("A Miss!")) << "the same message again";
    Events().clear();
    press(5);
    EXPECT_TRUE(Said("A Hit!"));
    for (int cell : kShipCells) press(cell);
    EXPECT_TRUE(Said("Game over!"));
    EXPECT_TRUE(Said("You did well."));
    EXPECT_FALSE(HeardFocus());
    EXPECT_TRUE(running->window().widget(control::Reset)->hasFocus());
}

TEST_F(Announcements, TurnsAndTheWinOfThreeInARowAreAnnounced) {
    auto running = Start("zorbalune");
    Show(*running);
    running->window().widget(zorbalune::Thebutton)->setFocus();
    Events().clear();
    PlaySteps(*running, zorbalune::Thebutton);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"X's Turn!"});
    PlaySteps(*running, zorbalune::Aone.name);
    EXPECT_TRUE(Said("O's Turn!"));
    PlaySteps(*running, "Atwo Bone Btwo Cone");
    EXPECT_TRUE(Said("X Wins!"));
    EXPECT_FALSE(HeardFocus());
    EXPECT_TRUE(running->window().widget(zorbalune::Thebutton)->hasFocus());
}

TEST_F(Announcements, TheCalculatorsErrorIsAnnouncedEveryTimeItComes) {
    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
    running->window().widget(control::Digits[0])->setFocus();
    Events().clear();
    PlaySteps(*running, "Zero Invert");
    EXPECT_TRUE(Said("ERROR"));
    Events().clear();
    PlaySteps(*running, "One Zero Invert");
    EXPECT_FALSE(Said("ERROR")) << "no new error";
    PlaySteps(*running, "Zero Invert");
    EXPECT_TRUE(Said("ERROR")) << "the error stays shown, yet is new";
    Events().clear();
    PlaySteps(*running, "Restart");
    EXPECT_EQ(Spoken(), std::vector<std::string>()) << "nothing to say once it is clear";
    PlaySteps(*running, "Zero Invert");
    EXPECT_TRUE(Said("ERROR"));
    EXPECT_FALSE(HeardFocus());
}

// The window's first activation: the lines that greet it are spoken once it has the focus.
TEST_F(Announcements, TheLinesThatGreetAWindowAreSpokenWhenItOpens) {
    const std::pair<std::string_view, std::vector<std::string>> greetings[] = {
        {"krovolisk",
         {"In Soviet Russia, Battleship sink you!", "Prepare for epic guessing action!"}},
        {"zorbalune", {"Push start to begin."}},
        {"calculator", {}},
    };
    for (const auto& [program, lines] : greetings) {
        SCOPED_TRACE(program);
        auto running = Start(program);
        // Qt reports every widget shown with the window, before a screen reader knows the
        // window; what follows its activation is the greeting.
        running->window().show();
        Events().clear();
        running->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&running->window()));
        QTest::qWait(20);
        EXPECT_EQ(Spoken(), lines);
        Events().clear();
        running->window().activateWindow();
        QTest::qWait(20);
        EXPECT_EQ(Spoken(), std::vector<std::string>()) << "once";
    }
}

struct Press {
    std::string_view control;
    int index;
    std::vector<std::string> spoken;
};

// A whole naval game by Space: after every press a screen reader hears what the pressed cell
// now holds, a ship laid, then the messages, each once and in order, with nothing after a mark;
// and no press sends so many events that a screen reader drops them (Orca passes over
// notifications once more than 50 events wait).
TEST_F(Announcements, ANavalGameByKeysIsHeardPressByPress) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    const Ship& supercarrier = kShips[kSupercarrier];
    std::vector<Press> presses = {
        {control::Reset, -1, {"Prepare for krovolisk battle!", "Select ships to place."}},
        // Laid across from A9, the Supercarrier would leave its row: the field is wiped.
        {supercarrier.optionButton,
         -1,
         {std::string(supercarrier.selected), "Choose angle and place."}},
        {control::HorizontalPick, -1, {}},
        {control::Abox, 8, {"Prepare for krovolisk battle!", "Select ships to place."}}};
    const char* laid[] = {
        "A6, B6, C6, D6, E6", "J1, J2, J3, J4", "C10, D10, E10", "G3, G4", "H8, I8", "B2", "A1"};
    for (size_t s = 0; s < std::size(kNavalFleet); ++s) {
        const auto& p = kNavalFleet[s];
        const Ship& ship = kShips[size_t(p.ship)];
        presses.push_back(
            {ship.optionButton, -1, {std::string(ship.selected), "Choose angle and place."}});
        presses.push_back({p.pick, -1, {}});
        std::vector<std::string> heard = {std::string(ship.code),
                                          std::string(ship.name) + " laid on " + laid[s]};
        if (s + 1 == std::size(kNavalFleet)) {
            heard.push_back("All ships placed.");
            heard.push_back("Prepare for guessing action!");
        }
        presses.push_back({control::Abox, p.cell, heard});
    }
    presses.push_back(
        {control::WarButton, -1, {"Go get someone else to guess.", "Or something..."}});
    presses.push_back({control::Abox, 1, {"miss", "A Miss!", "lol"}});
    for (int cell : kShipCells) presses.push_back({control::Abox, cell, {}});
    presses[presses.size() - 18].spoken = {"hit", "A Hit!", "Way to hit something."};
    presses[presses.size() - 14].spoken = {"hit", "Supercarrier sunk!", "Oops."};
    presses.back().spoken = {"hit", "Game over!", "You did well."};
    presses.push_back({control::Abox, 1, {"unavailable"}});  // shot already
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.control) + " " + std::to_string(press.index));
        QTest::qWait(1);  // the events still posted from the press before
        Events().clear();
        PressWithSpace(*running, press.control, press.index);
        if (!press.spoken.empty() || press.control == control::HorizontalPick) {
            EXPECT_EQ(Spoken(), press.spoken);
        }
        EXPECT_LT(Events().size(), 50u);
        EXPECT_TRUE(running->window().widget(press.control, press.index)->hasFocus() ||
                    press.control == control::WarButton)
            << "the focus stays where it was";
    }
    ASSERT_EQ(running->messages.shown.size(), 1u);
    EXPECT_EQ(running->messages.shown[0].text, "Good job douche. The game will restart now.");
}

// An orientation pressed says that it is now the one chosen: its state changes, which a screen
// reader speaks for the control that has the focus; the other one is no longer chosen.
TEST_F(Announcements, AnOrientationPressedBecomesTheChosenOne) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    PlaySteps(*running, NavalSteps({control::Reset, kShips[kCruiser].optionButton}));
    QWidget* vertical = running->window().widget(control::VerticalPick);
    QWidget* horizontal = running->window().widget(control::HorizontalPick);
    using States = std::vector<std::pair<const QObject*, bool>>;
    const std::pair<QWidget*, States> presses[] = {
        {vertical, {{vertical, true}}},
        {horizontal, {{vertical, false}, {horizontal, true}}},
        {horizontal, {}},  // chosen already
    };
    for (const auto& [pick, told] : presses) {
        SCOPED_TRACE(pick->objectName().toStdString());
        Events().clear();
        pick->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pick, Qt::Key_Space);
        States states;
        for (const Heard& heard : Events())
            if (heard.type == QAccessible::StateChanged)
                states.emplace_back(heard.object, heard.checked);
        EXPECT_EQ(states, told);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(pick)->state().checked);
        EXPECT_EQ(Spoken(), std::vector<std::string>());
    }
}

// What a screen reader read of a control, and so keeps, it is told of at once when it changes,
// before the speech of the press; what it never read it is not told of. The hidden fleet reads
// as water the moment war is declared.
TEST_F(Announcements, WhatAScreenReaderReadIsToldOfAtOnceWhenItChanges) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    ReadEverything(*running);
    Events().clear();
    auto cellsNamedAnew = [&] {
        std::set<int> cells;
        for (const Heard& heard : Events())
            for (int i = 0; i < 100; ++i)
                if (heard.type == QAccessible::NameChanged &&
                    heard.object == running->window().widget(control::Abox, i))
                    cells.insert(i);
        return cells;
    };
    PressWithSpace(*running, control::Reset);
    EXPECT_EQ(cellsNamedAnew(), std::set<int>()) << "empty before and after";
    Events().clear();
    PlaySteps(*running, kFleetAndWar.substr(0, kFleetAndWar.rfind(' ')));
    const std::set<int> ships(std::begin(kShipCells), std::end(kShipCells));
    EXPECT_EQ(cellsNamedAnew(), ships) << "the laid ships, read empty before";
    ReadEverything(*running);
    Events().clear();
    PressWithSpace(*running, control::WarButton);
    EXPECT_EQ(cellsNamedAnew(), ships) << "the hidden fleet, read before war";
    // Told before anything is spoken.
    size_t lastTold = 0, firstSpoken = Events().size();
    for (size_t i = 0; i < Events().size(); ++i) {
        if (Events()[i].type == QAccessible::NameChanged &&
            Events()[i].role != QAccessible::Notification)
            lastTold = i;
        if (Events()[i].type == QAccessible::ObjectShow &&
            Events()[i].role == QAccessible::Notification)
            firstSpoken = std::min(firstSpoken, i);
    }
    EXPECT_LT(lastTold, firstSpoken);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(
            QAccessible::queryAccessibleInterface(running->window().widget(control::Abox, i))
                ->text(QAccessible::Name)
                .endsWith(" empty"))
            << i;
    // Shots at cells read just now; the screen reader reads them again when told.
    Events().clear();
    for (int cell : {1, 2, 3}) PlaySteps(*running, NavalCell(cell));
    EXPECT_EQ(cellsNamedAnew(), std::set<int>({1, 2, 3}));
    // A screen reader that reads nothing more by itself: a cell told of once is not told again
    // until it is read.
    ReadsNames() = false;
    Events().clear();
    for (int cell : {50, 51}) PlaySteps(*running, NavalCell(cell));
    EXPECT_EQ(cellsNamedAnew(), std::set<int>({50, 51}));
    (void)QAccessible::queryAccessibleInterface(running->window().widget(control::Abox, 51))
        ->text(QAccessible::Name);
    Events().clear();
    PlaySteps(*running, control::Reset);
    EXPECT_EQ(cellsNamedAnew(), std::set<int>({1, 2, 3, 51})) << "not 50, unread since";
}

// Each notification says the text of its own moment, even when a screen reader reads it only
// after later ones came: a notification is named anew only once its text was read.
TEST_F(Announcements, ANotificationSaysTheTextOfItsOwnMoment) {
    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
    auto* display = running->window().widget(control::Calc);
    display->setFocus();
    ReadsNames() = false;  // a screen reader that has fallen behind
    Events().clear();
    QTest::keyClick(display, Qt::Key_End);
    QTest::keyClicks(display, "123456789");
    std::vector<const QObject*> shown;
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            shown.push_back(heard.object);
    ASSERT_EQ(shown.size(), 9u);
    std::string expected;
    for (size_t i = 0; i < shown.size(); ++i) {
        expected += char('1' + i);
        auto* widget = qobject_cast<QWidget*>(const_cast<QObject*>(shown[i]));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                  QString::fromStdString(expected));
    }
    // A text said again, then another at once: the second does not take the first's
    // notification before it is read.
    for (QObject* line : running->window().findChildren<QObject*>("announcement"))
        (void)QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
    QTest::keyClick(display, Qt::Key_Escape);
    Events().clear();
    PressWithSpace(*running, control::Invert);
    std::vector<QString> lines;
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            lines.push_back(
                QAccessible::queryAccessibleInterface(const_cast<QObject*>(heard.object))
                    ->text(QAccessible::Name));
    EXPECT_EQ(lines, (std::vector<QString>{"0", "ERROR"}));
    display->setFocus();
    // Once read, a notification serves again, so that they do not pile up.
    ReadsNames() = true;
    Events().clear();
    QTest::keyClick(display, Qt::Key_Escape);
    ASSERT_EQ(Spoken(), std::vector<std::string>{"0"});
    EXPECT_EQ(std::count(shown.begin(), shown.end(), Events().back().object) +
                  std::count_if(Events().begin(), Events().end(),
                                [&](const Heard& h) {
                                    return h.type == QAccessible::ObjectShow &&
                                           std::find(shown.begin(), shown.end(), h.object) !=
                                               shown.end();
                                }),
              2);
}

// A press of a board cell that the model refuses says so, once; a cell never reads it.
TEST_F(Announcements, ARefusedPressOnACellSaysUnavailable) {
    auto running = Start("zorbalune");
    Show(*running);
    Events().clear();
    PressWithSpace(*running, zorbalune::Aone.name);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"unavailable"}) << "before the first Start";
    PressWithSpace(*running, zorbalune::Thebutton);
    PressWithSpace(*running, zorbalune::Aone.name);
    Events().clear();
    PressWithSpace(*running, zorbalune::Aone.name);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"unavailable"}) << "played";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(running->window().widget(zorbalune::Aone))
                  ->text(QAccessible::Name),
              "top left X");
}

struct Review {
    std::string_view program;
    std::string before;  // steps
    std::string_view focus;
    int index;
    Qt::Key key;
    const char* heard;
};

// The review keys say what the window holds and press nothing: the row and column of the focused
// naval cell, the fleet, the shots; the board of three in a row and whose turn it is; the display
// and the angle mode.
TEST_F(Announcements, ReviewKeysTellAboutTheWindowAndPressNothing) {
    using namespace krovolisk;
    const std::string placed = kFleetAndWar.substr(0, kFleetAndWar.rfind(' '));
    const std::string shooting = kFleetAndWar + " " + NavalSteps({NavalCell(1), NavalCell(5)});
    const Review reviews[] = {
        {"krovolisk", shooting, control::Abox, 2, Qt::Key_R,
         "row A: 1 empty, 2 miss, 3 to 5 empty, 6 hit, 7 to 10 empty"},
        {"krovolisk", shooting, control::Abox, 15, Qt::Key_C, "column 6: A hit, B to J empty"},
        {"krovolisk", shooting, control::Reset, -1, Qt::Key_F,
         "Afloat: Supercarrier 5 cells, Krovolisk 4 cells, Cruiser 3 cells, Destroyer 2 cells, "
         "E-Boat 2 cells, U-Boat 1 cell, PT Boat 1 cell. Sunk: none."},
        {"krovolisk", shooting, control::Reset, -1, Qt::Key_L,
         "Last shot: A6, hit. Shots fired: 2."},
        {"krovolisk", placed, control::Abox, 45, Qt::Key_R,
         "row E: 1 to 5 empty, 6 S, 7 to 9 empty, 10 C"},
        {"krovolisk", placed, control::Abox, 45, Qt::Key_F,
         "Laid: Supercarrier on A6 to E6, Krovolisk on J1 to J4, Cruiser on C10 to E10, "
         "Destroyer on G3 to G4, E-Boat on H8 to I8, U-Boat on B2, PT Boat on A1."},
        {"krovolisk", "Reset Option1 VerticalPick Abox:5", control::Reset, -1, Qt::Key_F,
         "Laid: Supercarrier on A6 to E6. To lay: Krovolisk, Cruiser, Destroyer, E-Boat, "
         "U-Boat, PT Boat."},
        {"krovolisk", placed, control::Reset, -1, Qt::Key_L, "No shot fired yet."},
        {"zorbalune", "Thebutton Aone Btwo", zorbalune::Cthree.name, -1, Qt::Key_B,
         "top row: X, empty, empty; middle row: empty, O, empty; bottom row: empty, empty, "
         "empty. X's Turn!"},
        {"zorbalune", "", zorbalune::Thebutton, -1, Qt::Key_B,
         "top row: empty, empty, empty; middle row: empty, empty, empty; bottom row: empty, "
         "empty, empty. Push start to begin."},
        {"zorbalune", "Thebutton Aone", zorbalune::Thebutton, -1, Qt::Key_T, "O's Turn!"},
        {"calculator", "Calc=12.", calculator::control::Calc, -1, Qt::Key_F2, "Display: 12 point"},
        {"calculator", "ModeButn", calculator::control::Digits[7], -1, Qt::Key_F3,
         "Angle mode: radians"},
    };
    for (const Review& review : reviews) {
        SCOPED_TRACE(std::string(review.program) + " after " + review.before + ": " +
                     QKeySequence(review.key).toString().toStdString());
        auto running = Start(review.program);
        Show(*running);
        PlaySteps(*running, review.before);
        QWidget* focus = running->window().widget(review.focus, review.index);
        focus->setFocus(Qt::TabFocusReason);
        const auto before = soak::SnapshotOf(running->form());
        Events().clear();
        QTest::keyClick(focus, review.key);
        EXPECT_EQ(Spoken(), std::vector<std::string>{review.heard});
        EXPECT_EQ(soak::SnapshotOf(running->form()), before) << "pressed something";
        EXPECT_TRUE(focus->hasFocus());
    }
}

// Three in a row against the computer, and the calculator, by keys.
TEST_F(Announcements, TheComputersMovesAndEveryResultAreHeard) {
    auto naughts = Start("zorbalune");
    Show(*naughts);
    PressWithSpace(*naughts, zorbalune::Thebutton);
    PressWithSpace(*naughts, zorbalune::CPU);
    Events().clear();
    PressWithSpace(*naughts, zorbalune::Aone.name);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"X", "O takes the centre", "X's Turn!"}));
    Events().clear();
    PressWithSpace(*naughts, zorbalune::Atwo.name);
    const std::vector<std::string> spoken = Spoken();
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[0], "X");
    EXPECT_TRUE(spoken[1].starts_with("O takes the ")) << spoken[1];
    EXPECT_EQ(spoken[2], "X's Turn!");
    naughts->window().close();
    // A win repaints and locks every cell: no other move is heard in it.
    auto pair = Start("zorbalune");
    Show(*pair);
    PressWithSpace(*pair, zorbalune::Thebutton);
    for (const zorbalune::Cell& cell :
         {zorbalune::Aone, zorbalune::Atwo, zorbalune::Bone, zorbalune::Btwo})
        PressWithSpace(*pair, cell.name);
    Events().clear();
    PressWithSpace(*pair, zorbalune::Cone.name);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"X", "X Wins!"}));
    pair->window().close();

    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
    auto* display = qobject_cast<QLineEdit*>(running->window().widget(control::Calc));
    struct Key {
        std::string_view pressed;  // a control pressed with Space, or typed characters
        bool typed;
        std::vector<std::string> spoken;
    };
    const Key keys[] = {
        {control::Digits[7], false, {"7"}},
        {"+", true, {"7"}},
        {control::Digits[2], false, {"2"}},
        {"=", true, {"9"}},
        {control::ModeButn, false, {"Angle mode: radians"}},
        {"\x1b", true, {"0"}},
        {control::Invert, false, {"0", "ERROR"}},
        {"12.", true, {"1", "12", "12 point"}},
        {control::Restart, false, {"0"}},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.pressed);
        Events().clear();
        if (!key.typed)
            PressWithSpace(*running, key.pressed);
        else if (key.pressed == "\x1b")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(key.pressed));
        EXPECT_EQ(Spoken(), key.spoken);
    }

    // In the display: a paste without selecting first, a digit typed over the selected text,
    // and Enter, after which the screen reader reads the new display itself.
    display->setFocus();
    QGuiApplication::clipboard()->setText("1,5");
    Events().clear();
    display->selectAll();
    QTest::keyClick(display, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"1,5"}) << "the display as it shows";
    Events().clear();
    display->selectAll();
    QTest::keyClick(display, '4');
    EXPECT_EQ(Spoken(), std::vector<std::string>{"4"});
    QTest::keyClick(display, Qt::Key_End);
    QTest::keyClicks(display, "+2");
    Events().clear();
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(display->text(), "6");
    EXPECT_EQ(Spoken(), std::vector<std::string>()) << "read by the screen reader itself";
    Events().clear();
    QTest::keyClick(display, Qt::Key_Escape);
    QTest::keyClicks(display, "7");
    Events().clear();
    QTest::keyClick(display, Qt::Key_Return);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"7"}) << "the display did not change";
}

// A press that tells a screen reader of many changes (a new game after a long one, every cell
// read) holds its speech back, so that the screen reader is through them first; the speech
// comes all the same, in order.
TEST_F(Announcements, SpeechAfterManyChangesWaitsForTheScreenReader) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    PlaySteps(*running, kFleetAndWar);
    const std::set<int> ships(std::begin(kShipCells), std::end(kShipCells));
    int shots = 0;
    for (int i = 0; i < 100 && shots < 60; ++i)
        if (!ships.contains(i)) {
            PlaySteps(*running, NavalCell(i));
            ++shots;
        }
    ReadEverything(*running);
    Events().clear();
    PressWithSpace(*running, control::Reset);
    int told = 0;
    for (const Heard& heard : Events()) told += heard.type == QAccessible::NameChanged;
    EXPECT_GE(told, 60);
    EXPECT_EQ(Spoken(), std::vector<std::string>()) << "held back";
    EXPECT_TRUE(QTest::qWaitFor([] { return Spoken().size() >= 2; }, 2000));
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Prepare for krovolisk battle!",
                                                  "Select ships to place."}));
}

// The calculator's tape: a new line is heard as the focused list item while the tape has the
// focus, and not at all while the focus is elsewhere (the display is heard there, as always).
TEST_F(Announcements, ANewLineOfTheTapeIsHeardOnlyWhileTheTapeHasTheFocus) {
    auto running = Start("calculator", render::Frame::WithMenus);
    QWidget& window = running->shown();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PlaySteps(*running, "menu:View/Tape");
    auto* tape = window.findChild<QAbstractScrollArea*>("Tape");
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tape->isVisible(); }));
    const auto linesHeard = [] {
        std::vector<std::string> lines;
        for (const Heard& heard : Events())
            if (heard.type == QAccessible::Focus && heard.role == QAccessible::ListItem)
                lines.push_back(heard.name.toStdString());
        return lines;
    };
    QWidget* display = running->window().widget(calculator::control::Calc);
    display->setFocus();
    Events().clear();
    QTest::keyClicks(display, "2+3=");
    EXPECT_TRUE(linesHeard().empty());
    tape->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(linesHeard(), std::vector<std::string>{"2 + 3 = 5"}) << "the line the focus is on";
    Events().clear();
    QTest::keyClicks(tape, "=");
    EXPECT_EQ(linesHeard(), std::vector<std::string>{"5 + 3 = 8"});
    Events().clear();
    QTest::keyClick(tape, Qt::Key_Up);
    EXPECT_EQ(linesHeard(), std::vector<std::string>{"2 + 3 = 5"});
}

// A calculator key is described with the display, computed when a screen reader asks. Only the
// key with the focus is told its description changed when the display does; any other is told
// when it takes the focus, before the screen reader reads it there, so that "where am I" on a key
// says the display of the moment, and a display change costs no event per key.
TEST_F(Announcements, AKeysDescriptionIsToldOnlyWhileTheKeyHasTheFocus) {
    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
    QWidget* key = running->window().widget(control::Root);
    QWidget* display = running->window().widget(control::Calc);
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(key)->text(QAccessible::Description);
    };
    const auto toldOfKey = [&] {
        int told = 0;
        for (const Heard& heard : Events())
            told += heard.object == key && heard.type == QAccessible::DescriptionChanged;
        return told;
    };
    EXPECT_TRUE(description().endsWith("Display: 0")) << description().toStdString();
    display->setFocus();
    Events().clear();
    QTest::keyClicks(display, "12.");
    EXPECT_EQ(toldOfKey(), 0) << "the key has not the focus";
    EXPECT_TRUE(description().endsWith("Display: 12 point")) << "asked, it says the display";

    QTest::keyClicks(display, "5");
    Events().clear();
    key->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(key->hasFocus());
    ASSERT_EQ(toldOfKey(), 1) << "told as it takes the focus";
    const auto told = std::find_if(Events().begin(), Events().end(), [&](const Heard& heard) {
        return heard.object == key && heard.type == QAccessible::DescriptionChanged;
    });
    const auto focused = std::find_if(Events().begin(), Events().end(), [&](const Heard& heard) {
        return heard.object == key && heard.type == QAccessible::Focus;
    });
    EXPECT_LT(told, focused) << "before the screen reader reads it there";
    EXPECT_TRUE(description().endsWith("Display: 12.5")) << description().toStdString();

    Events().clear();
    QTest::keyClicks(key, "7");
    EXPECT_EQ(toldOfKey(), 1) << "the key with the focus is told at once";
    Events().clear();
    QTest::keyClicks(key, "8");
    EXPECT_EQ(toldOfKey(), 0) << "not read since it was told";
}

// A change of the display is one change of the display, the display's speech, and nothing of
// any other control: a screen reader works through every event before the speech that follows
// them (32 descriptions a digit made it say each digit half a second late).
TEST_F(Announcements, ADisplayChangeIsOneEventOfTheDisplay) {
    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
    QWidget* display = running->window().widget(control::Calc);
    display->setFocus();
    // A screen reader that has read every name and description of the window.
    ReadEverything(*running);
    for (const auto& control : running->form().controls())
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
                running->window().widget(control.name(), control.index())))
            (void)iface->text(QAccessible::Description);
    for (const char* typed : {"1", "2", ".", "5", "*", "3", "="}) {
        Events().clear();
        const QString before = static_cast<QLineEdit*>(display)->text();
        QTest::keyClicks(display, typed);
        const bool changed = static_cast<QLineEdit*>(display)->text() != before;
        int ofTheDisplay = 0;
        std::vector<std::string> others;
        for (const Heard& heard : Events()) {
            if (heard.object == display)
                ofTheDisplay += heard.type == QAccessible::TextUpdated ||
                                heard.type == QAccessible::TextInserted ||
                                heard.type == QAccessible::TextRemoved;
            else if (heard.role != QAccessible::Notification)
                others.push_back(std::to_string(int(heard.type)) + " of " +
                                 heard.name.toStdString());
        }
        EXPECT_EQ(ofTheDisplay, changed ? 1 : 0) << typed;
        EXPECT_EQ(others, std::vector<std::string>()) << typed;
        EXPECT_EQ(Spoken().size(), 1u) << typed << ": the display, once";
    }
}

// A paste by the Edit menu and a line of the tape put into the display by Enter change the
// display as a typed paste does, and are heard as it is: once, in the display's words.
TEST_F(Announcements, AMenuPasteAndAReusedLineAreHeardOnceAsTheDisplay) {
    auto running = Start("calculator", render::Frame::WithMenus);
    QWidget& window = running->shown();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* display = running->window().widget(calculator::control::Calc);
    display->setFocus();
    QGuiApplication::clipboard()->setText("12.");
    Events().clear();
    PlaySteps(*running, "menu:Edit/Paste");
    EXPECT_EQ(static_cast<QLineEdit*>(display)->text(), "12.");
    EXPECT_EQ(Spoken(), std::vector<std::string>{"12 point"});

    QTest::keyClicks(display, "5*3=");
    PlaySteps(*running, "menu:View/Tape");
    auto* tape = window.findChild<QAbstractScrollArea*>("Tape");
    ASSERT_NE(tape, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tape->isVisible(); }));
    tape->setFocus();
    QTest::keyClicks(tape, "1/4=");
    QTest::keyClick(tape, Qt::Key_Up);
    Events().clear();
    QTest::keyClick(tape, Qt::Key_Return);
    EXPECT_EQ(static_cast<QLineEdit*>(display)->text(), "37.5");
    EXPECT_EQ(Spoken(), std::vector<std::string>{"37.5"});
    Events().clear();
    QTest::keyClick(tape, Qt::Key_F2);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"Display: 37.5"}) << "review keys in the tape";
}

}  // namespace
}  // namespace windows
