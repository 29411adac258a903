// SPDX-License-Identifier: MIT
#include "calculator/window.h"

#include "platform/view/form_window.h"

namespace calculator {

Window::Window(Program& program)
    : program_(program),
      window_(program.form(), program.menus()),
      tape_(new platform::LinesPanel(program.tape(), {.name = "Tape",
                                                      .what = "tape",
                                                      .use = [this](size_t line) { Reuse(line); },
                                                      .clear = [this] { program_.ClearTape(); },
                                                      .fileName = "tape.txt",
                                                      .message =
                                                          [this](const std::string& text) {
                                                              program_.form().ShowMessage(text);
                                                          }})) {
    window_.setPanel(tape_, platform::ProgramWindow::PanelPlace::Beside,
                     [this] { return program_.TapeShown(); });
    window_.whenOpened([this] { program_.Opened(); });
}

void Window::Reuse(size_t line) {
    if (!program_.Reuse(line))
        return;
    formWindow().sync();
    formWindow().say(program_.form()(control::Calc).text());
}

}  // namespace calculator
