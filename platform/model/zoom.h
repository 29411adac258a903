// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/model/kept_values.h"
#include "platform/model/menus.h"

namespace platform {

// How large a program draws its window below the menus, for eyes that need it larger than the
// desktop's own scale: in steps from actual size to three times as large, kept between sessions.
//
// What is kept, under "view/": "zoom", the percentage ("150"). A value that is no step reads as
// actual size, and is replaced at the next change.
class Zoom {
  public:
    // Percentages. At each, 16 twips (a window's grid is 240 twips, 16 pixels at 96 dpi) are a
    // whole number of pixels, so that boxes on a grid still overlap by whole pixels.
    static constexpr std::array<int, 7> kSteps = {100, 125, 150, 175, 200, 250, 300};
    // The keys it keeps are under this.
    static constexpr const char* kPrefix = "view/";

    explicit Zoom(KeptValues& kept) : kept_(kept) {}

    // Reads the kept zoom.
    void load();
    int percent() const { return kSteps[step_]; }
    double factor() const { return percent() / 100.0; }

    bool canZoomIn() const { return step_ + 1 < kSteps.size(); }
    bool canZoomOut() const { return step_ > 0; }
    void zoomIn();
    void zoomOut();
    void actualSize();

    // Told of every change (the window, which draws itself again at the new size).
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

  private:
    void set(size_t step);

    KeptValues& kept_;
    size_t step_ = 0;
    std::function<void()> changed_;
};

// View → Zoom in (Ctrl++), Zoom out (Ctrl+-), Actual size (Ctrl+0), each saying the new size to a
// screen reader ("Zoom 150 %"): at the end of the View menu of `menus` after a separator, or in a
// View menu of their own before Help (before the end where there is no Help).
void AddZoomItems(std::vector<Menu>& menus, Zoom& zoom);

}  // namespace platform
