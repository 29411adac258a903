// SPDX-License-Identifier: MIT
// The three programs in their real windows, for the tests that look at all of them the way a
// person with a screen reader, a keyboard or weak eyes meets them.
#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/vocabulary.h"
#include "krovolisk/vocabulary.h"
#include "platform/model/form.h"
#include "platform/services/numbers.h"
#include "platform/view/qt_look.h"
#include "tools/render.h"
#include "zorbalune/vocabulary.h"

namespace windows {

using AnyRunning = render::Running;
using render::kPrograms;

// The zoom this run draws the windows at, as View, Zoom in does: KROVOLISK_TEST_ZOOM percent
// (one of platform::Zoom::kSteps), actual size without it.
inline double TestZoom() {
    const auto percent = platform::TextToCount(qgetenv("KROVOLISK_TEST_ZOOM").toStdString());
    return percent ? *percent / 100.0 : 1.0;
}

// The described window of a program on its own, as the render command starts it, at this run's
// zoom. (With a Frame, render::Start starts it in its program's window, at actual size.)
inline std::unique_ptr<AnyRunning> Start(std::string_view program) {
    auto running = render::Start(program);
    if (running != nullptr)
        running->window().setZoom(TestZoom());
    return running;
}

// The caption a control shows: a label's text (not a pictogram the view draws itself) or a
// button's, with its "&"; "" for any other control.
inline QString ShownCaption(const platform::Control& control, QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w);
        label != nullptr && !platform::IsPictogramFamily(control.fontName()))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

// Steps in the model, as the render command takes them, then the window brought up to date.
inline void PlaySteps(AnyRunning& running, std::string_view steps) {
    if (const std::string unknown = render::Play(running, steps); !unknown.empty())
        ADD_FAILURE() << "nothing to click or type into for " << unknown;
}

// Naval steps as PlaySteps reads them: control names, and a cell as "Abox:index".
inline std::string NavalCell(int index) {
    return std::string(krovolisk::control::Abox) + ":" + platform::IntegerToText(index);
}

inline std::string NavalSteps(std::initializer_list<std::string_view> words) {
    std::string steps;
    for (std::string_view word : words) {
        if (!steps.empty())
            steps += ' ';
        steps += word;
    }
    return steps;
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
    std::string steps(krovolisk::control::Reset);
    for (const auto& p : kNavalFleet) {
        steps += ' ';
        steps +=
            NavalSteps({krovolisk::kShips[size_t(p.ship)].optionButton, p.pick, NavalCell(p.cell)});
    }
    return steps + " " + std::string(krovolisk::control::WarButton);
}();

// The cells of that fleet, in the order that sinks one ship after another.
inline constexpr int kShipCells[] = {5,  15, 25, 35, 45, 90, 91, 92, 93,
                                     29, 39, 49, 62, 63, 77, 87, 11, 0};

// What a widget shows, in device pixels, as the render command draws it.
inline QImage Picture(QWidget* widget) {
    return render::Picture(*widget);
}

}  // namespace windows
