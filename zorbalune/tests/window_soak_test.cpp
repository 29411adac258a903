// SPDX-License-Identifier: MIT
// Random clicks and keys on the real widgets of the three-in-a-row window (offscreen), checking
// after each that every widget shows what the model holds and that the game's rules hold.
// SOAK_WINDOW_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/window_soak.h"
#include "platform/view/form_window.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board_rules.h"

namespace zorbalune {
namespace {

TEST(ZorbaluneWindowSoak, RandomClicksOnRealWidgetsKeepWindowAndModelTogether) {
    const auto clicks = soak::WindowClicks(3000);
    Game game;
    platform::FormWindow window(game.form());
    soak::WindowSoak run(window, testing::SoakWeights());
    long wins = 0;
    const auto step = [&](soak::Step& step) {
        const bool won = !testing::ShownLines(game.form()).empty();
        if (step.control() != nullptr && game.form()(CPU).value() == 1)
            step.note(" (CPU ticked)");
        step.take();
        step.broke(testing::BrokenRules(game.form()));
        step.rule(run.messages().empty(), "a message box");
        wins += !won && !testing::ShownLines(game.form()).empty();
    };
    run.addFocusKeys(0.1, step);
    const std::string failure = run.run(clicks, step);
    if (!failure.empty())
        FAIL() << failure;
    run.report(clicks, "steps on the window", {{run.keysThatChanged(), "by keys"}, {wins, "wins"}});
}

}  // namespace
}  // namespace zorbalune
