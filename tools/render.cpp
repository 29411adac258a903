// SPDX-License-Identifier: MIT
#include "render.h"

#include <vector>

#include "calculator/calculator.h"
#include "krovolisk/game.h"
#include "services/numbers.h"
#include "zorbalune/game.h"

namespace render {

namespace {

template <class Program>
class RunningProgram final : public Running {
  public:
    RunningProgram() { program_.form().setMessageSink(&messages); }
    platform::Form& form() override { return program_.form(); }
    platform::FormWindow& window() override { return window_; }

  private:
    Program program_;
    platform::FormWindow window_{program_.form()};
};

bool Step(platform::Form& form, std::string_view step) {
    if (const auto equals = step.find('='); equals != std::string_view::npos)
        return form.edit(step.substr(0, equals), std::string(step.substr(equals + 1)));
    if (const auto colon = step.find(':'); colon != std::string_view::npos) {
        const auto index = platform::TextToInteger(step.substr(colon + 1));
        return index && form.find(step.substr(0, colon), *index) != nullptr &&
               (form.click(step.substr(0, colon), *index), true);
    }
    return form.find(step) != nullptr && (form.click(step), true);
}

}  // namespace

std::unique_ptr<Running> Start(std::string_view program) {
    if (program == "krovolisk")
        return std::make_unique<RunningProgram<krovolisk::Game>>();
    if (program == "zorbalune")
        return std::make_unique<RunningProgram<zorbalune::Game>>();
    if (program == "calculator")
        return std::make_unique<RunningProgram<calculator::Calculator>>();
    return nullptr;
}

std::string Play(Running& running, std::span<const std::string> steps) {
    for (const std::string& step : steps) {
        if (!Step(running.form(), step)) {
            running.window().sync();
            return step;
        }
    }
    running.window().sync();
    return {};
}

std::string Play(Running& running, std::string_view steps) {
    std::vector<std::string> words;
    while (!steps.empty()) {
        const auto space = steps.find(' ');
        if (space != 0)
            words.emplace_back(steps.substr(0, space));
        steps = space == std::string_view::npos ? std::string_view() : steps.substr(space + 1);
    }
    return Play(running, words);
}

}  // namespace render
