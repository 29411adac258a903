// SPDX-License-Identifier: MIT
// Random clicks on the real widgets of the three-in-a-row window (offscreen), checking after
// each that every widget shows what the model holds and that the game's rules hold.
// SOAK_WINDOW_CLICKS and SOAK_SEED choose the run.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"
#include "platform/testing/view_match.h"
#include "platform/view/form_window.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board_rules.h"

namespace zorbalune {
namespace {

TEST(ZorbaluneWindowSoak, RandomClicksOnRealWidgetsKeepWindowAndModelTogether) {
    const auto clicks = soak::FromEnvironment("SOAK_WINDOW_CLICKS", 3000);
    const auto seed = soak::FromEnvironment("SOAK_SEED", 1);
    Game game;
    platform::FormWindow window(game.form());
    platform::RecordingMessages messages;
    game.form().setMessageSink(&messages);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    std::vector<platform::Control*> all;
    for (auto& c : game.form().controls()) all.push_back(&c);
    std::vector<double> weights(all.size());
    std::mt19937_64 random(seed);
    soak::Trail trail;
    long keyPresses = 0;  // keys that changed the game
    long wins = 0;
    // Whether the window shows the model and the rules hold; reports the first step that fails.
    auto holds = [&](std::uint64_t n, bool lockedClickChangedGame) {
        std::vector<std::string> broken = viewmatch::Mismatches(window);
        for (auto& b : testing::BrokenRules(game.form())) broken.push_back(std::move(b));
        if (lockedClickChangedGame)
            broken.push_back("a click on a locked or hidden widget changed the game");
        if (!messages.shown.empty())
            broken.push_back("a message box");
        if (broken.empty())
            return true;
        ADD_FAILURE() << soak::Failure(seed, n, broken, trail);
        return false;
    };
    for (std::uint64_t n = 1; n <= clicks; ++n) {
        const bool won = !testing::ShownLines(game.form()).empty();
        if (std::bernoulli_distribution(0.1)(random)) {
            // A key to whatever has the focus: Space presses it, arrows and Tab move on.
            static constexpr std::pair<Qt::Key, const char*> kKeys[] = {
                {Qt::Key_Space, "Space"},    {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},
                {Qt::Key_Up, "Up"},          {Qt::Key_Down, "Down"}, {Qt::Key_Tab, "Tab"},
                {Qt::Key_Backtab, "Backtab"}};
            const auto& [key, keyName] = kKeys[std::uniform_int_distribution<size_t>(0, 6)(random)];
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            trail.add(std::string(keyName) + " on " + focus->objectName().toStdString());
            const auto before = viewmatch::Snapshot(game.form());
            QTest::keyClick(focus, key);
            keyPresses += viewmatch::Snapshot(game.form()) != before;
            if (!holds(n, false))
                return;
            wins += !won && !testing::ShownLines(game.form()).empty();
            continue;
        }
        platform::Control* c;
        if (std::bernoulli_distribution(0.2)(random)) {
            c = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)];
        } else {
            for (size_t i = 0; i < all.size(); ++i)
                weights[i] =
                    !all[i]->enabled() || !all[i]->visible()                                 ? 0
                    : all[i]->name() == Thebutton                                            ? 0.3
                    : all[i]->name() == CPU                                                  ? 0.5
                    : all[i]->kind() == platform::Kind::Label && all[i]->properties().framed ? 1
                                                                                             : 0.2;
            c = all[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
        }
        trail.add(c->name() + (game.form()(CPU).value() == 1 ? " (CPU ticked)" : ""));
        const bool open = c->enabled() && c->visible();
        const auto before = viewmatch::Snapshot(game.form());

        QTest::mouseClick(window.widget(c->name()), Qt::LeftButton);

        if (!holds(n, !open && viewmatch::Snapshot(game.form()) != before))
            return;
        wins += !won && !testing::ShownLines(game.form()).empty();
    }
    std::printf("%llu steps on the window, seed %llu: %ld by keys, %ld wins\n",
                (unsigned long long)clicks, (unsigned long long)seed, keyPresses, wins);
}

}  // namespace
}  // namespace zorbalune
