// SPDX-License-Identifier: MIT
// What a screen reader hears while nobody moves the focus: the status lines of the naval game,
// of three in a row and the calculator's error line announce every message, as Qt reports it
// to assistive technology.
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

#include <string_view>
#include <vector>

#include "windows.h"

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
                event->type() == QAccessible::Focus) {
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

}  // namespace
}  // namespace windows
