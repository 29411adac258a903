// SPDX-License-Identifier: MIT
// Random clicks on every control of the three-in-a-row game, the locked and hidden ones too,
// with the rules checked after each click. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"
#include "zorbalune/game.h"
#include "zorbalune/testing/board_rules.h"

namespace zorbalune {
namespace {

using platform::Control;
using testing::BrokenRules;
using testing::HasWinner;
using testing::Marks;

struct ControlState {
    std::string caption;
    bool enabled, visible;
    platform::Color fore, back, border;
    int value;
    bool operator==(const ControlState&) const = default;
};

std::vector<ControlState> Snapshot(const platform::Form& form) {
    std::vector<ControlState> all;
    for (const auto& c : form.controls())
        all.push_back({c.caption(), c.enabled(), c.visible(), c.foreColor(), c.backColor(),
                       c.borderColor(), c.value()});
    return all;
}

int CellIndex(std::string_view name) {
    const auto cell = CellNamed(name);
    return cell ? cell->index : -1;
}

struct Stats {
    long moves = 0, computerMoves = 0, wins = 0, draws = 0, starts = 0, locked = 0;
};

class Soak {
  public:
    explicit Soak(std::uint64_t seed) : random_(seed) {
        game_.form().setMessageSink(&messages_);
        for (auto& c : game_.form().controls()) all_.push_back(&c);
    }

    std::vector<std::string> step(soak::Trail& trail) {
        platform::Form& form = game_.form();
        Control& c = pick();
        const auto before = Snapshot(form);
        const auto marksBefore = Marks(form);
        const bool open = c.enabled() && c.visible();
        const bool cpu = form(CPU).value() == 1;
        trail.add(c.name() + (cpu ? " (CPU ticked)" : ""));
        form.takeChanges();

        const bool delivered = form.click(c);

        std::vector<std::string> broken = BrokenRules(form);
        auto rule = [&broken](bool holds, std::string what) {
            if (!holds)
                broken.push_back(std::move(what));
        };
        const auto after = Snapshot(form);
        const auto changes = form.takeChanges();
        std::vector<char> reported(after.size(), 0);
        for (int id : changes) reported[size_t(id)] = 1;
        for (size_t id = 0; id < after.size(); ++id)
            if (!(reported[id] || after[id] == before[id]))
                broken.push_back("a change of " + all_[id]->name() + " was not reported");
        rule(messages_.shown.empty(), "a message box");
        const auto marks = Marks(form);

        if (!open) {
            ++stats_.locked;
            rule(!delivered && after == before && changes.empty(),
                 "a click on a locked or hidden control changed something");
            return broken;
        }
        rule(delivered, "an open control refused the click");
        const int cell = CellIndex(c.name());
        if (c.name() == Thebutton) {
            ++stats_.starts;
            rule(testing::Board(form) == ".../.../..." && testing::CountCells(form, true) == 9 &&
                     form(CPU).enabled() && form(Display).caption() == "X's Turn!",
                 "Start did not give a fresh board");
        } else if (c.name() == CPU) {
            rule(c.value() == (cpu ? 0 : 1), "the CPU box did not toggle");
            for (size_t id = 0; id < after.size(); ++id)
                rule(id == size_t(c.id()) || after[id] == before[id], "the CPU box moved a piece");
        } else if (cell >= 0) {
            checkMove(cell, cpu, marksBefore, marks, rule);
        } else {
            rule(after == before, c.name() + " answered a click");
        }
        if (HasWinner(marks) && !HasWinner(marksBefore))
            ++stats_.wins;
        else if (testing::Count(marks, "") == 0 && testing::Count(marksBefore, "") > 0 &&
                 !HasWinner(marks))
            ++stats_.draws;
        return broken;
    }

    const Stats& stats() const { return stats_; }

  private:
    // The clicked cell takes the mover's mark; with the CPU box ticked the computer answers
    // on a free cell, in the centre while it is free, unless the move ended the game.
    template <typename Rule>
    void checkMove(int cell, bool cpu, const std::array<std::string, 9>& before,
                   const std::array<std::string, 9>& after, Rule& rule) {
        ++stats_.moves;
        const std::string mover =
            testing::Count(before, kMarkX) == testing::Count(before, kMarkO) ? kMarkX : kMarkO;
        rule(before[size_t(cell)].empty(), "an open cell was already marked");
        rule(after[size_t(cell)] == mover, "the clicked cell did not take " + mover);
        auto played = before;
        played[size_t(cell)] = mover;
        const bool ended = HasWinner(played) || testing::Count(played, "") == 0;
        std::vector<int> answers;
        for (int i = 0; i < 9; ++i) {
            if (i == cell)
                continue;
            if (!before[size_t(i)].empty())
                rule(after[size_t(i)] == before[size_t(i)], "a marked cell changed");
            else if (!after[size_t(i)].empty())
                answers.push_back(i);
        }
        if (!cpu || ended) {
            rule(answers.empty(), ended ? "the computer moved after the game ended"
                                        : "a second mark without the CPU");
            return;
        }
        rule(answers.size() == 1, "the computer did not answer with one move");
        if (answers.size() != 1)
            return;
        ++stats_.computerMoves;
        rule(after[size_t(answers[0])] == kMarkO, "the computer did not play O");
        if (before[size_t(Btwo.index)].empty() && cell != Btwo.index)
            rule(answers[0] == Btwo.index, "the computer left the centre free");
    }

    Control& pick() {
        if (std::bernoulli_distribution(0.2)(random_))
            return *all_[std::uniform_int_distribution<size_t>(0, all_.size() - 1)(random_)];
        weights_.clear();
        for (const Control* c : all_) {
            double w = 0;
            if (c->enabled() && c->visible())
                w = CellIndex(c->name()) >= 0 ? 1
                    : c->name() == Thebutton  ? 0.3
                    : c->name() == CPU        ? 0.5
                                              : 0.2;
            weights_.push_back(w);
        }
        return *all_[std::discrete_distribution<size_t>(weights_.begin(), weights_.end())(random_)];
    }

    Game game_;
    platform::RecordingMessages messages_;
    std::mt19937_64 random_;
    std::vector<Control*> all_;
    std::vector<double> weights_;
    Stats stats_;
};

TEST(ZorbaluneSoak, RandomClicksKeepEveryRule) {
    const auto clicks = soak::Clicks(50000);
    const auto seed = soak::FromEnvironment("SOAK_SEED", 1);
    Soak run(seed);
    const std::string failure =
        soak::Run(clicks, seed, [&](soak::Trail& trail) { return run.step(trail); });
    if (!failure.empty())
        FAIL() << failure;
    const Stats& s = run.stats();
    std::printf(
        "%llu clicks, seed %llu: %ld moves, %ld computer moves, %ld wins, %ld draws, "
        "%ld starts, %ld locked clicks\n",
        (unsigned long long)clicks, (unsigned long long)seed, s.moves, s.computerMoves, s.wins,
        s.draws, s.starts, s.locked);
    if (clicks >= 20000) {
        EXPECT_GT(s.computerMoves, 0);
        EXPECT_GT(s.wins, 0);
        EXPECT_GT(s.draws, 0);
        EXPECT_GT(s.locked, 0);
    }
}

}  // namespace
}  // namespace zorbalune
