// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/program.h"
#include "platform/view/lines_panel.h"
#include "platform/view/program_window.h"

namespace calculator {

// The calculator's window: the program's window, to which it adds the tape beside the keys,
// shown while View, Tape says so; it has the kept tape written once the keys pause.
class Window final : public platform::ProgramWindow {
  public:
    // With `zoomed`, the View menu zooms the keys and the display (the program's zoom).
    explicit Window(Program& program, bool zoomed = false);
    // Keeps what waits to be kept.
    ~Window() override;

    platform::ProgramWindow& programWindow() { return *this; }
    platform::LinesPanel& tape() { return *tape_; }

  private:
    // Enter on a line of the tape: its result into the display, which a screen reader says.
    void Reuse(size_t line);

    Program& program_;
    platform::LinesPanel* tape_;
    bool reusing_ = false;
};

// How long the keys must pause before the kept tape is written.
inline constexpr int kKeepAfterMs = 500;

}  // namespace calculator
