// SPDX-License-Identifier: MIT
// The three programs in their real windows, for the tests that look at all of them the way a
// person with a screen reader, a keyboard or weak eyes meets them.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "model/form.h"
#include "calculator/vocabulary.h"
#include "render.h"
#include "zorbalune/vocabulary.h"

namespace windows {

using AnyRunning = render::Running;
using render::kPrograms;
using render::Start;

// Steps in the model, as the render command takes them, then the window brought up to date.
inline void PlaySteps(AnyRunning& running, std::string_view steps) {
    if (const std::string unknown = render::Play(running, steps); !unknown.empty())
        ADD_FAILURE() << "nothing to click or type into for " << unknown;
}

// The naval fleet laid out and war declared.
inline constexpr std::string_view kFleetAndWar =
    "Reset Option1 VerticalPick Abox:5 Option3 HorizontalPick Abox:90 "
    "Option2 VerticalPick Abox:29 Option4 HorizontalPick Abox:62 "
    "Option5 VerticalPick Abox:77 Option6 HorizontalPick Abox:11 "
    "Option7 VerticalPick Abox:0 WarButton";

// The cells of that fleet, in the order that sinks one ship after another.
inline constexpr int kShipCells[] = {5,  15, 25, 35, 45, 90, 91, 92, 93,
                                     29, 39, 49, 62, 63, 77, 87, 11, 0};

// What a widget shows, in device pixels, as the render command draws it.
inline QImage Picture(QWidget* widget) {
    return render::Picture(*widget);
}

}  // namespace windows
