// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/program.h"
#include "platform/view/lines_panel.h"
#include "platform/view/program_window.h"

namespace calculator {

// The calculator's window: its form below the menus, and the tape beside it while shown.
class Window {
  public:
    // With a zoom, the View menu zooms the keys and the display.
    explicit Window(Program& program, platform::Zoom* zoom = nullptr);
    // Keeps what waits to be kept.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    platform::ProgramWindow& programWindow() { return window_; }
    platform::FormWindow& formWindow() { return window_.formWindow(); }
    platform::LinesPanel& tape() { return *tape_; }
    void show() { window_.show(); }

  private:
    // Enter on a line of the tape: its result into the display, which a screen reader says.
    void Reuse(size_t line);

    Program& program_;
    platform::ProgramWindow window_;
    platform::LinesPanel* tape_;
    bool reusing_ = false;
};

// How long the keys must pause before the kept tape is written.
inline constexpr int kKeepAfterMs = 500;

}  // namespace calculator
