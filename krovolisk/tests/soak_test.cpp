// SPDX-License-Identifier: MIT
// Random clicks on every control of the naval game, the locked and hidden ones too, with the
// rules checked after each click. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/services/numbers.h"
#include "platform/testing/soak.h"

namespace krovolisk {
namespace {

using platform::Control;
using testing::BrokenRules;
using testing::Field;

struct ControlState {
    std::string caption, font;
    bool enabled, visible;
    platform::Color fore, back, border;
    int value;
    bool operator==(const ControlState&) const = default;
};

struct Snapshot {
    explicit Snapshot(const Game& game) : state(game.state()) {
        controls.reserve(game.form().controls().size());
        for (const auto& c : game.form().controls())
            controls.push_back({c.caption(), c.fontName(), c.enabled(), c.visible(), c.foreColor(),
                                c.backColor(), c.borderColor(), c.value()});
    }
    static auto Tie(const GameState& s) {
        return std::tie(s.StartCell, s.EndCell, s.ShipSpan, s.ShipLetter, s.HorizontalFlag,
                        s.PlaceArmed, s.FitResult, s.GuessMode, s.ShotCount, s.HitLetter,
                        s.TipNumber);
    }
    bool operator==(const Snapshot& o) const {
        return controls == o.controls && Tie(state) == Tie(o.state);
    }
    const ControlState& cell(const Game& game, int i) const {
        return controls[size_t(game.form()(control::Abox, i).id())];
    }

    std::vector<ControlState> controls;
    GameState state;
};

// Message boxes, each with whether the field had already been cleared when it showed.
class Messages final : public platform::MessageSink {
  public:
    explicit Messages(const Game& game) : game_(game) {}
    void showMessage(const std::string& title, const std::string& text) override {
        bool cleared = true;
        for (int i = 0; i < kCells; ++i) {
            const auto& cell = game_.form()(control::Abox, i);
            cleared = cleared && cell.enabled() && cell.caption().empty();
        }
        shown.push_back({title, text, cleared});
    }
    struct Shown {
        std::string title, text;
        bool fieldCleared;
    };
    std::vector<Shown> shown;

  private:
    const Game& game_;
};

bool FieldCleared(const Game& game) {
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = game.form()(control::Abox, i);
        if (!cell.enabled() || !cell.caption().empty() || cell.fontName() != kEmptyCell.font)
            return false;
    }
    return true;
}

// Labels, the banner and the shot counter that answer with a message box.
bool IsAbout(std::string_view name) {
    for (const auto& ship : kShips)
        if (ship.fleetLabel == name)
            return true;
    return name == control::Label38 || name == control::Label39 || name == control::Picture1 ||
           name == control::Turncounter;
}

int OptionShip(std::string_view name) {
    for (int s = 0; s < int(kShips.size()); ++s)
        if (kShips[size_t(s)].optionButton == name)
            return s;
    return -1;
}

struct Stats {
    long refused = 0, planted = 0, wars = 0, shots = 0, gamesOver = 0, locked = 0, messages = 0;
};

class Soak {
  public:
    explicit Soak(std::uint64_t seed) : messages_(game_), random_(seed) {
        game_.form().setMessageSink(&messages_);
        for (auto& c : game_.form().controls()) {
            all_.push_back(&c);
            preference_.push_back(Preference(c.name()));
        }
        weights_.resize(all_.size());
    }

    // One random click; the broken rules, if any.
    std::vector<std::string> step(soak::Trail& trail) {
        Control& c = pick();
        trail.add(c.name() + (c.index() >= 0 ? "(" + platform::IntegerToText(c.index()) + ")"
                                             : std::string()));
        const Snapshot before(game_);
        const Field fieldBefore(game_.form());
        const bool open = c.enabled() && c.visible();
        const size_t shownBefore = messages_.shown.size();
        game_.form().takeChanges();

        const bool delivered = game_.form().click(c);

        std::vector<std::string> broken = BrokenRules(game_.form());
        auto rule = [&broken](bool holds, std::string what) {
            if (!holds)
                broken.push_back(std::move(what));
        };
        const Snapshot after(game_);
        const auto changes = game_.form().takeChanges();
        std::vector<char> reported(after.controls.size(), 0);
        for (int id : changes) reported[size_t(id)] = 1;
        for (size_t id = 0; id < after.controls.size(); ++id)
            if (!(reported[id] || after.controls[id] == before.controls[id]))
                broken.push_back("a change of " + all_[id]->name() + " was not reported");
        const std::vector<Messages::Shown> shown(messages_.shown.begin() + long(shownBefore),
                                                 messages_.shown.end());
        for (const auto& m : shown) rule(m.title == "krovolisk", "message title " + m.title);
        rule(shown.size() <= 1, "more than one message box for a click");
        stats_.messages += long(shown.size());

        if (!open) {
            ++stats_.locked;
            rule(!delivered, "a locked or hidden control took the click");
            rule(after == before && shown.empty() && changes.empty(),
                 "a click on a locked or hidden control changed something");
            return broken;
        }
        rule(delivered, "an open control refused the click");
        const std::string& name = c.name();
        const GameState& s = before.state;
        const GameState& t = game_.state();

        if (name == control::Abox && !fieldBefore.guessing) {
            checkPlacement(c.index(), before, after, shown, rule);
        } else if (name == control::Abox) {
            ++stats_.shots;
            const int ship = ShipOfCode(before.cell(game_, c.index()).caption);
            const std::string mark = platform::DisplayedText(c);
            rule(mark == (ship >= 0 ? testing::kSkull : testing::kCross), "wrong mark for a shot");
            rule(t.ShotCount == s.ShotCount + 1, "the shot was not counted");
            rule(shown.empty(), "a message box for a shot");
            const std::string& first = game_.form()(control::NotificationBox1).caption();
            if (first == "Game over!") {
                ++stats_.gamesOver;
            } else if (ship < 0) {
                rule(first == "A Miss!", "a miss reads " + first);
            } else {
                const int left = Field(game_.form()).hidden[size_t(ship)];
                rule(first == (left == 0 ? kShips[size_t(ship)].sunk : "A Hit!"),
                     "a hit reads " + first);
            }
        } else if (const int ship = OptionShip(name); ship >= 0) {
            rule(c.value() == 1, "the clicked ship is not selected");
            rule(t.ShipLetter == kShips[size_t(ship)].code &&
                     t.ShipSpan == kShips[size_t(ship)].span(),
                 "the clicked ship is not the one to place");
            rule(game_.form()(control::NotificationBox1).caption() == kShips[size_t(ship)].selected,
                 "selection message");
            rule(shown.empty(), "a message box for a selection");
        } else if (name == control::VerticalPick || name == control::HorizontalPick) {
            rule(after.controls == before.controls && shown.empty(),
                 "an orientation changed the window");
            const int ship = ShipOfCode(s.ShipLetter);
            const bool waiting =
                ship >= 0 &&
                before.controls[size_t(game_.form()(kShips[size_t(ship)].optionButton).id())]
                    .enabled;
            if (waiting)
                rule(t.PlaceArmed == 1 &&
                         t.HorizontalFlag ==
                             (name == control::VerticalPick ? kVertical : kHorizontal),
                     "an orientation did not arm the ship waiting to be placed");
            else
                rule(Snapshot::Tie(t) == Snapshot::Tie(s), "armed a ship that is not waiting");
        } else if (name == control::Reset) {
            rule(FieldCleared(game_) && game_.form()(control::Turncounter).caption() == "0" &&
                     game_.form()(control::NotificationBox1).caption() ==
                         "Prepare for krovolisk battle!",
                 "\"Start!\" did not clear the field");
            rule(shown.empty(), "a message box for \"Start!\"");
        } else if (name == control::WarButton) {
            ++stats_.wars;
            for (int i = 0; i < kCells; ++i) {
                const std::string& was = before.cell(game_, i).caption;
                const auto& cell = game_.form()(control::Abox, i);
                rule(cell.enabled() &&
                         cell.caption() == (was.empty() ? std::string(kWater.caption) : was),
                     "the fleet moved when the war began");
            }
            rule(shown.empty(), "a message box for the war");
        } else if (name == control::HelpButton) {
            rule(after.controls == before.controls, "a tip changed the window");
            rule(t.TipNumber >= 1 && t.TipNumber <= 11, "tip number out of range");
            rule(shown.size() == (t.TipNumber <= 10 ? 1u : 0u), "a tip shown for draw 11");
            if (!shown.empty())
                rule(shown[0].text.starts_with("Tips: "), "not a tip: " + shown[0].text);
        } else if (IsAbout(name)) {
            rule(after == before, "an information message changed the game");
            rule(shown.size() == 1, "no message for " + name);
            if (shown.size() == 1) {
                auto [it, first] = about_.emplace(name, shown[0].text);
                rule(first || it->second == shown[0].text, "a different message for " + name);
            }
        } else {
            rule(after == before && shown.empty(), name + " answered a click");
        }
        return broken;
    }

    const Stats& stats() const { return stats_; }

  private:
    // A cell clicked during placement lays the armed ship, refuses it, or does nothing.
    template <typename Rule>
    void checkPlacement(int start, const Snapshot& before, const Snapshot& after,
                        const std::vector<Messages::Shown>& shown, Rule& rule) {
        const GameState& s = before.state;
        if (s.PlaceArmed == 0) {
            rule(after.controls == before.controls && shown.empty(),
                 "a cell click with no ship armed changed the window");
            return;
        }
        const int ship = ShipOfCode(s.ShipLetter);
        rule(ship >= 0, "armed with no ship selected");
        if (ship < 0)
            return;
        const int step = s.HorizontalFlag == kVertical ? 10 : 1;
        const int end = start + step * kShips[size_t(ship)].span();
        std::string refusal;
        if (end >= kCells || (step == 1 && end / 10 != start / 10)) {
            refusal = "Good job douche. The game will restart now.";
        } else {
            for (int i = start; i <= end; i += step)
                if (!before.cell(game_, i).enabled)
                    refusal = "Good one, maestro. The game will reset now.";
        }
        if (!refusal.empty()) {
            ++stats_.refused;
            rule(shown.size() == 1 && shown[0].text == refusal && shown[0].fieldCleared,
                 "expected the field cleared, then \"" + refusal + "\"");
            rule(FieldCleared(game_), "the field was not cleared after a refusal");
            return;
        }
        ++stats_.planted;
        rule(shown.empty(), "a message box for a good placement");
        for (int i = 0; i < kCells; ++i) {
            const auto& cell = game_.form()(control::Abox, i);
            const bool part = i >= start && i <= end && (i - start) % step == 0;
            const auto& was = before.cell(game_, i);
            rule(part ? !cell.enabled() && cell.caption() == kShips[size_t(ship)].code
                      : cell.enabled() == was.enabled && cell.caption() == was.caption,
                 "placement changed the wrong cells");
        }
        rule(game_.state().PlaceArmed == 0, "still armed after placing");
    }

    Control& pick() {
        // Mostly controls that take the click, weighted towards the ones that move a game on;
        // now and then any control at all.
        if (std::bernoulli_distribution(0.2)(random_))
            return *all_[std::uniform_int_distribution<size_t>(0, all_.size() - 1)(random_)];
        for (size_t id = 0; id < all_.size(); ++id)
            weights_[id] = all_[id]->enabled() && all_[id]->visible() ? preference_[id] : 0;
        return *all_[std::discrete_distribution<size_t>(weights_.begin(), weights_.end())(random_)];
    }

    static double Preference(const std::string& name) {
        return name == control::Abox                                              ? 1
               : OptionShip(name) >= 0                                            ? 6
               : name == control::VerticalPick || name == control::HorizontalPick ? 6
               : name == control::WarButton                                       ? 30
               : name == control::Reset                                           ? 0.3
                                                                                  : 0.5;
    }

    Game game_;
    Messages messages_;
    std::mt19937_64 random_;
    std::vector<Control*> all_;
    std::vector<double> preference_;
    std::vector<double> weights_;
    std::map<std::string, std::string> about_;
    Stats stats_;
};

TEST(KrovoliskSoak, RandomClicksKeepEveryRule) {
    const auto clicks = soak::Clicks(20000);
    const auto seed = soak::FromEnvironment("SOAK_SEED", 1);
    Soak run(seed);
    const std::string failure =
        soak::Run(clicks, seed, [&](soak::Trail& trail) { return run.step(trail); });
    if (!failure.empty())
        FAIL() << failure;
    const Stats& s = run.stats();
    std::printf(
        "%llu clicks, seed %llu: %ld ships laid, %ld refused, %ld wars, %ld shots, "
        "%ld games over, %ld locked clicks, %ld messages\n",
        (unsigned long long)clicks, (unsigned long long)seed, s.planted, s.refused, s.wars, s.shots,
        s.gamesOver, s.locked, s.messages);
    if (clicks >= 20000) {
        // The run must have reached every phase for its silence to mean anything.
        EXPECT_GT(s.refused, 0);
        EXPECT_GT(s.wars, 0);
        EXPECT_GT(s.gamesOver, 0);
        EXPECT_GT(s.locked, 0);
    }
}

}  // namespace
}  // namespace krovolisk
