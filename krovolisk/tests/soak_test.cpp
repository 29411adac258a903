// SPDX-License-Identifier: MIT
// Random clicks on every control of the naval game, the locked and hidden ones too, with the
// rules checked after each click. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "krovolisk/game.h"
#include "krovolisk/testing/fleet_rules.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/displayed_text.h"
#include "platform/testing/soak.h"

namespace krovolisk {
namespace {

using testing::Field;

auto Tie(const GameState& s) {
    // Ties references to all eleven state fields into one tuple, so two states compare equal only
    // when every field matches.
    return std::tie(s.StartCell, s.EndCell, s.ShipSpan, s.ShipLetter, s.HorizontalFlag,
                    s.PlaceArmed, s.FitResult, s.GuessMode, s.ShotCount, s.HitLetter, s.TipNumber);
}

// Message boxes, each with whether the field had already been cleared when it showed.
class Messages final : public platform::MessageSink {
  public:
    // Keeps a reference to the game, which must outlive this sink.
    explicit Messages(const Game& game) : game_(game) {}
    void showMessage(const std::string& title, const std::string& text) override {
        // The field counts as cleared only if every cell is enabled and empty at the moment the
        // box appears. This lets a refusal check that the clearing came before its message.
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
    // Stricter than the check in Messages: each cell must also use the empty cell's font.
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = game.form()(control::Abox, i);
        if (!cell.enabled() || !cell.caption().empty() || cell.fontName() != kEmptyCell.font)
            return false;
    }
    return true;
}

// Labels, the banner and the shot counter that answer with a message box.
bool IsAbout(std::string_view name) {
    // Every ship's fleet label, plus the two labels, the picture and the counter.
    for (const auto& ship : kShips)
        if (ship.fleetLabel == name)
            return true;
    return name == control::Label38 || name == control::Label39 || name == control::Picture1 ||
           name == control::Turncounter;
}

struct Stats {
    // Counters for the final report; those marked as phases must be reached at least once in a
    // run.
    long refused = 0, planted = 0, wars = 0, shots = 0, gamesOver = 0, locked = 0, messages = 0;
};

// The game's rules for one click, given what the game held before it.
class Rules {
  public:
    // game_ is declared before messages_, so the game exists when the sink takes its reference.
    // Swapping the two fields would hand the sink an unbuilt game.
    Rules() : messages_(game_) { game_.form().setMessageSink(&messages_); }

    platform::Form& form() { return game_.form(); }
    const Stats& stats() const { return stats_; }

    void click(soak::Step& step) {
        // State, field and message count are taken before the click, so every rule compares before
        // with after.
        const GameState s = game_.state();
        const Field fieldBefore(form());
        const size_t shownBefore = messages_.shown.size();

        // Performs the click itself.
        step.take();

        // The fleet rules must hold after any click, whatever control was hit.
        step.broke(testing::BrokenRules(form()));
        // Keeps only the boxes this click raised.
        const std::vector<Messages::Shown> shown(messages_.shown.begin() + long(shownBefore),
                                                 messages_.shown.end());
        for (const auto& m : shown) step.rule(m.title == "krovolisk", "message title " + m.title);
        step.rule(shown.size() <= 1, "more than one message box for a click");
        stats_.messages += long(shown.size());
        const GameState& t = game_.state();
        // Unchanged means no control changed and no state field moved.
        const bool unchanged = !step.changed() && Tie(t) == Tie(s);
        // The orientation chosen shows where a screen reader reads it, whatever the click.
        step.rule(form()(control::VerticalPick).value() == (t.HorizontalFlag == kVertical) &&
                      form()(control::HorizontalPick).value() == (t.HorizontalFlag == kHorizontal),
                  "the orientation shown is not the one chosen");

        // A locked or hidden control must do nothing at all.
        if (!step.open()) {
            ++stats_.locked;
            step.rule(unchanged && shown.empty(),
                      "a click on a locked or hidden control changed something");
            return;
        }
        const platform::Control& c = *step.control();
        const std::string& name = c.name();

        // Whether the field was guessing before the click decides between laying a ship and taking
        // a shot.
        if (name == control::Abox && !fieldBefore.guessing) {
            checkPlacement(step, c.index(), s, shown);
        } else if (name == control::Abox) {
            ++stats_.shots;
            // The caption from before the click tells ship from water, since the shot replaces it
            // with a mark.
            const int ship = ShipOfCode(cellBefore(step, c.index()).caption);
            const std::string mark = platform::DisplayedText(c);
            step.rule(mark == (ship >= 0 ? testing::kSkull : testing::kCross),
                      "wrong mark for a shot");
            step.rule(t.ShotCount == s.ShotCount + 1, "the shot was not counted");
            step.rule(shown.empty(), "a message box for a shot");
            const std::string& first = form()(control::NotificationBox1).caption();
            // The game-over line takes precedence over the hit or miss text.
            if (first == "Game over!") {
                ++stats_.gamesOver;
            } else if (ship < 0) {
                step.rule(first == "A Miss!", "a miss reads " + first);
            } else {
                // hidden counts the ship's cells not yet hit after this shot. At 0, the ship's own
                // sunk line must show.
                const int left = Field(form()).hidden[size_t(ship)];
                step.rule(first == (left == 0 ? kShips[size_t(ship)].sunk : "A Hit!"),
                          "a hit reads " + first);
            }
        } else if (const int ship = testing::OptionShip(name); ship >= 0) {
            step.rule(c.value() == 1, "the clicked ship is not selected");
            step.rule(t.ShipLetter == kShips[size_t(ship)].code &&
                          t.ShipSpan == kShips[size_t(ship)].span(),
                      "the clicked ship is not the one to place");
            step.rule(form()(control::NotificationBox1).caption() == kShips[size_t(ship)].selected,
                      "selection message");
            step.rule(shown.empty(), "a message box for a selection");
        } else if (name == control::VerticalPick || name == control::HorizontalPick) {
            // It changes nothing but which of the two shows as chosen.
            const int picks[] = {form()(control::VerticalPick).id(),
                                 form()(control::HorizontalPick).id()};
            bool others = true;
            for (size_t i = 0; i < step.after().size(); ++i) {
                soak::ControlState before = step.before()[i];
                if (i == size_t(picks[0]) || i == size_t(picks[1]))
                    before.value = step.after()[i].value;
                others = others && before == step.after()[i];
            }
            step.rule(others && shown.empty(), "an orientation changed the window");
            const int ship = ShipOfCode(s.ShipLetter);
            // A ship still waits to be placed while its option button was enabled before the
            // click.
            const bool waiting =
                ship >= 0 &&
                step.before()[size_t(form()(kShips[size_t(ship)].optionButton).id())].enabled;
            if (waiting)
                step.rule(t.PlaceArmed == 1 &&
                              t.HorizontalFlag ==
                                  (name == control::VerticalPick ? kVertical : kHorizontal),
                          "an orientation did not arm the ship waiting to be placed");
            else
                step.rule(Tie(t) == Tie(s), "armed a ship that is not waiting");
        } else if (name == control::Reset) {
            // Start! must leave the field cleared, the counter at "0" and the opening
            // notification.
            step.rule(
                FieldCleared(game_) && form()(control::Turncounter).caption() == "0" &&
                    form()(control::NotificationBox1).caption() == "Prepare for krovolisk battle!",
                "\"Start!\" did not clear the field");
            step.rule(shown.empty(), "a message box for \"Start!\"");
        } else if (name == control::WarButton) {
            ++stats_.wars;
            // The war shows empty cells as water and keeps every laid ship where it was, with all
            // cells enabled for shots.
            for (int i = 0; i < kCells; ++i) {
                const std::string& was = cellBefore(step, i).caption;
                const auto& cell = form()(control::Abox, i);
                step.rule(cell.enabled() &&
                              cell.caption() == (was.empty() ? std::string(kWater.caption) : was),
                          "the fleet moved when the war began");
            }
            step.rule(shown.empty(), "a message box for the war");
        } else if (name == control::HelpButton) {
            step.rule(!step.changed(), "a tip changed the window");
            // Draws run from 1 to 11; draw 11 shows no tip.
            step.rule(t.TipNumber >= 1 && t.TipNumber <= 11, "tip number out of range");
            step.rule(shown.size() == (t.TipNumber <= 10 ? 1u : 0u), "a tip shown for draw 11");
            if (!shown.empty())
                step.rule(shown[0].text.starts_with("Tips: "), "not a tip: " + shown[0].text);
        } else if (IsAbout(name)) {
            step.rule(unchanged, "an information message changed the game");
            step.rule(shown.size() == 1, "no message for " + name);
            if (shown.size() == 1) {
                // The first message seen for a control is stored, and later clicks must repeat it
                // word for word.
                auto [it, first] = about_.emplace(name, shown[0].text);
                step.rule(first || it->second == shown[0].text, "a different message for " + name);
            }
        } else {
            // Any other control must do nothing.
            step.rule(unchanged && shown.empty(), name + " answered a click");
        }
    }

  private:
    const soak::ControlState& cellBefore(const soak::Step& step, int i) {
        // The control's id indexes the snapshot taken before the click.
        return step.before()[size_t(form()(control::Abox, i).id())];
    }

    // A cell clicked during placement lays the armed ship, refuses it, or does nothing.
    void checkPlacement(soak::Step& step, int start, const GameState& s,
                        const std::vector<Messages::Shown>& shown) {
        // With no ship armed, a cell click changes nothing.
        if (s.PlaceArmed == 0) {
            step.rule(!step.changed() && shown.empty(),
                      "a cell click with no ship armed changed the window");
            return;
        }
        const int ship = ShipOfCode(s.ShipLetter);
        step.rule(ship >= 0, "armed with no ship selected");
        if (ship < 0)
            return;
        // Cells run in rows of ten: a vertical ship steps by 10, a horizontal one by 1.
        const int pitch = s.HorizontalFlag == kVertical ? 10 : 1;
        const int end = start + pitch * kShips[size_t(ship)].span();
        std::string refusal;
        // A horizontal ship from cell 7 with span 3 ends at 10. Its row, 10 / 10 = 1, differs from
        // 7 / 10 = 0, so it is refused for leaving its row; an end past the last cell is refused
        // the same way.
        if (end >= kCells || (pitch == 1 && end / 10 != start / 10)) {
            refusal = "Good job douche. The game will restart now.";
        } else {
            // Any cell on the ship's line that is already disabled, meaning taken, refuses the
            // ship with a different message.
            for (int i = start; i <= end; i += pitch)
                if (!cellBefore(step, i).enabled)
                    refusal = "Good one, maestro. The game will reset now.";
        }
        if (!refusal.empty()) {
            ++stats_.refused;
            // A refusal shows exactly one box, and only after the field has been cleared.
            step.rule(shown.size() == 1 && shown[0].text == refusal && shown[0].fieldCleared,
                      "expected the field cleared, then \"" + refusal + "\"");
            step.rule(FieldCleared(game_), "the field was not cleared after a refusal");
            return;
        }
        ++stats_.planted;
        step.rule(shown.empty(), "a message box for a good placement");
        for (int i = 0; i < kCells; ++i) {
            const auto& cell = form()(control::Abox, i);
            // A cell belongs to the ship when it lies between start and end at a multiple of the
            // pitch. Such a cell must be disabled and carry the ship's code; every other cell must
            // keep what it had.
            const bool part = i >= start && i <= end && (i - start) % pitch == 0;
            const auto& was = cellBefore(step, i);
            step.rule(part ? !cell.enabled() && cell.caption() == kShips[size_t(ship)].code
                           : cell.enabled() == was.enabled && cell.caption() == was.caption,
                      "placement changed the wrong cells");
        }
        // Placing disarms, so the next ship needs an orientation chosen again before its cell.
        step.rule(game_.state().PlaceArmed == 0, "still armed after placing");
    }

    Game game_;
    Messages messages_;
    // The first message seen for each information control, by control name.
    std::map<std::string, std::string> about_;
    Stats stats_;
};

TEST(KrovoliskSoak, RandomClicksKeepEveryRule) {
    const auto clicks = soak::Clicks(20000);
    Rules rules;
    soak::Soak run(rules.form(), testing::SoakWeights());
    // Each click of the run passes through Rules::click. The run returns a description of what
    // failed, empty when every rule held.
    const std::string failure = run.run(clicks, [&rules](soak::Step& step) { rules.click(step); });
    if (!failure.empty())
        FAIL() << failure;
    const Stats& s = rules.stats();
    // Counters marked kPhase come back in unreached when they stayed at 0, and each one fails the
    // test. A run too short to reach refusals, wars, game ends or locked clicks is reported this
    // way.
    const auto unreached = run.report(clicks, "clicks",
                                      {{s.planted, "ships laid"},
                                       {s.refused, "refused", soak::kPhase},
                                       {s.wars, "wars", soak::kPhase},
                                       {s.shots, "shots"},
                                       {s.gamesOver, "games over", soak::kPhase},
                                       {s.locked, "locked clicks", soak::kPhase},
                                       {s.messages, "messages"}});
    for (const std::string& phase : unreached) ADD_FAILURE() << "a long run counted 0 " << phase;
}

}  // namespace
}  // namespace krovolisk
