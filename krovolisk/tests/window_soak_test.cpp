// SPDX-License-Identifier: MIT
// Random clicks on the real widgets of the naval game's window (offscreen), checking after each
// that every widget shows what the model holds and that the game's rules hold.
// SOAK_WINDOW_CLICKS and SOAK_SEED choose the run.
#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "krovolisk/game.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/vocabulary.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/window_soak.h"
#include "platform/view/form_window.h"

namespace krovolisk {
namespace {

bool IsTickedOption(QWidget* w) {
    auto* option = qobject_cast<QRadioButton*>(w);
    return option != nullptr && option->isChecked();
}

TEST(KrovoliskWindowSoak, RandomClicksOnRealWidgetsKeepWindowAndModelTogether) {
    const auto clicks = soak::WindowClicks(3000);
    Game game;
    platform::FormWindow window(game.form());
    soak::WindowSoak run(window, testing::SoakWeights());  // it records the message boxes
    long gamesOver = 0;
    const auto over = [&game] {
        return game.form()(control::NotificationBox1).caption() == "Game over!";
    };
    const auto step = [&](soak::Step& step) {
        const bool wasOver = over();
        step.take();
        step.broke(testing::BrokenRules(game.form()));
        for (const auto& m : run.messages())
            step.rule(m.title == "krovolisk", "message titled " + m.title);
        gamesOver += !wasOver && over();
    };
    // Space on the ticked ship has a test of its own, below.
    run.addFocusKeys(0.1, step, [](QWidget* focus, Qt::Key key) {
        return key == Qt::Key_Space && IsTickedOption(focus);
    });
    const std::string failure = run.run(clicks, step);
    if (!failure.empty())
        FAIL() << failure;
    run.report(clicks, "steps on the window",
               {{run.keysThatChanged(), "by keys"},
                {gamesOver, "games over"},
                {long(run.messages().size()), "message boxes"}});
}

// A ship's option button clicked again while selected: the game keeps it selected, so the
// window must keep it ticked.
TEST(KrovoliskWindowSoak, ClickingTheSelectedShipAgainKeepsItsButtonTicked) {
    Game game;
    platform::FormWindow window(game.form());
    platform::RecordingMessages messages;
    game.form().setMessageSink(&messages);
    auto* option =
        qobject_cast<QAbstractButton*>(window.widget(kShips[kSupercarrier].optionButton));
    QTest::mouseClick(window.widget(control::Reset), Qt::LeftButton);
    QTest::mouseClick(option, Qt::LeftButton);
    ASSERT_EQ(game.form()(kShips[kSupercarrier].optionButton).value(), 1);
    ASSERT_TRUE(option->isChecked());
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_EQ(game.form()(kShips[kSupercarrier].optionButton).value(), 1);
    EXPECT_TRUE(option->isChecked()) << "the window shows no ship selected";
}

}  // namespace
}  // namespace krovolisk
