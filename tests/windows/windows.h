// SPDX-License-Identifier: MIT
// The three programs in their real windows, for the tests that look at all of them the way a
// person with a screen reader, a keyboard or weak eyes meets them.
#pragma once

#include <QImage>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "krovolisk/game.h"
#include "krovolisk/vocabulary.h"
#include "model/form.h"
#include "services/numbers.h"
#include "testing/recording_messages.h"
#include "view/form_window.h"
#include "zorbalune/game.h"

namespace windows {

// A program, its window, and a message box that records instead of waiting for a person.
struct AnyRunning {
    virtual ~AnyRunning() = default;
    virtual platform::Form& form() = 0;
    virtual platform::FormWindow& window() = 0;
    platform::RecordingMessages messages;
};

template <class Program>
struct Running final : AnyRunning {
    Running() { program.form().setMessageSink(&messages); }
    platform::Form& form() override { return program.form(); }
    platform::FormWindow& window() override { return view; }
    Program program;
    platform::FormWindow view{program.form()};
};

inline std::unique_ptr<AnyRunning> Start(std::string_view name) {
    if (name == "krovolisk")
        return std::make_unique<Running<krovolisk::Game>>();
    if (name == "zorbalune")
        return std::make_unique<Running<zorbalune::Game>>();
    return std::make_unique<Running<calculator::Calculator>>();
}

inline constexpr std::string_view kPrograms[] = {"krovolisk", "zorbalune", "calculator"};

// A click in the model, written as "name" or "name:index".
struct Click {
    std::string name;
    int index = -1;
};

inline std::vector<Click> Clicks(std::string_view text) {
    std::vector<Click> clicks;
    while (!text.empty()) {
        const auto space = text.find(' ');
        std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty())
            continue;
        Click click;
        const auto colon = word.find(':');
        click.name = std::string(word.substr(0, colon));
        if (colon != std::string_view::npos)
            click.index = platform::TextToInteger(word.substr(colon + 1)).value_or(-1);
        clicks.push_back(std::move(click));
    }
    return clicks;
}

// Clicks in the model, then brings the window up to date.
inline void Play(AnyRunning& running, std::string_view clicks) {
    for (const Click& click : Clicks(clicks)) running.form().click(click.name, click.index);
    running.window().sync();
}

// Naval clicks as Play reads them: control names, and a cell as "Abox:index".
inline std::string NavalCell(int index) {
    return std::string(krovolisk::control::Abox) + ":" + platform::IntegerToText(index);
}

inline std::string NavalClicks(std::initializer_list<std::string_view> words) {
    std::string clicks;
    for (std::string_view word : words) {
        if (!clicks.empty())
            clicks += ' ';
        clicks += word;
    }
    return clicks;
}

// A naval fleet, each ship by its option button, an orientation and its first cell.
struct NavalPlacement {
    int ship;  // index into krovolisk::kShips
    std::string_view pick;
    int cell;
};

inline constexpr NavalPlacement kNavalFleet[] = {
    {krovolisk::kSupercarrier, krovolisk::control::VerticalPick, 5},  // A6-E6
    {krovolisk::kKrovolisk, krovolisk::control::HorizontalPick, 90},  // J1-J4
    {krovolisk::kCruiser, krovolisk::control::VerticalPick, 29},      // C10-E10
    {krovolisk::kDestroyer, krovolisk::control::HorizontalPick, 62},  // G3-G4
    {krovolisk::kEBoat, krovolisk::control::VerticalPick, 77},        // H8-I8
    {krovolisk::kUBoat, krovolisk::control::HorizontalPick, 11},      // B2
    {krovolisk::kPTBoat, krovolisk::control::VerticalPick, 0},        // A1
};

// That fleet laid out and war declared.
inline const std::string kFleetAndWar = [] {
    std::string clicks(krovolisk::control::Reset);
    for (const auto& p : kNavalFleet) {
        clicks += " " + NavalClicks({krovolisk::kShips[size_t(p.ship)].optionButton, p.pick,
                                     NavalCell(p.cell)});
    }
    return clicks + " " + std::string(krovolisk::control::WarButton);
}();

// The cells of that fleet, in the order that sinks one ship after another.
inline constexpr int kShipCells[] = {5,  15, 25, 35, 45, 90, 91, 92, 93,
                                     29, 39, 49, 62, 63, 77, 87, 11, 0};

// What a widget shows, in device pixels.
inline QImage Picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace windows
