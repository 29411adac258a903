// SPDX-License-Identifier: MIT
// The games soaked with their records kept in a real file: random clicks, and the menus' new
// games, opponents and undo, with the rules of the soak engine checked after each step; after
// every step that ends a game (or opens one again), the records read back from the file, as the
// next session reads them, equal the soak's own tally. SOAK_CLICKS and SOAK_SEED choose the run.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "krovolisk/program.h"
#include "krovolisk/records.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/menus.h"
#include "platform/testing/soak.h"
#include "platform/view/settings_file.h"
#include "zorbalune/program.h"
#include "zorbalune/records.h"
#include "zorbalune/testing/board_rules.h"
#include "zorbalune/vocabulary.h"

namespace {

template <typename Program>
bool Choose(Program& program, std::initializer_list<std::string_view> path) {
    const auto menus = program.menus();
    const platform::MenuItem* item = platform::FindItem(menus, path);
    return item != nullptr && platform::Choose(*item, program.form());
}

TEST(KeptSoak, TheNavalRecordsInTheFileAreTheGamesPlayed) {
    const auto clicks = soak::Clicks(4000);
    QTemporaryDir folder;
    const QString path = folder.filePath("krovolisk/krovolisk.ini");
    platform::SettingsFile file(path);
    krovolisk::Program program(file, soak::Seed());
    soak::Soak run(program.form(), krovolisk::testing::SoakWeights());
    program.Opened();
    long games = 0, shots = 0, fewest = 0, checks = 0;
    // Takes a step, and reads the records back from the file if it ended a game.
    const auto observe = [&](soak::Step& step, const std::function<void()>& takeIt) {
        auto& form = program.form();
        const bool againstComputer = program.game().AgainstComputer();
        const bool over = form(krovolisk::control::NotificationBox1).caption() == "Game over!";
        takeIt();
        if (!againstComputer || over ||
            form(krovolisk::control::NotificationBox1).caption() != "Game over!")
            return;
        const int took = program.game().state().ShotCount;
        fewest = games == 0 ? took : std::min<long>(fewest, took);
        ++games;
        shots += took;
        ++checks;
        platform::SettingsFile again(path);
        krovolisk::Records kept(again);
        step.rule(kept.load(), "the records in the file could not be read");
        step.rule(kept.games() == games && kept.shots() == shots && kept.fewest() == fewest,
                  "the file holds " + std::to_string(kept.games()) + " games, " +
                      std::to_string(kept.shots()) + " shots, the fewest " +
                      std::to_string(kept.fewest()) + "; played: " + std::to_string(games) + ", " +
                      std::to_string(shots) + ", " + std::to_string(fewest));
        for (const platform::ShownMessage& shown : run.messages())
            step.rule(shown.text.find("records") == std::string::npos, shown.text);
    };
    // A new game against the computer where none is on (during one, the item gives it up).
    run.add(0.03, [&](soak::Step& step) {
        const bool on =
            program.game().AgainstComputer() &&
            program.form()(krovolisk::control::NotificationBox1).caption() != "Game over!";
        step.trail(on ? "a game against the computer is on" : "New game against the computer");
        observe(step, [&] {
            step.take([&] {
                if (!on)
                    Choose(program, {"Game", "New game against the computer"});
            });
        });
    });
    // A shot at a cell not shot yet, where a game against the computer is on: games end often.
    run.add(0.7, [&](soak::Step& step) {
        std::vector<int> open;
        for (int i = 0; i < krovolisk::kCells; ++i)
            if (program.game().AgainstComputer() &&
                program.form()(krovolisk::control::Abox, i).enabled())
                open.push_back(i);
        const int cell = open.empty() ? -1 : open[step.random()() % open.size()];
        step.trail(cell < 0 ? "no shot" : "shot at " + std::to_string(cell));
        observe(step, [&] {
            step.take([&] {
                if (cell >= 0)
                    program.form().click(krovolisk::control::Abox, cell);
            });
        });
    });
    const std::string failure =
        run.run(clicks, [&](soak::Step& step) { observe(step, [&] { step.take(); }); });
    if (!failure.empty())
        FAIL() << failure;
    run.report(clicks, "steps",
               {{games, "games against the computer", soak::kPhase},
                {checks, "records read back", soak::kPartOfLast}});
}

TEST(KeptSoak, TheRecordsOfThreeInARowInTheFileAreTheGamesPlayed) {
    using zorbalune::Game;
    const auto clicks = soak::Clicks(3000);
    QTemporaryDir folder;
    const QString path = folder.filePath("krovolisk/zorbalune.ini");
    platform::SettingsFile file(path);
    zorbalune::Program program(file, soak::Seed());
    soak::Soak run(program.form(), zorbalune::testing::SoakWeights());
    program.Opened();
    // By kind (the opponents, then two players): X won, O won, drawn.
    std::array<std::array<int, 3>, 4> tally{};
    long ended = 0, reopened = 0;
    const auto outcome = [&]() -> std::optional<std::pair<size_t, size_t>> {
        const std::string& shown = program.form()(zorbalune::Display).caption();
        const size_t way = shown == "X Wins!"   ? 0
                           : shown == "O Wins!" ? 1
                           : shown == "CAT!"    ? 2
                                                : 3;
        if (way == 3)
            return std::nullopt;
        const bool computer = program.form()(zorbalune::CPU).value() == 1;
        return std::pair(computer ? size_t(program.game().opponent()) : 3, way);
    };
    // Takes a step, and reads the records back from the file if it ended a game or opened one
    // again.
    const auto observe = [&](soak::Step& step, const std::function<void()>& takeIt, bool undo) {
        const auto before = outcome();
        takeIt();
        const auto after = outcome();
        if (!before && after) {
            ++tally[after->first][after->second];
            ++ended;
        } else if (before && !after && undo) {
            --tally[before->first][before->second];
            ++reopened;
        } else {
            return;
        }
        platform::SettingsFile again(path);
        zorbalune::Records kept(again);
        step.rule(kept.load(), "the records in the file could not be read");
        for (size_t kind = 0; kind < tally.size(); ++kind) {
            const Game::Outcome of{
                Game::Result::XWon,
                kind < 3 ? std::optional(zorbalune::Opponent(kind)) : std::nullopt};
            const auto& read = kept.tally(of);
            step.rule(
                read[0] == tally[kind][0] && read[1] == tally[kind][1] && read[2] == tally[kind][2],
                "kind " + std::to_string(kind) + ": the file holds " + std::to_string(read[0]) +
                    "/" + std::to_string(read[1]) + "/" + std::to_string(read[2]) + ", played " +
                    std::to_string(tally[kind][0]) + "/" + std::to_string(tally[kind][1]) + "/" +
                    std::to_string(tally[kind][2]));
        }
        step.rule(run.messages().empty(), "a message box");
    };
    run.add(0.05, [&](soak::Step& step) {
        step.trail("Undo");
        observe(
            step, [&] { step.take([&] {
                            Choose(program, {"Game", "Undo"});
                        }); }, true);
    });
    const char* opponents[] = {"Stupid: the centre, then anywhere", "Careful: wins and blocks",
                               "Perfect: never loses"};
    run.add(0.03, [&](soak::Step& step) {
        const char* opponent = opponents[step.random()() % 3];
        step.trail(opponent);
        observe(
            step, [&] { step.take([&] {
                            Choose(program, {"Game", "Opponent", opponent});
                        }); },
            false);
    });
    const std::string failure = run.run(clicks, [&](soak::Step& step) {
        observe(
            step, [&] { step.take(); }, false);
    });
    if (!failure.empty())
        FAIL() << failure;
    run.report(
        clicks, "steps",
        {{ended, "games ended", soak::kPhase}, {reopened, "opened again by undo", soak::kPhase}});
}

}  // namespace
