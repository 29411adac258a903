// SPDX-License-Identifier: MIT
// What a screen reader hears while nobody moves the focus: the status lines of the naval game,
// of three in a row and the calculator's error line announce every message, as Qt reports it
// to assistive technology.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QTest>

// Qt tells assistive technology, and an update handler, of changes only once a screen reader has
// asked for them. Offscreen none asks; the test switches it on as one would, through Qt's
// platform layer.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/windows/windows.h"

namespace windows {
namespace {

// An event as a screen reader receives it.
struct Heard {
    const QObject* object;
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

class Announcements : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            Heard heard{event->object(), event->type(), QAccessible::NoRole, {}};
            // Objects being destroyed or hidden are not asked about.
            if (event->type() == QAccessible::NameChanged ||
                event->type() == QAccessible::DescriptionChanged ||
                event->type() == QAccessible::Focus || event->type() == QAccessible::ObjectShow) {
                if (QAccessibleInterface* iface = event->accessibleInterface()) {
                    heard.role = iface->role();
                    heard.name = iface->text(QAccessible::Name);
                }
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

// The status lines tell a screen reader of every change as it happens, without the focus going
// anywhere: their name changes, and they show themselves as notifications with that name, which
// is what a screen reader speaks from a control that does not have the focus.
bool HeardStatus(AnyRunning& running, std::string_view control, const QString& text) {
    const QObject* widget = running.window().widget(control);
    bool named = false;
    for (const Heard& heard : Events()) {
        if (heard.object != widget)
            continue;
        if (heard.type == QAccessible::NameChanged)
            named = heard.role == QAccessible::Notification && heard.name == text;
        else if (heard.type == QAccessible::ObjectShow && named)
            return true;
    }
    return false;
}

bool HeardShown(AnyRunning& running, std::string_view control) {
    const QObject* widget = running.window().widget(control);
    for (const Heard& heard : Events())
        if (heard.object == widget && heard.type == QAccessible::ObjectShow)
            return true;
    return false;
}

void Show(AnyRunning& running) {
    running.window().show();
    running.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&running.window()));
}

bool HeardFocus() {
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::Focus)
            return true;
    return false;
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
    EXPECT_TRUE(HeardStatus(*running, control::NotificationBox1, "A Miss!"));
    Events().clear();
    press(2);
    EXPECT_TRUE(HeardShown(*running, control::NotificationBox1)) << "the same message again";
    Events().clear();
    press(5);
    EXPECT_TRUE(HeardStatus(*running, control::NotificationBox1, "A Hit!"));
    for (int cell : kShipCells) press(cell);
    EXPECT_TRUE(HeardStatus(*running, control::NotificationBox1, "Game over!"));
    EXPECT_TRUE(HeardStatus(*running, control::NotificationBox2, "You did well."));
    EXPECT_FALSE(HeardFocus());
    EXPECT_TRUE(running->window().widget(control::Reset)->hasFocus());
}

TEST_F(Announcements, TurnsAndTheWinOfThreeInARowAreAnnounced) {
    auto running = Start("zorbalune");
    Show(*running);
    running->window().widget(zorbalune::Thebutton)->setFocus();
    Events().clear();
    PlaySteps(*running, zorbalune::Thebutton);
    EXPECT_TRUE(HeardStatus(*running, zorbalune::Display, "X's Turn!"));
    PlaySteps(*running, zorbalune::Aone.name);
    EXPECT_TRUE(HeardStatus(*running, zorbalune::Display, "O's Turn!"));
    PlaySteps(*running, "Atwo Bone Btwo Cone");
    EXPECT_TRUE(HeardStatus(*running, zorbalune::Display, "X Wins!"));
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
    EXPECT_TRUE(HeardStatus(*running, control::errorbox, "ERROR"));
    Events().clear();
    PlaySteps(*running, "One Zero Invert");
    EXPECT_FALSE(HeardShown(*running, control::errorbox)) << "no new error";
    PlaySteps(*running, "Zero Invert");
    EXPECT_TRUE(HeardShown(*running, control::errorbox)) << "the error stays shown, yet is new";
    Events().clear();
    PlaySteps(*running, "Restart");
    EXPECT_FALSE(HeardShown(*running, control::errorbox)) << "nothing to say once it is clear";
    PlaySteps(*running, "Zero Invert");
    EXPECT_TRUE(HeardStatus(*running, control::errorbox, "ERROR"));
    EXPECT_FALSE(HeardFocus());
}

// What a screen reader says from notifications that show themselves, in order: their text
// when they show.
std::vector<std::string> Spoken() {
    std::vector<std::string> said;
    for (const Heard& heard : Events())
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            said.push_back(heard.name.toStdString());
    return said;
}

// Presses a control the way a keyboard player does: the focus on it, then Space.
void PressWithSpace(AnyRunning& running, std::string_view control, int index = -1) {
    QWidget* w = running.window().widget(control, index);
    ASSERT_NE(w, nullptr) << control;
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w->hasFocus()) << control;
    QTest::keyClick(w, Qt::Key_Space);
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
// now holds, a ship laid, then the messages, each once and in order; and no press sends so
// many events that a screen reader drops them (Orca passes over notifications once more than
// 50 events wait).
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
        std::vector<std::string> heard = {std::string(ship.code) + ", unavailable",
                                          std::string(ship.name) + " laid on " + laid[s]};
        if (s + 1 == std::size(kNavalFleet)) {
            heard.push_back("All ships placed.");
            heard.push_back("Prepare for guessing action!");
        }
        presses.push_back({control::Abox, p.cell, heard});
    }
    presses.push_back(
        {control::WarButton, -1, {"Go get someone else to guess.", "Or something..."}});
    presses.push_back({control::Abox, 1, {"miss, unavailable", "A Miss!", "lol"}});
    for (int cell : kShipCells) presses.push_back({control::Abox, cell, {}});
    presses[presses.size() - 18].spoken = {"hit, unavailable", "A Hit!", "Way to hit something."};
    presses[presses.size() - 14].spoken = {"hit, unavailable", "Supercarrier sunk!", "Oops."};
    presses.back().spoken = {"hit, unavailable", "Game over!", "You did well."};
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.control) + " " + std::to_string(press.index));
        QTest::qWait(1);  // the events still posted from the press before
        Events().clear();
        PressWithSpace(*running, press.control, press.index);
        if (!press.spoken.empty()) {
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

// The cells a press changed but the focus is not on are told later, a few at a time; one the
// focus comes to is told first, so that a screen reader reads it as it is.
TEST_F(Announcements, ACellIsToldWhatItHoldsBeforeTheFocusComesToIt) {
    using namespace krovolisk;
    auto running = Start("krovolisk");
    Show(*running);
    PressWithSpace(*running, control::Reset);
    Events().clear();
    QWidget* cell = running->window().widget(control::Abox, 57);
    cell->setFocus(Qt::TabFocusReason);
    std::vector<QAccessible::Event> told;
    for (const Heard& heard : Events())
        if (heard.object == cell)
            told.push_back(heard.type);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), QAccessible::DescriptionChanged);
    EXPECT_EQ(cell->accessibleDescription(), "empty");
    // The others follow without a press, a few at a time.
    QTRY_COMPARE(running->window().widget(control::Abox, 2)->accessibleDescription(),
                 QString("empty"));
}

// Three in a row against the computer, and the calculator, by keys.
TEST_F(Announcements, TheComputersMovesAndEveryResultAreHeard) {
    auto naughts = Start("zorbalune");
    Show(*naughts);
    PressWithSpace(*naughts, zorbalune::Thebutton);
    PressWithSpace(*naughts, zorbalune::CPU);
    Events().clear();
    PressWithSpace(*naughts, zorbalune::Aone.name);
    EXPECT_EQ(Spoken(),
              (std::vector<std::string>{"X, unavailable", "O takes the centre", "X's Turn!"}));
    Events().clear();
    PressWithSpace(*naughts, zorbalune::Atwo.name);
    const std::vector<std::string> spoken = Spoken();
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_EQ(spoken[0], "X, unavailable");
    EXPECT_TRUE(spoken[1].starts_with("O takes the ")) << spoken[1];
    EXPECT_EQ(spoken[2], "X's Turn!");
    naughts->window().close();

    using namespace calculator;
    auto running = Start("calculator");
    Show(*running);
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
        {"12", true, {"1", "12"}},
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

}  // namespace
}  // namespace windows
