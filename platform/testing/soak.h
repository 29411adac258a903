// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// Settings of the random-click soaks, from the environment so that a long run or a failing
// sequence can be repeated: SOAK_CLICKS (how many), SOAK_SEED (which sequence).
namespace soak {

inline std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    std::uint64_t value = 0;
    const std::string_view s(text);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size() ? value : fallback;
}

// How many clicks a run makes: SOAK_CLICKS, or a default that takes seconds, fewer where the
// sanitizers slow every step down.
inline std::uint64_t Clicks(std::uint64_t plain) {
#if defined(__SANITIZE_ADDRESS__)
    plain /= 5;
#endif
    return FromEnvironment("SOAK_CLICKS", plain);
}

// The last clicks, to show with a broken rule.
class Trail {
  public:
    void add(std::string step) {
        if (steps_.size() == 40)
            steps_.pop_front();
        steps_.push_back(std::move(step));
    }
    std::string text() const {
        std::string out;
        for (const auto& step : steps_) out += "\n  " + step;
        return out;
    }

  private:
    std::deque<std::string> steps_;
};

// What a failing run reports: enough to repeat it, what broke, and the steps that led there.
inline std::string Failure(std::uint64_t seed, std::uint64_t step,
                           const std::vector<std::string>& broken, const Trail& trail) {
    const auto number = [](std::uint64_t value) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::string(digits, end);
    };
    std::string text = "SOAK_SEED=" + number(seed) + ", step " + number(step) + " broke:";
    for (const auto& rule : broken) text += "\n  " + rule;
    return text + "\nlast steps:" + trail.text();
}

// Takes `clicks` steps, each a call of `step(trail)` that returns the rules the step broke.
// Returns the report of the first step that broke one, or "" when every step kept every rule.
template <class Step>
std::string Run(std::uint64_t clicks, std::uint64_t seed, Step&& step) {
    Trail trail;
    for (std::uint64_t n = 1; n <= clicks; ++n) {
        const auto broken = step(trail);
        if (!broken.empty())
            return Failure(seed, n, broken, trail);
    }
    return {};
}

}  // namespace soak
