// SPDX-License-Identifier: MIT
// Random clicks on the real widgets of the naval game's window (offscreen), checking after each
// that every widget shows what the model holds and that the game's rules hold.
// SOAK_WINDOW_CLICKS and SOAK_SEED choose the run.
#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/vocabulary.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"
#include "platform/testing/view_match.h"
#include "platform/view/form_window.h"

namespace krovolisk {
namespace {

bool IsTickedOption(QWidget* w) {
    auto* option = qobject_cast<QRadioButton*>(w);
    return option != nullptr && option->isChecked();
}

TEST(KrovoliskWindowSoak, RandomClicksOnRealWidgetsKeepWindowAndModelTogether) {
    const auto clicks = soak::FromEnvironment("SOAK_WINDOW_CLICKS", 3000);
    const auto seed = soak::FromEnvironment("SOAK_SEED", 1);
    Game game;
    platform::FormWindow window(game.form());
    platform::RecordingMessages messages;  // message boxes must not wait for a person
    game.form().setMessageSink(&messages);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    std::vector<platform::Control*> all;
    std::vector<double> preference, weights;
    for (auto& c : game.form().controls()) {
        all.push_back(&c);
        preference.push_back(
            c.name() == control::Abox                                                  ? 1
            : c.kind() == platform::Kind::OptionButton                                 ? 6
            : c.name() == control::VerticalPick || c.name() == control::HorizontalPick ? 6
            : c.name() == control::WarButton                                           ? 30
            : c.name() == control::Reset                                               ? 0.3
                                                                                       : 0.5);
    }
    weights.resize(all.size());
    std::mt19937_64 random(seed);
    soak::Trail trail;
    long keyPresses = 0;  // keys that changed the game
    long gamesOver = 0;
    // Whether the window shows the model and the rules hold; reports the first step that fails.
    auto holds = [&](std::uint64_t n, bool lockedClickChangedGame) {
        std::vector<std::string> broken = viewmatch::Mismatches(window);
        for (auto& b : testing::BrokenRules(game.form())) broken.push_back(std::move(b));
        if (lockedClickChangedGame)
            broken.push_back("a click on a locked or hidden widget changed the game");
        for (const auto& m : messages.shown)
            if (m.title != "krovolisk")
                broken.push_back("message titled " + m.title);
        if (broken.empty())
            return true;
        ADD_FAILURE() << soak::Failure(seed, n, broken, trail);
        return false;
    };
    for (std::uint64_t n = 1; n <= clicks; ++n) {
        const bool wasOver = game.form()(control::NotificationBox1).caption() == "Game over!";
        if (std::bernoulli_distribution(0.1)(random)) {
            // A key to whatever has the focus: Space presses it, arrows and Tab move on.
            static constexpr std::pair<Qt::Key, const char*> kKeys[] = {
                {Qt::Key_Space, "Space"},    {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},
                {Qt::Key_Up, "Up"},          {Qt::Key_Down, "Down"}, {Qt::Key_Tab, "Tab"},
                {Qt::Key_Backtab, "Backtab"}};
            const auto& [key, keyName] = kKeys[std::uniform_int_distribution<size_t>(0, 6)(random)];
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            if (key == Qt::Key_Space && IsTickedOption(focus))
                continue;  // the ticked ship pressed again has a test of its own, below
            trail.add(std::string(keyName) + " on " + focus->objectName().toStdString());
            const auto before = viewmatch::Snapshot(game.form());
            QTest::keyClick(focus, key);
            keyPresses += viewmatch::Snapshot(game.form()) != before;
            if (!holds(n, false))
                return;
            gamesOver +=
                !wasOver && game.form()(control::NotificationBox1).caption() == "Game over!";
            continue;
        }
        platform::Control* c;
        if (std::bernoulli_distribution(0.2)(random)) {
            c = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)];
        } else {
            for (size_t i = 0; i < all.size(); ++i)
                weights[i] = all[i]->enabled() && all[i]->visible() ? preference[i] : 0;
            c = all[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
        }
        trail.add(c->name() + (c->index() >= 0 ? "(" + platform::IntegerToText(c->index()) + ")"
                                               : std::string()));
        const bool open = c->enabled() && c->visible();
        const auto before = viewmatch::Snapshot(game.form());

        QTest::mouseClick(window.widget(c->name(), c->index()), Qt::LeftButton);

        if (!holds(n, !open && viewmatch::Snapshot(game.form()) != before))
            return;
        gamesOver += !wasOver && game.form()(control::NotificationBox1).caption() == "Game over!";
    }
    std::printf(
        "%llu steps on the window, seed %llu: %ld by keys, %ld games over, %zu message boxes\n",
        (unsigned long long)clicks, (unsigned long long)seed, keyPresses, gamesOver,
        messages.shown.size());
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
