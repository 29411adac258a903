// SPDX-License-Identifier: MIT
// Random keys and random text typed into the display of the calculator, with the rules checked
// after each. SOAK_CLICKS and SOAK_SEED choose the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/testing/random_text.h"
#include "calculator/testing/register_rules.h"
#include "platform/services/numbers.h"
#include "platform/testing/recording_messages.h"
#include "platform/testing/soak.h"

namespace calculator {
namespace {

using platform::Control;

struct Stats {
    long keys = 0, typed = 0, errors = 0, refused = 0;
};

class Soak {
  public:
    explicit Soak(std::uint64_t seed) : random_(seed) {
        calc_.form().setMessageSink(&messages_);
        for (auto& c : calc_.form().controls()) all_.push_back(&c);
    }

    std::vector<std::string> step(soak::Trail& trail) {
        platform::Form& form = calc_.form();
        const auto before = rules::Read(form);
        std::vector<std::string> broken;
        if (std::bernoulli_distribution(0.1)(random_)) {
            // What the window does with each keystroke in the display.
            const std::string text = testing::RandomText(random_);
            trail.add("type \"" + (text.size() > 60
                                       ? text.substr(0, 60) + "...\" (" +
                                             platform::IntegerToText(int(text.size())) + " bytes)"
                                       : text + "\""));
            form.edit(control::Calc, text);
            ++stats_.typed;
            broken = rules::BrokenRules(before, rules::Read(form), "", text);
        } else {
            Control& c = pick();
            trail.add(c.name());
            const bool open = c.enabled() && c.visible();
            const bool delivered = form.click(c);
            if (open != delivered)
                broken.push_back(c.name() + (open ? " refused a click" : " took a click"));
            stats_.refused += delivered ? 0 : 1;
            ++stats_.keys;
            const auto after = rules::Read(form);
            broken = rules::BrokenRules(before, after, delivered ? c.name() : "(refused)");
            if (after[rules::Errorbox] == "ERROR" && before[rules::Errorbox].empty())
                ++stats_.errors;
        }
        if (!messages_.shown.empty())
            broken.push_back("a message box");
        return broken;
    }

    const Stats& stats() const { return stats_; }

  private:
    Control& pick() {
        if (std::bernoulli_distribution(0.15)(random_))
            return *all_[std::uniform_int_distribution<size_t>(0, all_.size() - 1)(random_)];
        // Keys only, digits and "C" less often than in real use so that results grow large.
        weights_.clear();
        for (const Control* c : all_) {
            const auto* key = rules::FindKey(c->name());
            weights_.push_back(key == nullptr                       ? 0
                               : c->name() == control::Restart      ? 0.3
                               : key->kind == rules::KeyKind::Entry ? 0.6
                                                                    : 1);
        }
        return *all_[std::discrete_distribution<size_t>(weights_.begin(), weights_.end())(random_)];
    }

    Calculator calc_;
    platform::RecordingMessages messages_;
    std::mt19937_64 random_;
    std::vector<Control*> all_;
    std::vector<double> weights_;
    Stats stats_;
};

TEST(CalculatorSoak, RandomKeysAndTypingKeepEveryRule) {
    const auto clicks = soak::Clicks(100000);
    const auto seed = soak::FromEnvironment("SOAK_SEED", 1);
    Soak run(seed);
    const std::string failure =
        soak::Run(clicks, seed, [&](soak::Trail& trail) { return run.step(trail); });
    if (!failure.empty())
        FAIL() << failure;
    const Stats& s = run.stats();
    std::printf(
        "%llu steps, seed %llu: %ld keys (%ld on hidden registers), %ld texts typed, "
        "%ld errors\n",
        (unsigned long long)clicks, (unsigned long long)seed, s.keys, s.refused, s.typed, s.errors);
    if (clicks >= 20000) {
        EXPECT_GT(s.errors, 0);
        EXPECT_GT(s.refused, 0);
    }
}

}  // namespace
}  // namespace calculator
