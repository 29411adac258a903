// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/form.h"
#include "platform/testing/recording_messages.h"

// The soak engine: seeded random steps on a form (clicks on controls picked by a program's
// weights, and the program's own kinds of step), with the rules checked after each. The engine
// reads every control before and after a step, checks that the form reported every change and
// that a locked or hidden control took no click; the program adds its own rules. A failing run
// reports its seed, the step that broke a rule and the last steps before it.
// SOAK_CLICKS (SOAK_WINDOW_CLICKS for a real window) and SOAK_SEED choose the run.
namespace soak {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback);

// How many steps a run takes: SOAK_CLICKS, or a default that takes seconds, fewer where the
// sanitizers slow every step down.
std::uint64_t Clicks(std::uint64_t plain);
// SOAK_SEED, or 1.
std::uint64_t Seed();

// The last steps, to show with a broken rule.
class Trail {
  public:
    void add(std::string step);
    // Appends to the last step.
    void amend(std::string_view more);
    std::string text() const;

  private:
    std::deque<std::string> steps_;
};

// What a failing run reports: enough to repeat it, what broke, and the steps that led there.
std::string Failure(std::uint64_t seed, std::uint64_t step, const std::vector<std::string>& broken,
                    const Trail& trail);

// What a control shows and holds, to see what a step changed: what the logic can change of it.
using ControlState = platform::ControlState;
// Every control of a form, in the form's order (a control's id is its place).
using Snapshot = std::vector<ControlState>;
Snapshot SnapshotOf(const platform::Form& form);

// A control as the last steps name it: "Abox(12)", "Reset".
std::string Label(const platform::Control& control);

// How the random clicks pick their control: a share of them any control at all, open or not;
// the others an open control (enabled and visible), in proportion to its weight. Without a
// weight every click picks any control alike.
struct ClickWeights {
    double anyControl = 0;
    std::function<double(const platform::Control&)> weight{};
};

// What a run counted, printed after it as "<value> <what>", or in brackets after the count before
// it when it is a part of that one. A phase is a count that a run of 20,000 steps or more must
// not leave at 0, for its silence to mean anything.
struct Count {
    long value;
    std::string what;
    bool phase = false;
    bool partOfLast = false;
};
inline constexpr bool kPhase = true;
inline constexpr bool kPartOfLast = true;

class Soak;

// One step of a run, handed to the program: it reads what it compares with, takes the step
// (which the engine checks), then adds the rules the step broke.
class Step {
  public:
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // The control a click clicks; nullptr for other kinds of step.
    platform::Control* control() const { return control_; }
    // The clicked control was enabled and visible before the click.
    bool open() const { return open_; }
    // The click reached the program.
    bool delivered() const { return delivered_; }

    // Clicks control(), or does what the engine chose for this step.
    void take();
    // Does `action`, a step of the program's own.
    void take(const std::function<void()>& action);

    // Every control before and after the step was taken.
    const Snapshot& before() const { return before_; }
    const Snapshot& after() const { return after_; }
    bool changed() const { return before_ != after_; }

    std::mt19937_64& random();
    // Adds a line to the last steps; amends the step's own line.
    void trail(std::string what);
    void note(std::string_view more);

    void rule(bool holds, std::string what);
    void broke(std::vector<std::string> broken);
    // Checks now what the engine checks after every step (for a program step made of several
    // actions); whether every rule held so far.
    bool holds();

  private:
    friend class Soak;
    Step(Soak& soak, platform::Control* control, std::function<void()> action);

    Soak& soak_;
    platform::Control* control_;
    std::function<void()> action_;
    bool open_ = false;
    bool delivered_ = false;
    bool taken_ = false;
    bool checked_ = false;
    Snapshot before_, after_;
    std::vector<std::string> broken_;
};

// Random clicks on a form's model, each checked as described above. The seed is SOAK_SEED's.
// Where the form has no message sink, the soak records its message boxes.
class Soak {
  public:
    using Take = std::function<void(Step&)>;

    Soak(platform::Form& form, ClickWeights weights);
    virtual ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // A kind of step of the program's own, taken instead of a click with probability `share`;
    // the kinds are drawn in the order they were added.
    void add(double share, Take take);
    // Takes `steps` steps, each click handed to `click`. Returns the report of the first step
    // that broke a rule, "" when every step kept every rule.
    std::string run(std::uint64_t steps, const Take& click);
    // Prints what a run of `steps` steps counted: "<steps> <unit>, seed <seed>: <counts>".
    // Returns the phases it never reached.
    std::vector<std::string> report(std::uint64_t steps, std::string_view unit,
                                    const std::vector<Count>& counts) const;

    platform::Form& form() { return form_; }
    std::uint64_t seed() const { return seed_; }
    std::mt19937_64& random() { return random_; }
    const std::vector<platform::ShownMessage>& messages() const { return messages_.shown; }

  protected:
    // Whether the steps can begin; the report why not otherwise.
    virtual std::string ready();
    // Clicks a control; whether the click reached the program.
    virtual bool press(platform::Control& control);
    // What every state must show, whatever the program: nothing more on the model alone.
    virtual void check(Step& step);
    // Whether the engine takes the form's change reports, to check that every change was
    // reported: not where a window takes them to bring itself up to date.
    bool checksChangeReports_ = true;

    // A kind of step a soak offers, taken instead of a click with probability `share`: `take`
    // makes its step and hands it to takeStep.
    void addKind(double share, std::function<void()> take);
    Step makeStep(platform::Control* control, std::function<void()> action);
    // Hands a step to the program, which takes it, and checks it.
    void takeStep(Step& step, const Take& take);
    Trail& trail() { return trail_; }

  private:
    friend class Step;
    // Does a step's action between reading the controls before and after it.
    void perform(Step& step, const std::function<void()>& action);
    platform::Control& pick();

    struct Kind {
        double share;
        std::function<void()> take;
    };

    platform::Form& form_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    double anyControl_;
    bool weighted_;
    std::vector<platform::Control*> all_;
    std::vector<double> preference_;
    std::vector<double> weights_;
    std::vector<Kind> kinds_;
    Trail trail_;
    std::vector<std::string> broken_;  // by the last step
    platform::RecordingMessages messages_;
};

}  // namespace soak
