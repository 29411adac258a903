// SPDX-License-Identifier: MIT
#include "platform/testing/soak.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/services/numbers.h"

namespace soak {

// Reads the whole variable as an unsigned decimal number. Unset or empty text gives `fallback`,
// and so does text with a sign, trailing characters ("500x"), or a value past 64 bits, because
// from_chars then reports an error or stops before the end.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    std::uint64_t value = 0;
    const std::string_view s(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : fallback;
}

// Under AddressSanitizer the default shrinks fivefold, so 100000 becomes 20000. A SOAK_CLICKS
// value is taken as it stands, undivided.
std::uint64_t Clicks(std::uint64_t plain) {
#if defined(__SANITIZE_ADDRESS__)
    plain /= 5;
#endif
    return FromEnvironment("SOAK_CLICKS", plain);
}

std::uint64_t Seed() {
    // Without SOAK_SEED every run draws the same steps, so a plain run repeats itself.
    return FromEnvironment("SOAK_SEED", 1);
}

void Trail::add(std::string step) {
    // The trail holds at most 40 steps, and the oldest goes first.
    if (steps_.size() == 40)
        steps_.pop_front();
    steps_.push_back(std::move(step));
}

void Trail::amend(std::string_view more) {
    if (!steps_.empty())
        steps_.back() += more;
}

std::string Trail::text() const {
    std::string out;
    // Each step gets its own indented line, and the text starts with a line break so that it
    // follows "last steps:" directly.
    for (const auto& step : steps_) out += "\n  " + step;
    return out;
}

namespace {

template <class Integer>
std::string Number(Integer value) {
    // 24 characters hold any 64-bit integer, which has at most 20 digits and a sign.
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

}  // namespace

std::string Failure(std::uint64_t seed, std::uint64_t step, const std::vector<std::string>& broken,
                    const Trail& trail) {
    // The report opens with the assignment to set, so that the failing run can be repeated.
    std::string text = "SOAK_SEED=" + Number(seed) + ", step " + Number(step) + " broke:";
    for (const auto& rule : broken) text += "\n  " + rule;
    return text + "\nlast steps:" + trail.text();
}

Snapshot SnapshotOf(const platform::Form& form) {
    return form.state().controls;
}

std::string Label(const platform::Control& control) {
    // A control in an array has an index of 0 or more and reads as "name(index)". A lone control
    // reads as its name.
    return control.index() >= 0
               ? control.name() + "(" + platform::IntegerToText(control.index()) + ")"
               : control.name();
}

Step::Step(Soak& soak, platform::Control* control, std::function<void()> action)
    : soak_(soak), control_(control), action_(std::move(action)) {
    // Whether the control was open is read when the step is made, before anything is clicked.
    if (control_ != nullptr)
        open_ = control_->enabled() && control_->visible();
}

void Step::take() {
    if (control_ == nullptr) {
        // A step without a control does its chosen action, or nothing. Either way it counts as
        // taken and is snapshotted.
        take(action_ ? action_ : [] {});
        return;
    }
    // The press runs inside the action, so it falls between the before and after snapshots.
    take([this] { delivered_ = soak_.press(*control_); });
    // A click must reach the program exactly when the control was open. A click on a closed
    // control must also leave every control as it was.
    if (delivered_ != open_)
        broken_.push_back(open_ ? "an open control refused the click"
                                : "a locked or hidden control took the click");
    if (!open_ && changed())
        broken_.push_back("a click on a locked or hidden control changed something");
}

void Step::take(const std::function<void()>& action) {
    // Each action clears `checked_`, so a later holds() or takeStep's check covers it. It also
    // overwrites before_ and after_, so the snapshots show only the last action.
    taken_ = true;
    checked_ = false;
    soak_.perform(*this, action);
}

std::mt19937_64& Step::random() {
    return soak_.random_;
}

void Step::trail(std::string what) {
    soak_.trail_.add(std::move(what));
}

void Step::note(std::string_view more) {
    soak_.trail_.amend(more);
}

void Step::rule(bool holds, std::string what) {
    if (!holds)
        broken_.push_back(std::move(what));
}

void Step::broke(std::vector<std::string> broken) {
    for (auto& b : broken) broken_.push_back(std::move(b));
}

bool Step::holds() {
    soak_.check(*this);
    // Marks the step checked, so takeStep does not check it again unless another take follows.
    checked_ = true;
    return broken_.empty();
}

// seed_ is declared before random_ and so initialised first: the engine is seeded from SOAK_SEED.
Soak::Soak(platform::Form& form, ClickWeights weights)
    : form_(form),
      seed_(Seed()),
      random_(seed_),
      anyControl_(weights.anyControl),
      weighted_(bool(weights.weight)) {
    // all_ keeps the form's order, so all_[id] is the control behind entry id of every snapshot.
    // The weights are read once, here.
    for (auto& c : form_.controls()) {
        all_.push_back(&c);
        preference_.push_back(weighted_ ? weights.weight(c) : 1);
    }
    weights_.resize(all_.size());
    // The soak installs its own sink only where none is set. The destructor removes it only while
    // it is still the soak's.
    if (form_.messageSink() == nullptr)
        form_.setMessageSink(&messages_);
}

Soak::~Soak() {
    if (form_.messageSink() == &messages_)
        form_.setMessageSink(nullptr);
}

void Soak::add(double share, Take take) {
    // Each added kind makes a step with no control and hands it to the program.
    addKind(share, [this, take = std::move(take)] {
        Step step = makeStep(nullptr, {});
        takeStep(step, take);
    });
}

void Soak::addKind(double share, std::function<void()> take) {
    kinds_.push_back({share, std::move(take)});
}

std::string Soak::ready() {
    return {};
}

std::string Soak::run(std::uint64_t steps, const Take& click) {
    if (std::string why = ready(); !why.empty())
        return why;
    for (std::uint64_t n = 1; n <= steps; ++n) {
        // Each step starts with no broken rules, and the run stops at the first step that breaks
        // one.
        broken_.clear();
        const Kind* kind = nullptr;
        if (!kinds_.empty()) {
            // One draw chooses the kind of step; what is left is a click.
            const double u = std::uniform_real_distribution<double>(0, 1)(random_);
            double below = 0;
            for (const Kind& k : kinds_) {
                below += k.share;
                if (u < below) {
                    kind = &k;
                    break;
                }
            }
        }
        if (kind != nullptr) {
            kind->take();
        } else {
            platform::Control& c = pick();
            trail_.add(Label(c));
            Step step = makeStep(&c, {});
            takeStep(step, click);
        }
        if (!broken_.empty())
            return Failure(seed_, n, broken_, trail_);
    }
    return {};
}

std::vector<std::string> Soak::report(std::uint64_t steps, std::string_view unit,
                                      const std::vector<Count>& counts) const {
    std::string line = Number(steps) + " " + std::string(unit) + ", seed " + Number(seed_) + ":";
    std::vector<std::string> unreached;
    for (const Count& count : counts) {
        const std::string text = Number(count.value) + " " + count.what;
        // Counts {5 games} and {2 won, part of last} after 20000 games with seed 1 print "20000
        // games, seed 1: 5 games (2 won)".
        line +=
            count.partOfLast ? " (" + text + ")" : (&count == &counts.front() ? " " : ", ") + text;
        // An unreached phase is reported only for runs of at least 20000 steps; shorter runs may
        // miss it by chance.
        if (count.phase && count.value <= 0 && steps >= 20000)
            unreached.push_back(count.what);
    }
    line += "\n";
    std::fputs(line.c_str(), stdout);
    return unreached;
}

Step Soak::makeStep(platform::Control* control, std::function<void()> action) {
    return Step(*this, control, std::move(action));
}

void Soak::takeStep(Step& step, const Take& take) {
    take(step);
    // A program that never called take breaks a rule. A take that holds() did not check since is
    // checked here. The step's broken rules then move to broken_, which run reads.
    if (!step.taken_)
        step.broken_.push_back("the soak never took its step");
    else if (!step.checked_)
        check(step);
    broken_ = std::move(step.broken_);
}

bool Soak::press(platform::Control& control) {
    return form_.click(control);
}

void Soak::perform(Step& step, const std::function<void()>& action) {
    step.before_ = SnapshotOf(form_);
    if (!checksChangeReports_) {
        action();
        step.after_ = SnapshotOf(form_);
        return;
    }
    // Taking the reports first throws away those from earlier steps, so only this action's reports
    // remain. Every control whose state differs without a report breaks the rule.
    form_.takeChanges();
    action();
    step.after_ = SnapshotOf(form_);
    std::vector<char> reported(step.after_.size(), 0);
    for (int id : form_.takeChanges()) reported[size_t(id)] = 1;
    for (size_t id = 0; id < step.after_.size(); ++id)
        if (!reported[id] && step.after_[id] != step.before_[id])
            step.broken_.push_back("a change of " + Label(*all_[id]) + " was not reported");
}

void Soak::check(Step&) {}

platform::Control& Soak::pick() {
    if (!weighted_)
        return *all_[std::uniform_int_distribution<size_t>(0, all_.size() - 1)(random_)];
    // Mostly controls that take the click, by their weights; now and then any control at all.
    if (std::bernoulli_distribution(anyControl_)(random_))
        return *all_[std::uniform_int_distribution<size_t>(0, all_.size() - 1)(random_)];
    // Closed controls get weight 0, so the weighted draw picks among open controls only.
    for (size_t id = 0; id < all_.size(); ++id)
        weights_[id] = all_[id]->enabled() && all_[id]->visible() ? preference_[id] : 0;
    return *all_[std::discrete_distribution<size_t>(weights_.begin(), weights_.end())(random_)];
}

}  // namespace soak
